// norvalek: the desktop program.
#include <QApplication>
#include <string>
#include <vector>

#include "gui/shell/main_window_windows.h"
#include "gui/shell/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);

  // ==== Integration point 1: install the Qt user interface of the engine here, before the
  // program starts (it reports through it from its first step), e.g.
  //   nvk::gui::QtUi ui;  nvk::SetUi(&ui);
  // (declared before program, so that it outlives the program's end)
  // ====

  nvk::gui::Program program(args);
  nvk::gui::MainWindowWindows windows;

  // ==== Integration point 2: each family of windows fills its entry point here; an entry
  // left empty keeps its command disabled. program.Store() is the configuration store the
  // windows share, e.g.
  //   windows.SearchDialog = [&](QWidget* p, nvk::TFunc& f, bool back) {
  //     return nvk::gui::ShowSearchDialog(p, f, back, program.Store()); };
  //   windows.TextDialog, windows.ResultList, windows.SyncWindow, windows.LoadList,
  //   windows.DiskOverview likewise.
  // ====

  program.Start(std::move(windows));
  return QApplication::exec();
}
