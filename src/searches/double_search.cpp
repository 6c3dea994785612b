/*
 * Finds files that share a name, compared without case for a to z and optionally without
 * extension. When the filter judges by name alone, plain file rows are noted compactly during the
 * walk (concatenated names, folder indexes, attributes and any walk data) instead of being written
 * as records. After the walk, SortByName orders upper-cased names and marks runs of equal keys.
 * FetchGrouped then reads size, attributes and date only for files in runs of two or more.
 * ScanGroups writes each surviving run to Grouped with a separator after it. A cancelled or too
 * small run writes the noted rows to List instead.
 */
#include "searches/double_search.h"

#include <algorithm>
#include <cstring>

#include "core/list_file_format.h"
#include "platform/listing.h"
#include "platform/ui_seam.h"
#include "platform/upper_case.h"
#include "searches/double_name_key.h"
#include "services/file_info_routines.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

TDouble::TDouble()
    : TDuplicateSearch("DoubleEasyPar", "DoubleExtPar", "Search for Duplicates by Name",
                       "Duplicates by Name", true, sizeof(TResultRec)) {
  FuncId = "DOUBLE";
}

void TDouble::ConnectEvents() {
  // When the filter judges by name alone, the walker may omit per-file data; Execute then starts
  // the run in noted mode.
  dataLater_ = FilterJudgesByName();
  Walker.SetFileDataLater(dataLater_);
  TDuplicateSearch::ConnectEvents();
}

void TDouble::AddRecord(const std::string& folder, const TFileInfo& entry) {
  if (!dataLater_) {
    TFunc::AddRecord(folder, entry);
    return;
  }
  // Size, Attr, Time and Kind of a plain file row are fetched later; name and folder make
  // the rest.
  if (noted_ && entry.InZip == 0 && (entry.Attr & faDirectory) == 0) {
    NoteFolder(folder);
    // Walk data is kept only when the walker supplied some, and it stays ascending by Index, which
    // lets AddNotedRecords merge it in one pass.
    if (entry.Size != 0 || entry.Date != 0)
      walkData_.push_back({.Index = static_cast<std::int32_t>(nameEnds_.size()),
                           .Size = entry.Size,
                           .Date = entry.Date});
    // Names are stored back to back. For example, "ab" then "cde" give names_ "abcde" and
    // nameEnds_ {2, 5}.
    names_ += entry.Name.view();
    nameEnds_.push_back(names_.size());
    attrs_.push_back(entry.Attr);
    return;
  }
  if (noted_) AddNotedRecords();
  TFunc::AddRecord(folder, entry);
  // Called here too, so recordFolder_ keeps one entry per record index after noted mode ends.
  NoteFolder(folder);
}

std::int32_t TDouble::WalkCount() const {
  return noted_ ? static_cast<std::int32_t>(nameEnds_.size()) : List->Count();
}

void TDouble::NoteFolder(const std::string& folder) {
  const std::string& linuxFolder = Walker.LinuxFolder();
  // A new folder entry opens only when the Linux or the record folder changes, so consecutive
  // files of one folder share it.
  if (linuxFolders_.empty() || linuxFolders_.back() != linuxFolder || lastFolder_ != folder) {
    linuxFolders_.push_back(linuxFolder);
    lastFolder_ = folder;
    // As the record keeps it: with a backslash, cut to its field.
    const PStr<200> kept(folder.empty() || folder.back() != '\\' ? folder + '\\' : folder);
    winFolders_.push_back(kept.str());
  }
  recordFolder_.push_back(static_cast<std::int32_t>(linuxFolders_.size() - 1));
}

std::string_view TDouble::NotedName(std::int32_t index) const {
  const auto at = static_cast<std::size_t>(index);
  // With nameEnds_ {2, 5}, index 1 starts at offset 2 and has length 3.
  const std::size_t from = at == 0 ? 0 : nameEnds_[at - 1];
  return std::string_view(names_).substr(from, nameEnds_[at] - from);
}

TResultRec TDouble::NotedRecord(std::int32_t index, std::string_view name) const {
  TResultRec rec{};
  rec.Name = name;
  rec.Folder =
      winFolders_[static_cast<std::size_t>(recordFolder_[static_cast<std::size_t>(index)])];
  rec.Kind = rkFile;
  rec.Group = -1;
  return rec;
}

void TDouble::AddNotedRecords() {
  auto data = walkData_.begin();
  const auto n = static_cast<std::int32_t>(nameEnds_.size());
  for (std::int32_t i = 0; i < n; ++i) {
    TResultRec rec = NotedRecord(i, NotedName(i));
    rec.Attr = attrs_[static_cast<std::size_t>(i)];
    // Rows that had no walk data keep Size and Time at zero.
    if (data != walkData_.end() && data->Index == i) {
      rec.Size = data->Size;
      rec.Time = data->Date;
      ++data;
    }
    (void)List->Add(&rec);
  }
  // Assigning empty containers frees their storage, which clear would keep.
  noted_ = false;
  names_ = std::string();
  nameEnds_ = std::vector<std::size_t>();
  attrs_ = std::vector<std::uint16_t>();
  walkData_ = std::vector<WalkData>();
}

