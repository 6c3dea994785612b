/*
 * Runs the duplicates-by-content search. The walk feeds AddRecord, which appends a row to List and
 * its compared size to walkSizes_. Execute then sorts positions by decreasing size, ReadSmallFiles
 * reads small plain files of shared sizes in walk order into readState_, hashes_ and quickSums_,
 * and ScanGroups hands the sorted sizes to ScanSameGroups with callbacks that classify each size
 * run by content and write groups and separators to Grouped. Zip members are extracted to
 * temporary files for comparison. A run with fewer than two files, or one cancelled during the
 * walk, keeps the walk list and only fills its quick sums.
 */
#include "searches/same_search.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "core/list_file_format.h"
#include "platform/listing.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "platform/zip_archive.h"
#include "searches/content_groups.h"
#include "searches/quick_sum.h"
#include "searches/same_group_scan.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "services/progress.h"
#include "services/system_folders.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

std::string LinuxPathOf(const TResultRec& rec) {
  // Folder and Name are joined in their stored form and converted; a path that cannot be converted
  // gives an empty string.
  return ToLinuxPath(rec.Folder.str() + rec.Name.str()).value_or(std::string());
}

// Zip members extracted for one size class; the temporary files go with the object.
class ExtractedMembers {
 public:
  ExtractedMembers() = default;
  ExtractedMembers(const ExtractedMembers&) = delete;
  ExtractedMembers& operator=(const ExtractedMembers&) = delete;
  // Every temporary file Extract made is unlinked here, whether its extraction worked or not.
  ~ExtractedMembers() {
    for (const std::string& f : files_) unlink(f.c_str());
  }

  // The temporary file holding the member, or empty when it could not be extracted.
  std::string Extract(const TResultRec& rec) {
    const std::string temp = GetTempFile();
    if (temp.empty()) return {};
    // The name is recorded before extracting, so a file left by a failed extraction is still
    // removed.
    files_.push_back(temp);
    const TZipEntryRec entry = rec.ZipEntry;
    TmyArchiveHdl archive(LinuxPathOf(rec));
    return archive.Extract(entry.EntryInfo, temp) ? temp : std::string();
  }

 private:
  std::vector<std::string> files_;
};

}  // namespace

std::int64_t ComparedSize(const TResultRec& rec) {
  // A zip member compares by the EntrySize of its zip entry, not by the row's Size.
  if (!rec.InZip) return rec.Size;
  const TZipEntryRec entry = rec.ZipEntry;
  return entry.EntrySize;
}

TSame::TSame()
    : TDuplicateSearch("SameEasyPar", "SameExtPar", "Search for Duplicates by Content",
                       "Duplicates by Content", true, sizeof(TResultRec)) {
  FuncId = "SAME";
}

void TSame::AddRecord(const std::string& folder, const TFileInfo& entry) {
  TResultRec rec{};
  rec.Name = entry.Name.view();
  std::string holder(folder);
  // Folders are stored with a trailing backslash, so Folder followed by Name forms the full path
  // that LinuxPathOf converts.
  if (holder.empty() || holder.back() != '\\') holder += '\\';
  rec.Folder = holder;
  rec.Size = entry.Size;
  rec.Attr = entry.Attr;
  rec.Time = entry.Date;
  // Group -1 marks a walk row that is in no group yet; the scan sets the group number on grouped
  // copies.
  rec.Group = -1;
  rec.Colour = 0;
  rec.InZip = entry.InZip;
  if (entry.InZip) rec.ZipEntry = entry.ZipEntry;
  rec.Kind = RowKindOf(entry.Attr, entry.InZip != 0);
  // The quick sum is taken when the file meets another of its size (TakesQuickSum).
  rec.QuickSum = 0;
  // The size is kept only when List takes the row, so walkSizes_ has one entry per List row in the
  // same order.
  if (List && List->Add(&rec)) walkSizes_.push_back(ComparedSize(rec));
}

