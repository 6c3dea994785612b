// Pictures of the viewer (text and hex), the picture preview, the start dialog and the
// disk overview.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <fstream>

#include "core/memory_store.h"
#include "gui/disks/disk_overview.h"
#include "gui/shots/shot_registry.h"
#include "gui/view/file_viewer.h"
#include "gui/view/picture_preview.h"
#include "gui/view/start_program_dialog.h"
#include "gui/view/viewer_widget.h"
#include "support/temp_tree.h"

namespace nvk::shots {
namespace {

// A single store and search state live for the whole run and are shared by every picture in this
// file. This includes the disk overview settings stored below.
test::MemoryStore& Store() {
  static test::MemoryStore store;
  return store;
}

// Function-local static, so it outlives each window that is deleted after its grab.
gui::ViewerSearchState& Search() {
  static gui::ViewerSearchState search;
  return search;
}

// Writes a fixed text under root/notes and returns its path. Binary mode keeps each "\n" as
// written. The 20 log lines add bulk below the notes.
std::string WriteSample(const QString& root) {
  const std::string path = root.toStdString() + "/notes/meeting-2026-03.txt";
  QDir().mkpath(root + "/notes");
  std::ofstream out(path, std::ios::binary);
  out << "Meeting notes, 12 March 2026\n\n"
         "Present: Ana, Bruno, Chen, Dalia\n\n"
         "1. Release 2.80\n"
         "   - the disk overview refreshes every minute when asked to\n"
         "   - the viewer opens files of any size at once\n"
         "   - pictures: PCX, WMF and TGA files show in the preview\n\n"
         "2. Tests\n"
         "   Bruno runs the search benchmarks on the build machine; Chen checks\n"
         "   the list files written by the old version against the new reader.\n\n"
         "3. Next meeting: 19 March 2026, 10:00, room 4.\n";
  for (int i = 1; i <= 20; ++i) out << "   log line " << i << ": copied 1,024 files, 0 errors\n";
  return path;
}

// Text and hex pictures show the same file. The first case-insensitive "viewer" lies in the second
// release point, since "overview" above does not contain it. Its six characters are selected, so
// the picture shows a selection.
gui::TDlgView* Viewer(const ShotContext& c, bool hex) {
  auto* w = new gui::TDlgView(nullptr, Store(), Search());
  w->ShowFile(WriteSample(c.Root));
  w->Viewer().SetHexMode(hex);
  // Window and viewer get fixed sizes, so the picture does not depend on default sizes.
  w->resize(760, 460);
  w->Viewer().resize(740, 420);
  const std::int64_t from =
      w->Viewer().Document().Find("viewer", 0, FindDirection::Forward, FindCase::Ignore);
  w->Viewer().Select(from, from + 6);
  return w;
}

const Registrar viewerText("view_viewer_text",
                           [](const ShotContext& c) -> QWidget* { return Viewer(c, false); });

const Registrar viewerHex("view_viewer_hex",
                          [](const ShotContext& c) -> QWidget* { return Viewer(c, true); });

const Registrar preview("view_picture_preview", [](const ShotContext& c) -> QWidget* {
  // Paints a 480x320 picture of a gradient sky, a sun and two hills. p.end() finishes painting
  // before the image is saved to the shot's root and loaded into the preview.
  QImage image(480, 320, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient sky(0, 0, 0, 320);
  sky.setColorAt(0, QColor(90, 150, 220));
  sky.setColorAt(1, QColor(220, 235, 250));
  p.fillRect(image.rect(), sky);
  p.setBrush(QColor(250, 210, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPoint(380, 80), 40, 40);
  p.setBrush(QColor(60, 130, 70));
  p.drawPolygon(QPolygon({QPoint(0, 320), QPoint(140, 160), QPoint(300, 320)}));
  p.setBrush(QColor(40, 100, 55));
  p.drawPolygon(QPolygon({QPoint(180, 320), QPoint(340, 190), QPoint(480, 320)}));
  p.end();
  const QString path = c.Root + "/holiday.png";
  image.save(path);
  auto* w = new gui::TDlgShowPic(nullptr);
  w->Load(path.toStdString());
  w->resize(640, 480);
  return w;
});

// Creates no files: the dialog gets a program path inside a fixed folder, and that folder.
const Registrar start("view_start_program", [](const ShotContext&) -> QWidget* {
  const std::string folder = "/home/ana/tools/";
  return new gui::TDlgStartPgm(nullptr, folder + "backup.sh", folder);
});

const Registrar disks("disks_overview", [](const ShotContext& c) -> QWidget* {
  const std::string r = c.Root.toStdString();
  // Five folders under root are made and mapped as drives C to G. Every drive after C carries a
  // type after the colon in the DriveEnv text.
  for (const char* d : {"c", "d", "e", "f", "g"}) QDir().mkpath(c.Root + "/" + d);
  test::DriveEnv env("C=" + r + "/c;D=" + r + "/d:removable;E=" + r + "/e:cdrom;F=" + r +
                     "/f:remote;G=" + r + "/g:ramdisk");
  // Static, so it lives for the whole run rather than only this call.
  static DriveSortFlags flags;
  TDiskOverSettings show;
  // The chained assignment sets both flags to 1. They are stored under kDiskOverKey before the
  // dialog reads the store.
  show.ShowRemovable = show.ShowCDROM = 1;
  Store().Store(kDiskOverKey, &show, sizeof show);
  return new gui::TDlgDiskOver(nullptr, Store(), flags,
                               [](const DriveMapping& drive) -> DriveSpace {
                                 switch (drive.Letter) {
                                   case 'C':
                                     return {512LL << 30, 21LL << 30, "SYSTEM"};
                                   case 'D':
                                     return {32LL << 30, 30LL << 30, "USB STICK"};
                                   case 'E':
                                     return {0, 0, ""};
                                   case 'F':
                                     return {4LL << 40, 1LL << 40, "nas-backup"};
                                   default:
                                     return {8LL << 30, 7LL << 30, ""};
                                 }
                               });
});

}  // namespace
}  // namespace nvk::shots
