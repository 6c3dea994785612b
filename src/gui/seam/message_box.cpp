/*
 * Maps the engine's message kinds and button sets onto a QMessageBox, and the box's answer back
 * onto MsgResult. SetUpMessageBox fills the box through IconOf, ButtonsOf and MessageBoxTitle;
 * ShowMessageBox runs it modally and ResultOf reads the clicked button. Plain and Ok take the
 * fall-through after their switches, so values outside the enums get the same defaults.
 */
#include "gui/seam/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/seam/message_text.h"

namespace nvk::gui {

namespace {

// Plain breaks to the shared NoIcon return, as does any value outside the enum.
QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Plain:
      break;
    case MsgKind::Error:
      return QMessageBox::Critical;
    case MsgKind::Information:
      return QMessageBox::Information;
    case MsgKind::Warning:
      return QMessageBox::Warning;
    case MsgKind::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The buttons to show, and the one that Escape stands for.
struct ButtonSet {
  QMessageBox::StandardButtons Buttons;
  QMessageBox::StandardButton Escape;
};

// Escape stands for the most cautious button of each set: Cancel where there is one, else No, else
// Ok.
ButtonSet ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      break;
    case MsgButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case MsgButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case MsgButtons::YesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok, QMessageBox::Ok};
}

// Ok, Yes and No map directly; anything else, Cancel included, falls back by set: Ok for Ok alone,
// No for YesNo, Cancel otherwise.
MsgResult ResultOf(QAbstractButton* clicked, const QMessageBox& box, MsgButtons buttons) {
  switch (box.standardButton(clicked)) {
    case QMessageBox::Ok:
      return MsgResult::Ok;
    case QMessageBox::Yes:
      return MsgResult::Yes;
    case QMessageBox::No:
      return MsgResult::No;
    default:
      break;
  }
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
}

}  // namespace

QString MessageBoxTitle(MsgKind kind) {
  switch (kind) {
    case MsgKind::Plain:
      break;
    case MsgKind::Error:
      return QStringLiteral("Error");
    case MsgKind::Information:
      return QStringLiteral("Information");
    case MsgKind::Warning:
      return QStringLiteral("Warning");
    case MsgKind::Question:
      return QStringLiteral("Confirm");
  }
  return QStringLiteral("Norvalek");
}

void SetUpMessageBox(QMessageBox& box, MsgKind kind, std::string_view text, MsgButtons buttons) {
  box.setWindowTitle(MessageBoxTitle(kind));
  box.setIcon(IconOf(kind));
  // Plain text keeps an engine message that contains "<" from being read as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageText(text));
  const ButtonSet set = ButtonsOf(buttons);
  box.setStandardButtons(set.Buttons);
  box.setEscapeButton(set.Escape);
  // The first button is the default, as the engine's questions expect.
  box.setDefaultButton(buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel
                           ? QMessageBox::Yes
                           : QMessageBox::Ok);
}

MsgResult ShowMessageBox(QWidget* parent, MsgKind kind, std::string_view text, MsgButtons buttons) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  SetUpMessageBox(box, kind, text, buttons);
  // The exec return code is not used; the clicked button decides the answer.
  box.exec();
  return ResultOf(box.clickedButton(), box, buttons);
}

}  // namespace nvk::gui
