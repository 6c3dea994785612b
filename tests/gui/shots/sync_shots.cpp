// The synchronisation window with three groups: one included, one partly overwritten
// and one excluded.
#include <utime.h>

#include <QObject>
#include <filesystem>
#include <fstream>

#include "core/memory_store.h"
#include "gui/shots/shot_registry.h"
#include "gui/sync/sync_window.h"
#include "searches/sync_actions.h"
#include "support/temp_tree.h"

namespace nvk::shots {
namespace {

// Holds what the window is built on. As a QObject it is parented to the window at the end, so
// deleting the window deletes the fixture too. Members are destroyed in reverse order, so sync
// goes before store and drives.
struct SyncFixture : QObject {
  explicit SyncFixture(const ShotContext& c)
      : root(c.Root.toStdString()), drives("C=" + root, root + "/.data") {}
  std::string root;
  test::DriveEnv drives;
  test::MemoryStore store;
  TAbgleich sync;
};

// Writes size bytes of one letter chosen from the size. For example, 2412 % 26 = 20 gives 'u'.
// Access and modification times are then both set to seconds, so the listed dates are fixed.
void Put(const std::string& root, const std::string& rel, std::size_t size, long seconds) {
  const std::filesystem::path path = root + "/" + rel;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << std::string(size, static_cast<char>('a' + size % 26));
  const utimbuf times{seconds, seconds};
  ::utime(path.c_str(), &times);
}

const Registrar syncWindow("sync_window", [](const ShotContext& c) -> QWidget* {
  auto* fx = new SyncFixture(c);
  std::filesystem::create_directories(fx->root + "/.data");
  const long day = 86400, base = 1714550000;
  // Three names with differing copies. Each copy gets its own size and date, so no two in a group
  // are alike.
  Put(fx->root, "home/ana/Projekt/settings.ini", 2412, base + 9 * day);
  Put(fx->root, "home/ana/Projekt/alt/settings.ini", 1980, base + 2 * day);
  Put(fx->root, "srv/share/vorlagen/settings.ini", 1876, base);
  Put(fx->root, "home/ana/Berichte/report.txt", 48213, base + 12 * day);
  Put(fx->root, "home/ana/Desktop/report.txt", 40110, base + 3 * day);
  Put(fx->root, "srv/backup/ana/report.txt", 39020, base + day);
  Put(fx->root, "home/ana/Bilder/logo.png", 18744, base + 5 * day);
  Put(fx->root, "srv/share/web/logo.png", 15022, base + 4 * day);

  TAbgleich& s = fx->sync;
  s.EasyMode = 1;
  s.Params.Easy = TEasyBlock{};
  s.Params.Easy.Pattern = "*";
  s.Params.Easy.Drives.Slot[2] = 'C';
  s.ShowList = [](TFunc&) {};
  s.Execute();
  // settings.ini included; report.txt with one copy overwritten; logo.png left excluded.
  SyncActions actions(s);
  actions.Include(0);
  actions.Include(4);
  s.SetState(5, ssExcluded);
  (void)actions.SyncRows(4, 6);

  // The window takes the already executed sync and the fixture's store, with an empty set of
  // viewers.
  auto* w = new gui::TDlgAbgleich(nullptr, s, fx->store, {});
  fx->setParent(w);
  // Row 4 is made current, so the picture shows the highlighted row.
  w->List()->SetItemIndex(4);
  return w;
});

}  // namespace
}  // namespace nvk::shots
