#include "searches/same_search.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/list_file_format.h"
#include "core/options_record.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "platform/zip_archive.h"
#include "searches/content_groups.h"
#include "searches/content_groups_small.h"
#include "searches/quick_sum.h"
#include "searches/same_group_scan.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"
#include "services/system_folders.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

std::string LinuxPathOf(const TResultRec& rec) {
  return ToLinuxPath(rec.Folder.str() + rec.Name.str()).value_or(std::string());
}

// Zip members extracted for one size class; the temporary files go with the object.
class ExtractedMembers {
 public:
  ExtractedMembers() = default;
  ExtractedMembers(const ExtractedMembers&) = delete;
  ExtractedMembers& operator=(const ExtractedMembers&) = delete;
  ~ExtractedMembers() {
    for (const std::string& f : files_) unlink(f.c_str());
  }

  // The temporary file holding the member, or empty when it could not be extracted.
  std::string Extract(const TResultRec& rec) {
    const std::string temp = GetTempFile();
    if (temp.empty()) return {};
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
  if (!rec.InZip) return rec.Size;
  const TZipEntryRec entry = rec.ZipEntry;
  return entry.EntrySize;
}

TSame::TSame()
    : TDuplicateSearch("SameEasyPar", "SameExtPar", "Search for Duplicates by Content",
                       "Duplicates by Content", true, sizeof(TResultRec)) {
  FuncId = "SAME";
}

void TSame::ConnectEvents() {
  Walker.SetEvents(
      [this](const std::string& f, const TFileInfo& e) {
        AddRecord(f, e);
        ++FoundCount;
      },
      PageFilter(), [this](const std::string& f) { ShowProgress(f); }, [this] { IdleStep(); });
}

void TSame::AddRecord(const std::string& folder, const TFileInfo& entry) {
  TResultRec rec{};
  rec.Name = entry.Name.view();
  std::string holder(folder);
  if (holder.empty() || holder.back() != '\\') holder += '\\';
  rec.Folder = holder;
  rec.Size = entry.Size;
  rec.Attr = entry.Attr;
  rec.Time = entry.Date;
  rec.Group = -1;
  rec.Colour = 0;
  rec.InZip = entry.InZip;
  if (entry.InZip) rec.ZipEntry = entry.ZipEntry;
  rec.Kind = RowKindOf(entry.Attr, entry.InZip != 0);
  // The quick sum is taken when the file meets another of its size (TakesQuickSum).
  rec.QuickSum = 0;
  if (List) (void)List->Add(&rec);
}

bool TakesQuickSum(const TResultRec& rec) {
  return rec.Size < kQuickSumSizeLimit && !rec.InZip;
}

void TSame::FillQuickSums() {
  if (!List) return;
  for (std::int32_t i = 0; i < List->Count(); ++i) {
    TResultRec rec = WalkRecord(i);
    if (!TakesQuickSum(rec)) continue;
    rec.QuickSum = QuickSum(LinuxPathOf(rec));
    (void)List->Put(i, &rec);
  }
}

std::vector<std::int32_t> TSame::SortBySize(std::vector<std::int64_t>& sortedSizes) {
  const std::int32_t n = List->Count();
  std::vector<std::int64_t> sizes(n);
  for (std::int32_t i = 0; i < n; ++i) sizes[i] = ComparedSize(WalkRecord(i));
  // Only the keys are sorted; a stable sort keeps equal sizes in walk order, as the
  // stable merge sort of the whole list would.
  std::vector<std::int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return sizes[a] > sizes[b]; });
  sortedSizes.resize(n);
  for (std::int32_t p = 0; p < n; ++p) sortedSizes[p] = sizes[order[p]];
  return order;
}

void TSame::ScanGroups(const std::vector<std::int32_t>& order,
                       const std::vector<std::int64_t>& sizes, const CompareBuffer& buffer) {
  TMsg3 progress;
  const auto n = static_cast<std::int64_t>(order.size());
  std::int32_t group = 0;
  SameScanEvents events;
  events.Head = [&](std::int32_t h) {
    progress.SetPercent(static_cast<std::uint8_t>(h * 100 / n));
    Ui().ProcessEvents();
    return !UserAbort;
  };
  std::string store;  // the contents of a class of small files
  // Quick sums by walk position, taken for the records that meet others of their size.
  std::vector<std::uint32_t> quickSums(order.size(), 0);
  events.Classify = [&](std::int32_t lo, std::int32_t hi) -> std::optional<std::vector<int>> {
    std::vector<TResultRec> recs;
    bool small = sizes[lo] * (hi - lo) <= kSmallClassBytes;
    for (std::int32_t p = lo; p < hi; ++p) {
      recs.push_back(WalkRecord(order[p]));
      small = small && TakesQuickSum(recs.back());
    }
    const auto progressOf = [&](std::size_t i) {
      progress.SetLine2(recs[i].Name.str());
      return !UserAbort;
    };
    if (small) {
      // Small plain files are read once, for their quick sums and their contents.
      std::vector<std::string> paths;
      for (const TResultRec& rec : recs) paths.push_back(LinuxPathOf(rec));
      std::optional<SmallClasses> found = SmallContentClasses(paths, sizes[lo], store, progressOf);
      if (!found) return std::nullopt;
      for (std::int32_t p = lo; p < hi; ++p) quickSums[order[p]] = found->QuickSums[p - lo];
      return std::move(found->Classes);
    }
    ExtractedMembers members;
    std::vector<ContentSource> sources;
    for (std::int32_t p = lo; p < hi; ++p) {
      const TResultRec& rec = recs[p - lo];
      ContentSource src;
      if (rec.InZip) {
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
      TResultRec rec = WalkRecord(order[p]);
      rec.Group = group;
      rec.QuickSum = quickSums[order[p]];
      (void)Grouped->Add(&rec);
    }
    const auto members = static_cast<std::int32_t>(positions.size()) - 1;
    DupCount += members;
    DupSize += sizes[positions.front()] * members;
  };
  events.Separator = [&] {
    TResultRec sep;
    std::memset(static_cast<void*>(&sep), 0, sizeof sep);
    sep.Kind = rkSeparator;
    (void)Grouped->Add(&sep);
  };
  (void)ScanSameGroups(sizes, events);
}

void TSame::Execute() {
  PrepareRun();
  ConnectEvents();
  DupCount = 0;
  DupSize = 0;
  CompareBuffer buffer;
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
  Grouped = std::make_unique<TVLM>(sizeof(TResultRec), kGroupedReserve);
  ScanGroups(order, sizes, buffer);

  buffer.Release();
  scanning.Hide();
  Ui().ProcessEvents();
  FinishGroupedRun();
}

}  // namespace nvk
