/*
 * Sets up the text search's progress window: four text lines, a meter and Cancel, at a fixed size
 * with title-bar icons.
 */
#include "gui/seam/text_progress_window.h"

namespace nvk::gui {

TDlgTextProgr::TDlgTextProgr()
    : ProgressForm(
          ProgressWindow::TextProgr,
          ProgressFormShape{
              .Lines = 4, .Meter = true, .Cancel = true, .Sizeable = false, .TitleIcons = true}) {
  setObjectName(QStringLiteral("DlgTextProgr"));
}

}  // namespace nvk::gui
