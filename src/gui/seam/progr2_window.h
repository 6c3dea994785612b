// The one-line "please wait" window: no buttons, no title-bar icons.
#pragma once

#include "gui/seam/progress_form.h"

namespace nvk::gui {

class TProgr2 : public ProgressForm {
  Q_OBJECT
 public:
  TProgr2();
};

}  // namespace nvk::gui
