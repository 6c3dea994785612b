// What the question windows share: answer buttons that close with their answer, an
// answer for closing by other means, centring on the screen, and optionally no
// title-bar icons.
#pragma once

#include <QDialog>

#include "platform/ui_seam.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace nvk::gui {

enum class TitleIcons { Shown, None };

class QuestionDialog : public QDialog {
  Q_OBJECT
 public:
  // closed: the answer when the window is closed without a button (Escape, close box).
  QuestionDialog(const char* objectName, MsgResult closed, TitleIcons icons);

  // Shows the window modally and gives the answer.
  MsgResult Ask();

 protected:
  // The dialog's column of controls; the button row sits below it.
  QVBoxLayout* Column() const { return column_; }
  QPushButton* AddButton(const char* objectName, const QString& text, MsgResult answer);
  // A word-wrapped label; bold for the question itself.
  QLabel* AddLabel(const char* objectName, bool bold);
  void showEvent(QShowEvent* event) override;

 private:
  QVBoxLayout* column_;
  QHBoxLayout* buttons_;
  MsgResult closed_;
};

}  // namespace nvk::gui
