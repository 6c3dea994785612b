/*
 * Gives the question windows their shared frame: a modal dialog with a column of labels above a
 * centred row of answer buttons. Subclasses add labels and buttons in their constructors. Each
 * button ends exec with its answer plus one, and Ask maps that code back to a MsgResult, or to the
 * closed answer.
 */
#include "gui/seam/question_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace nvk::gui {

namespace {

Qt::WindowFlags FlagsOf(TitleIcons icons) {
  if (icons == TitleIcons::Shown) return Qt::Dialog;
  // With CustomizeWindowHint only the title is asked for, so the title bar drops its default
  // buttons and icons.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// Answers travel as dialog result codes; 0 stays "rejected".
int CodeOf(MsgResult answer) {
  return static_cast<int>(answer) + 1;
}

}  // namespace

QuestionDialog::QuestionDialog(const char* objectName, MsgResult closed, TitleIcons icons)
    : QDialog(nullptr, FlagsOf(icons)), closed_(closed) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QStringLiteral("Norvalek"));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 14, 16, 12);
  outer->setSpacing(12);
  column_ = new QVBoxLayout;
  column_->setSpacing(6);
  outer->addLayout(column_);
  buttons_ = new QHBoxLayout;
  // AddButton inserts before the last item, so each button lands between these two stretches in
  // the order added, and the row stays centred.
  buttons_->addStretch();
  buttons_->addStretch();
  outer->addLayout(buttons_);
  setMinimumWidth(fontMetrics().averageCharWidth() * 56);
}

MsgResult QuestionDialog::Ask() {
  const int code = exec();
  // Only codes 1 through CodeOf(No) map back to an answer; 0 (Escape or the close box) and any
  // higher code give closed_.
  if (code <= 0 || code > CodeOf(MsgResult::No)) return closed_;
  return static_cast<MsgResult>(code - 1);
}

QPushButton* QuestionDialog::AddButton(const char* objectName, const QString& text,
                                       MsgResult answer) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(objectName));
  connect(button, &QPushButton::clicked, this, [this, answer] { done(CodeOf(answer)); });
  buttons_->insertWidget(buttons_->count() - 1, button);
  return button;
}

QLabel* QuestionDialog::AddLabel(const char* objectName, bool bold) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  column_->addWidget(label);
  return label;
}

void QuestionDialog::showEvent(QShowEvent* event) {
  // Sizes the window to the texts filled in since it was last shown, so the frame geometry used
  // below for centring is current.
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

}  // namespace nvk::gui
