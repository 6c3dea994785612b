/*
 * Builds a modal dialog whose field accepts only up to seven digits. Go accepts and Cancel
 * rejects, and Number reads the typed text afterwards.
 */
#include "gui/view/goto_line_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace nvk::gui {

TDlgGotoLine::TDlgGotoLine(QWidget* parent) : QDialog(parent) {
  setObjectName("TDlgGotoLine");
  setWindowTitle("Go to line");
  auto* label = new QLabel("Go to line number:", this);
  label->setObjectName("Label1");
  line_ = new QLineEdit(this);
  line_->setObjectName("ELine");
  line_->setMaxLength(7);
  // The validator also allows an empty field, so Number can receive empty text.
  line_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,7}"), line_));
  label->setBuddy(line_);
  auto* go = new QPushButton("&Go", this);
  go->setObjectName("BtnOk");
  go->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("BtnCancel");
  connect(go, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(line_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(go);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
}

// Empty text fails toLongLong and gives 0. Seven digits at most, for example 9999999, always fit
// in 64 bits, so no other failure arises.
std::int64_t TDlgGotoLine::Number() const {
  bool ok = false;
  const qlonglong n = line_->text().toLongLong(&ok);
  return ok ? n : 0;
}

}  // namespace nvk::gui
