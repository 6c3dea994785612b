// The progress window of the duplicate searches: three lines, a percent meter and Cancel; sizeable.
#pragma once

#include "gui/seam/progress_form.h"

namespace nvk::gui {

class TProgr3 : public ProgressForm {
  Q_OBJECT
 public:
  TProgr3();
};

}  // namespace nvk::gui
