// nvk_shots OUT_DIR [NAME...]: renders every registered window (or those named) to
// OUT_DIR/NAME.png, each with fixtures of its own, so a person can look at them.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "gui/shots/shot_registry.h"

namespace nvk::shots {

// A function-local static, so Registrar objects in other files can push into it during static
// initialisation whatever order those files are initialised in.
std::vector<Shot>& Registry() {
  static std::vector<Shot> shots;
  return shots;
}

namespace {

// With only OUT_DIR given (argc 2), every shot is wanted; otherwise argv[2] onward are exact
// names. For example, "nvk_shots out sync_window" renders that shot alone.
bool Wanted(const Shot& shot, int argc, char** argv) {
  if (argc <= 2) return true;
  for (int i = 2; i < argc; ++i)
    if (shot.Name == argv[i]) return true;
  return false;
}

bool Render(const Shot& shot, const QString& outDir) {
  // Each shot gets its own temporary folder, removed when tmp goes out of scope after the grab,
  // and NVK_DATA_DIR is overwritten to point into it before the maker runs.
  QTemporaryDir tmp;
  const QString data = tmp.path() + "/data";
  const QString root = tmp.path() + "/root";
  QDir().mkpath(data);
  QDir().mkpath(root);
  setenv("NVK_DATA_DIR", data.toLocal8Bit().constData(), 1);
  QWidget* w = shot.Make(ShotContext{root});
  // A maker that returns null counts as a failed shot.
  if (!w) return false;
  w->show();
  // Twenty passes of the event loop let the shown window lay out before it is grabbed.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const bool saved = w->grab().save(outDir + "/" + QString::fromStdString(shot.Name) + ".png");
  delete w;
  return saved;
}

}  // namespace
}  // namespace nvk::shots

int main(int argc, char** argv) {
  // The last argument 0 leaves an existing TZ alone, so UTC is only the default.
  setenv("TZ", "UTC", 0);
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: nvk_shots OUT_DIR [NAME...]\n");
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  int failed = 0;
  for (const nvk::shots::Shot& shot : nvk::shots::Registry()) {
    if (!nvk::shots::Wanted(shot, argc, argv)) continue;
    const bool ok = nvk::shots::Render(shot, outDir);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", shot.Name.c_str());
    if (!ok) ++failed;
  }
  // Exit 2 is the usage error, 1 means at least one shot failed.
  return failed == 0 ? 0 : 1;
}
