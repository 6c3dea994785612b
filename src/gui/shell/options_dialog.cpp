/*
 * Shows the options record in force on two tab pages of check boxes and writes the edited record
 * back through the store on Save. The constructor builds both pages, which create the seven boxes,
 * then fills them from Options. Clicks on the Misc boxes preview the hint display at once, and
 * reject restores it from Options, so only Save keeps a change.
 */
#include "gui/shell/options_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/options.h"
#include "gui/help_request.h"
#include "gui/hints.h"
#include "platform/ui_seam.h"

namespace nvk::gui {

TDlgOptions::TDlgOptions(RecordStore& store, QWidget* parent) : QDialog(parent), store_(store) {
  setObjectName("TDlgOptions");
  setWindowTitle("Options");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Both pages must be built before the hint text and the preview connections below, because
  // MiscPage is what sets hints_, abort_ and zip_; reordering would hand null pointers to SetHint
  // and connect.
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  pages_->addTab(DeletionsPage(), "File &Deletions");
  pages_->addTab(MiscPage(), "&Misc.");

  auto* save = new QPushButton("&Save", this);
  save->setObjectName("BitBtn1");
  save->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton("&Help", this);
  help->setObjectName("SpeedButton3");
  // Not auto-default, so Enter in the dialog triggers Save, the default button, and never Help.
  help->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);

  auto* column = new QVBoxLayout(this);
  column->addWidget(pages_);
  column->addLayout(buttons);

  connect(save, &QPushButton::clicked, this, &TDlgOptions::Save);
  connect(cancel, &QPushButton::clicked, this, &TDlgOptions::reject);
  connect(help, &QPushButton::clicked, this, [] { RequestHelp("options"); });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { RequestHelp("options"); });

  SetHint(hints_, "Sollen Hilfetexte wie dieser hier\rangezeigt werden?");
  // A click on any of the three boxes re-applies the hint display from hints_ alone, so the
  // preview follows that box whichever one was clicked.
  for (QCheckBox* box : {hints_, abort_, zip_})
    connect(box, &QCheckBox::clicked, this, &TDlgOptions::PreviewHints);
  Fill(Options);
}

QWidget* TDlgOptions::DeletionsPage() {
  auto* page = new QWidget;
  page->setObjectName("TabDeletions");
  // The layout installs itself as the page's layout; AddBox adds to page->layout(), and the cast
  // below relies on it being this QVBoxLayout.
  new QVBoxLayout(page);
  delete_ = AddBox(page, "CBDelete", "Ask for confirmation on file deletions");
  trash_ = AddBox(page, "CBWindowsTrash", "Store deleted files in the Windows Recycle Bin");
  system_ = AddBox(page, "CBSystem", "Ask for confirmation on deletion of system-files");
  readOnly_ = AddBox(page, "CBRdonly", "Ask for confirmation on deletion of read-only files");
  // The stretch keeps the boxes packed at the top of the page.
  static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
  return page;
}

QWidget* TDlgOptions::MiscPage() {
  auto* page = new QWidget;
  page->setObjectName("TabMisc");
  new QVBoxLayout(page);
  hints_ = AddBox(page, "CBMouseHelp", "Show hint texts on controls");
  abort_ = AddBox(page, "CBConfirmAbort", "Ask for confirmation on search abortion");
  zip_ = AddBox(page, "cbZip", "Search for files inside Zip-files");
  static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
  return page;
}

// page must already have a layout, and both page builders install one first; each box is parented
// to page and appended below the earlier ones.
QCheckBox* TDlgOptions::AddBox(QWidget* page, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, page);
  box->setObjectName(name);
  page->layout()->addWidget(box);
  return box;
}

void TDlgOptions::Fill(const TOptionsRec& rec) {
  // The record stores each switch as a number: any nonzero value checks the box.
  delete_->setChecked(rec.ConfirmDelete != 0);
  trash_->setChecked(rec.UseRecycleBin != 0);
  system_->setChecked(rec.ConfirmSystem != 0);
  readOnly_->setChecked(rec.ConfirmReadOnly != 0);
  hints_->setChecked(rec.ShowHints != 0);
  abort_->setChecked(rec.ConfirmAbort != 0);
  zip_->setChecked(rec.SearchZip != 0);
}

void TDlgOptions::PreviewHints() {
  Ui().SetShowHints(hints_->isChecked());
}

void TDlgOptions::Save() {
  // The fields no page shows (the message set, the reserved bytes) stay as they are.
  TOptionsRec rec = Options;
  // Each bool is written back into the record's numeric field, with true becoming 1.
  rec.ConfirmDelete = delete_->isChecked();
  rec.UseRecycleBin = trash_->isChecked();
  rec.ConfirmSystem = system_->isChecked();
  rec.ConfirmReadOnly = readOnly_->isChecked();
  rec.ShowHints = hints_->isChecked();
  rec.ConfirmAbort = abort_->isChecked();
  rec.SearchZip = zip_->isChecked();
  // Applies the hint switch; a refused store keeps them for this run, silently.
  (void)SaveOptions(store_, rec);
  // Closes as accepted; reject is not called, so the previewed hint display stays as saved.
  accept();
}

void TDlgOptions::reject() {
  // Undoes any preview made by PreviewHints by going back to the hint display of the record in
  // force.
  Ui().SetShowHints(Options.ShowHints != 0);
  QDialog::reject();
}

}  // namespace nvk::gui
