// TFunc: what every search has in common, and the operations through which the dialog,
// the walker, the result-list window and the file operations reach the current search.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/list_box_view.h"
#include "core/param_validation.h"
#include "core/record_format.h"
#include "core/record_store.h"
#include "core/search_params.h"
#include "core/walker.h"
#include "lists/list_manager.h"
#include "lists/result_records.h"
#include "platform/file_info.h"

namespace nvk {

struct TListFileHeader;  // core/list_file_format.h

// The fields of a row that the list window and the file operations read.
struct RecordFields {
  std::string Folder;
  std::string Name;
  std::uint16_t Attr = 0;
  std::int64_t Size = 0;
  double Time = 0;
  std::uint32_t Colour = 0;
  bool InZip = false;
  TZipEntryRec ZipEntry{};
};

struct FormattedRow {
  std::string Text;
  std::uint32_t Colour = 0;
  bool HasText = false;  // false: the row gives no text (folders, synchronisation rows)
};

// The fields every result record has, read out of a file or text record.
template <class Rec>
void CopyRecordFields(const Rec& rec, RecordFields& out) {
  // Assigned in place: a caller going through a list reuses the strings' memory.
  out.Folder.assign(rec.Folder.view());
  out.Name.assign(rec.Name.view());
  out.Attr = rec.Attr;
  out.Size = rec.Size;
  out.Time = rec.Time;
  out.Colour = rec.Colour;
  out.InZip = rec.InZip != 0;
  out.ZipEntry = out.InZip ? rec.ZipEntry : TZipEntryRec{};
}

// out takes rec's fields when rec was read and is a row of one of kinds; otherwise out is
// emptied and the answer is false.
template <class Rec>
bool TakeRecordFields(bool read, const Rec& rec, std::initializer_list<std::uint8_t> kinds,
                      RecordFields& out) {
  if (!read || std::find(kinds.begin(), kinds.end(), rec.Kind) == kinds.end()) {
    out = RecordFields{};
    return false;
  }
  CopyRecordFields(rec, out);
  return true;
}

// The text of a file, deleted or zip-member row of a file or text record.
template <class Rec>
std::string RecordRowText(const Rec& rec, const std::string_view* separator) {
  const std::string name = rec.Name.str(), folder = rec.Folder.str();
  const TZipEntryRec zip = rec.ZipEntry;
  const RowText text{
      name, folder, rec.Size, rec.Time, rec.Attr, rec.Kind == rkZipMember, zip.EntryName.view()};
  return FormatRowText(text, separator);
}

// Row operations shared by the file and the text records of a list.
template <class Rec>
bool ReadRecord(TVLM* list, std::int32_t index, Rec& rec) {
  const void* p = list ? list->Get(index) : nullptr;
  if (!p) return false;
  std::memcpy(static_cast<void*>(&rec), p, sizeof rec);
  return true;
}

template <class Rec>
void WriteRecord(TVLM* list, std::int32_t index, const Rec& rec) {
  if (list) (void)list->Put(index, &rec);
}

// Grey and never selectable again.
template <class Rec>
void MarkRecordDeleted(TVLM* list, std::int32_t index) {
  Rec rec;
  if (!ReadRecord(list, index, rec)) return;
  rec.Kind = rkDeleted;
  rec.Colour = clGrey;
  WriteRecord(list, index, rec);
}

// Only file rows take a new folder and name (a moved file).
template <class Rec>
void RenameRecord(TVLM* list, std::int32_t index, std::string_view folder, std::string_view name) {
  Rec rec;
  if (!ReadRecord(list, index, rec) || rec.Kind != rkFile) return;
  rec.Folder = folder;
  rec.Name = name;
  WriteRecord(list, index, rec);
}

class TFunc {
 public:
  // Reserve of records for the lists the searches create.
  static constexpr std::uint16_t kListReserve = 5000;

  TFunc(std::string_view easyKey, std::string_view extKey, std::string_view dialogTitle,
        std::string_view listTitle, bool createList, std::uint16_t recordSize);
  virtual ~TFunc();
  TFunc(const TFunc&) = delete;
  TFunc& operator=(const TFunc&) = delete;

