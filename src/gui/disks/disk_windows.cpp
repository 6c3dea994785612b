#include "gui/disks/disk_windows.h"

#include <QPointer>

#include "gui/disks/disk_overview.h"

namespace nvk::gui {

void ShowDiskOverview(QWidget* parent, nvk::RecordStore& store) {
  // One overview at a time; the sort directions last for the run.
  static QPointer<TDlgDiskOver> open;
  static DriveSortFlags sortFlags;
  if (open && !open->Closed()) {
    open->RefreshDrives();
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  open = new TDlgDiskOver(parent, store, sortFlags);
  open->setAttribute(Qt::WA_DeleteOnClose);
  open->show();
}

}  // namespace nvk::gui
