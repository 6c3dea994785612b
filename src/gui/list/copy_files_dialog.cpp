/*
 * One dialog class serves both copy and move, chosen by kind_, which sets the title, labels,
 * object names and window flags. The constructor builds the form, then fills the path, the file
 * count and the confirmation box from OpenTransferDialog. Run turns the typed path into an engine
 * path, disables the form while TransferFiles works, and then follows the outcome's focus and
 * close flags.
 */
#include "gui/list/copy_files_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>

#include "gui/list/typed_paths.h"
#include "platform/paths.h"
#include "services/messages.h"

namespace nvk::gui {

TDlgCopyFiles::TDlgCopyFiles(QWidget* parent, TransferKind kind, TFunc& func, ListBoxView& view,
                             RecordStore& store)
    : QDialog(parent), kind_(kind), func_(func), view_(view), store_(store) {
  const bool copy = kind == TransferKind::Copy;
  setObjectName(copy ? QStringLiteral("DlgCopyFiles") : QStringLiteral("DlgMoveFiles"));
  setWindowTitle(copy ? tr("Copy Files") : tr("Move Files"));
  // Only a title bar, with no close button; the move dialog also gets a minimize button.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!copy) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);

  auto* grid = new QGridLayout(this);
  auto* label1 = new QLabel(tr("Number of selected files:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  NumSel = new QLabel(this);
  NumSel->setObjectName(QStringLiteral("NumSel"));
  auto* label2 =
      new QLabel(copy ? tr("Copy all selected files?") : tr("Move all selected files?"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  auto* label3 = new QLabel(tr("&Destination folder"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  EPath = new QLineEdit(this);
  EPath->setObjectName(QStringLiteral("EPath"));
  EPath->setMinimumWidth(340);
  EPath->setToolTip(tr("The folder to put the files in, as /home/ana/Backup/"));
  // The "&Destination folder" shortcut moves focus to the path edit.
  label3->setBuddy(EPath);
  BtnDir2 = new QPushButton(QStringLiteral("..."), this);
  BtnDir2->setObjectName(QStringLiteral("BtnDir2"));
  BtnDir2->setMaximumWidth(32);
  CBAsk = new QCheckBox(tr("&Ask for confirmation before overwriting files with same name"), this);
  CBAsk->setObjectName(QStringLiteral("CBAsk"));
  BtnAction = new QPushButton(copy ? tr("C&opy") : tr("&Move"), this);
  BtnAction->setObjectName(copy ? QStringLiteral("BtnCopy") : QStringLiteral("BtnMove"));
  BtnAction->setDefault(true);
  BtnCancel = new QPushButton(tr("&Cancel"), this);
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

  grid->addWidget(label1, 0, 0);
  grid->addWidget(NumSel, 0, 1);
  grid->addWidget(label2, 1, 0, 1, 2);
  grid->addWidget(label3, 2, 0, 1, 2);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(EPath, 1);
  pathRow->addWidget(BtnDir2);
  grid->addLayout(pathRow, 3, 0, 1, 2);
  grid->addWidget(CBAsk, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtnAction);
  buttons->addWidget(BtnCancel);
  grid->addLayout(buttons, 5, 0, 1, 2);

  connect(BtnAction, &QPushButton::clicked, this, &TDlgCopyFiles::Run);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnDir2, &QPushButton::clicked, this, &TDlgCopyFiles::Browse);

  // Runs after every widget exists, because the state it returns fills them.
  const TransferDialogState state = OpenTransferDialog(kind_, view_, store_);
  EPath->setText(QString::fromStdString(ShownPath(state.EPath)));
  NumSel->setText(QString::fromStdString(state.NumSel));
  CBAsk->setChecked(state.Ask);
}

void TDlgCopyFiles::Browse() {
  // The chooser starts at the typed text; a cancelled chooser returns an empty string and leaves
  // the edit unchanged.
  const QString dir = QFileDialog::getExistingDirectory(this, windowTitle(), EPath->text());
  if (!dir.isEmpty()) EPath->setText(dir);
}

// Covers every control that could change the input or start a second action while a transfer runs.
void TDlgCopyFiles::SetBusy(bool busy) {
  for (QWidget* w :
       {static_cast<QWidget*>(EPath), static_cast<QWidget*>(BtnDir2), static_cast<QWidget*>(CBAsk),
        static_cast<QWidget*>(BtnAction), static_cast<QWidget*>(BtnCancel)})
    w->setEnabled(!busy);
}

void TDlgCopyFiles::Run() {
  std::optional<std::string> dest = TypedToEngine(EPath->text());
  // A typed path with no engine form shows a message, returns focus to the edit and transfers
  // nothing.
  if (!dest) {
    InfoText(NoDriveMessage(EPath->text()).toStdString());
    EPath->setFocus();
    return;
  }
  SetBusy(true);
  const TransferOutcome out = TransferFiles(kind_, *dest, CBAsk->isChecked(), func_, view_, store_);
  SetBusy(false);
  // A non-empty destination is written back in shown form, replacing what was typed.
  if (!dest->empty()) EPath->setText(QString::fromStdString(ShownPath(*dest)));
  if (out.FocusPath) EPath->setFocus();
  if (out.CloseDialog) accept();
}

}  // namespace nvk::gui
