/*
 * Builds the load dialog, where four buttons re-open a search function's current list and a file
 * row loads a saved list. A load parses the file into a new function made by MakeFunction. Adopt
 * swaps that function into the matching SearchFunctions slot, and the dialog hides before the
 * modal list window opens on it. Recent names and the last name come from the store at
 * construction and go back to it in done(), however the dialog closes.
 */
#include "gui/list/load_list_dialog.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/list_file_dialogs.h"
#include "core/list_file_format.h"
#include "gui/help_request.h"
#include "gui/list/list_windows.h"
#include "gui/list/typed_paths.h"
#include "platform/paths.h"
#include "services/messages.h"

namespace nvk::gui {

namespace {

// Maps a list file's kind tag to a fresh function of that type; an unknown kind gives nullptr.
std::unique_ptr<TFunc> MakeFunction(std::string_view kind) {
  if (kind == kKindFind) return std::make_unique<TFind>();
  if (kind == kKindDouble) return std::make_unique<TDouble>();
  if (kind == kKindSame) return std::make_unique<TSame>();
  if (kind == kKindText) return std::make_unique<TText>();
  return nullptr;
}

// Puts loaded into slot when it is of the slot's type; the old function's list window
// hook goes with it.
template <class T>
TFunc* Replace(std::unique_ptr<T>& slot, std::unique_ptr<TFunc>& loaded) {
  // The cast decides whether this slot fits. On a mismatch, loaded keeps ownership so that Adopt
  // can try the next slot.
  T* typed = dynamic_cast<T*>(loaded.get());
  if (!typed) return nullptr;
  (void)loaded.release();
  // typed now owns the object. The ShowList hook is copied before reset destroys the old function,
  // so lists of the new function still open in the list window.
  if (slot) typed->ShowList = slot->ShowList;
  slot.reset(typed);
  return typed;
}

}  // namespace

TDlgLoadList::TDlgLoadList(QWidget* parent, SearchFunctions& functions, RecordStore& store,
                           const ListFileActions& actions)
    : QDialog(parent),
      functions_(functions),
      store_(store),
      actions_(actions),
      state_(LoadLoadListState(store)) {
  setObjectName(QStringLiteral("DlgLoadList"));
  setWindowTitle(tr("Load list"));
  auto* layout = new QVBoxLayout(this);

  auto* current = new QGroupBox(tr("Current list of:"), this);
  auto* currentLayout = new QHBoxLayout(current);
  currentLayout->addWidget(CurrentButton("BtnSearch", tr("Search Files"), functions_.Find.get()));
  currentLayout->addWidget(
      CurrentButton("BtnDouble", tr("Duplicates by Name"), functions_.Double.get()));
  currentLayout->addWidget(
      CurrentButton("BtnSame", tr("Duplicates by Content"), functions_.Same.get()));
  currentLayout->addWidget(CurrentButton("BtnText", tr("Search Text"), functions_.Text.get()));
  layout->addWidget(current);

  auto* fileBox = new QGroupBox(tr("Load list that was saved in Norvalek-format"), this);
  auto* fileLayout = new QHBoxLayout(fileBox);
  EFile = new QComboBox(fileBox);
  EFile->setObjectName(QStringLiteral("EFile"));
  EFile->setEditable(true);
  EFile->setInsertPolicy(QComboBox::NoInsert);
  EFile->setMinimumWidth(360);
  auto* browse = new QPushButton(QStringLiteral("..."), fileBox);
  browse->setObjectName(QStringLiteral("BtnBrowse"));
  browse->setMaximumWidth(32);
  auto* load = new QPushButton(tr("&Load"), fileBox);
  load->setObjectName(QStringLiteral("BtnLoad"));
  fileLayout->addWidget(EFile, 1);
  fileLayout->addWidget(browse);
  fileLayout->addWidget(load);
  layout->addWidget(fileBox);

  auto* buttons = new QHBoxLayout;
  auto* close = new QPushButton(tr("C&lose"), this);
  close->setObjectName(QStringLiteral("BtnClose"));
  auto* help = new QPushButton(tr("&Help"), this);
  help->setObjectName(QStringLiteral("BtnHelp"));
  buttons->addStretch(1);
  buttons->addWidget(close);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  connect(load, &QPushButton::clicked, this, &TDlgLoadList::Load);
  connect(browse, &QPushButton::clicked, this, &TDlgLoadList::Browse);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { RequestHelp("load_list"); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { RequestHelp("load_list"); });

  // The drop-down holds the recent names and the edit text holds the last name, both converted by
  // ShownPath for display.
  for (const std::string& name : state_.Recent.Listed())
    EFile->addItem(QString::fromStdString(ShownPath(name)));
  EFile->setEditText(QString::fromStdString(ShownPath(state_.LastName.view())));
}

QPushButton* TDlgLoadList::CurrentButton(const char* name, const QString& text, TFunc* func) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(QString::fromLatin1(name));
  b->setEnabled(CurrentListAvailable(func));
  // The button is enabled only when CurrentListAvailable says so; with no function it also gets no
  // click handler.
  if (func)
    connect(b, &QPushButton::clicked, this, [this, func] {
      // Hidden first so the modal list window stands alone on screen; reject then closes this
      // dialog once the list window returns.
      hide();
      ShowList(*func);
      reject();
    });
  return b;
}

void TDlgLoadList::ShowList(TFunc& func) {
  CurrentFunc = &func;
  ShowResultList(parentWidget(), func, store_, actions_);
}

void TDlgLoadList::Browse() {
  const QString name =
      QFileDialog::getOpenFileName(this, tr("Liste"), EFile->currentText(), tr("All Files (*)"));
  // A cancelled file dialog returns an empty name, which leaves the entry unchanged.
  if (!name.isEmpty()) EFile->setEditText(name);
}

// Tries the slots in order, and the first whose type matches takes the function. If none matches,
// the result is nullptr and the loaded function is destroyed with the argument.
TFunc* TDlgLoadList::Adopt(std::unique_ptr<TFunc> loaded) {
  if (TFunc* f = Replace(functions_.Find, loaded)) return f;
  if (TFunc* f = Replace(functions_.Double, loaded)) return f;
  if (TFunc* f = Replace(functions_.Same, loaded)) return f;
  return Replace(functions_.Text, loaded);
}

void TDlgLoadList::Load() {
  const std::string name = OwnFileName(EFile->currentText());
  // Gets the typed name, the function factory and the folder part of the last name; the outcome
  // says whether the load worked and what to show if not.
  LoadListOutcome out = LoadListDialogLoad(name, MakeFunction, FolderPart(state_.LastName.view()));
  if (!out.Decision.Ok) {
    // A negative message number means no message. Clear empties the name field, and focus returns
    // to it either way.
    if (out.Decision.Message >= 0) InfoMsg(out.Decision.Message);
    if (out.Decision.Clear) EFile->setEditText(QString());
    EFile->setFocus();
    return;
  }
  TFunc* func = Adopt(std::move(out.Loaded));
  // If no slot took the function, the dialog stays open and no list is shown.
  if (!func) return;
  hide();
  ShowList(*func);
  accept();
}

void TDlgLoadList::done(int result) {
  // Load, the current-list buttons, Close and the window frame all end in done(), so the typed
  // name and the dialog state are stored on every close.
  CloseLoadListDialog(OwnFileName(EFile->currentText()), state_, store_);
  QDialog::done(result);
}

}  // namespace nvk::gui
