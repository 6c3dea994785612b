// The desktop program from start to end: the configuration, the search functions, the
// main window and the commands that open the other windows.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "core/config_store.h"
#include "gui/shell/help_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/main_window_windows.h"
#include "gui/shell/search_cycles.h"

namespace nvk::gui {

class Program {
 public:
  // Start-up: the abort flag cleared, the configuration store opened on its file in the
  // data folder, the options loaded (or their defaults), the message set and hint display
  // taken from them, WIN.INI's section erased, the main window made (not yet shown).
  // args: the command line after the program's name; "text" (any case) first starts the
  // text search.
  explicit Program(const std::vector<std::string>& args);
  // Program end: the windows closed, the configuration's directory written, the search
  // functions released.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The configuration store, which every window that remembers settings shares.
  RecordStore& Store() { return *ini_; }
  SearchFunctions& Functions() { return functions_; }
  TMainForm& MainForm() { return *main_; }
  bool StartsTextSearch() const { return startText_; }

  // Wires the commands to windows (a command whose window is missing stays disabled),
  // shows the main window and starts its timer. The program runs until the main window
  // closes (QCoreApplication::quit).
  void Start(MainWindowWindows windows);

  // Opens the help window at topic; over a modal window it stays usable beside it.
  void ShowHelp(const std::string& topic);
  HelpWindow* Help() const { return help_; }

 private:
  MainFormCommands Commands();
  void ShowOptions();
  void ShowAbout();

  bool startText_ = false;
  std::unique_ptr<TIni> ini_;
  SearchFunctions functions_;
  MainWindowWindows windows_;
  std::unique_ptr<TMainForm> main_;
  std::unique_ptr<SearchCycles> cycles_;
  QPointer<HelpWindow> help_;
};

// Whether the command line asks for the text search at start-up.
bool ArgsStartText(const std::vector<std::string>& args);

}  // namespace nvk::gui
