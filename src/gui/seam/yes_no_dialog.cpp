/*
 * Builds the per-file question: a path label, a bold question, and Yes, No and Cancel. Fill sets
 * the texts and Ask shows the window modally.
 */
#include "gui/seam/yes_no_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/seam/message_text.h"
#include "gui/seam/wrap_label.h"

namespace nvk::gui {

TDlgYesNo::TDlgYesNo() : QuestionDialog("DlgYesNo", MsgResult::Cancel, TitleIcons::Shown) {
  // Keeps three lines of height, so a long path wraps inside them instead of widening the window.
  fileName_ = new WrapLabel(3, this);
  fileName_->setObjectName(QStringLiteral("FileName"));
  fileName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Column()->addWidget(fileName_);
  meldung_ = AddLabel("Meldung", true);
  AddButton("BtnYes", tr("&Yes"), MsgResult::Yes)->setDefault(true);
  AddButton("BtnNo", tr("&No"), MsgResult::No);
  AddButton("BtnCancel", tr("&Cancel"), MsgResult::Cancel);
}

MsgResult TDlgYesNo::Ask(std::string_view title, std::string_view fileName,
                         std::string_view question) {
  Fill(title, fileName, question);
  return QuestionDialog::Ask();
}

void TDlgYesNo::Fill(std::string_view title, std::string_view fileName, std::string_view question) {
  setWindowTitle(MessageText(title));
  fileName_->setText(PathText(fileName));
  meldung_->setText(MessageText(question));
  // Focus goes back to Yes on every fill, so Enter answers Yes even if another button had the
  // focus in the previous question.
  findChild<QPushButton*>(QStringLiteral("BtnYes"))->setFocus();
}

}  // namespace nvk::gui
