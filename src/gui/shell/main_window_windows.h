// The windows the main window's commands open. Each family of windows provides its entry
// point and the program fills this record; a command whose entry is empty is disabled.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/file_search.h"
#include "searches/double_search.h"
#include "searches/same_search.h"
#include "searches/sync_function.h"
#include "searches/text_search.h"

namespace nvk::gui {

// Results of the modal search windows.
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;
inline constexpr int kDialogBack = 7;

// The program's search functions; each is empty until first used, then kept (with its
// parameters and last list) until the program ends.
struct SearchFunctions {
  std::unique_ptr<TFind> Find;
  std::unique_ptr<TText> Text;
  std::unique_ptr<TSame> Same;
  std::unique_ptr<TDouble> Double;
  std::unique_ptr<TAbgleich> Sync;
};

struct MainWindowWindows {
  // The search dialog for func (its pages, drives and filters); gives kDialogOk,
  // kDialogCancel or kDialogBack. showBack: the Back button is visible (text cycle).
  std::function<int(QWidget* parent, TFunc& func, bool showBack)> SearchDialog;
  // The text dialog of the text search; kDialogOk or kDialogCancel.
  std::function<int(QWidget* parent, TText& text)> TextDialog;
  // The result-list window on func's list, modal; installed as TFunc::ShowList.
  std::function<void(QWidget* parent, TFunc& func)> ResultList;
  // The synchronisation window on sync's groups, modal; installed as its ShowList.
  std::function<void(QWidget* parent, TAbgleich& sync)> SyncWindow;
  // The list loader, handed the program's search functions (it may create them).
  std::function<void(QWidget* parent, SearchFunctions& functions)> LoadList;
  // The disk overview: created the first time, refreshed and shown later.
  std::function<void(QWidget* parent)> DiskOverview;
};

}  // namespace nvk::gui
