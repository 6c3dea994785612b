// norvalek: the desktop program.
#include <QApplication>
#include <string>
#include <vector>

#include "gui/seam/qt_ui.h"
#include "gui/shell/main_window_windows.h"
#include "gui/shell/program.h"
#include "norvalek_windows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);

  // Installed before the program starts: it reports through it from its first step, and
  // it outlives the program's end.
  nvk::gui::QtUi ui;
  nvk::SetUi(&ui);

  nvk::gui::Program program(args);
  nvk::gui::MainWindowWindows windows = nvk::gui::AllWindows(program.Store());
  program.Start(std::move(windows));
  return QApplication::exec();
}
