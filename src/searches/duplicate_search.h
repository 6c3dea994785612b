// What the two duplicate searches share: the grouped list that replaces the walk list,
// the duplicate count and size, their summary and their list-file fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/search_function.h"

namespace nvk {

class TDuplicateSearch : public TFunc {
 public:
  using TFunc::TFunc;

  std::string SummaryText() override;
  // The duplicate count and size go to and come from a list file's header.
  void PutListHeader(TListFileHeader& header) const override;
  void TakeListHeader(const TListFileHeader& header) override;

  // The result of the last run: groups of duplicates, separated by separators.
  std::unique_ptr<TVLM> Grouped;
  // Files that duplicate an earlier file (group heads not counted), and their bytes. The
  // list files store these two after each other.
  std::int32_t DupCount = 0;
  std::int64_t DupSize = 0;

 protected:
  // Every file the walk reports goes to the walk list through AddRecord and is counted.
  void ConnectEvents() override;
  // A copy of the walk list's record at index (zeros outside the list).
  TResultRec WalkRecord(std::int32_t index);
  // A new, empty grouped list for about reserve records.
  void StartGroupedList(std::uint16_t reserve);
  // Hands on the grouped list in place of the walk list, then reports the outcome.
  void FinishGroupedRun();
};

}  // namespace nvk
