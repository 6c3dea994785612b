/*
 * Shows a dialog that asks for a list file name, whether to overwrite or append, the list format
 * and a field delimiter, then hands all of it to SaveListDialogSave. The dialog's starting state
 * comes from LoadSaveListState(store), and the radios are first set from ShowSaveListRadios.
 * Clicking a format radio sets the write radios again through ChooseOwnFormat or ChooseTextFile.
 * Save reads every widget into a SaveListRadios and acts on the returned decision: it closes the
 * dialog, or it shows a message, may clear the name and returns the focus to it.
 */
#include "gui/list/save_list_dialog.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/list_file_dialogs.h"
#include "gui/help_request.h"
#include "gui/list/typed_paths.h"
#include "platform/date_time.h"
#include "platform/paths.h"
#include "services/messages.h"

namespace nvk::gui {

namespace {

// Turns an engine-side name into the text the file combo box shows, through ShownPath.
QString Shown(std::string_view engineName) {
  return QString::fromStdString(ShownPath(engineName));
}

}  // namespace

// state_ is loaded from the store in the initializer list, so it is ready before the widgets below
// are filled from it.
TDlgSaveList::TDlgSaveList(QWidget* parent, TFunc& func, RecordStore& store)
    : QDialog(parent), func_(func), store_(store), state_(LoadSaveListState(store)) {
  setObjectName(QStringLiteral("DlgSaveList"));
  setWindowTitle(tr("Save List"));
  auto* layout = new QVBoxLayout(this);

  auto* fileRow = new QHBoxLayout;
  EFile = new QComboBox(this);
  EFile->setObjectName(QStringLiteral("EFile"));
  EFile->setEditable(true);
  EFile->setMinimumWidth(360);
  // Typed names are not added to the drop-down; its items come only from state_.Recent.
  EFile->setInsertPolicy(QComboBox::NoInsert);
  BtnBrowse = new QPushButton(QStringLiteral("..."), this);
  BtnBrowse->setObjectName(QStringLiteral("BtnBrowse"));
  BtnBrowse->setMaximumWidth(32);
  fileRow->addWidget(EFile, 1);
  fileRow->addWidget(BtnBrowse);
  layout->addLayout(fileRow);

  auto* modeRow = new QHBoxLayout;
  auto* writeBox = new QGroupBox(this);
  auto* writeLayout = new QVBoxLayout(writeBox);
  RBOverwrite = new QRadioButton(tr("Over&write file"), writeBox);
  RBOverwrite->setObjectName(QStringLiteral("RBOverwrite"));
  RBAppend = new QRadioButton(tr("&Append to file"), writeBox);
  RBAppend->setObjectName(QStringLiteral("RBAppend"));
  writeLayout->addWidget(RBOverwrite);
  writeLayout->addWidget(RBAppend);
  auto* formatBox = new QGroupBox(tr("List format"), this);
  auto* formatLayout = new QVBoxLayout(formatBox);
  RBText = new QRadioButton(tr("&Text file"), formatBox);
  RBText->setObjectName(QStringLiteral("RBText"));
  RBLDFormat = new QRadioButton(tr("&Norvalek-Format"), formatBox);
  RBLDFormat->setObjectName(QStringLiteral("RBLDFormat"));
  formatLayout->addWidget(RBText);
  formatLayout->addWidget(RBLDFormat);
  modeRow->addWidget(writeBox);
  modeRow->addWidget(formatBox);
  layout->addLayout(modeRow);

  auto* delimRow = new QHBoxLayout;
  auto* delimLabel = new QLabel(tr("Delimiter for fields:"), this);
  // At most one character, ";" to start with; the field may still be left empty and is passed on
  // as it is.
  eDelim = new QLineEdit(QStringLiteral(";"), this);
  eDelim->setObjectName(QStringLiteral("eDelim"));
  eDelim->setMaxLength(1);
  eDelim->setMaximumWidth(30);
  delimLabel->setBuddy(eDelim);
  delimRow->addWidget(delimLabel);
  delimRow->addWidget(eDelim);
  delimRow->addStretch(1);
  layout->addLayout(delimRow);
  layout->addWidget(new QLabel(tr("Text file: can be loaded by other programs, like Excel"), this));
  layout->addWidget(new QLabel(tr("Norvalek-Format: can be loaded by Norvalek only"), this));

  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(tr("&Save"), this);
  save->setObjectName(QStringLiteral("BtnSave"));
  save->setDefault(true);
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("BtnCancel"));
  auto* help = new QPushButton(tr("&Help"), this);
  help->setObjectName(QStringLiteral("BtnHelp"));
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  // Help is reachable both by the button and by F1, and both request the same topic.
  connect(save, &QPushButton::clicked, this, &TDlgSaveList::Save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { RequestHelp("Save_file_list"); });
  connect(BtnBrowse, &QPushButton::clicked, this, &TDlgSaveList::Browse);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { RequestHelp("Save_file_list"); });
  // clicked fires only on user action, not on the setChecked calls below, so filling the radios at
  // startup does not set the write radios again.
  connect(RBLDFormat, &QRadioButton::clicked, this, [this] { ShowRadios(true); });
  connect(RBText, &QRadioButton::clicked, this, [this] { ShowRadios(false); });

  // The edit text is set after the items are added, so it shows the last used name rather than the
  // first recent entry.
  for (const std::string& name : state_.Recent.Listed()) EFile->addItem(Shown(name));
  EFile->setEditText(Shown(state_.LastName.view()));
  const SaveListRadios radios = ShowSaveListRadios(state_);
  RBOverwrite->setChecked(radios.Overwrite);
  RBAppend->setChecked(radios.Append);
  RBAppend->setEnabled(radios.AppendEnabled);
  RBText->setChecked(radios.TextFile);
  RBLDFormat->setChecked(radios.OwnFormat);
}

