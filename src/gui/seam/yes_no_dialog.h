// The per-file question of the file operations: the file's path, a bold question, and
// Yes, No and Cancel.
#pragma once

#include <string_view>

#include "gui/seam/question_dialog.h"

namespace nvk::gui {

class TDlgYesNo : public QuestionDialog {
  Q_OBJECT
 public:
  TDlgYesNo();
  // Closing the window otherwise answers Cancel.
  MsgResult Ask(std::string_view title, std::string_view fileName, std::string_view question);
  // Puts the texts in without showing the window.
  void Fill(std::string_view title, std::string_view fileName, std::string_view question);

 private:
  QLabel* fileName_;
  QLabel* meldung_;
};

}  // namespace nvk::gui
