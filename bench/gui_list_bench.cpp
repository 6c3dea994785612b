// The result-list window with long lists, offscreen:
//   gui_list_bench [ROWS]   (default 1,000,000)
// Fills a file-search list, saves it as a list file and loads it back, then times the
// window's first paint and the jump to the last row, Select all and Invert on 4,000 rows,
// and sorting 30,000 rows by each column. Prints wall times, resident memory growth per
// row while the window is open, and the peak resident memory.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "core/file_search.h"
#include "core/list_file.h"
#include "core/list_file_format.h"
#include "gui/list/result_list_window.h"
#include "platform/date_time.h"
#include "platform/ui_seam.h"
#include "services/drive_table.h"

namespace {

// CPU time of the process, so that figures stay readable on a busy machine.
double CpuMs() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

// A moment: wall clock and CPU time.
struct Mark {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = CpuMs();
};
using Clock = struct {
  static Mark now() { return Mark{}; }
};
struct Span {
  double wall, cpu;
};
Span Ms(const Mark& m) {
  return {
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m.wall).count(),
      CpuMs() - m.cpu};
}

// Resident memory now, in bytes.
long long RssBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  }
  return 0;
}

double PeakMb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// A store that remembers nothing: the window starts from its defaults.
class NoStore : public nvk::RecordStore {
 public:
  bool Load(std::string_view, void*, std::size_t) override { return false; }
  bool Store(std::string_view, const void*, std::size_t) override { return true; }
};

void Fill(nvk::TFunc& f, int rows, unsigned seed) {
  std::mt19937 rng(seed);
  nvk::TResultRec rec{};
  rec.Kind = nvk::rkFile;
  rec.Attr = 0x20;
  for (int i = 0; i < rows; ++i) {
    rec.Name = "file_" + std::to_string(rng() % 1000000) + ".dat";
    rec.Folder = "C:\\data\\dir" + std::to_string(rng() % 5000) + "\\";
    rec.Size = static_cast<std::int64_t>(rng() % 100000000);
    rec.Time = 40000 + static_cast<double>(rng() % 8000000) / 1000.0;
    rec.Attr = static_cast<std::uint16_t>((rng() & 1) ? 0x20 : 0x21);
    if (!f.ListRef->Add(&rec)) {
      std::fprintf(stderr, "cannot add row %d\n", i);
      std::exit(1);
    }
  }
  f.FoundCount = static_cast<std::uint32_t>(rows);
}

void Line(const char* what, Span s) {
  std::printf("%-34s %10.2f ms wall %10.2f ms cpu\n", what, s.wall, s.cpu);
}

void BenchLongList(int rows, const std::string& dir) {
  NoStore store;
  std::string listFile = "C:\\bench.nvk";
  {
    nvk::TFind source;
    auto t = Clock::now();
    Fill(source, rows, 1);
    Line("fill list", Ms(t));
    t = Clock::now();
    if (!nvk::SaveListFile(source, listFile)) std::exit(1);
    Line("save list file", Ms(t));
  }
  auto t = Clock::now();
  std::unique_ptr<nvk::TFunc> loaded = nvk::LoadListFile(listFile, [](std::string_view kind) {
    return kind == nvk::kKindFind ? std::make_unique<nvk::TFind>() : nullptr;
  });
  if (!loaded) std::exit(1);
  Line("load list file", Ms(t));
  {
    // Qt's one-time costs (fonts, styles, the backing store) are paid by a first window
    // on a short list, so that the figures below belong to the long list.
    nvk::TFind small;
    Fill(small, 10, 4);
    nvk::gui::TDlgList warm(nullptr, small, store, {});
    warm.resize(900, 600);
    warm.show();
    QApplication::processEvents();
  }
  QApplication::processEvents();
  const long long before = RssBytes();

  t = Clock::now();
  nvk::gui::TDlgList window(nullptr, *loaded, store, {});
  window.resize(900, 600);
  window.show();
  QApplication::processEvents();
  window.List()->viewport()->repaint();
  Line("open window, first paint", Ms(t));

  t = Clock::now();
  window.List()->SetItemIndex(rows - 1);
  window.List()->viewport()->repaint();
  Line("jump to last row, paint", Ms(t));

  t = Clock::now();
  for (int i = 0; i < 100; ++i) window.List()->verticalScrollBar()->setValue(i * (rows / 100));
  window.List()->viewport()->repaint();
  Line("100 scroll jumps", Ms(t));

  const long long after = RssBytes();
  std::printf("%-34s %10.2f bytes/row (%lld KB)\n", "RSS growth with window open",
              static_cast<double>(after - before) / rows, (after - before) / 1024);
  (void)dir;
}

void BenchSelection() {
  NoStore store;
  nvk::TFind f;
  Fill(f, 4000, 2);
  nvk::gui::TDlgList window(nullptr, f, store, {});
  window.show();
  QApplication::processEvents();
  auto t = Clock::now();
  window.SelectAll();
  Line("select all, 4,000 rows", Ms(t));
  t = Clock::now();
  window.InvertSelection();
  Line("invert, 4,000 rows (all selected)", Ms(t));
  t = Clock::now();
  window.InvertSelection();
  Line("invert, 4,000 rows (none selected)", Ms(t));
}

void BenchSort() {
  NoStore store;
  nvk::TFind f;
  Fill(f, 30000, 3);
  nvk::gui::TDlgList window(nullptr, f, store, {});
  window.show();
  QApplication::processEvents();
  const char* names[] = {"name", "size", "date", "attributes", "folder"};
  for (int section = 0; section < 5; ++section) {
    auto t = Clock::now();
    window.HeaderClicked(section);
    Line(("sort 30,000 rows by " + std::string(names[section])).c_str(), Ms(t));
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("TZ", "UTC", 0);
  const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
  QTemporaryDir dir;
  setenv("NVK_DRIVES", ("C=" + dir.path().toStdString()).c_str(), 1);
  setenv("NVK_DATA_DIR", dir.path().toStdString().c_str(), 1);
  nvk::ResetDriveTable();
  QApplication app(argc, argv);
  std::printf("rows: %d\n", rows);
  BenchLongList(rows, dir.path().toStdString());
  BenchSelection();
  BenchSort();
  std::printf("%-34s %10.1f MB\n", "peak RSS", PeakMb());
  return 0;
}