// Starts from a default SaveListRadios and lets the format choice fill in the write fields. Only
// the overwrite/append radios are updated; the format radios keep the state the user clicked.
void TDlgSaveList::ShowRadios(bool ownFormat) {
  SaveListRadios radios;
  if (ownFormat)
    ChooseOwnFormat(radios);
  else
    ChooseTextFile(radios);
  RBOverwrite->setChecked(radios.Overwrite);
  RBAppend->setChecked(radios.Append);
  RBAppend->setEnabled(radios.AppendEnabled);
}

// The picker does not ask about overwriting an existing file; the Overwrite/Append radios handle
// that choice. If the picker is cancelled it returns an empty name, and the typed text is left as
// it was.
void TDlgSaveList::Browse() {
  const QString name =
      QFileDialog::getSaveFileName(this, windowTitle(), EFile->currentText(), tr("All Files (*)"),
                                   nullptr, QFileDialog::DontConfirmOverwrite);
  if (!name.isEmpty()) EFile->setEditText(name);
}

void TDlgSaveList::Save() {
  // Only the outer blanks are removed from the name; an empty name is still handed on and judged
  // by SaveListDialogSave.
  const std::string name = OwnFileName(EFile->currentText());
  SaveListRadios radios;
  radios.Overwrite = RBOverwrite->isChecked();
  radios.Append = RBAppend->isChecked();
  // The enabled state is passed as well, so the decision can tell an unavailable Append from an
  // unchecked one.
  radios.AppendEnabled = RBAppend->isEnabled();
  radios.OwnFormat = RBLDFormat->isChecked();
  radios.TextFile = RBText->isChecked();
  const FileNameDecision d =
      SaveListDialogSave(name, radios, eDelim->text().toStdString(), func_, Now(), state_, store_);
  if (d.Ok) {
    accept();
    return;
  }
  // A negative Message means there is nothing to show; any other value is a message id for
  // InfoMsg.
  if (d.Message >= 0) InfoMsg(d.Message);
  if (d.Clear) EFile->setEditText(QString());
  EFile->setFocus();
}

}  // namespace nvk::gui
