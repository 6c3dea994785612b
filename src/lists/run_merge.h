// Merge of the sorted runs of the merge sorter's work file.
#pragma once

#include <cstdint>
#include <vector>

#include "lists/record_compare.h"
#include "lists/record_io.h"

namespace nvk {

// One sorted run on the work file.
struct SortedRun {
  std::int64_t Offset = 0;   // byte offset of its first record
  std::int64_t Records = 0;  // number of records
};

// Merges the runs into out. Each run reads through its own buffer of recsPerBuf
// records; between equal records the run with the lower number (earlier in runs)
// comes first. false on a read or write error (errno set).
bool MergeRuns(int workFd, const std::vector<SortedRun>& runs, std::uint16_t recSize,
               std::int64_t recsPerBuf, RecordWriter& out, const RecordCompare& cmp);

}  // namespace nvk
