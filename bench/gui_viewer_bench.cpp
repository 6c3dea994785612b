// gui_viewer_bench [FILE]: the viewer on a large text file (first screen, jump to the end,
// go to the last line, searches for an absent text) and the disk overview on 26 drives.
// FILE defaults to bench/out/viewer_4g.txt, generated once (4 GiB, or NVK_BENCH_VIEW_MB).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/record_store.h"
#include "gui/disks/disk_overview.h"
#include "gui/view/file_viewer.h"
#include "gui/view/viewer_widget.h"
#include "services/drive_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed wall time since from, in milliseconds, on the steady clock.
double Ms(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Load always fails, so the viewer and overview start from their defaults; Store reports success
// and keeps nothing.
class NoStore : public nvk::RecordStore {
 public:
  bool Load(std::string_view, void*, std::size_t) override { return false; }
  bool Store(std::string_view, const void*, std::size_t) override { return true; }
};

// Writes numbered lines in blocks of at least 1 MiB until at least bytes are written, so the file
// may end up to one block longer than asked; the fixed line text never holds the searched phrase.
void Generate(const std::string& path, std::int64_t bytes) {
  std::printf("generating %s (%lld MiB)...\n", path.c_str(), static_cast<long long>(bytes >> 20));
  std::ofstream out(path, std::ios::binary);
  std::string block;
  std::int64_t line = 0;
  for (std::int64_t written = 0; written < bytes;) {
    block.clear();
    while (block.size() < (1 << 20)) {
      block += "line " + std::to_string(line++) +
               ": the quick brown fox jumps over the lazy dog, again and again\n";
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    written += static_cast<std::int64_t>(block.size());
  }
}

// ru_maxrss is in KiB on Linux, so dividing by 1024 gives MiB.
long PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void BenchViewer(const std::string& path) {
  NoStore store;
  nvk::gui::ViewerSearchState search;
  auto start = Clock::now();
  nvk::gui::TDlgView view(nullptr, store, search);
  view.resize(900, 700);
  view.ShowFile(path);
  view.show();
  // Grabbing the viewport forces a paint, so the first screen is drawn inside the timing.
  view.Viewer().viewport()->grab();
  std::printf("open and first screen:      %8.1f ms\n", Ms(start));

  start = Clock::now();
  QTest::keyClick(&view.Viewer(), Qt::Key_End, Qt::ControlModifier);
  view.Viewer().viewport()->grab();
  std::printf("jump to the last line:      %8.1f ms\n", Ms(start));

  nvk::ViewDocument& doc = view.Viewer().Document();
  const double gib = static_cast<double>(doc.Size()) / (1 << 30);
  for (auto [name, matchCase] : {std::pair{"absent text, case ignored", nvk::FindCase::Ignore},
                                 std::pair{"absent text, case matched", nvk::FindCase::Match}}) {
    doc.Find("zebra crossing", 0, nvk::FindDirection::Forward, matchCase);  // warms the cache
    start = Clock::now();
    // The generated file never holds this text, so a result of zero or more is flagged in the
    // report.
    const std::int64_t at = doc.Find("zebra crossing", 0, nvk::FindDirection::Forward, matchCase);
    const double ms = Ms(start);
    // Bytes per millisecond divided by 1e6 is GB/s: for example 4,294,967,296 bytes in 1,000 ms
    // prints 4.29.
    std::printf("search %-26s %8.1f ms  %5.2f GB/s%s\n", name, ms,
                static_cast<double>(doc.Size()) / ms / 1e6, at >= 0 ? " (found?)" : "");
  }
  {
    // The floor: reading the file through the same 1 MiB buffer, doing nothing else.
    std::string buf(1 << 20, '\0');
    const int fd = open(path.c_str(), O_RDONLY);
    start = Clock::now();
    std::int64_t total = 0;
    // Reads by offset until pread returns 0 at the end of the file or -1 on an error.
    for (ssize_t got; (got = pread(fd, buf.data(), buf.size(), total)) > 0;) total += got;
    const double ms = Ms(start);
    close(fd);
    std::printf("plain reading (floor):      %8.1f ms  %5.2f GB/s\n", ms,
                static_cast<double>(total) / ms / 1e6);
  }
  start = Clock::now();
  bool beyond = false;
  // A line number far past any real line count, so the document has to count lines through the
  // whole file.
  doc.LineStartByNumber(INT64_MAX / 2, &beyond);
  std::printf("go to the last line number: %8.1f ms  (%.2f GiB counted)\n", Ms(start), gib);
  std::printf("peak RSS:                   %8ld MiB  (file %.2f GiB)\n", PeakRssMiB(), gib);
}

// Makes a folder for each letter A to Z, maps them in NVK_DRIVES as "A=path;B=path…", and resets
// the drive table so the new mapping is read before the overview is built.
void BenchDiskOverview(const std::string& base) {
  std::string drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string root = base + "/drive_" + letter;
    QDir().mkpath(QString::fromStdString(root));
    drives += std::string(drives.empty() ? "" : ";") + letter + "=" + root;
  }
  setenv("NVK_DRIVES", drives.c_str(), 1);
  nvk::ResetDriveTable();
  NoStore store;
  nvk::DriveSortFlags flags;
  nvk::gui::TDlgDiskOver overview(nullptr, store, flags);
  constexpr int kRuns = 20;
  auto start = Clock::now();
  // The average of 20 timer refreshes is reported, smoothing out a single slow one.
  for (int i = 0; i < kRuns; ++i) overview.RefreshDrives(nvk::gui::TDlgDiskOver::RefreshBy::Timer);
  std::printf("disk overview, 26 drives:   %8.1f ms per refresh (%zu listed)\n", Ms(start) / kRuns,
              overview.Drives().size());
}

}  // namespace

int main(int argc, char** argv) {
  // Overwrite is 0, so a QT_QPA_PLATFORM already set is kept.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const std::string dir = "bench/out";
  QDir().mkpath(QString::fromStdString(dir));
  std::string path = argc > 1 ? argv[1] : dir + "/viewer_4g.txt";
  const char* mb = std::getenv("NVK_BENCH_VIEW_MB");
  // NVK_BENCH_VIEW_MB is in MiB and the shift by 20 turns it into bytes: the default 4096 gives 4
  // GiB.
  const std::int64_t bytes = (mb ? std::atoll(mb) : 4096LL) << 20;
  struct stat st {};
  // Only the default file is generated, and only when it is missing or shorter than asked; a FILE
  // given as an argument is used as it is.
  if (argc <= 1 && (stat(path.c_str(), &st) != 0 || st.st_size < bytes)) Generate(path, bytes);
  BenchViewer(path);
  BenchDiskOverview(QDir(QString::fromStdString(dir)).absolutePath().toStdString() + "/drives");
  return 0;
}
