/*
 * Builds the continue-after-failure question on QuestionDialog: a wrapped path label, a second
 * label, and two buttons that answer Yes and Cancel. Ask passes both texts through Fill and then
 * turns the base dialog's result into a bool.
 */
#include "gui/seam/continue_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/seam/message_text.h"
#include "gui/seam/wrap_label.h"

namespace nvk::gui {

TDlgContinue::TDlgContinue() : QuestionDialog("DlgContinue", MsgResult::Cancel, TitleIcons::None) {
  // The first text is the failed file's path.
  msg1_ = new WrapLabel(3, this);
  msg1_->setObjectName(QStringLiteral("Msg1"));
  msg1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Column()->addWidget(msg1_);
  msg2_ = AddLabel("Msg2", true);
  continue_ = AddButton("BtnContinue", tr("Co&ntinue"), MsgResult::Yes);
  // Continue is both the default and, in Fill, the focused button, so Enter and Space both pick
  // it.
  continue_->setDefault(true);
  AddButton("BtnCancel", tr("&Cancel"), MsgResult::Cancel);
}

bool TDlgContinue::Ask(std::string_view text1, std::string_view text2) {
  Fill(text1, text2);
  return QuestionDialog::Ask() == MsgResult::Yes;
}

void TDlgContinue::Fill(std::string_view text1, std::string_view text2) {
  msg1_->setText(PathText(text1));
  msg2_->setText(MessageText(text2));
  continue_->setFocus();
}

}  // namespace nvk::gui
