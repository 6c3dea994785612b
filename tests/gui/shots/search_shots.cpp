// Pictures of the search windows: both pages of the search dialog, the text dialog and
// the two parameter-file dialogs.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "core/file_dialog_state.h"
#include "core/file_search.h"
#include "core/memory_store.h"
#include "gui/search/param_load_dialog.h"
#include "gui/search/param_save_dialog.h"
#include "gui/search/search_dialog.h"
#include "gui/search/text_dialog.h"
#include "gui/shots/shot_registry.h"
#include "platform/paths.h"
#include "searches/text_search.h"
#include "support/temp_tree.h"

namespace nvk::shots {
namespace {

// What a pictured window works on; deleted with the window.
struct Fixture : QObject {
  // The fixture is a child of `owner`, so it goes when the owner is deleted. Folders are made for
  // drives C, D, E and F; A, E and F are mapped with the kinds removable, cdrom and remote.
  explicit Fixture(QWidget* owner, const QString& root) : QObject(owner) {
    const std::string r = root.toStdString();
    for (const char* d : {"/c/Users/ana/Documents", "/d", "/e", "/f"}) QDir().mkpath(root + d);
    drives = std::make_unique<test::DriveEnv>("A=" + r + "/a:removable;C=" + r + "/c;D=" + r +
                                              "/d;E=" + r + "/e:cdrom;F=" + r + "/f:remote");
    Root = r;
  }
  std::unique_ptr<test::DriveEnv> drives;
  test::MemoryStore store;
  TFind find;
  TText text;
  std::string Root;
};

// The fields are set after Prepare, so these are the values the picture shows; `page` 0 selects
// the easy page and 1 the extended page.
QWidget* SearchDialog(const ShotContext& c, int page) {
  auto* dlg = new gui::TDlgSearch;
  auto* f = new Fixture(dlg, c.Root);
  dlg->Prepare(f->find, false, f->store);
  dlg->findChild<QLineEdit*>("FName")->setText("*REPORT*");
  dlg->findChild<QLineEdit*>("FSearch")->setText("*.DOC");
  dlg->findChild<QLineEdit*>("EPath")->setText(
      QString::fromStdString(f->Root + "/c/Users/ana/Documents"));
  dlg->findChild<QCheckBox*>("CBPath")->setChecked(true);
  dlg->findChild<QCheckBox*>("CBSub")->setChecked(true);
  dlg->findChild<QCheckBox*>("CBArchive")->setChecked(true);
  dlg->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(page);
  return dlg;
}

const Registrar easy("search_dialog_easy",
                     [](const ShotContext& c) -> QWidget* { return SearchDialog(c, 0); });

const Registrar extended("search_dialog_extended",
                         [](const ShotContext& c) -> QWidget* { return SearchDialog(c, 1); });

const Registrar text("text_dialog", [](const ShotContext& c) -> QWidget* {
  auto* dlg = new gui::TDlgText;
  auto* f = new Fixture(dlg, c.Root);
  dlg->Prepare(f->text, f->store);
  dlg->findChild<QLineEdit*>("SText")->setText("Invoice 2024");
  dlg->findChild<QCheckBox*>("CBBefore")->setChecked(true);
  return dlg;
});

// Recent names as the dialogs remember them.
template <class State>
void Remember(State& state, const std::string& root) {
  for (const char* name : {"/c/Users/ana/Documents/reports.par", "/d/old-invoices.par"})
    state.Recent.Add(*ToWinPath(root + name));
  // The first recent name is also the last name used, converted by ToWinPath like the others.
  state.LastName = *ToWinPath(root + "/c/Users/ana/Documents/reports.par");
}

const Registrar save("param_save_dialog", [](const ShotContext& c) -> QWidget* {
  // Fixture needs an owner when it is built, but the dialog can only be built after the remembered
  // names are stored. A temporary holder owns the fixture until then.
  auto* holder = new QWidget;
  auto* f = new Fixture(holder, c.Root);
  TSaveParamsState state = LoadSaveParamsState(f->store);
  Remember(state, f->Root);
  (void)StoreState(f->store, state);
  // The first callback supplies no search pages and the second ignores the pages it gets, so the
  // dialog works only on the stored parameters.
  auto* dlg = new gui::TDlgSrchSave(
      nullptr, f->find.Params, f->store, [] { return std::optional<gui::SearchPages>(); },
      [](const gui::SearchPages&) {});
  f->setParent(dlg);
  // The holder is deleted only after the fixture has moved to the dialog; deleting it earlier
  // would delete the fixture too.
  delete holder;
  return dlg;
});

const Registrar load("param_load_dialog", [](const ShotContext& c) -> QWidget* {
  auto* holder = new QWidget;
  auto* f = new Fixture(holder, c.Root);
  TLoadParamsState state = LoadLoadParamsState(f->store);
  Remember(state, f->Root);
  (void)StoreState(f->store, state);
  // The load dialog is built the same way, after its remembered names are stored, and the fixture
  // moves to it before the holder is deleted.
  auto* dlg = new gui::TDlgSrchLoad(nullptr, f->find.Params, f->store);
  f->setParent(dlg);
  delete holder;
  return dlg;
});

}  // namespace
}  // namespace nvk::shots
