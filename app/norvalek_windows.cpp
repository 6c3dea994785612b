/*
 * Builds the table of callbacks through which the main window's commands open their windows, each
 * a lambda that holds the configuration store by reference and forwards to one window family's
 * entry point. The four file actions are made once and handed to both list windows, so the store
 * must outlive the returned table.
 */
#include "norvalek_windows.h"

#include "gui/disks/disk_windows.h"
#include "gui/list/list_windows.h"
#include "gui/search/search_windows.h"
#include "gui/view/view_windows.h"

namespace nvk::gui {

namespace {

ListFileActions FileActions(RecordStore& store) {
  ListFileActions actions;
  actions.Open = [&store](QWidget* p, const std::string& path) { OpenEntry(p, path, store); };
  actions.Start = [&store](QWidget* p, const std::string& path) { StartEntry(p, path, store); };
  actions.Viewer = [&store](QWidget* p, const std::string& path) {
    ShowFileViewer(p, path, store);
  };
  actions.Preview = [&store](QWidget* p, const std::string& path) { ShowPicture(p, path, store); };
  return actions;
}

}  // namespace

MainWindowWindows AllWindows(RecordStore& store) {
  MainWindowWindows w;
  const ListFileActions actions = FileActions(store);
  w.SearchDialog = [&store](QWidget* p, TFunc& f, bool back) {
    return ShowSearchDialog(p, f, back, store);
  };
  w.TextDialog = [&store](QWidget* p, TText& t) { return ShowTextDialog(p, t, store); };
  // The actions are captured by value, so each list callback keeps its own copy after FileActions'
  // result has gone.
  w.ResultList = [&store, actions](QWidget* p, TFunc& f) { ShowResultList(p, f, store, actions); };
  w.LoadList = [&store, actions](QWidget* p, SearchFunctions& functions) {
    ShowLoadList(p, functions, store, actions);
  };
  w.DiskOverview = [&store](QWidget* p) { ShowDiskOverview(p, store); };
  return w;
}

}  // namespace nvk::gui
