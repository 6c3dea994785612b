/*
 * Builds the overwrite question on QuestionDialog, with title-bar icons shown, as one column: the
 * file path, the question, then a captioned details label for the source and another for the
 * target, and three buttons answering Yes, No and Cancel. Fill writes all five texts, the path
 * through PathText and the rest through MessageText, and puts focus on Yes. Ask fills the dialog
 * and returns the base dialog's result unchanged.
 */
#include "gui/seam/file_overwrite_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/seam/message_text.h"
#include "gui/seam/wrap_label.h"

namespace nvk::gui {

namespace {

// A plain one-line heading placed above each details label, named so tests can find it.
QLabel* Caption(QWidget* parent, const char* objectName, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  return label;
}

QLabel* Details(QWidget* parent, const char* objectName) {
  auto* label = new WrapLabel(2, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The 12-pixel left margin indents the details under their caption.
  label->setContentsMargins(12, 0, 0, 0);
  return label;
}

}  // namespace

TDlgFileOverwrite::TDlgFileOverwrite()
    : QuestionDialog("DlgFileOverwrite", MsgResult::Cancel, TitleIcons::Shown) {
  // This is only a starting title; Fill replaces it with the engine's title on every question.
  setWindowTitle(QStringLiteral("Overwrite?"));
  fileName_ = new WrapLabel(2, this);
  fileName_->setObjectName(QStringLiteral("fileName"));
  fileName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Column()->addWidget(fileName_);
  meldung_ = AddLabel("Meldung", true);
  Column()->addSpacing(6);
  Column()->addWidget(Caption(this, "Label1", tr("File details in source directory")));
  fromFile_ = Details(this, "fromFile");
  Column()->addWidget(fromFile_);
  Column()->addWidget(Caption(this, "Label2", tr("File details in target directory")));
  toFile_ = Details(this, "toFile");
  Column()->addWidget(toFile_);
  AddButton("BtnYes", tr("&Yes"), MsgResult::Yes)->setDefault(true);
  AddButton("BtnNo", tr("&No"), MsgResult::No);
  AddButton("BtnCancel", tr("&Cancel"), MsgResult::Cancel);
}

MsgResult TDlgFileOverwrite::Ask(std::string_view title, std::string_view fileName,
                                 std::string_view question, std::string_view fromInfo,
                                 std::string_view toInfo) {
  Fill(title, fileName, question, fromInfo, toInfo);
  return QuestionDialog::Ask();
}

void TDlgFileOverwrite::Fill(std::string_view title, std::string_view fileName,
                             std::string_view question, std::string_view fromInfo,
                             std::string_view toInfo) {
  setWindowTitle(MessageText(title));
  fileName_->setText(PathText(fileName));
  meldung_->setText(MessageText(question));
  fromFile_->setText(MessageText(fromInfo));
  toFile_->setText(MessageText(toInfo));
  // No member holds the Yes button, so it is found by the object name the constructor gave it; the
  // two names must stay the same.
  findChild<QPushButton*>(QStringLiteral("BtnYes"))->setFocus();
}

}  // namespace nvk::gui
