/*
 * Runs the group synchronisation search and serves its result rows to the window. Execute creates
 * a TFF2 walker whose per-file event adds one excluded row to WalkList. It sorts that list in
 * decreasing order with SyncGreater, and ScanGroups then compares contents and writes groups and
 * separators into GroupList, which ListRef points to and which is kept until the next run.
 * WalkList is released on every path out of Execute after the walk. The row accessors copy whole
 * records in and out of GroupList by index. A group is the run of adjacent rows sharing one Group
 * number; separators carry Group -1.
 */
#include "searches/sync_function.h"

#include <cstring>

#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/messages.h"
#include "services/path_routines.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

// Every list slot holds the raw bytes of one TSyncRec.
constexpr std::uint16_t kSyncRecSize = sizeof(TSyncRec);

// An existing list is only cleared, so the reserve takes effect only when the list is first
// created.
void ResetList(std::unique_ptr<TVLM>& list, std::uint16_t reserve) {
  if (list)
    list->Clear();
  else
    list = std::make_unique<TVLM>(kSyncRecSize, reserve);
}

// The folder gets a trailing backslash (capped at 255 characters) so that folder plus name gives
// the path SyncRowPath builds. Every new row starts excluded and red, outside any group (Group -1)
// and not master; ScanGroups assigns group and master later.
TSyncRec RowFromEntry(const std::string& folder, const TFileInfo& info, std::string_view version,
                      std::string_view language) {
  TSyncRec rec;
  std::string f = folder;
  AddBackslash(f, 255);
  rec.Name = info.Name.view();
  rec.Folder = f;
  rec.Size = info.Size;
  rec.Attr = info.Attr;
  rec.Time = info.Date;
  rec.Version = version.substr(0, kSyncTextMax);
  rec.Language = language.substr(0, kSyncTextMax);
  rec.Colour = clRed;
  rec.Kind = ssExcluded;
  rec.Group = -1;
  rec.Master = 0;
  return rec;
}

}  // namespace

TAbgleich::TAbgleich()
    : TFunc("AbgleichEasyPar", "AbgleichExtPar", "Dateien abgleichen", "Dateien abgleichen", false,
            kSyncRecSize) {
  FuncId = "ABGLEICH";
  ListRef = nullptr;
  UserAbort = false;
}

TAbgleich::~TAbgleich() = default;

void TAbgleich::ConnectEvents() {
  // Does nothing outside Execute, the only place a walker exists.
  if (!walker2_) return;
  walker2_->SetEvents([this](const std::string& f, const SyncEntry& e) { OnSyncFile(f, e); },
                      PageFilter(), [this](const std::string& f) { ShowProgress(f); },
                      [this] { IdleStep(); });
}

// Unlike OnSyncFile, this path stores no version or language and does not raise FoundCount.
void TAbgleich::AddRecord(const std::string& folder, const TFileInfo& entry) {
  if (!WalkList) return;
  const TSyncRec rec = RowFromEntry(folder, entry, {}, {});
  (void)WalkList->Add(&rec);
}

void TAbgleich::OnSyncFile(const std::string& folder, const SyncEntry& entry) {
  if (!WalkList) return;
  const TSyncRec rec = RowFromEntry(folder, entry.Info, entry.Version, entry.Language);
  (void)WalkList->Add(&rec);
  // FoundCount decides after the walk whether there are enough files to compare.
  ++FoundCount;
}

void TAbgleich::ShowProgress(const std::string& folder) {
  // Once aborted, no more paths are drawn; ProcessEvents keeps the window responsive during the
  // walk.
  if (UserAbort) return;
  TMsg1().SetLine2(ShownPath(folder));
  Ui().ProcessEvents();
}

void TAbgleich::Execute() {
  TMsg1 progress;
  ResetList(WalkList, kWalkReserve);
  progress.SetLines(GetMsg(10), " ", " ");

  // The events must be connected between creating the walker and Init/Run. The walker is destroyed
  // right after the walk.
  walker2_ = std::make_unique<TFF2>();
  ConnectEvents();
  FileCount = 0;
  FoundCount = 0;
  walker2_->Init(WalkParams(FolderReport::Skip));
  progress.Show();
  walker2_->Run();
  walker2_.reset();
  progress.Hide();

  // Fewer than two files cannot form a group, so the list is dropped with message 9; an abort ends
  // the same way.
  if (FoundCount < 2 || UserAbort) {
    WalkList.reset();
    InfoMsg(9);
    return;
  }

  TMsg2 sorting;
  sorting.SetText(GetMsg(12));
  sorting.Show();
  // The records are copied out before comparing. Because a true result puts a first, equal
  // upper-case names end up adjacent, which ScanGroups relies on.
  const bool sorted = WalkList->SortInPlace([](const void* a, const void* b) {
    TSyncRec ra, rb;
    std::memcpy(&ra, a, sizeof ra);
    std::memcpy(&rb, b, sizeof rb);
    return SyncGreater(ra, rb);
  });
  sorting.Hide();
  // A failed sort leaves GroupList from the previous run untouched, because it is only cleared
  // further down.
  if (!sorted) {
    ErrorText(WalkList->SortError());
    WalkList.reset();
    return;
  }

  progress.SetLines(GetMsg(15), " ", " ");
  progress.Show();
  CompareBuffers buffers = AllocateCompareBuffers();
  if (!buffers.Block) {
    progress.Hide();
    WalkList.reset();
    ErrorMsg(8);
    return;
  }
  ResetList(GroupList, kGroupReserve);
  ListRef = GroupList.get();
  // FileCount counts only the members that differ from their group's master; masters are not
  // counted.
  FileCount = ScanGroups(*WalkList, *GroupList, buffers, [&progress](const std::string& path) {
    progress.SetLine2(ShownPath(path));
  });
  // Frees the compare block and the walk list as soon as scanning ends.
  buffers = CompareBuffers{};
  WalkList.reset();
  progress.Hide();
  if (FileCount == 0) {
    InfoMsg(9);
    return;
  }
  OpenResultList();
}

