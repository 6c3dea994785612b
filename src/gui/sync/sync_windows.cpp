/*
 * Opens the synchronisation window modally, with viewer and preview callbacks that pass the record
 * store on to the file viewer and the picture preview.
 */
#include "gui/sync/sync_windows.h"

#include "gui/sync/sync_window.h"
#include "gui/view/view_windows.h"

namespace nvk::gui {

void ShowSyncWindow(QWidget* parent, nvk::TAbgleich& sync, nvk::RecordStore& store) {
  SyncViewers viewers;
  viewers.Viewer = [&store](QWidget* p, const std::string& path) {
    ShowFileViewer(p, path, store);
  };
  viewers.Preview = [&store](QWidget* p, const std::string& path) { ShowPicture(p, path, store); };
  TDlgAbgleich window(parent, sync, store, viewers);
  window.exec();
}

}  // namespace nvk::gui
