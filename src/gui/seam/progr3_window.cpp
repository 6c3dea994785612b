/*
 * Configures the shared progress form with three lines, a meter, Cancel, resizing and full
 * title-bar icons.
 */
#include "gui/seam/progr3_window.h"

namespace nvk::gui {

TProgr3::TProgr3()
    : ProgressForm(
          ProgressWindow::Progr3,
          ProgressFormShape{
              .Lines = 3, .Meter = true, .Cancel = true, .Sizeable = true, .TitleIcons = true}) {
  setObjectName(QStringLiteral("Progr3"));
}

}  // namespace nvk::gui
