// norvalek: the desktop program.
#include <QApplication>
#include <string>
#include <vector>

#include "gui/seam/qt_ui.h"
#include "gui/shell/program.h"
#include "gui/shell/program_windows.h"
#include "platform/ui_seam.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);

  // The engine reports through real windows from the program's first step on; the UI
  // outlives the program, so that its end is reported too.
  nvk::gui::QtUi ui;
  nvk::SetUi(&ui);
  int status = 0;
  {
    nvk::gui::Program program(args);
    // A close while a run is active stops the run and comes again when it has ended.
    program.MainForm().SetCloseGuard([&ui](QWidget* w) { return ui.DeferClose(w); });
    program.Start(nvk::gui::ProgramWindows(program.Store()));
    status = QApplication::exec();
  }
  nvk::SetUi(nullptr);
  return status;
}
