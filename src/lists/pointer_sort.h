// In-memory sorts of record addresses for the runs of the merge sorter.
#pragma once

#include <cstdint>
#include <vector>

#include "lists/record_compare.h"

namespace nvk {

using RecPtr = const std::uint8_t*;

// Iterative quicksort with the middle record as pivot; not stable.
void QuickSortRecords(std::vector<RecPtr>& recs, const RecordCompare& cmp);

// Bottom-up merge sort that merges three neighbouring ranges per step; stable
// (between equal records the earlier range wins). scratch is resized as needed.
void MergeSort3Records(std::vector<RecPtr>& recs, std::vector<RecPtr>& scratch,
                       const RecordCompare& cmp);

}  // namespace nvk
