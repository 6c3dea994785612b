/*
 * Builds the MainWindowWindows record from each family's entry function. Each lambda binds the
 * program's configuration store, so every window reads and writes the same settings.
 */
#include "gui/shell/program_windows.h"

#include "gui/disks/disk_windows.h"
#include "gui/list/list_windows.h"
#include "gui/search/search_windows.h"
#include "gui/sync/sync_windows.h"
#include "gui/view/open_entry.h"
#include "gui/view/view_windows.h"

namespace nvk::gui {

namespace {

// What the result list does with an entry: the viewing windows.
ListFileActions EntryActions(RecordStore& store) {
  // Every action captures store by reference, so the store has to outlive the returned actions and
  // anything that holds them.
  ListFileActions a;
  a.Open = [&store](QWidget* p, const std::string& f) { OpenEntry(p, f, store); };
  a.OpenPlaying = [&store](QWidget* p, const std::string& f) {
    // Same as Open, but with Sounds::Play passed to the opener.
    OpenEntry(p, f, Sounds::Play, store);
  };
  a.Start = [&store](QWidget* p, const std::string& f) { StartEntry(p, f, store); };
  a.Viewer = [&store](QWidget* p, const std::string& f) { ShowFileViewer(p, f, store); };
  a.Preview = [&store](QWidget* p, const std::string& f) { ShowPicture(p, f, store); };
  return a;
}

}  // namespace

MainWindowWindows ProgramWindows(RecordStore& store) {
  const ListFileActions actions = EntryActions(store);
  MainWindowWindows w;
  w.SearchDialog = [&store](QWidget* p, TFunc& f, bool back) {
    return ShowSearchDialog(p, f, back, store);
  };
  w.TextDialog = [&store](QWidget* p, TText& t) { return ShowTextDialog(p, t, store); };
  // actions is copied into this lambda and into the load-list one, so both windows get the same
  // entry handling.
  w.ResultList = [&store, actions](QWidget* p, TFunc& f) { ShowResultList(p, f, store, actions); };
  w.LoadList = [&store, actions](QWidget* p, SearchFunctions& functions) {
    ShowLoadList(p, functions, store, actions);
  };
  w.DiskOverview = [&store](QWidget* p) { ShowDiskOverview(p, store); };
  w.SyncWindow = [&store](QWidget* p, TAbgleich& s) { ShowSyncWindow(p, s, store); };
  return w;
}

}  // namespace nvk::gui