bool TakesQuickSum(const TResultRec& rec) {
  // Only plain files under kQuickSumSizeLimit (30000) bytes take one; zip members never do.
  return rec.Size < kQuickSumSizeLimit && !rec.InZip;
}

void TSame::FillQuickSums() {
  if (!List) return;
  for (std::int32_t i = 0; i < List->Count(); ++i) {
    // Each qualifying row is read, given its sum and written back in place; other rows keep the 0
    // set by AddRecord.
    TResultRec rec = WalkRecord(i);
    if (!TakesQuickSum(rec)) continue;
    rec.QuickSum = QuickSum(LinuxPathOf(rec));
    (void)List->Put(i, &rec);
  }
}

std::vector<std::int32_t> TSame::SortBySize(std::vector<std::int64_t>& sortedSizes) {
  const std::int32_t n = List->Count();
  // walkSizes_ is moved out, so this call consumes it; when its length differs from the list count
  // the sizes are rebuilt from the list's rows.
  std::vector<std::int64_t> sizes = std::move(walkSizes_);
  if (sizes.size() != static_cast<std::size_t>(n)) {
    sizes.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) sizes[i] = ComparedSize(WalkRecord(i));
  }
  // Only the keys are sorted; a stable sort keeps equal sizes in walk order, as the
  // stable merge sort of the whole list would.
  std::vector<std::int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Walk sizes [5, 9, 5] give order [1, 0, 2] and sortedSizes [9, 5, 5]; the two 5s keep walk
  // index 0 before 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return sizes[a] > sizes[b]; });
  sortedSizes.resize(n);
  for (std::int32_t p = 0; p < n; ++p) sortedSizes[p] = sizes[order[p]];
  return order;
}

namespace {

// What ReadSmallFiles did with a record.
enum ReadState : std::uint8_t { kUnread, kWanted, kWhole, kNotWhole };

}  // namespace

bool TSame::ReadSmallFiles(const std::vector<std::int32_t>& order,
                           const std::vector<std::int64_t>& sortedSizes) {
  const auto n = static_cast<std::int32_t>(order.size());
  // These three arrays are indexed by walk-list index, not by sort position.
  readState_.assign(order.size(), kUnread);
  hashes_.assign(order.size(), 0);
  quickSums_.assign(order.size(), 0);
  // The runs of one size that the scan will classify (see ScanSameGroups).
  const std::int32_t stop = ScanStopPosition(n);
  // Run bounds and stop match ScanSameGroups, so only runs the scan will classify are marked, and
  // of those only sizes below the quick-sum limit.
  for (std::int32_t lo = 0, hi = 0; lo < stop && lo < n - 1; lo = hi) {
    for (hi = lo + 1; hi < n && sortedSizes[hi] == sortedSizes[lo];) ++hi;
    // Skipped: size 0, sizes of 30000 or more, and lone records; three 120-byte files at positions
    // 4 to 6 are marked, a single 50-byte file is not.
    if (sortedSizes[lo] <= 0 || sortedSizes[lo] >= kQuickSumSizeLimit || hi - lo < 2) continue;
    for (std::int32_t p = lo; p < hi; ++p) readState_[order[p]] = kWanted;
  }
  // In walk order the list is read ahead in blocks and each file is opened beside a handle
  // on its folder, not through its whole path.
  TMsg3 progress;
  FolderChain chain;
  std::string winFolder, linuxFolder;
  std::vector<char> buf(kQuickSumSizeLimit + 1);
  std::int32_t reads = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    if (readState_[i] != kWanted) continue;
    // The mark is cleared first, so a record skipped below stays kUnread, which later sends its
    // whole run to the general path in Classify.
    readState_[i] = kUnread;
    const auto* rec = static_cast<const TResultRec*>(List->Get(i));
    if (!rec || !TakesQuickSum(*rec)) continue;
    // Every 256th read updates progress and polls events; a cancel here returns false and Execute
    // skips the scan.
    if (++reads % 256 == 0) {
      progress.SetLine2(rec->Name.str());
      Ui().ProcessEvents();
      if (UserAbort) return false;
    }
    // The converted folder is reused while consecutive records share the same Folder.
    if (rec->Folder.view() != winFolder) {
      winFolder = rec->Folder.view();
      linuxFolder = ToLinuxPath(winFolder).value_or(std::string());
    }
    const std::string name = rec->Name.str();
    const auto size = static_cast<std::size_t>(rec->Size);
    // With a folder handle the file is opened by its bare name relative to it, otherwise by its
    // full converted path.
    const int folderFd = linuxFolder.empty() ? -1 : chain.Open(linuxFolder);
    const bool whole = folderFd >= 0
                           ? ReadExpectedAt(folderFd, name.c_str(), buf.data(), size)
                           : ReadExpectedAt(AT_FDCWD, LinuxPathOf(*rec).c_str(), buf.data(), size);
    const SmallDigest d = DigestOf(buf.data(), size, whole);
    // The read's outcome and the digest's hash and quick sum are kept per walk index for Classify.
    readState_[i] = whole ? kWhole : kNotWhole;
    hashes_[i] = d.Hash;
    quickSums_[i] = d.QuickSum;
  }
  return true;
}

