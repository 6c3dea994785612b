// Whether to go on after a file failed: the file, the bold reason, "Co&ntinue" and
// "&Cancel". No title-bar icons.
#pragma once

#include <string_view>

#include "gui/seam/question_dialog.h"

namespace nvk::gui {

class TDlgContinue : public QuestionDialog {
  Q_OBJECT
 public:
  TDlgContinue();
  // True only for "Co&ntinue"; closing the window otherwise answers false.
  bool Ask(std::string_view text1, std::string_view text2);
  // Puts the texts in without showing the window.
  void Fill(std::string_view text1, std::string_view text2);

 private:
  QLabel* msg1_;
  QLabel* msg2_;
  QPushButton* continue_;
};

}  // namespace nvk::gui
