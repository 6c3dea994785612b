// The text search's progress window: run title, folder, count, the large file in work, a percent
// meter and Cancel.
#pragma once

#include "gui/seam/progress_form.h"

namespace nvk::gui {

class TDlgTextProgr : public ProgressForm {
  Q_OBJECT
 public:
  TDlgTextProgr();
};

}  // namespace nvk::gui
