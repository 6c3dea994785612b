/*
 * Asks for confirmation before deleting the selected list entries. The constructor builds the form
 * and fills the file count and both check boxes from OpenDeleteDialog. Run disables the controls,
 * passes the two choices to DeleteFiles, enables the controls again and closes the dialog.
 */
#include "gui/list/delete_files_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/delete_files.h"

namespace nvk::gui {

TDlgDelFiles::TDlgDelFiles(QWidget* parent, TFunc& func, ListBoxView& view)
    : QDialog(parent), func_(func), view_(view) {
  setObjectName(QStringLiteral("DlgDelFiles"));
  setWindowTitle(tr("Delete Files"));
  // Only a title bar, with no close button, so Cancel is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  auto* label1 = new QLabel(tr("Number of selected files:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  NumSel = new QLabel(this);
  NumSel->setObjectName(QStringLiteral("NumSel"));
  auto* label2 = new QLabel(tr("Delete all selected files?"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  CBAsk = new QCheckBox(tr("&Ask for confirmation before deleting a file"), this);
  CBAsk->setObjectName(QStringLiteral("CBAsk"));
  CBRecycleBin = new QCheckBox(tr("&Store files in Windows Recycle Bin"), this);
  CBRecycleBin->setObjectName(QStringLiteral("CBRecycleBin"));
  // The label names the Windows Recycle Bin; the tool tip says the files go to the desktop's
  // trash.
  CBRecycleBin->setToolTip(tr("Deleted files go to the desktop's trash"));
  BtnDel = new QPushButton(tr("&Delete"), this);
  BtnDel->setObjectName(QStringLiteral("BtnDel"));
  BtnCancel = new QPushButton(tr("&Cancel"), this);
  BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
  grid->addWidget(label1, 0, 0);
  grid->addWidget(NumSel, 0, 1);
  grid->addWidget(label2, 1, 0, 1, 2);
  grid->addWidget(CBAsk, 2, 0, 1, 2);
  grid->addWidget(CBRecycleBin, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtnDel);
  buttons->addWidget(BtnCancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  connect(BtnDel, &QPushButton::clicked, this, &TDlgDelFiles::Run);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

  const DeleteDialogState state = OpenDeleteDialog(view_);
  NumSel->setText(QString::fromStdString(state.NumSel));
  CBAsk->setChecked(state.Ask);
  CBRecycleBin->setChecked(state.RecycleBin);
}

// The controls are disabled during DeleteFiles so neither Delete nor Cancel can be pressed again;
// CBRecycleBin stays enabled.
void TDlgDelFiles::Run() {
  for (QWidget* w : {static_cast<QWidget*>(CBAsk), static_cast<QWidget*>(BtnDel),
                     static_cast<QWidget*>(BtnCancel)})
    w->setEnabled(false);
  (void)DeleteFiles({CBAsk->isChecked(), CBRecycleBin->isChecked()}, func_, view_);
  for (QWidget* w : {static_cast<QWidget*>(CBAsk), static_cast<QWidget*>(BtnDel),
                     static_cast<QWidget*>(BtnCancel)})
    w->setEnabled(true);
  // The dialog closes as accepted whatever the deletion did.
  done(QDialog::Accepted);
}

}  // namespace nvk::gui
