// One yes/no question under the caller's title; No has the focus, so Enter is the safe
// answer. No title-bar icons.
#pragma once

#include <string_view>

#include "gui/seam/question_dialog.h"

namespace nvk::gui {

class TDlgYesNo2 : public QuestionDialog {
  Q_OBJECT
 public:
  TDlgYesNo2();
  // True only for Yes.
  bool Ask(std::string_view title, std::string_view text);
  // Puts the texts in without showing the window.
  void Fill(std::string_view title, std::string_view text);

 private:
  QLabel* msg_;
  QPushButton* no_;
};

}  // namespace nvk::gui
