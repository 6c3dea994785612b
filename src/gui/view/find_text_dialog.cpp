/*
 * Builds the modal find dialog from the shared search state and runs the caller's search callback
 * when Search is clicked. The state is written before each attempt, so even a failed search leaves
 * the text that Repeat will use. The dialog closes only on a hit; an empty text or a miss shows a
 * message and returns focus to the text field.
 */
#include "gui/view/find_text_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/view/viewer_widget.h"
#include "services/messages.h"

namespace nvk::gui {

namespace {
// Same number as the 255 noted on ViewerSearchState.Text; the field counts characters.
constexpr int kMaxSearchText = 255;
}

TDlgFindText::TDlgFindText(QWidget* parent, ViewerSearchState& state,
                           const std::string& initialText,
                           std::function<bool(const std::string&, int)> search)
    : QDialog(parent), state_(state), search_(std::move(search)) {
  setObjectName("TDlgFindText");
  setWindowTitle("Search Text");
  auto* textGroup = new QGroupBox("&Text to find", this);
  text_ = new QLineEdit(textGroup);
  text_->setObjectName("EText");
  text_->setMaxLength(kMaxSearchText);
  text_->setText(QString::fromStdString(initialText));
  // Pre-selected so that typing replaces the offered text.
  text_->selectAll();
  (new QVBoxLayout(textGroup))->addWidget(text_);

  auto* options = new QGroupBox("&Options", this);
  forward_ = new QRadioButton("Search for&ward", options);
  forward_->setObjectName("RBFor");
  backward_ = new QRadioButton("Search &backward", options);
  backward_->setObjectName("RBBack");
  matchCase_ = new QCheckBox("&Match case", options);
  matchCase_->setObjectName("CBCase");
  (state_.Backward ? backward_ : forward_)->setChecked(true);
  matchCase_->setChecked(state_.MatchCase);
  auto* optionsLayout = new QVBoxLayout(options);
  for (QWidget* w : std::initializer_list<QWidget*>{forward_, backward_, matchCase_})
    optionsLayout->addWidget(w);

  auto* ok = new QPushButton("&Search", this);
  ok->setObjectName("BtnSearch");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("BtnCancel");
  connect(ok, &QPushButton::clicked, this, &TDlgFindText::SearchClicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(textGroup);
  layout->addWidget(options);
  layout->addLayout(buttons);
}

void TDlgFindText::SearchClicked() {
  const std::string text = text_->text().toStdString();
  if (text.empty()) {
    // Message 48 is shown for an empty text, and the dialog stays open.
    ErrorMsg(48);
    text_->setFocus();
    return;
  }
  // Stored before searching, so Cancel after a miss still keeps the new text for Repeat.
  state_.Text = text;
  state_.Backward = backward_->isChecked();
  state_.MatchCase = matchCase_->isChecked();
  const int options =
      (state_.Backward ? kSearchBackward : 0) | (state_.MatchCase ? kSearchMatchCase : 0);
  if (search_(text, options)) {
    accept();
    return;
  }
  ErrorText("Text not found.");
  text_->setFocus();
}

}  // namespace nvk::gui
