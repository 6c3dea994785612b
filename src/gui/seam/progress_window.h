// The progress window of searches and file operations: the activity, the current file, a running
// count, and Cancel.
#pragma once

#include "gui/seam/progress_form.h"

namespace nvk::gui {

class TProgress : public ProgressForm {
  Q_OBJECT
 public:
  TProgress();
};

}  // namespace nvk::gui
