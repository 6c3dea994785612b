/*
 * Builds the two-button question: Fill sets the title and text and focuses No, and Ask then shows
 * the window modally.
 */
#include "gui/seam/yes_no2_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "gui/seam/message_text.h"

namespace nvk::gui {

// Closing without a button answers No, the same as the default button, so every way out but Yes
// gives false.
TDlgYesNo2::TDlgYesNo2() : QuestionDialog("DlgYesNo2", MsgResult::No, TitleIcons::None) {
  msg_ = AddLabel("Msg", false);
  AddButton("BtnYes", tr("&Yes"), MsgResult::Yes);
  no_ = AddButton("BtnNo", tr("&No"), MsgResult::No);
  no_->setDefault(true);
}

bool TDlgYesNo2::Ask(std::string_view title, std::string_view text) {
  Fill(title, text);
  return QuestionDialog::Ask() == MsgResult::Yes;
}

void TDlgYesNo2::Fill(std::string_view title, std::string_view text) {
  setWindowTitle(MessageText(title));
  msg_->setText(MessageText(text));
  no_->setFocus();
}

}  // namespace nvk::gui
