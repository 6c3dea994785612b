/*
 * Runs each search as a cycle. Once guards against nesting, and Ensure creates the kind's search
 * function on first use and keeps it in the shared SearchFunctions. BeginCycle installs how its
 * list is shown and makes it CurrentFunc. Cycle then alternates the search dialog with runs while
 * the main window is hidden.
 */
#include "gui/shell/search_cycles.h"

#include <utility>

#include "core/search_run.h"

namespace nvk::gui {

namespace {

// The function of a kind, made on first use and kept until the program ends.
template <class F>
F& Ensure(std::unique_ptr<F>& ref) {
  // A null pointer means the kind was never used; later cycles reuse the same object with its
  // parameters and last list.
  if (!ref) ref = std::make_unique<F>();
  return *ref;
}

}  // namespace

SearchCycles::SearchCycles(QWidget& mainWindow, SearchFunctions& functions,
                           MainWindowWindows windows)
    : main_(mainWindow), functions_(functions), windows_(std::move(windows)) {}

bool SearchCycles::CanSearch() const {
  // Both windows are needed: the dialog to set up the run and the result list to show it.
  return windows_.SearchDialog && windows_.ResultList;
}

bool SearchCycles::CanSearchText() const {
  return CanSearch() && windows_.TextDialog;
}

bool SearchCycles::CanSync() const {
  // Sync needs no result list, because its groups go to the synchronisation window.
  return windows_.SearchDialog && windows_.SyncWindow;
}

void SearchCycles::FileSearch() {
  Once([this] {
    TFind& find = Ensure(functions_.Find);
    BeginCycle(find, ResultList());
    Cycle(find);
  });
}

void SearchCycles::Same() {
  Once([this] {
    TSame& same = Ensure(functions_.Same);
    BeginCycle(same, ResultList());
    Cycle(same);
  });
}

void SearchCycles::Double() {
  Once([this] {
    TDouble& dbl = Ensure(functions_.Double);
    BeginCycle(dbl, ResultList());
    Cycle(dbl);
  });
}

void SearchCycles::Sync() {
  Once([this] {
    TAbgleich& sync = Ensure(functions_.Sync);
    // The cast relies on this ShowList being installed on the sync function itself, so the
    // function it receives is a TAbgleich.
    BeginCycle(sync, [this](TFunc& f) { windows_.SyncWindow(&main_, static_cast<TAbgleich&>(f)); });
    Cycle(sync);
  });
}

void SearchCycles::TextSearch() {
  Once([this] {
    TText& text = Ensure(functions_.Text);
    BeginCycle(text, ResultList());
    main_.hide();
    // Back continues, so the text dialog is asked again; Cancel or any other answer breaks out;
    // after a run the loop also returns to the text dialog.
    while (windows_.TextDialog(&main_, text) == kDialogOk) {
      const int answer = windows_.SearchDialog(&main_, text, true);
      if (answer == kDialogBack) continue;
      if (answer != kDialogOk) break;
      (void)ExecuteRun(text);
    }
    main_.show();
  });
}

void SearchCycles::Once(const std::function<void()>& cycle) {
  // A second request while a cycle is open is dropped, not queued.
  if (running_) return;
  running_ = true;
  cycle();
  running_ = false;
}

void SearchCycles::BeginCycle(TFunc& func, std::function<void(TFunc&)> showList) {
  func.ShowList = std::move(showList);
  CurrentFunc = &func;
}

void SearchCycles::Cycle(TFunc& func) {
  main_.hide();
  // Only "&Search!" runs: a dialog closed any other way ends the cycle.
  while (windows_.SearchDialog(&main_, func, false) == kDialogOk) (void)ExecuteRun(func);
  main_.show();
}

std::function<void(TFunc&)> SearchCycles::ResultList() {
  return [this](TFunc& f) { windows_.ResultList(&main_, f); };
}

}  // namespace nvk::gui
