// A file search with the desktop program's windows against the same search with no user
// interface: what the progress window and the event loop cost.
//   gui_search_bench [--dir DIR] [--runs N] [--folders F --files M]
// Without --dir it builds a tree of F folders of M files in a temporary folder. Runs
// alternate between the two user interfaces; the medians and their ratio are printed.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/file_search.h"
#include "core/record_store.h"
#include "core/search_run.h"
#include "gui/seam/qt_ui.h"
#include "platform/drive_map.h"
#include "services/drive_table.h"
#include "services/options_record.h"
#include "services/user_abort.h"

namespace {

namespace fs = std::filesystem;

struct Args {
  std::string Dir;
  int Runs = 7;
  int Folders = 2000;
  int Files = 25;
};

Args Parse(int argc, char** argv) {
  Args args;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--dir")) args.Dir = argv[i + 1];
    if (!std::strcmp(argv[i], "--runs")) args.Runs = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--folders")) args.Folders = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--files")) args.Files = std::max(1, std::atoi(argv[i + 1]));
  }
  return args;
}

// Folders two levels deep, so that the walk reports many folders as a real disk does.
void BuildTree(const fs::path& root, int folders, int files) {
  for (int f = 0; f < folders; ++f) {
    const fs::path folder =
        root / ("group" + std::to_string(f % 50)) / ("folder" + std::to_string(f));
    fs::create_directories(folder);
    for (int i = 0; i < files; ++i)
      std::ofstream(folder / ("file" + std::to_string(i) + (i % 3 ? ".txt" : ".log")))
          << "data " << i;
  }
}

// A store that keeps nothing: the bench reads defaults and leaves no configuration.
class NoStore : public nvk::RecordStore {
 public:
  bool Load(std::string_view, void*, std::size_t) override { return false; }
  bool Store(std::string_view, const void*, std::size_t) override { return true; }
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timing {
  double Wall;
  double Cpu;
};

Timing TimeRun(nvk::TFind& find) {
  const double cpu = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  (void)nvk::ExecuteRun(find);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  return {wall.count(), CpuSeconds() - cpu};
}

// What one turn of the event loop costs with the progress window showing, with new lines
// at every turn or none: a clock that moves a second per reading makes every drain run.
double TurnMicroseconds(bool newLines) {
  nvk::gui::QtUi ui([t = std::chrono::steady_clock::time_point{}]() mutable {
    return t += std::chrono::seconds(1);
  });
  nvk::SetUi(&ui);
  ui.ShowWindow(nvk::ProgressWindow::Progress);
  constexpr int kTurns = 400;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTurns; ++i) {
    if (newLines) {
      const std::string n = std::to_string(i);
      ui.SetLabel(nvk::ProgressWindow::Progress, 2, "C:\\group" + n + "\\folder" + n + "\\");
      ui.SetLabel(nvk::ProgressWindow::Progress, 3, "Found files: " + n);
    }
    ui.ProcessEvents();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  ui.HideWindow(nvk::ProgressWindow::Progress);
  nvk::SetUi(nullptr);
  return spent.count() / kTurns;
}

// What showing the progress window at a run's start and hiding it at its end cost.
double ShowHideMicroseconds() {
  nvk::gui::QtUi ui;
  nvk::SetUi(&ui);
  constexpr int kTimes = 50;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimes; ++i) {
    ui.ShowWindow(nvk::ProgressWindow::Progress);
    QCoreApplication::processEvents();
    ui.HideWindow(nvk::ProgressWindow::Progress);
    QCoreApplication::processEvents();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  nvk::SetUi(nullptr);
  return spent.count() / kTimes;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const Args args = Parse(argc, argv);

  fs::path temp;
  std::string root = args.Dir;
  if (root.empty()) {
    temp = fs::temp_directory_path() / ("nvk_gui_bench_" + std::to_string(getpid()));
    BuildTree(temp / "tree", args.Folders, args.Files);
    root = (temp / "tree").string();
  }
  const fs::path data =
      temp.empty() ? fs::temp_directory_path() / "nvk_gui_bench_data" : temp / "data";
  fs::create_directories(data);
  setenv("NVK_DRIVES", ("C=" + root).c_str(), 1);
  setenv("NVK_DATA_DIR", data.c_str(), 1);
  nvk::ResetDriveTable();

  NoStore store;
  nvk::TFind find;
  find.LoadParameters(store, 46000);
  nvk::EasyPageInput easy = nvk::ShowEasyPage(find.Params.Easy);
  easy.FName = "*";
  nvk::ExtendedPageInput ext = nvk::ShowExtendedPage(find.Params.Ext);
  if (!find.ReadDialog(easy, ext, true, store).Ok) {
    std::fprintf(stderr, "the search parameters were refused\n");
    return 1;
  }
  std::uint32_t found = 0;
  find.ShowList = [&found](nvk::TFunc& f) { found = f.FoundCount; };

  nvk::gui::QtUi qt;
  std::vector<double> nullWall, qtWall, nullCpu, qtCpu;
  // The order alternates, so that neither side always runs on the other's warm caches.
  for (int run = 0; run <= args.Runs; ++run) {
    Timing bare{}, windows{};
    for (int half = 0; half < 2; ++half) {
      const bool withWindows = (half == 0) == (run % 2 == 1);
      nvk::SetUi(withWindows ? static_cast<nvk::UiSeam*>(&qt) : nullptr);
      (withWindows ? windows : bare) = TimeRun(find);
      nvk::SetUi(nullptr);
    }
    if (run == 0) continue;  // the first pair warms the page cache
    nullWall.push_back(bare.Wall);
    nullCpu.push_back(bare.Cpu);
    qtWall.push_back(windows.Wall);
    qtCpu.push_back(windows.Cpu);
  }

  const double ratio = Median(qtWall) / Median(nullWall);
  std::printf("files found: %u, runs: %d\n", found, args.Runs);
  std::printf("no windows:     median %.3f s wall, %.3f s CPU\n", Median(nullWall),
              Median(nullCpu));
  std::printf("Qt windows:     median %.3f s wall, %.3f s CPU\n", Median(qtWall), Median(qtCpu));
  std::printf("ratio: %.3f wall, %.3f CPU (goal: at most 1.05)\n", ratio,
              Median(qtCpu) / Median(nullCpu));
  std::printf("one turn of the event loop: %.0f us with new lines, %.0f us without\n",
              TurnMicroseconds(true), TurnMicroseconds(false));
  std::printf("showing and hiding the progress window: %.0f us\n", ShowHideMicroseconds());
  if (!temp.empty()) fs::remove_all(temp);
  return 0;
}
