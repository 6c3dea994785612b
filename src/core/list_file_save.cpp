/*
 * Saves a search function's list as the fixed header followed by each record's raw bytes. The kind
 * and record size are checked first, then the file is overwritten, the header is built from the
 * function's counts and blocks, and the records are written in order through a SeqWriter. Any
 * failure shows one text and returns false.
 */
#include <cstring>

#include "core/list_file.h"
#include "core/list_file_format.h"
#include "core/list_file_io.h"
#include "services/messages.h"
#include "services/progress.h"

namespace nvk {

namespace {

constexpr std::int32_t kPatienceRows = 800;
constexpr char kWriteFailed[] = "The list file could not be written completely.";
constexpr char kNoListKind[] = "This list cannot be saved in Norvalek-Format.";

TListFileHeader MakeHeader(TFunc& f, std::int32_t count) {
  TListFileHeader header{};
  header.Product = kListProduct;
  header.Version = kListVersion;
  header.Kind = f.FuncId;
  header.RecordCount = count;
  header.FoundCount = f.FoundCount;
  header.FoundSize = f.FoundSize;
  header.DeletedCount = f.DeletedCount;
  header.DeletedSize = f.DeletedSize;
  header.Easy = f.Params.Easy;
  header.Ext = f.Params.Ext;
  // PutListHeader runs last, so the function's own fields can override the common ones set above.
  f.PutListHeader(header);
  return header;
}

}  // namespace

bool SaveListFile(TFunc& f, std::string_view fileName) {
  TVLM* list = f.SavedList();
  const std::size_t recSize = ListRecordSize(f.FuncId);
  // Checked before the file is opened, so that an existing file is not cut for nothing.
  if (recSize == 0 || (list && list->RecSize() != recSize)) {
    ErrorText(kNoListKind);
    return false;
  }
  UniqueFd fd = OpenEngineFile(fileName, OpenMode::Overwrite);
  if (!fd.Valid()) {
    ErrorMsg(32);
    return false;
  }
  // A function without a list saves only a header with a count of 0.
  const std::int32_t count = list ? list->Count() : 0;
  const TListFileHeader header = MakeHeader(f, count);
  const bool patience = count > kPatienceRows;
  TMsg2 progress;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  SeqWriter out(fd.Get());
  out.Write(&header, sizeof header);
  bool ok = true;
  for (std::int32_t i = 0; i < count && out.Ok(); ++i) {
    const void* rec = list->Get(i);
    // A row that yields no record stops the save and marks it failed.
    if (!rec) {
      ok = false;
      break;
    }
    out.Write(rec, recSize);
  }
  // Flush and Reset run before ok is tested, so the buffer is written and the file closed even
  // after an earlier failure.
  ok = out.Flush() && ok;
  ok = fd.Reset() && ok;
  if (patience) progress.Hide();
  if (!ok) ErrorText(kWriteFailed);
  return ok;
}

}  // namespace nvk
