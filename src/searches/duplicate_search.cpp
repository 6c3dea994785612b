/*
 * Shared run steps of the duplicate searches: each file the walk reports reaches the subclass's
 * AddRecord and is counted, the scan reads copies of walk-list rows and writes groups to a new
 * grouped list, and FinishGroupedRun then shows that list in place of the walk list.
 */
#include "searches/duplicate_search.h"

#include <cstring>

#include "core/list_file_format.h"
#include "services/formatting.h"
#include "services/messages.h"

namespace nvk {

std::string TDuplicateSearch::SummaryText() {
  return GetMsg(16) + " " + std::to_string(DupCount) + " - " + FormatSize(false, DupSize);
}

void TDuplicateSearch::PutListHeader(TListFileHeader& header) const {
  header.DuplicateCount = DupCount;
  header.DuplicateSize = DupSize;
}

void TDuplicateSearch::TakeListHeader(const TListFileHeader& header) {
  DupCount = header.DuplicateCount;
  DupSize = header.DuplicateSize;
}

void TDuplicateSearch::ConnectEvents() {
  Walker.SetEvents(
      [this](const std::string& f, const TFileInfo& e) {
        AddRecord(f, e);
        ++FoundCount;
      },
      PageFilter(), [this](const std::string& f) { ShowProgress(f); }, [this] { IdleStep(); });
}

TResultRec TDuplicateSearch::WalkRecord(std::int32_t index) {
  // Zero-initialised first, so an index for which List->Get gives no row yields an all-zero
  // record.
  TResultRec rec{};
  if (const void* p = List->Get(index)) std::memcpy(&rec, p, sizeof rec);
  return rec;
}

void TDuplicateSearch::StartGroupedList(std::uint16_t reserve) {
  Grouped = std::make_unique<TVLM>(sizeof(TResultRec), reserve);
  // Rows are only read back once the run is over: they are written in blocks.
  (void)Grouped->SetWriteBehind(true);
}

void TDuplicateSearch::FinishGroupedRun() {
  // The walk list is dropped before ListRef is pointed at Grouped, which keeps owning the grouped
  // rows.
  List.reset();
  ListReleased = 1;
  ListRef = Grouped.get();
  // With no duplicates only the info message is shown and the result list is not opened.
  if (DupCount == 0) {
    InfoMsg(9);
    return;
  }
  OpenResultList();
}

}  // namespace nvk
