// Pictures of the main window, the options, the help window and the about box.
#include <QStatusBar>
#include <QTabWidget>

#include "core/memory_store.h"
#include "gui/shell/about_box.h"
#include "gui/shell/help_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/options_dialog.h"
#include "gui/shots/shot_registry.h"

namespace nvk::shots {
namespace {

QWidget* MainWindow(const ShotContext&) {
  auto* form = new gui::TMainForm;
  // Every family's window in place, as in the finished program.
  const auto none = [] {};
  form->SetCommands({none, none, none, none, none, none, none, none, none, none, none});
  form->findChild<QStatusBar*>("PStatus1")
      ->showMessage("Search for files using various parameters");
  return form;
}

QWidget* Options(int page) {
  static test::MemoryStore store;
  auto* dialog = new gui::TDlgOptions(store);
  dialog->findChild<QTabWidget*>()->setCurrentIndex(page);
  return dialog;
}

QWidget* Help(const ShotContext&) {
  auto* help = new gui::HelpWindow;
  help->ShowTopic("drives");
  return help;
}

const Registrar mainWindow("main_window", MainWindow);
const Registrar optionsDeletions("options_deletions",
                                 [](const ShotContext&) { return Options(0); });
const Registrar optionsMisc("options_misc", [](const ShotContext&) { return Options(1); });
const Registrar help("help", Help);
const Registrar about("about", [](const ShotContext&) -> QWidget* { return new gui::TAboutBox; });

}  // namespace
}  // namespace nvk::shots
