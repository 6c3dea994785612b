// TSame: duplicates by content, files of equal size with identical bytes, in numbered groups.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/search_function.h"
#include "searches/content_groups_io.h"

namespace nvk {

class TSame : public TFunc {
 public:
  static constexpr std::uint16_t kGroupedReserve = 2000;

  TSame();

  void ConnectEvents() override;
  void AddRecord(const std::string& folder, const TFileInfo& entry) override;
  void Execute() override;
  std::string SummaryText() override;
  // The duplicate count and size go to and come from a list file's header.
  void PutListHeader(TListFileHeader& header) const override;
  void TakeListHeader(const TListFileHeader& header) override;

  // The result of the last run: groups of identical files, each followed by a separator.
  std::unique_ptr<TVLM> Grouped;
  // Files identical to an earlier file (group heads not counted), and their bytes. The list
  // files store these two after each other.
  std::int32_t DupCount = 0;
  std::int64_t DupSize = 0;

 private:
  // Positions of the walk list in order of decreasing compared size, equal sizes in walk
  // order.
  std::vector<std::int32_t> SortBySize(std::vector<std::int64_t>& sortedSizes);
  void ScanGroups(const std::vector<std::int32_t>& order, const std::vector<std::int64_t>& sizes,
                  const CompareBuffer& buffer);
  TResultRec WalkRecord(std::int32_t index);
  // Quick sums for every record of the walk list that takes one.
  void FillQuickSums();
};

// Small plain files get a quick sum; zip members and larger files keep 0.
bool TakesQuickSum(const TResultRec& rec);

// The size the content comparison uses: the member's size for a zip member.
std::int64_t ComparedSize(const TResultRec& rec);

}  // namespace nvk