void TDouble::FetchGrouped(const SortedKeys& keys) {
  fetched_.clear();
  const auto n = static_cast<std::int32_t>(keys.Order.size());
  // A run ends where SameAsBefore is false, or at n. For example, with SameAsBefore {_, true,
  // false} and n 3, positions 0 and 1 are fetched.
  for (std::int32_t head = 0, i = 1; i <= n; ++i) {
    if (i < n && keys.SameAsBefore[static_cast<std::size_t>(i)]) continue;
    if (i - head >= 2)
      for (std::int32_t k = head; k < i; ++k) fetched_.push_back({.Index = keys.Order[k]});
    head = i;
  }
  // Walk order keeps the files of one folder together for the FolderChain, and lets FetchedData
  // binary search.
  std::sort(fetched_.begin(), fetched_.end(),
            [](const Fetched& a, const Fetched& b) { return a.Index < b.Index; });
  FolderChain chain;
  for (Fetched& f : fetched_) {
    const auto at = static_cast<std::size_t>(f.Index);
    if (at >= recordFolder_.size()) continue;
    const std::string& folder = linuxFolders_[static_cast<std::size_t>(recordFolder_[at])];
    DirEntry entry;
    entry.Name = keys.Name(f.Index);
    // When the folder cannot be opened, the file is looked up by its full path, and a slash is
    // added only when the folder lacks one.
    const int fd = chain.Open(folder);
    f.Found = fd >= 0 ? FetchFileData(fd, entry)
                      : FetchFileData(
                            folder.back() == '/' ? folder + entry.Name : folder + '/' + entry.Name,
                            entry);
    if (!f.Found) continue;
    TFileInfo info;
    FillFileInfo(info, entry);
    f.Size = info.Size;
    f.Attr = info.Attr;
    f.Date = info.Date;
  }
}

bool TDouble::FetchedData(std::int32_t index, TResultRec& rec) const {
  const auto it =
      std::lower_bound(fetched_.begin(), fetched_.end(), index,
                       [](const Fetched& f, std::int32_t wanted) { return f.Index < wanted; });
  if (it == fetched_.end() || it->Index != index || !it->Found) return false;
  rec.Size = it->Size;
  rec.Attr = it->Attr;
  rec.Time = it->Date;
  // The kind is derived from the fetched attributes and replaces the rkFile set by NotedRecord.
  rec.Kind = RowKindOf(rec.Attr, rec.InZip != 0);
  return true;
}

TResultRec TDouble::RecordOf(std::int32_t index, const SortedKeys& keys) {
  // In noted mode the row is built from its folder entry and the name kept in the sorted block;
  // otherwise it is read back from the walk list.
  return noted_ ? NotedRecord(index, keys.Name(index)) : WalkRecord(index);
}

TDouble::SortedKeys TDouble::SortByName(bool noExtension) {
  const std::int32_t n = WalkCount();
  SortedKeys keys;
  keys.Texts.resize(static_cast<std::size_t>(n));
  // Each name is stored twice, once as written and once upper-cased, plus any key that is not its
  // prefix.
  keys.Block.reserve(names_.size() * 2);
  TResultRec rec{};
  for (std::int32_t i = 0; i < n; ++i) {
    std::string_view name, key;
    std::string memberKey;
    if (noted_) {
      // NameKey of a plain file row, without building the row.
      name = NotedName(i);
      key = noExtension ? WithoutExtension(name) : name;
    } else {
      rec = WalkRecord(i);
      name = rec.Name.view();
      memberKey = NameKey(rec, noExtension);
      key = memberKey;
    }
    KeyTexts& t = keys.Texts[static_cast<std::size_t>(i)];
    t.Name = keys.Block.size();
    t.NameLength = static_cast<std::uint8_t>(name.size());
    keys.Block += name;
    keys.Block += name;
    // The second copy is upper-cased in place.
    CharUpperBuffA(keys.Block.data() + t.Name + name.size(), name.size());
    t.KeyLength = static_cast<std::uint8_t>(key.size());
    // Outside archives the key is the name or its start.
    if (!rec.InZip && name.substr(0, key.size()) == key) {
      t.Key = t.Name;
    } else {
      t.Key = keys.Block.size();
      keys.Block += key;
    }
  }
  // Only the keys are sorted, equal names in walk order, as the stable merge sort of the
  // whole list would. Upper-cased bytes compare unsigned, a prefix first.
  std::vector<std::string_view> uppers(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) uppers[static_cast<std::size_t>(i)] = keys.Upper(i);
  keys.Order = ByteOrder(uppers);
  // The grouping scans and the data look-ups both go by these.
  keys.SameAsBefore.resize(static_cast<std::size_t>(n));
  // SameAsBefore[p] compares the keys of sorted neighbours ignoring a to z case; position 0 stays
  // false.
  for (std::size_t p = 1; p < keys.SameAsBefore.size(); ++p)
    keys.SameAsBefore[p] = SameNameAZ(keys.NameKey(keys.Order[p - 1]), keys.NameKey(keys.Order[p]));
  return keys;
}

