/*
 * Gathers the disk overview and gives its records their column texts, low-space test and sort.
 * CollectDrives walks the drive table, notes which drive kinds exist and keeps the letters the
 * settings show. It hands their mappings to TimedDriveQueries, which runs one query per drive on a
 * detached thread and waits up to one shared deadline. A TimedDriveQueries object remembers its
 * hung queries between runs, so it must be reused for a stuck drive to be skipped instead of
 * queried again.
 */
#include "services/disk_overview.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/volumes.h"
#include "services/drive_table.h"
#include "services/formatting.h"

namespace nvk {

DriveSpace QueryDrive(const DriveMapping& drive) {
  if (drive.Kind == dkNone) return {};
  // A drive without its medium is not ready: nothing is read from it.
  if ((drive.Kind == dkRemovable || drive.Kind == dkCDROM) && RootReadiness(drive.Root) < 2)
    return {};
  DriveSpace space;
  // A failed space query zeroes both sizes, but the label is still read.
  if (!RootSpace(drive.Root, space.Capacity, space.Free)) space.Capacity = space.Free = 0;
  space.Label = RootLabel(drive.Root);
  return space;
}

// One drive's query, shared by the waiting refresh and the thread that runs it.
struct TimedDriveQueries::Pending {
  // The mutex guards Finished and Answer; the shared_ptr keeps this alive for the detached thread
  // after Run has returned or the entry has left hung_.
  std::mutex Lock;
  std::condition_variable Done;
  bool Finished = false;
  DriveSpace Answer;
};

TimedDriveQueries::TimedDriveQueries(DriveQuery query, std::chrono::milliseconds limit)
    : query_(std::move(query)), limit_(limit) {}

std::vector<DriveSpace> TimedDriveQueries::Run(const std::vector<DriveMapping>& drives) {
  std::vector<std::shared_ptr<Pending>> pending(drives.size());
  for (std::size_t i = 0; i < drives.size(); ++i) {
    // A letter with an earlier hung query is skipped while that query runs, leaving pending[i]
    // null and its answer empty. Once the query has finished, the entry is dropped and a fresh
    // query starts, and the late answer is not used.
    auto hung = hung_.find(drives[i].Letter);
    if (hung != hung_.end()) {
      std::lock_guard<std::mutex> lock(hung->second->Lock);
      if (!hung->second->Finished) continue;  // still stuck: not ready again
      hung_.erase(hung);
    }
    auto job = std::make_shared<Pending>();
    pending[i] = job;
    // Detached: a query stuck in the kernel must not hold the window.
    std::thread([job, query = query_, drive = drives[i]] {
      DriveSpace answer = query(drive);
      std::lock_guard<std::mutex> lock(job->Lock);
      job->Answer = std::move(answer);
      job->Finished = true;
      job->Done.notify_all();
    }).detach();
  }
  // One deadline serves all drives, so the total wait stays near limit_. With a 2 s limit and
  // three hung drives, Run waits about 2 s, not 6.
  const auto deadline = std::chrono::steady_clock::now() + limit_;
  std::vector<DriveSpace> answers(drives.size());
  for (std::size_t i = 0; i < drives.size(); ++i) {
    if (!pending[i]) continue;
    std::unique_lock<std::mutex> lock(pending[i]->Lock);
    // The predicate covers spurious wakeups and a thread that finished before the wait began. On
    // timeout the job is kept in hung_ under its letter, and the answer stays empty.
    if (pending[i]->Done.wait_until(lock, deadline, [&] { return pending[i]->Finished; }))
      answers[i] = pending[i]->Answer;
    else
      hung_[drives[i].Letter] = pending[i];
  }
  return answers;
}

DriveOverview CollectDrives(const TDiskOverSettings& settings, TimedDriveQueries& queries,
                            const std::function<void()>& drain) {
  BuildDriveTable();
  DriveOverview overview;
  std::vector<DriveMapping> shown;
  for (const TDriveRec& rec : DriveTable) {
    // The Has flags are set before the settings filter, so they report drives that exist even when
    // those drives are hidden.
    if (drain) drain();
    if (rec.Kind == dkNone) continue;
    if (rec.Kind == dkRemovable) overview.HasRemovable = true;
    if (rec.Kind == dkCDROM) overview.HasCDROM = true;
    if (rec.Kind == dkRemote) overview.HasNetwork = true;
    if (rec.Kind == dkRemovable && !settings.ShowRemovable) continue;
    if (rec.Kind == dkCDROM && !settings.ShowCDROM) continue;
    if (rec.Kind == dkRemote && !settings.ShowNetwork) continue;
    shown.push_back(DriveOf(rec.Letter));
  }
  // Run returns one answer per shown mapping in the same order, so index i pairs them.
  std::vector<DriveSpace> answers = queries.Run(shown);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    TDriveInfo info;
    info.Letter = shown[i].Letter;
    info.Kind = shown[i].Kind;
    info.Capacity = answers[i].Capacity;
    info.Free = answers[i].Free;
    info.Label = answers[i].Label;
    overview.Drives.push_back(info);
  }
  return overview;
}

std::string DriveTypeName(int kind) {
  switch (kind) {
    case dkRemovable:
      return " Floppy Disk";
    case dkFixed:
      return " Disk";
    case dkCDROM:
      return " CD-ROM";
    case dkRemote:
      return " Network";
    case dkRAMDisk:
      return " RAM-Disk";
    default:
      return {};
  }
}

bool FreeSpaceLow(const TDriveInfo& drive) {
  // Integer form of free < capacity * 0.01 * 10, exact at the boundary.
  return static_cast<long double>(drive.Free) * 10 < static_cast<long double>(drive.Capacity);
}

std::string DriveCellText(const TDriveInfo& drive, int column) {
  switch (column) {
    case 0:
      return std::string(1, drive.Letter);
    case 1:
      return DriveTypeName(drive.Kind);
    case 2:
      return FormatSize(true, drive.Capacity) + " ";
    case 3:
      return FormatSize(true, drive.Free) + " ";
    case 4:
      return " " + drive.Label.str();
    default:
      return {};
  }
}

namespace {

int CompareColumn(const TDriveInfo& a, const TDriveInfo& b, int column) {
  // Gives -1, 0 or 1 using only operator<.
  auto three = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (column) {
    case 0:
      return three(static_cast<unsigned char>(a.Letter), static_cast<unsigned char>(b.Letter));
    case 1:
      // The type column sorts by the shown name, not by the kind number, so " CD-ROM" comes before
      // " Disk".
      return DriveTypeName(a.Kind).compare(DriveTypeName(b.Kind));
    case 2:
      return three(a.Capacity, b.Capacity);
    case 3:
      return three(a.Free, b.Free);
    case 4:
      return a.Label.str().compare(b.Label.str());
    default:
      return 0;
  }
}

}  // namespace

void DriveSortFlags::SortByColumn(std::vector<TDriveInfo>& drives, int column) {
  // An out-of-range column leaves both the order and the flags unchanged.
  if (column < 0 || column >= kDiskColumns) return;
  const bool ascending = ascending_[static_cast<std::size_t>(column)];
  // stable_sort keeps the earlier order among equal keys, so the previous sort acts as the
  // tie-break. The flags start false, so a column's first sort is descending.
  std::stable_sort(drives.begin(), drives.end(), [&](const TDriveInfo& a, const TDriveInfo& b) {
    int c = CompareColumn(a, b, column);
    return ascending ? c < 0 : c > 0;
  });
  ascending_[static_cast<std::size_t>(column)] = !ascending;
}

}  // namespace nvk