  // Slots, in their fixed order.
  virtual void ConnectEvents();
  virtual void AddRecord(const std::string& folder, const TFileInfo& entry);
  virtual bool EasyFilter(const TFileInfo& entry);
  virtual bool ExtendedFilter(const TFileInfo& entry);
  virtual void ShowProgress(const std::string& folder);
  virtual void IdleStep();
  virtual bool GetParameters();
  virtual void Execute();
  virtual bool GetRecordFields(std::int32_t index, RecordFields& out);
  virtual FormattedRow FormatRecord(std::int32_t index);
  virtual FormattedRow FormatRecordSeparated(std::int32_t index, std::string_view separator);
  virtual std::string SummaryText();
  virtual std::string SecondText();
  virtual std::int32_t RecordCount();
  virtual bool IsMarked(std::int32_t index);
  virtual bool IsDeleted(std::int32_t index);
  virtual void MarkDeleted(std::int32_t index);
  virtual void Rename(std::int32_t index, std::string_view folder, std::string_view name);
  virtual std::uint8_t GetKind(std::int32_t index);

  // List files (not slots). A search with more state than the base overrides them:
  // SavedList: the list that is saved to and loaded from a list file; the base gives
  //   ListRef (null when there is none; the loader then creates List). The text search
  //   returns its text list.
  // PutListHeader: fills the fields of a list-file header that belong to this kind (the
  //   duplicate count and size of the duplicate searches, the counter and text block of the
  //   text search). The saver has filled the rest and zeroed these; the base adds nothing.
  //   The text-file writer also reads the text block from it for its "Text to Find:" line.
  // TakeListHeader: restores those fields when a list file is loaded into a new function of
  //   this kind; the base takes nothing. The saver and loader handle the common counters
  //   and the easy and extended blocks themselves.
  virtual TVLM* SavedList();
  virtual void PutListHeader(TListFileHeader& header) const;
  virtual void TakeListHeader(const TListFileHeader& header);

  // Starts every Execute: counters to zero, the list emptied (or made anew), progress texts.
  void PrepareRun();
  // "&Search!": reads the easy page, stores and publishes its block, then the extended page.
  // The first failing check ends it; its decision says what to show.
  ParamDecision ReadDialog(EasyPageInput& easy, ExtendedPageInput& ext, bool easyActive,
                           RecordStore& store);
  // Loads both blocks from the store (defaults where it has none), as the dialog opens.
  void LoadParameters(RecordStore& store, double today);

  void AddDeleted(std::int64_t count, std::int64_t bytes);
  std::string DeletedText() const;
  std::string SelectedText() const;
  std::int32_t GroupStart(std::int32_t group, std::int32_t index);
  std::int32_t GroupEnd(std::int32_t group, std::int32_t index);

  // The walk parameters of the page in use.
  TWalkParams WalkParams(FolderReport folders) const;
  // Opens the result-list window on this function's list; set by the program (and tests).
  std::function<void(TFunc&)> ShowList;

  std::uint32_t Reserved = 0;
  TParam1Dlg Params;
  std::string FuncId;
  std::unique_ptr<TVLM> List;
  TVLM* ListRef = nullptr;
  ListBoxView* ListBoxRef = nullptr;
  std::uint8_t EasyMode = 1;
  const TEasyBlock* EasyBlock = nullptr;
  const TExtendedBlock* ExtBlock = nullptr;
  TFF Walker;
  std::uint8_t ListReleased = 0;
  std::uint32_t FoundCount = 0;
  std::int64_t FoundSize = 0;
  std::int64_t DeletedCount = 0;
  std::int64_t DeletedSize = 0;
  std::string DialogTitle;
  std::string ListTitle;

 protected:
  // Reads the record at index of the list ListRef names into rec; false outside the list.
  bool ReadResult(std::int32_t index, TResultRec& rec);
  void WriteResult(std::int32_t index, const TResultRec& rec);
  // The filter of the page in use (EasyMode), as the walker calls it.
  TFF::FilterEvent PageFilter();
  // Whether that filter judges by the name alone, so files' data can be left to later.
  bool FilterJudgesByName() const;
  // Whether it judges folders without their date and read-only bit (a folder's size is 0).
  bool FilterJudgesFoldersByName() const;
  // Slots 9 and 10 of the file-record lists; separator null gives the blank-separated form.
  FormattedRow FormatResultRow(std::int32_t index, const std::string_view* separator);
  // Hands the finished list to the result-list window.
  void OpenResultList();

 private:
  std::uint16_t recordSize_;
};

// The search being set up or running.
extern TFunc* CurrentFunc;

}  // namespace nvk
