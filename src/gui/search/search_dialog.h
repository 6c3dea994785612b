// TDlgSearch: the search parameters of the current search function on two pages.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/param_validation.h"
#include "core/record_store.h"
#include "core/search_function.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace nvk::gui {

// Both pages as the engine reads them, and which page is active.
struct SearchPages {
  EasyPageInput Easy;
  ExtendedPageInput Ext;
  bool EasyActive = true;
};

class TDlgSearch : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgSearch(QWidget* parent = nullptr);

  // Loads func's parameters (store, else defaults), fills both pages and shows the dialog
  // modally: kDialogOk after "&Search!", kDialogCancel, or kDialogBack.
  int Run(TFunc& func, bool showBack, RecordStore& store);
  // Fills the dialog for func without showing it (Run does this first; the screenshots too).
  void Prepare(TFunc& func, bool showBack, RecordStore& store);

  // The pages as typed; nullopt when a folder lies on no drive (its message was shown).
  std::optional<SearchPages> ReadPages();
  // Shows the normalised values the engine wrote back.
  void WriteBack(const SearchPages& pages);
  // Shows func's blocks as they are (after a parameter file was loaded).
  void ShowBlocks();

  // The folder picker; QFileDialog::getExistingDirectory unless a test replaces it.
  using FolderPicker = std::function<QString(QWidget* parent, const QString& start)>;
  void SetFolderPicker(FolderPicker picker) { pickFolder_ = std::move(picker); }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  struct DriveGroup {
    std::array<QCheckBox*, 26> Boxes{};
  };
  struct FolderRow {
    QCheckBox* On = nullptr;
    QLineEdit* Edit = nullptr;
    QToolButton* Browse = nullptr;
    QCheckBox* Sub = nullptr;
  };
  struct PatternList {
    QLineEdit* Edit = nullptr;
    QListWidget* List = nullptr;
    std::vector<std::string> Entries;  // sorted, as the list shows them
  };

  // Layout (search_dialog_layout.cpp).
  QWidget* BuildToolBar();
  QWidget* BuildEasyPage();
  QWidget* BuildExtendedPage();
  QWidget* BuildDriveGroup(DriveGroup& group, const char* prefix, const char* defaultsName,
                           const char* noneName);
  QWidget* BuildFolderRow(FolderRow& row, const char* onName, const QString& onText,
                          const char* editName, const char* browseName, const char* subName,
                          const QString& subText);
  QWidget* BuildPatternGroup(PatternList& list, const QString& title, const char* editName,
                             const char* listName, const char* inName, const char* outName,
                             const char* emptyName, bool include);
  QWidget* BuildFilterRow();

  // Rules that follow what the user does (search_dialog_rules.cpp).
  void ConnectRules();
  void ConnectFolderRow(FolderRow& row);
  void AddInclude();
  void AddExclude();
  void RemoveSelected(PatternList& list);
  void EmptyList(PatternList& list);
  void ShowList(PatternList& list);
  void CheckDefaultDrives(DriveGroup& group);
  void UncheckDrives(DriveGroup& group);
  void PickFolder(FolderRow& row, DriveGroup& group);
  void UpdateBold();

  // Moving values (search_dialog.cpp).
  static DriveBoxes ReadDrives(const DriveGroup& group);
  static void ShowDrives(DriveGroup& group, const DriveBoxes& boxes);
  void FillEasy(const EasyPageInput& page);
  void FillExtended(const ExtendedPageInput& page);
  void SetDateText(const std::string& digits);
  bool EasyActive() const;
  void PageChanged();
  void Search();
  void EraseAll();
  void SaveParams();
  void LoadParams();
  void ApplyDecision(const ParamDecision& d);
  void ShowHint(const QString& text);

  TFunc* func_ = nullptr;
  RecordStore* store_ = nullptr;
  FolderPicker pickFolder_;

  QTabWidget* pages_ = nullptr;
  QLabel* status_ = nullptr;
  QToolButton* back_ = nullptr;

  // Easy page.
  QLineEdit* fName_ = nullptr;
  DriveGroup easyDrives_;
  FolderRow easyFolder_;
  QCheckBox* easyNoExt_ = nullptr;

  // Extended page.
  PatternList include_, exclude_;
  DriveGroup extDrives_;
  FolderRow searchFolder_, excludeFolder_;
  QCheckBox *attrArchive_ = nullptr, *attrReadOnly_ = nullptr, *attrSystem_ = nullptr,
            *attrHidden_ = nullptr;
  QGroupBox *sizeGroup_ = nullptr, *dateGroup_ = nullptr;
  QCheckBox *sizeOn_ = nullptr, *dateOn_ = nullptr;
  std::array<QRadioButton*, 3> sizeModes_{}, dateModes_{};  // by TCompMode
  QLineEdit *size_ = nullptr, *date_ = nullptr;
  QCheckBox* extNoExt_ = nullptr;
};

}  // namespace nvk::gui