// A run of equal keys becomes a group when at least two of its files are still there;
// a file gone since the walk is left out as if it had not been found.
void TDouble::ScanGroups(const SortedKeys& keys) {
  TMsg3 progress;
  const auto n = static_cast<std::int32_t>(keys.Order.size());
  std::int32_t head = 0, group = 0;
  bool headTaken = false;
  std::vector<TResultRec> members;
  // In noted mode only files whose data was fetched join, so files gone since the walk drop out.
  auto take = [&](std::int32_t position) {
    const std::int32_t index = keys.Order[position];
    TResultRec rec = RecordOf(index, keys);
    if (!dataLater_ || FetchedData(index, rec)) members.push_back(rec);
  };
  auto flush = [&] {
    // A run left with fewer than two members writes nothing. The first member is not counted, so
    // three 100-byte files add 2 to DupCount and 200 to DupSize.
    const bool isGroup = members.size() >= 2;
    if (isGroup) {
      ++group;
      for (std::size_t k = 0; k < members.size(); ++k) {
        TResultRec& rec = members[k];
        if (k > 0) {
          ++DupCount;
          DupSize += rec.Size;
        }
        rec.Group = group;
        (void)Grouped->Add(&rec);
      }
    }
    members.clear();
    headTaken = false;
    return isGroup;
  };
  // Position 0 only opens the first run. The head is taken lazily on the first match, so a file
  // alone with its key is never read.
  for (std::int32_t i = 1; i < n && !UserAbort; ++i) {
    if (i % 10 == 0) {
      progress.SetPercent(static_cast<std::uint8_t>(static_cast<std::int64_t>(i) * 100 / n));
      progress.SetLine2(keys.Name(keys.Order[i]));
    }
    if (!keys.SameAsBefore[static_cast<std::size_t>(i)]) {
      head = i;
      // A separator follows each group that was written.
      if (flush()) {
        TResultRec sep;
        std::memset(static_cast<void*>(&sep), 0, sizeof sep);
        sep.Kind = rkSeparator;
        (void)Grouped->Add(&sep);
      }
      continue;
    }
    if (!headTaken) {
      headTaken = true;
      take(head);
    }
    take(i);
  }
  // The last run has no key change to close it.
  flush();
}

void TDouble::Execute() {
  PrepareRun();
  // Records are only read back after the walk: collect them and write in blocks.
  if (List) (void)List->SetWriteBehind(true);
  ConnectEvents();
  DupCount = 0;
  DupSize = 0;
  linuxFolders_.clear();
  winFolders_.clear();
  recordFolder_.clear();
  lastFolder_.clear();
  // ConnectEvents must run first, because it sets dataLater_.
  noted_ = dataLater_;
  names_.clear();
  nameEnds_.clear();
  attrs_.clear();
  walkData_.clear();
  fetched_.clear();
  Walker.SetArchiveSearch(FuncId, Options.SearchZip != 0);
  Walker.Init(WalkParams(FolderReport::Skip));
  TMsg1 walkProgress;
  walkProgress.Show();
  Walker.Run();
  walkProgress.Hide();
  if (FoundCount < 2 || UserAbort) {
    // The walk list is what a cancelled run leaves.
    if (noted_) AddNotedRecords();
    InfoMsg(9);
    return;
  }

  TMsg2 sorting;
  sorting.SetText(GetMsg(12));
  sorting.Show();
  Ui().ProcessEvents();
  const bool noExtension = (EasyMode == 1 ? Params.Easy.NoExtension : Params.Ext.NoExtension) != 0;
  const SortedKeys keys = SortByName(noExtension);
  // The noted names now live in keys, so the noted buffers can be freed while noted_ stays set.
  names_ = std::string();
  nameEnds_ = std::vector<std::size_t>();
  attrs_ = std::vector<std::uint16_t>();
  walkData_ = std::vector<WalkData>();
  sorting.Hide();
  Ui().ProcessEvents();

  TMsg3 scanning;
  scanning.SetLines(GetMsg(15), " ", " ");
  scanning.SetPercent(0);
  scanning.Show();
  StartGroupedList(kGroupedReserve);
  // This must run before ScanGroups, whose take looks members up in fetched_.
  if (dataLater_) FetchGrouped(keys);
  ScanGroups(keys);

  scanning.Hide();
  FinishGroupedRun();
}

}  // namespace nvk
