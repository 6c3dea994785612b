/*
 * Loads a saved result list. It opens the file, reads and checks the fixed header, asks the
 * factory for a search function of the header's kind, copies the header's counts and parameter
 * blocks into that function, then reads raw records into its list. RecordsToRead limits the
 * header's count to what the file size can hold, and any difference from the claimed count is
 * reported once loading ends. The returned function is also made CurrentFunc.
 */
#include <algorithm>
#include <vector>

#include "core/list_file.h"
#include "core/list_file_format.h"
#include "core/list_file_io.h"
#include "platform/ui_seam.h"
#include "services/messages.h"
#include "services/progress.h"

namespace nvk {

namespace {

constexpr std::int32_t kPatienceRows = 800;
constexpr char kNoFunction[] = "This kind of list cannot be loaded.";

bool KnownKind(std::string_view kind) {
  return ListRecordSize(kind) != 0;
}

// The header's record count, unless the file holds fewer whole records.
std::int64_t RecordsToRead(const TListFileHeader& header, std::int64_t fileSize,
                           std::size_t recSize) {
  // Whole records after the header: a 1000-byte file with a 100-byte header and 60-byte records
  // holds 900 / 60 = 15. An unknown size (-1) gives 0, so no records are read.
  const std::int64_t held =
      std::max<std::int64_t>(0, fileSize - static_cast<std::int64_t>(sizeof header)) /
      static_cast<std::int64_t>(recSize);
  const std::int32_t claimed = header.RecordCount;
  // A negative count falls back to what the file holds; a count of 20 with 15 held reads 15.
  return claimed < 0 ? held : std::min<std::int64_t>(claimed, held);
}

void TakeHeader(TFunc& f, const TListFileHeader& header) {
  f.FoundCount = header.FoundCount;
  f.FoundSize = header.FoundSize;
  f.DeletedCount = header.DeletedCount;
  f.DeletedSize = header.DeletedSize;
  f.Params.Easy = header.Easy;
  f.Params.Ext = header.Ext;
  // The block pointers point into f's own Params, so they stay valid as long as f does.
  f.EasyBlock = &f.Params.Easy;
  f.ExtBlock = &f.Params.Ext;
  f.EasyMode = f.Params.EasyPageActive() ? 1 : 0;
  f.TakeListHeader(header);
}

// The list the records go to; made when the new function has none.
TVLM* TargetList(TFunc& f, std::size_t recSize) {
  TVLM* list = f.SavedList();
  if (!list) {
    // The new list uses the record size of the header's kind, so the size check below always
    // passes for it.
    f.List = std::make_unique<TVLM>(static_cast<std::uint16_t>(recSize), TFunc::kListReserve);
    f.ListRef = f.List.get();
    list = f.ListRef;
  }
  // An existing list with another record size is refused, which leads to the kNoFunction message
  // in LoadListFile.
  return list->RecSize() == recSize ? list : nullptr;
}

// Reads up to want records; returns how many reached the list.
std::int64_t ReadRecords(int fd, TVLM& list, std::int64_t want) {
  std::vector<std::uint8_t> rec(list.RecSize());
  std::int64_t done = 0;
  for (; done < want; ++done) {
    // Events are processed before each record so the window stays responsive during long loads.
    Ui().ProcessEvents();
    // A short read at the end of the file, or a list that takes no more, stops the loop; done then
    // counts only the records that were added.
    if (ReadSome(fd, rec.data(), rec.size()) != rec.size()) break;
    if (!list.Add(rec.data())) break;
  }
  return done;
}

void TellShortLoad(std::int32_t claimed, std::int64_t loaded) {
  if (claimed < 0) {
    InfoText("The list file gives no valid record count: " + std::to_string(loaded) +
             " records were loaded.");
  } else {
    InfoText("The list file ends early: " + std::to_string(loaded) + " of " +
             std::to_string(claimed) + " records were loaded.");
  }
}

}  // namespace

std::unique_ptr<TFunc> LoadListFile(std::string_view fileName, const FuncFactory& make) {
  UniqueFd fd = OpenEngineFile(fileName, OpenMode::Read);
  if (!fd.Valid()) {
    ErrorMsg(32);
    return nullptr;
  }
  TListFileHeader header{};
  const bool whole = ReadSome(fd.Get(), &header, sizeof header) == sizeof header;
  if (!whole || header.Product.view() != kListProduct || !KnownKind(header.Kind.view())) {
    ErrorMsg(34);
    return nullptr;
  }
  const std::string kind = header.Kind.str();
  const std::size_t recSize = ListRecordSize(kind);
  // With an empty factory, or one that makes nothing, the load ends with kNoFunction.
  std::unique_ptr<TFunc> f = make ? make(kind) : nullptr;
  TVLM* list = f ? TargetList(*f, recSize) : nullptr;
  if (!list) {
    ErrorText(kNoFunction);
    return nullptr;
  }
  const std::int32_t claimed = header.RecordCount;
  const std::int64_t want = RecordsToRead(header, OpenFileSize(fd.Get()), recSize);
  const bool patience = want > kPatienceRows;
  TMsg2 progress;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  // The header is taken before the records are read, so the counts and blocks are set even when
  // fewer records arrive.
  TakeHeader(*f, header);
  const std::int64_t loaded = ReadRecords(fd.Get(), *list, want);
  (void)fd.Reset();
  if (patience) progress.Hide();
  // A negative claimed count never equals loaded, so that case always shows the "no valid record
  // count" text.
  if (loaded != claimed) TellShortLoad(claimed, loaded);
  CurrentFunc = f.get();
  return f;
}

}  // namespace nvk