// Returns false without a group list or when the list yields no slot for the index.
bool TAbgleich::ReadRow(std::int32_t index, TSyncRec& rec) {
  const void* p = GroupList ? GroupList->Get(index) : nullptr;
  if (!p) return false;
  std::memcpy(&rec, p, sizeof rec);
  return true;
}

bool TAbgleich::WriteRow(std::int32_t index, const TSyncRec& rec) {
  return GroupList && GroupList->Put(index, &rec);
}

bool TAbgleich::GetRowFields(std::int32_t index, SyncRowFields& out) {
  out = SyncRowFields{};
  TSyncRec rec;
  if (!ReadRow(index, rec)) return false;
  // Only states 0, 3, 4 and 5 give fields; separators and any other state return false with out
  // left empty.
  if (rec.Kind != ssIncluded && rec.Kind != 3 && rec.Kind != ssExcluded &&
      rec.Kind != ssOverwritten)
    return false;
  out.Name = rec.Name.str();
  out.Folder = rec.Folder.str();
  out.Language = rec.Language.str();
  out.Version = rec.Version.str();
  out.Attr = rec.Attr;
  out.Size = rec.Size;
  out.Time = rec.Time;
  out.Colour = rec.Colour;
  out.Master = rec.Master != 0;
  return true;
}

void TAbgleich::SetState(std::int32_t index, std::uint8_t state) {
  TSyncRec rec;
  if (!ReadRow(index, rec)) return;
  rec.Kind = state;
  // Red for state 3 and excluded, blue for overwritten, green otherwise.
  rec.Colour = SyncStateColour(state);
  (void)WriteRow(index, rec);
}

// Walks back while the group number stays the same; a separator's -1 stops it. Example: group 1 in
// rows 0..2, a separator at 3, group 2 in rows 4..6: FirstOfGroup(5) is 4 and LastOfGroup(5) is 6.
std::int32_t TAbgleich::FirstOfGroup(std::int32_t index) {
  TSyncRec rec;
  if (!ReadRow(index, rec)) return index;
  const std::int32_t group = rec.Group;
  while (index > 0 && ReadRow(index - 1, rec) && rec.Group == group) --index;
  return index;
}

std::int32_t TAbgleich::LastOfGroup(std::int32_t index) {
  TSyncRec rec;
  if (!ReadRow(index, rec)) return index;
  const std::int32_t group = rec.Group;
  while (ReadRow(index + 1, rec) && rec.Group == group) ++index;
  return index;
}

// With a master and three members of which one is excluded, the result is 2.
std::int32_t TAbgleich::IncludedCount(std::int32_t first) {
  const std::int32_t last = LastOfGroup(first);
  std::int32_t count = 0;
  TSyncRec rec;
  for (std::int32_t i = first; i <= last; ++i)
    if (ReadRow(i, rec) && rec.Kind == ssIncluded && !rec.Master) ++count;
  return count;
}

bool TAbgleich::GetRecordFields(std::int32_t index, RecordFields& out) {
  out = RecordFields{};
  SyncRowFields row;
  if (!GetRowFields(index, row)) return false;
  out.Folder = row.Folder;
  out.Name = row.Name;
  out.Attr = row.Attr;
  out.Size = row.Size;
  out.Time = row.Time;
  out.Colour = row.Colour;
  return true;
}

// The window draws its rows from the fields; there is no row text.
FormattedRow TAbgleich::FormatRecord(std::int32_t) {
  return {};
}

FormattedRow TAbgleich::FormatRecordSeparated(std::int32_t, std::string_view) {
  return {};
}

// Everything except included and overwritten counts as marked. An unreadable index reads as state
// 0 and so counts as unmarked.
bool TAbgleich::IsMarked(std::int32_t index) {
  const std::uint8_t state = GetKind(index);
  return state != ssIncluded && state != ssOverwritten;
}

// Separators are never marked deleted; deleted rows turn grey.
void TAbgleich::MarkDeleted(std::int32_t index) {
  TSyncRec rec;
  if (!ReadRow(index, rec) || rec.Kind == ssSeparator) return;
  rec.Kind = rkDeleted;
  rec.Colour = clGrey;
  (void)WriteRow(index, rec);
}

void TAbgleich::Rename(std::int32_t index, std::string_view folder, std::string_view name) {
  TSyncRec rec;
  if (!ReadRow(index, rec) || rec.Kind == ssSeparator) return;
  rec.Folder = folder;
  rec.Name = name;
  (void)WriteRow(index, rec);
}

// 0 for an unreadable row, the same value as ssIncluded.
std::uint8_t TAbgleich::GetKind(std::int32_t index) {
  TSyncRec rec;
  return ReadRow(index, rec) ? rec.Kind : 0;
}

}  // namespace nvk
