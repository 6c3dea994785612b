/*
 * Builds the shared parameter-file dialog: a bold heading, an editable combo box of recent names
 * with a browse button, and OK and Cancel. Subclasses call Fill, set pickFile_ and implement
 * Confirm, which OK calls. TakeName checks the typed text with AcceptFileName and then either
 * resolves it against the last folder or shows why it was refused.
 */
#include "gui/search/param_file_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/qt_strings.h"
#include "gui/search/param_file_names.h"
#include "gui/shell/main_window_windows.h"
#include "platform/paths.h"
#include "services/messages.h"

namespace nvk::gui {

ParamFileDialog::ParamFileDialog(QWidget* parent, const QString& heading, const QString& okText)
    : QDialog(parent) {
  setWindowTitle("Norvalek");
  auto* col = new QVBoxLayout(this);
  auto* title = new QLabel(heading, this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  col->addWidget(title);

  auto* row = new QHBoxLayout;
  file_ = new QComboBox(this);
  file_->setObjectName("EFile");
  file_->setEditable(true);
  // With NoInsert, typing a name never adds it to the list, which shows only what Fill put in.
  file_->setInsertPolicy(QComboBox::NoInsert);
  file_->setMinimumWidth(420);
  auto* browse = new QToolButton(this);
  browse->setObjectName("OvcAttachedButton1");
  browse->setText("...");
  browse->setToolTip("Browse");
  row->addWidget(file_, 1);
  row->addWidget(browse);
  col->addLayout(row);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(okText, this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("BitBtn2");
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  col->addLayout(buttons);

  connect(browse, &QToolButton::clicked, this, &ParamFileDialog::Browse);
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel, &QPushButton::clicked, this, &ParamFileDialog::reject);
}

void ParamFileDialog::Fill(const TRecentNames& recent, std::string_view lastName,
                           std::string_view lastFolder) {
  lastFolder_ = std::string(lastFolder);
  file_->clear();
  for (const std::string& name : recent.Listed()) file_->addItem(ToQ(ShownPath(name)));
  // An empty last name leaves the edit blank; recent and last names appear as Linux paths.
  file_->setEditText(lastName.empty() ? QString() : ToQ(ShownPath(lastName)));
}

std::optional<std::string> ParamFileDialog::TakeName() {
  const std::string typed = ToStd(file_->currentText());
  const FileNameDecision checked = AcceptFileName(typed);
  if (!checked.Ok) {
    Refuse(checked);
    return std::nullopt;
  }
  // The checked name, not the raw typed text, is resolved against the last folder.
  return ParamFilePath(checked.Name, lastFolder_);
}

void ParamFileDialog::Refuse(const FileNameDecision& d) {
  // A negative message number means no message is shown. The field still gets the focus, with its
  // text selected for retyping.
  if (d.Message >= 0) ErrorMsg(d.Message);
  if (d.Clear) file_->setEditText(QString());
  file_->setFocus();
  if (file_->lineEdit()) file_->lineEdit()->selectAll();
}

void ParamFileDialog::Browse() {
  QString start = ToQ(ShownFolderOfFile(lastFolder_));
  // Without a remembered folder the picker starts in the home folder; an empty pick (cancelled)
  // leaves the edit unchanged.
  if (start.isEmpty()) start = QDir::homePath();
  const QString picked = pickFile_(this, start);
  if (!picked.isEmpty()) file_->setEditText(picked);
}

void ParamFileDialog::reject() {
  // Escape and Cancel both end the dialog with kDialogCancel instead of QDialog's own rejected
  // code.
  done(kDialogCancel);
}

}  // namespace nvk::gui
