// The one viewer window of the program and the search state its windows share.
#include <QPointer>

#include "gui/view/file_viewer.h"
#include "gui/view/view_windows.h"
#include "platform/paths.h"

namespace nvk::gui {

void ShowFileViewer(QWidget* parent, const std::string& path, nvk::RecordStore& store) {
  static QPointer<TDlgView> open;
  static ViewerSearchState search;
  if (!open || open->Closed()) {
    open = new TDlgView(parent, store, search);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->ShowFile(ShownPath(path));
  if (open->isMinimized())
    open->showNormal();
  else
    open->show();
  open->raise();
  open->activateWindow();
}

}  // namespace nvk::gui
