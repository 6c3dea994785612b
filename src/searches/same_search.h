// TSame: duplicates by content, files of equal size with identical bytes, in numbered groups.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "searches/content_groups_io.h"
#include "searches/content_groups_small.h"
#include "searches/duplicate_search.h"

namespace nvk {

class TSame : public TDuplicateSearch {
 public:
  static constexpr std::uint16_t kGroupedReserve = 2000;

  TSame();

  void AddRecord(const std::string& folder, const TFileInfo& entry) override;
  void Execute() override;

 private:
  // Positions of the walk list in order of decreasing compared size, equal sizes in walk
  // order.
  std::vector<std::int32_t> SortBySize(std::vector<std::int64_t>& sortedSizes);
  // Reads, in walk order, the small plain files that the scan will classify; false when the
  // user aborted.
  bool ReadSmallFiles(const std::vector<std::int32_t>& order,
                      const std::vector<std::int64_t>& sortedSizes);
  void ScanGroups(const std::vector<std::int32_t>& order, const std::vector<std::int64_t>& sizes,
                  const CompareBuffer& buffer);
  // Quick sums for every record of the walk list that takes one.
  void FillQuickSums();

  std::vector<std::int64_t> walkSizes_;  // compared size per walk-list record
  // Per walk-list record: whether ReadSmallFiles read it, and what it found.
  std::vector<std::uint8_t> readState_;
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint32_t> quickSums_;
};

// Small plain files get a quick sum; zip members and larger files keep 0.
bool TakesQuickSum(const TResultRec& rec);

// The size the content comparison uses: the member's size for a zip member.
std::int64_t ComparedSize(const TResultRec& rec);

}  // namespace nvk
