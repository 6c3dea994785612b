// TDlgList: the window that shows a result list, selects in it and hands the selected
// files on (copy, move, delete, open, save, print).
#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <cstdint>

#include "core/list_cells.h"
#include "core/list_column_sort.h"
#include "core/list_window_settings.h"
#include "core/record_store.h"
#include "core/search_function.h"
#include "gui/list/list_file_actions.h"
#include "gui/list/vlist_box.h"

namespace nvk::gui {

class TDlgList : public QDialog {
  Q_OBJECT

 public:
  TDlgList(QWidget* parent, TFunc& func, RecordStore& store, const ListFileActions& actions);
  ~TDlgList() override;

  TVListBox* List() const { return VLB; }
  const TListDlgSettings& Settings() const { return settings_; }

  // Commands (menu, tool bar and keys lead here).
  void CopyFiles();
  void MoveFiles();
  void DeleteFiles();
  void ViewFile();
  void ExecuteFile();
  void BrowseFile();
  void SaveList();
  void PrintList();
  void SelectAll();
  void SelectNone();
  void InvertSelection();
  void AutoSelect(bool keepLatest);
  void ChooseFont();
  void ChooseSelectionColour();
  void ChooseLineColour();
  void ToggleWindowsSelection();
  void FileDateAndSize();
  void HeaderClicked(int section);

  // Fills the panels from the search function again.
  void RefreshPanels();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildPanels();
  void ApplySettings();
  void WireList();
  QAction* AddCommand(QMenu* menu, const char* name, const QString& text, const QString& hint,
                      const QKeySequence& shortcut, void (TDlgList::*slot)());
  void GetItem(std::int32_t row, int column, int state, VlbCell& cell);
  void DrawItem(QPainter& painter, bool& drawDefault, std::int32_t row, const QRect& rect);
  QColor RowBackground(std::int32_t row, int state) const;
  const RecordFields& Fields(std::int32_t row);
  void ShowLocation();
  void FitListColumns();
  void ScheduleSelectedPanel();
  void UpdateSelectedPanel();
  bool RequireSelection();
  // Hands the file of row to action (nothing for rows without a file or an empty action).
  void CallAction(const std::function<void(QWidget*, const std::string&)>& action,
                  std::int32_t row);
  void StoreSettings();
  CellForms Forms() const;
  // Runs a bulk selection command: the count panel is updated once at the end.
  template <class F>
  void Bulk(bool patience, F&& command);

  TFunc& func_;
  RecordStore& store_;
  ListFileActions actions_;
  TListDlgSettings settings_;
  SortDirections directions_ = FreshSortDirections();
  bool bulk_ = false;
  bool shown_ = false;
  int widestLine_ = 0;  // the widest text line painted so far
  QTimer selectedTimer_;
  std::int32_t fieldsRow_ = -1;
  RecordFields fields_;

  TVListBox* VLB;
  QToolBar* ToolBar;
  QLabel* SummaryPanel;
  QLabel* DeletedPanel;
  QLabel* SecondPanel;
  QLabel* SelectedPanel;
  QLabel* StatusLine;
  QMenuBar* menuBar_ = nullptr;
  QMenu* AutoMenu = nullptr;
  QAction* InvertAction = nullptr;
  QAction* InvertButton = nullptr;
  QAction* WindowsSelAction = nullptr;
};

}  // namespace nvk::gui
