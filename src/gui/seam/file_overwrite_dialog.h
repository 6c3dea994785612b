// Whether a file in the destination folder may be overwritten: its name, the question,
// one line of details about the source and one about the target; Yes, No and Cancel.
#pragma once

#include <string_view>

#include "gui/seam/question_dialog.h"

namespace nvk::gui {

class TDlgFileOverwrite : public QuestionDialog {
  Q_OBJECT
 public:
  TDlgFileOverwrite();
  // Closing the window otherwise answers Cancel.
  MsgResult Ask(std::string_view title, std::string_view fileName, std::string_view question,
                std::string_view fromInfo, std::string_view toInfo);
  // Puts the texts in without showing the window.
  void Fill(std::string_view title, std::string_view fileName, std::string_view question,
            std::string_view fromInfo, std::string_view toInfo);

 private:
  QLabel* fileName_;
  QLabel* meldung_;
  QLabel* fromFile_;
  QLabel* toFile_;
};

}  // namespace nvk::gui
