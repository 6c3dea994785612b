// The search cycles: while one runs the main window is hidden, and the search dialog and
// the run (with its result window) take turns until the dialog is cancelled.
#pragma once

#include <QWidget>

#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

class SearchCycles {
 public:
  // mainWindow is hidden during a cycle and the parent of the cycle's windows.
  SearchCycles(QWidget& mainWindow, SearchFunctions& functions, MainWindowWindows windows);

  // Whether the windows a cycle needs are there.
  bool CanSearch() const;
  bool CanSearchText() const;
  bool CanSync() const;

  void FileSearch();
  void Same();
  void Double();
  // Text dialog, then search dialog with Back (which returns to the text dialog), then run.
  void TextSearch();
  // Group synchronisation: its groups show in the synchronisation window.
  void Sync();

 private:
  // Runs cycle unless one is running already (the start-up timer may fire inside one).
  void Once(const std::function<void()>& cycle);
  void Cycle(TFunc& func);
  void BeginCycle(TFunc& func, std::function<void(TFunc&)> showList);
  std::function<void(TFunc&)> ResultList();

  QWidget& main_;
  SearchFunctions& functions_;
  MainWindowWindows windows_;
  bool running_ = false;
};

}  // namespace nvk::gui
