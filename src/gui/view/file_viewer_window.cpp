// The one viewer window of the program and the search state its windows share.
#include <QPointer>

#include "gui/view/file_viewer.h"
#include "gui/view/view_windows.h"
#include "platform/paths.h"

namespace nvk::gui {

std::string LinuxPathOf(const std::string& path) {
  const bool engineForm =
      path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (!engineForm) return path;
  return ToLinuxPath(path).value_or(path);
}

void ShowFileViewer(QWidget* parent, const std::string& path, nvk::RecordStore& store) {
  static QPointer<TDlgView> open;
  static ViewerSearchState search;
  if (!open || open->Closed()) {
    open = new TDlgView(parent, store, search);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->ShowFile(LinuxPathOf(path));
  if (open->isMinimized())
    open->showNormal();
  else
    open->show();
  open->raise();
  open->activateWindow();
}

}  // namespace nvk::gui