void TSame::ScanGroups(const std::vector<std::int32_t>& order,
                       const std::vector<std::int64_t>& sizes, const CompareBuffer& buffer) {
  TMsg3 progress;
  const auto n = static_cast<std::int64_t>(order.size());
  std::int32_t group = 0;
  SameScanEvents events;
  events.Head = [&](std::int32_t h) {
    // n is 64-bit, so h * 100 cannot overflow; head 150 of 600 records shows 25 percent.
    progress.SetPercent(static_cast<std::uint8_t>(h * 100 / n));
    Ui().ProcessEvents();
    return !UserAbort;
  };
  // Quick sums by walk position, taken for the records that meet others of their size.
  std::vector<std::uint32_t> quickSums(order.size(), 0);
  // The records of the class in hand that were read from the walk list, by walk position.
  std::unordered_map<std::int32_t, TResultRec> fetched;
  // fetched caches rows by walk index and is cleared at each Classify; Group runs for the class
  // just classified, so its rows come from the cache too.
  auto recordOf = [&](std::int32_t index) -> const TResultRec& {
    auto it = fetched.find(index);
    if (it == fetched.end()) it = fetched.emplace(index, WalkRecord(index)).first;
    return it->second;
  };
  events.Classify = [&](std::int32_t lo, std::int32_t hi) -> std::optional<std::vector<int>> {
    fetched.clear();
    const auto progressOf = [&](std::size_t i) {
      progress.SetLine2(recordOf(order[lo + static_cast<std::int32_t>(i)]).Name.str());
      return !UserAbort;
    };
    bool allRead = true;
    // The fast path needs every record of the run read by ReadSmallFiles (kWhole or kNotWhole);
    // one kUnread record sends the whole run to the general path.
    for (std::int32_t p = lo; p < hi && allRead; ++p) allRead = readState_[order[p]] >= kWhole;
    if (allRead) {
      // Read in walk order already: only files alike in hash are read again.
      std::vector<SmallDigest> digests;
      for (std::int32_t p = lo; p < hi; ++p) {
        const std::int32_t index = order[p];
        // Filled here so Group can copy each member's sum into its grouped row.
        quickSums[index] = quickSums_[index];
        digests.push_back({readState_[index] == kWhole, hashes_[index], quickSums_[index]});
      }
      const auto size = static_cast<std::size_t>(sizes[lo]);
      // Files whose digests are alike are read again by full path, at the run's size, into the
      // buffer passed in.
      const SmallReread reread = [&](std::size_t i, char* buf) {
        const std::string path = LinuxPathOf(recordOf(order[lo + static_cast<std::int32_t>(i)]));
        return ReadExpectedAt(AT_FDCWD, path.c_str(), buf, size);
      };
      return SmallContentClasses(digests, size, reread, progressOf);
    }
    // members lives only for this class, so its temporary files are deleted once Classify returns.
    ExtractedMembers members;
    std::vector<ContentSource> sources;
    for (std::int32_t p = lo; p < hi; ++p) {
      const TResultRec& rec = recordOf(order[p]);
      ContentSource src;
      if (rec.InZip) {
        // A member that cannot be extracted gets an empty path.
        src.LinuxPath = members.Extract(rec);
      } else {
        src.LinuxPath = LinuxPathOf(rec);
        if (TakesQuickSum(rec)) {
          src.QuickSum = QuickSum(src.LinuxPath);
          quickSums[order[p]] = *src.QuickSum;
        }
      }
      sources.push_back(std::move(src));
    }
    return ContentClasses(sources, sizes[lo], buffer, progressOf);
  };
  events.Group = [&](const std::vector<std::int32_t>& positions) {
    ++group;
    for (std::int32_t p : positions) {
      // Each grouped row is a copy of the walk row carrying its group number and the quick sum
      // taken during classification.
      TResultRec rec = recordOf(order[p]);
      rec.Group = group;
      rec.QuickSum = quickSums[order[p]];
      (void)Grouped->Add(&rec);
    }
    // Every member after the head counts as a duplicate: a group of three 100-byte files adds 2 to
    // DupCount and 200 to DupSize.
    const auto members = static_cast<std::int32_t>(positions.size()) - 1;
    DupCount += members;
    DupSize += sizes[positions.front()] * members;
  };
  events.Separator = [&] {
    TResultRec sep;
    // Zeroed bytewise, so every field but Kind is 0.
    std::memset(static_cast<void*>(&sep), 0, sizeof sep);
    sep.Kind = rkSeparator;
    (void)Grouped->Add(&sep);
  };
  (void)ScanSameGroups(sizes, events);
}

