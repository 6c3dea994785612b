// The windows the main window's commands open. Each family of windows provides its entry
// point and the program fills this record; a command whose entry is empty is disabled.
#pragma once

#include <QWidget>
#include <functional>

namespace nvk {
class TFunc;
class TText;
class TFind;
class TSame;
class TDouble;
class TAbgleich;
}  // namespace nvk

namespace nvk::gui {

// Results of the modal search windows.
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;
inline constexpr int kDialogBack = 7;

// The program's search functions; each is empty (null) until first used.
struct SearchFunctions {
  TFind* Find = nullptr;
  TText* Text = nullptr;
  TSame* Same = nullptr;
  TDouble* Double = nullptr;
  TAbgleich* Sync = nullptr;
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
