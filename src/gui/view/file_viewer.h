// TDlgView: the viewer window around FV1, with its menus and remembered settings.
#pragma once

#include <QMainWindow>
#include <string>

#include "core/record_store.h"
#include "gui/view/find_text_dialog.h"

class QAction;

namespace nvk::gui {

class ViewerWidget;

class TDlgView : public QMainWindow {
  Q_OBJECT
 public:
  // search is the search state of the run (outlives the window).
  TDlgView(QWidget* parent, RecordStore& store, ViewerSearchState& search);

  // Shows linuxPath from its start, titled with it; message 32 when it cannot be opened.
  void ShowFile(const std::string& linuxPath);
  ViewerWidget& Viewer() { return *viewer_; }
  // Closed and waiting to be deleted: not to be shown again.
  bool Closed() const { return closed_; }

  // The menu commands.
  void CopyToClipboard();
  void FindText();
  void RepeatSearch();
  void GotoLine();
  void ToggleHexMode();
  void ChooseFont();
  void OpenOther();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void LoadSettings();
  void StoreSettings();
  void UpdateCommands();
  QAction* AddAction(QMenu* menu, const char* name, const char* text, QKeySequence key);

  RecordStore& store_;
  ViewerSearchState& search_;
  ViewerWidget* viewer_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* repeat_ = nullptr;
  QAction* hex_ = nullptr;
  bool closed_ = false;
};

}  // namespace nvk::gui
