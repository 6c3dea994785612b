/*
 * TFunc is the base of the searches, holding their parameter blocks, the result list, the counters
 * and the walker. LoadParameters fills the blocks as the dialog opens, and ReadDialog validates
 * and stores them on "&Search!". Execute starts with PrepareRun, which resets the counters and the
 * list. During the walk, PageFilter picks the page's filter, AddRecord appends rows, and
 * ShowProgress and IdleStep keep the interface responsive. The list window and the file operations
 * then go through ListRef via RecordCount, FormatRecord, GetRecordFields, MarkDeleted, Rename and
 * AddDeleted.
 */
#include "core/search_function.h"

#include <cstring>

#include "core/filters.h"
#include "core/record_format.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

// The destructor resets this when it points to the function being destroyed.
TFunc* CurrentFunc = nullptr;

namespace {

std::string CountText(std::int64_t count) {
  return FormatThousands('\'', count);
}

// Appends a backslash unless the text ends in one.
std::string WithBackslash(std::string_view folder) {
  std::string s(folder);
  if (s.empty() || s.back() != '\\') s += '\\';
  return s;
}

}  // namespace

TFunc::TFunc(std::string_view easyKey, std::string_view extKey, std::string_view dialogTitle,
             std::string_view listTitle, bool createList, std::uint16_t recordSize)
    : Params(easyKey, extKey),
      DialogTitle(dialogTitle),
      ListTitle(listTitle),
      recordSize_(recordSize) {
  // Without createList, List and ListRef stay null; RecordCount then gives 0 and every read fails.
  if (createList) List = std::make_unique<TVLM>(recordSize, kListReserve);
  ListRef = List.get();
  UserAbort = false;
}

TFunc::~TFunc() {
  if (CurrentFunc == this) CurrentFunc = nullptr;
}

void TFunc::ConnectEvents() {
  // The lambdas capture this; TFunc cannot be copied, so they stay with the object that owns
  // Walker.
  Walker.SetEvents(
      nullptr, nullptr, [this](const std::string& f) { ShowProgress(f); }, [this] { IdleStep(); });
}

void TFunc::AddRecord(const std::string& folder, const TFileInfo& entry) {
  TResultRec rec{};
  const bool isFolder = (entry.Attr & faDirectory) != 0;
  // A folder entry becomes a row whose Folder is the folder's own path: folder "C:\DATA" with
  // entry "OLD" gives Folder "C:\DATA\OLD" and the fixed folder row name.
  if (isFolder) {
    rec.Folder = WithBackslash(folder) + entry.Name.str();
    rec.Name = kFolderRowName;
  } else {
    rec.Name = entry.Name.view();
    // Built in the field: a record is made for every entry of a walk.
    rec.Folder = folder;
    // A file entry keeps its name, and its folder always ends in a backslash: "C:\DATA" becomes
    // "C:\DATA\".
    if (folder.empty() || folder.back() != '\\') rec.Folder.append("\\");
  }
  rec.Size = entry.Size;
  rec.Attr = entry.Attr;
  rec.Time = entry.Date;
  rec.InZip = entry.InZip;
  if (entry.InZip) rec.ZipEntry = entry.ZipEntry;
  rec.Kind = RowKindOf(entry.Attr, entry.InZip != 0);
  rec.Group = -1;
  rec.Colour = 0;
  (void)List->Add(&rec);
}

bool TFunc::EasyFilter(const TFileInfo& entry) {
  return nvk::EasyFilter(Params.Easy, entry);
}

bool TFunc::ExtendedFilter(const TFileInfo& entry) {
  return nvk::ExtendedFilter(Params.Ext, entry);
}

void TFunc::ShowProgress(const std::string& folder) {
  // After an abort, the text is not redrawn and no events are processed.
  if (UserAbort) return;
  TMsg1().SetLines("", ShownPath(folder), GetMsg(11) + std::to_string(FoundCount));
  Ui().ProcessEvents();
}

void TFunc::IdleStep() {
  Ui().ProcessEvents();
}

bool TFunc::GetParameters() {
  return true;
}

void TFunc::Execute() {
  PrepareRun();
}

bool TFunc::ReadResult(std::int32_t index, TResultRec& rec) {
  return ReadRecord(ListRef, index, rec);
}

void TFunc::WriteResult(std::int32_t index, const TResultRec& rec) {
  WriteRecord(ListRef, index, rec);
}

bool TFunc::GetRecordFields(std::int32_t index, RecordFields& out) {
  TResultRec rec;
  const bool read = ReadResult(index, rec);
  // Only file, deleted, folder and zip-member rows give fields; any other kind, or an unreadable
  // row, empties out and returns false.
  return TakeRecordFields(read, rec, {rkFile, rkDeleted, rkFolder, rkZipMember}, out);
}

TFF::FilterEvent TFunc::PageFilter() {
  // EasyMode 1 selects the easy filter and any other value the extended one. The lambdas call the
  // virtual methods, so a derived search's override is used.
  if (EasyMode == 1) return [this](const TFileInfo& e) { return EasyFilter(e); };
  return [this](const TFileInfo& e) { return ExtendedFilter(e); };
}

bool TFunc::FilterJudgesByName() const {
  return EasyMode == 1 || !ExtendedFilterNeedsData(Params.Ext);
}

bool TFunc::FilterJudgesFoldersByName() const {
  return EasyMode == 1 || !ExtendedFilterNeedsFolderData(Params.Ext);
}

FormattedRow TFunc::FormatRecordSeparated(std::int32_t index, std::string_view separator) {
  return FormatResultRow(index, &separator);
}

