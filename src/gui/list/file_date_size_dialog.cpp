/*
 * Edits the date order, time display and size form in a TListDlgSettings held by reference. The
 * constructor shows the current values; only Save writes them back, and Cancel leaves the settings
 * untouched.
 */
#include "gui/list/file_date_size_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace nvk::gui {

TfrmFileDateSize::TfrmFileDateSize(QWidget* parent, TListDlgSettings& settings)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmFileDateSize"));
  setWindowTitle(tr("Options for file date & size"));
  auto* layout = new QVBoxLayout(this);

  auto* dateBox = new QGroupBox(tr("Select how the file date is displayed"), this);
  auto* dateLayout = new QVBoxLayout(dateBox);
  // rbMM and rbDD share dateBox as parent, so Qt keeps them mutually exclusive; rbLong and rbShort
  // do the same inside sizeBox.
  rbMM = new QRadioButton(tr("month/day/year (11/15/2002)"), dateBox);
  rbMM->setObjectName(QStringLiteral("rbMM"));
  rbDD = new QRadioButton(tr("day/month/year (15/11/2002)"), dateBox);
  rbDD->setObjectName(QStringLiteral("rbDD"));
  cbTime = new QCheckBox(tr("show file time"), dateBox);
  cbTime->setObjectName(QStringLiteral("cbTime"));
  dateLayout->addWidget(rbMM);
  dateLayout->addWidget(rbDD);
  dateLayout->addWidget(cbTime);
  layout->addWidget(dateBox);

  auto* sizeBox = new QGroupBox(tr("Select how the file size is displayed"), this);
  sizeBox->setObjectName(QStringLiteral("rbSizeGrp"));
  auto* sizeLayout = new QVBoxLayout(sizeBox);
  rbLong = new QRadioButton(tr("long (102,400)"), sizeBox);
  rbLong->setObjectName(QStringLiteral("rbLong"));
  rbShort = new QRadioButton(tr("short (100K)"), sizeBox);
  rbShort->setObjectName(QStringLiteral("rbShort"));
  sizeLayout->addWidget(rbLong);
  sizeLayout->addWidget(rbShort);
  layout->addWidget(sizeBox);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* save = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
  save->setObjectName(QStringLiteral("BtnSave"));
  QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("BtnCancel"));
  connect(save, &QPushButton::clicked, this, &TfrmFileDateSize::Save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);

  (settings_.DateOrder == 2 ? rbDD : rbMM)->setChecked(true);
  // Here and on the two lines beside it, a stored value of 2 picks day-first dates and short
  // sizes; any other value falls back to month-first and long. A nonzero ShowTime checks the box.
  cbTime->setChecked(settings_.ShowTime != 0);
  (settings_.SizeForm == 2 ? rbShort : rbLong)->setChecked(true);
}

void TfrmFileDateSize::Save() {
  // Save always writes 1 or 2 for the orders and 0 or 1 for the time flag, whatever values were
  // stored before.
  settings_.DateOrder = rbMM->isChecked() ? 1 : 2;
  settings_.ShowTime = cbTime->isChecked() ? 1 : 0;
  settings_.SizeForm = rbShort->isChecked() ? 2 : 1;
  accept();
}

}  // namespace nvk::gui
