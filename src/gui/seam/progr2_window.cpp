/*
 * Configures the shared progress form as the one-line wait window: no meter, no Cancel, a fixed
 * size, and a title bar that carries only the title.
 */
#include "gui/seam/progr2_window.h"

namespace nvk::gui {

TProgr2::TProgr2()
    : ProgressForm(ProgressWindow::Progr2, ProgressFormShape{.Lines = 1,
                                                             .Meter = false,
                                                             .Cancel = false,
                                                             .Sizeable = false,
                                                             .TitleIcons = false}) {
  setObjectName(QStringLiteral("Progr2"));
}

}  // namespace nvk::gui