void TSame::Execute() {
  PrepareRun();
  // Records are only read back after the walk: collect them and write in blocks.
  if (List) (void)List->SetWriteBehind(true);
  // Cleared so sizes from an earlier run do not precede this walk's.
  walkSizes_.clear();
  ConnectEvents();
  DupCount = 0;
  DupSize = 0;
  CompareBuffer buffer;
  // Without a compare buffer the run ends with an error before the walk, and no grouped list is
  // made.
  if (!buffer.Allocate()) {
    ErrorMsg(8);
    return;
  }
  Walker.SetArchiveSearch(FuncId, Options.SearchZip != 0);
  Walker.Init(WalkParams(FolderReport::Skip));
  TMsg1 walkProgress;
  walkProgress.Show();
  Walker.Run();
  walkProgress.Hide();
  // Fewer than two files cannot form a group.
  if (FoundCount < 2 || UserAbort) {
    // The walk list stays as it is, quick sums and all.
    FillQuickSums();
    InfoMsg(9);
    return;
  }

  TMsg2 sorting;
  sorting.SetText(GetMsg(12));
  sorting.Show();
  std::vector<std::int64_t> sizes;
  const std::vector<std::int32_t> order = SortBySize(sizes);
  sorting.Hide();
  Ui().ProcessEvents();

  TMsg3 scanning;
  scanning.SetLines(GetMsg(18), " ", " ");
  scanning.SetPercent(0);
  scanning.Show();
  StartGroupedList(kGroupedReserve);
  // A cancel while reading small files skips the scan, so Grouped stays empty and FinishGroupedRun
  // reports no duplicates.
  if (ReadSmallFiles(order, sizes)) ScanGroups(order, sizes, buffer);

  buffer.Release();
  scanning.Hide();
  Ui().ProcessEvents();
  FinishGroupedRun();
}

}  // namespace nvk
