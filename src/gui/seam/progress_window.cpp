/*
 * Configures the shared progress form with three lines and Cancel, but no meter, at a fixed size.
 */
#include "gui/seam/progress_window.h"

namespace nvk::gui {

TProgress::TProgress()
    : ProgressForm(
          ProgressWindow::Progress,
          ProgressFormShape{
              .Lines = 3, .Meter = false, .Cancel = true, .Sizeable = false, .TitleIcons = true}) {
  setObjectName(QStringLiteral("Progress"));
}

}  // namespace nvk::gui