FormattedRow TFunc::FormatRecord(std::int32_t index) {
  return FormatResultRow(index, nullptr);
}

FormattedRow TFunc::FormatResultRow(std::int32_t index, const std::string_view* separator) {
  FormattedRow row;
  TResultRec rec;
  if (!ReadResult(index, rec)) return row;
  // A separator row reports HasText with empty text. Folder rows and other kinds return a row with
  // HasText false.
  if (rec.Kind == rkSeparator) {
    row.HasText = true;
    return row;
  }
  if (rec.Kind != rkFile && rec.Kind != rkDeleted && rec.Kind != rkZipMember) return row;
  row.Text = RecordRowText(rec, separator);
  row.Colour = rec.Colour;
  row.HasText = true;
  return row;
}

std::string TFunc::SummaryText() {
  return GetMsg(14) + " " + CountText(FoundCount) + " - " + FormatSize(false, FoundSize);
}

std::string TFunc::SecondText() {
  return {};
}

std::int32_t TFunc::RecordCount() {
  return ListRef ? ListRef->Count() : 0;
}

bool TFunc::IsMarked(std::int32_t index) {
  // GetKind gives 0 for a row it cannot read, so rows outside the list are never marked.
  return GetKind(index) >= 1;
}

bool TFunc::IsDeleted(std::int32_t index) {
  return GetKind(index) == rkDeleted;
}

void TFunc::MarkDeleted(std::int32_t index) {
  MarkRecordDeleted<TResultRec>(ListRef, index);
}

void TFunc::Rename(std::int32_t index, std::string_view folder, std::string_view name) {
  RenameRecord<TResultRec>(ListRef, index, folder, name);
}

std::uint8_t TFunc::GetKind(std::int32_t index) {
  TResultRec rec;
  return ReadResult(index, rec) ? rec.Kind : 0;
}

TVLM* TFunc::SavedList() {
  return ListRef;
}

void TFunc::PutListHeader(TListFileHeader&) const {}

void TFunc::TakeListHeader(const TListFileHeader&) {}

void TFunc::PrepareRun() {
  FoundCount = 0;
  FoundSize = 0;
  Reserved = 0;
  DeletedCount = 0;
  DeletedSize = 0;
  if (List) List->Clear();
  // A released list is rebuilt with the same record size and reserve. ListRef is set again
  // afterwards because List may have been replaced.
  if (ListReleased) {
    List = std::make_unique<TVLM>(recordSize_, kListReserve);
    ListReleased = 0;
  }
  ListRef = List.get();
  Ui().SetTitle(ProgressWindow::Progress, "Norvalek");
  TMsg1().SetLines(GetMsg(10), " ", " ");
}

ParamDecision TFunc::ReadDialog(EasyPageInput& easy, ExtendedPageInput& ext, bool easyActive,
                                RecordStore& store) {
  // EasyMode is set before any check, so a failing check still leaves the active page's mode. The
  // easy block is stored and published before the extended page is read. A failure there leaves
  // the new easy block stored and ExtBlock unchanged.
  EasyMode = easyActive ? 1 : 0;
  ParamDecision decision = ReadEasyPage(easy, easyActive, Params.Easy);
  if (!decision.Ok) return decision;
  (void)Params.StoreEasy(store);
  EasyBlock = &Params.Easy;
  decision = ReadExtendedPage(ext, easyActive, Params.Ext);
  if (!decision.Ok) return decision;
  (void)Params.StoreExtended(store);
  ExtBlock = &Params.Ext;
  return decision;
}

void TFunc::LoadParameters(RecordStore& store, double today) {
  Params.LoadEasy(store);
  Params.LoadExtended(store, today);
  // Any ActivePage text other than the extended caption counts as the easy page.
  EasyMode = Params.EasyPageActive() ? 1 : 0;
  EasyBlock = &Params.Easy;
  ExtBlock = &Params.Ext;
}

void TFunc::AddDeleted(std::int64_t count, std::int64_t bytes) {
  DeletedCount += count;
  DeletedSize += bytes;
}

std::string TFunc::DeletedText() const {
  return GetMsg(13) + " " + CountText(DeletedCount) + " - " + FormatSize(false, DeletedSize);
}

std::string TFunc::SelectedText() const {
  // Without a list box, the count shown is 0.
  std::int32_t selected = ListBoxRef ? ListBoxRef->SelectedCount() : 0;
  return " Selected: " + CountText(selected);
}

std::int32_t TFunc::GroupStart(std::int32_t group, std::int32_t index) {
  TResultRec rec;
  // Walks back over rows of the same group, skipping unreadable ones. With groups 5,7,7,7 and
  // index 3 in group 7, it stops at row 0 and returns 1; it returns 0 if it reaches the start.
  for (std::int32_t i = index - 1; i >= 0; --i) {
    if (ReadResult(i, rec) && rec.Group != group) return i + 1;
  }
  return 0;
}

std::int32_t TFunc::GroupEnd(std::int32_t group, std::int32_t index) {
  const std::int32_t count = RecordCount();
  TResultRec rec;
  // The mirror of GroupStart: with four rows all in the group, it returns 3, the last index.
  for (std::int32_t i = index + 1; i < count; ++i) {
    if (ReadResult(i, rec) && rec.Group != group) return i - 1;
  }
  return count - 1;
}

TWalkParams TFunc::WalkParams(FolderReport folders) const {
  return EasyMode ? WalkParamsFromEasy(Params.Easy, folders)
                  : WalkParamsFromExtended(Params.Ext, folders);
}

void TFunc::OpenResultList() {
  // Nothing happens while ShowList is unset.
  if (ShowList) ShowList(*this);
}

}  // namespace nvk
