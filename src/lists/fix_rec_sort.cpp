/*
 * Sorts a file of fixed-size records into a separate output by external merge sort. PlanSortSizes
 * derives the run and buffer sizes from the input length. Sort then reads the input one run at a
 * time, sorts the record addresses in memory and writes each run in sorted order to a temporary
 * work file. Finally it merges the runs into the output, or moves the work file there when there
 * is at most one run. FileGuard removes the work file and any partial output on every early
 * return, and MoveFile copies when a rename crosses file systems.
 */
#include "lists/fix_rec_sort.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "lists/pointer_sort.h"
#include "lists/record_io.h"
#include "lists/run_merge.h"
#include "services/system_folders.h"

namespace nvk {

namespace {
std::string NotWholeRecordsText(std::uint16_t r) {
  return "File can`t be divided through " + std::to_string(r);
}
}  // namespace

// Example: s = 24,000,000 and r = 100 give run = 2,000,000 and wbuf = 400,000. That makes Runs 13,
// MergeBufBytes 153,846 and MergeRecords 1,538. Sort then writes only 12 runs, because s is a
// multiple of RunBytes, so Runs is one more than the run count.
bool PlanSortSizes(std::int64_t s, std::uint16_t r, SortPlan& plan, std::string& error) {
  // r == 0 is rejected before the modulo and before the divisions below.
  if (r == 0 || s < 0 || s % r != 0) {
    error = NotWholeRecordsText(r);
    return false;
  }
  std::int64_t run, wbuf;
  if (s <= 40'000'000) {
    run = std::max<std::int64_t>(s / 12, 325'000);
    wbuf = run / 5;
  } else if (s <= 100'000'000) {
    run = std::max<std::int64_t>(s / 17, 4'000'000);
    wbuf = run / 5;
  } else if (s <= 600'000'000) {
    run = std::max<std::int64_t>(s / 25, 10'000'000);
    wbuf = run / 5;
  } else if (s <= 2'000'000'000) {
    run = 20'000'000;
    wbuf = 4'000'000;
  } else {
    // Beyond the bands: runs large enough to keep the merge reading big blocks,
    // yet a fixed size, so memory does not grow with the input.
    run = 64'000'000;
    wbuf = 8'000'000;
  }
  // Rounded down to whole records; for example, 325,000 with r = 657 gives 324,558. The smallest
  // run is far above any 16-bit record size, so RunBytes is never zero.
  plan.RunBytes = run / r * r;
  plan.WriteBufBytes = wbuf;
  plan.Runs = s / plan.RunBytes + 1;
  // The merge gives every run an equal share of one run's worth of memory.
  plan.MergeBufBytes = plan.RunBytes / plan.Runs;
  // Keeps the merge reading at least one record per run, however many runs there are.
  plan.MergeRecords = std::max<std::int64_t>(plan.MergeBufBytes / r, 1);
  return true;
}

namespace {

// Deletes a file when the guard ends, unless released.
class FileGuard {
 public:
  explicit FileGuard(std::string path) : path_(std::move(path)) {}
  ~FileGuard() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  FileGuard(const FileGuard&) = delete;
  FileGuard& operator=(const FileGuard&) = delete;
  void Release() { path_.clear(); }

 private:
  std::string path_;
};

// stat fails when the output does not exist yet, so a new output name yields false. Otherwise, a
// match on both device and inode means the same file under any path.
bool SameFile(const std::string& a, int fdB) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::fstat(fdB, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Copies a file's bytes to a new file (for a rename across file systems).
bool CopyFile(const std::string& from, const std::string& to) {
  UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!in.Valid() || !out.Valid()) return false;
  constexpr std::size_t kChunk = 4 << 20;
  auto buf = TryAlloc(kChunk);
  if (!buf) return false;
  // Copies at increasing offsets until a read returns 0 at the end of the input.
  for (std::int64_t off = 0;;) {
    std::int64_t got = ReadFullAt(in.Get(), buf.get(), kChunk, off);
    if (got < 0) return false;
    if (got == 0) break;
    if (!WriteAllAt(out.Get(), buf.get(), static_cast<std::size_t>(got), off)) return false;
    off += got;
  }
  return out.Reset();
}

bool MoveFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  // Any failure other than a cross-device rename is final; EXDEV falls back to copy and delete.
  if (errno != EXDEV) return false;
  if (CopyFile(from, to)) {
    ::unlink(from.c_str());
    return true;
  }
  // Keeps the copy's errno across the unlink, so the caller's ErrnoText reports why the copy
  // failed.
  int saved = errno;
  ::unlink(to.c_str());
  errno = saved;
  return false;
}

}  // namespace

bool TFixRecSort::Fail(std::string text) {
  error_ = std::move(text);
  return false;
}

// Resets the error, plan and run count first, so that Plan and RunCount describe this call even
// when it fails early.
bool TFixRecSort::Sort(const std::string& inFile, const std::string& outFile,
                       const RecordCompare& cmp) {
  error_.clear();
  plan_ = {};
  runCount_ = 0;

  UniqueFd input(::open(inFile.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!input.Valid() || ::fstat(input.Get(), &st) != 0) return Fail(inFile + ": " + ErrnoText());
  if (!PlanSortSizes(st.st_size, recSize_, plan_, error_)) return false;
  // Creating the output anew would wipe an input of the same name.
  if (SameFile(outFile, input.Get())) return Fail(outFile + ": the input cannot be its own output");

  std::string work = GetTempFile();
  if (work.empty()) return Fail("Cannot create a work file: " + ErrnoText());
  FileGuard workGuard(work);
  // The work file is opened for reading and writing: the runs are written to it and read back by
  // the merge.
  UniqueFd workFd(::open(work.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC));
  if (!workFd.Valid()) return Fail(work + ": " + ErrnoText());

  // Runs: read, sort the addresses, write in sorted order.
  std::vector<SortedRun> runs;
  {
    // One run buffer is reused for every run, and it is freed at the end of this block, before the
    // merge allocates its own buffers.
    auto buf = TryAlloc(static_cast<std::size_t>(plan_.RunBytes));
    if (!buf) return Fail("Not enough memory for a run of " + std::to_string(plan_.RunBytes));
    RecordWriter writer(workFd.Get(), recSize_, plan_.WriteBufBytes);
    std::vector<RecPtr> recs, scratch;
    for (std::int64_t inOff = 0;;) {
      std::int64_t got = ReadFullAt(input.Get(), buf.get(), plan_.RunBytes, inOff);
      if (got < 0) return Fail(inFile + ": " + ErrnoText());
      if (got == 0) break;
      if (got % recSize_ != 0)  // the file grew by part of a record while we read
        return Fail(NotWholeRecordsText(recSize_));
      inOff += got;
      recs.clear();
      // Only the addresses are sorted; the records stay in the buffer until the writer copies them
      // out in order.
      for (std::int64_t p = 0; p < got; p += recSize_) recs.push_back(buf.get() + p);
      if (Option == kStableSort)
        MergeSort3Records(recs, scratch, cmp);
      else
        QuickSortRecords(recs, cmp);
      // Records where this run starts in the work file and how many records it has. This must be
      // taken before its records are put.
      runs.push_back({writer.Written(), static_cast<std::int64_t>(recs.size())});
      for (RecPtr rec : recs)
        if (!writer.Put(rec)) return Fail(work + ": " + ErrnoText());
      // A short read means the input has ended; this saves one more read that would return 0.
      if (got < plan_.RunBytes) break;
    }
    if (!writer.Flush()) return Fail(work + ": " + ErrnoText());
  }
  // Closes the input, which the merge does not read.
  input.Reset();
  runCount_ = static_cast<int>(runs.size());

  // An empty input gives zero runs: the empty work file then becomes an empty output.
  if (runs.size() < 2) {  // already in order: the work file becomes the output
    // The work file is closed before it is renamed or copied.
    if (!workFd.Reset() || !MoveFile(work, outFile)) return Fail(outFile + ": " + ErrnoText());
    workGuard.Release();
    return true;
  }

  // The output is only created after all runs were written, so a failure up to here leaves no
  // output file.
  UniqueFd out(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!out.Valid()) return Fail(outFile + ": " + ErrnoText());
  FileGuard outGuard(outFile);
  RecordWriter writer(out.Get(), recSize_, plan_.WriteBufBytes);
  if (!MergeRuns(workFd.Get(), runs, recSize_, plan_.MergeRecords, writer, cmp) || !out.Reset())
    return Fail(outFile + ": " + ErrnoText());
  outGuard.Release();
  return true;
}

}  // namespace nvk
