// External merge sort of a file of fixed-size records into a separate output file.
#pragma once

#include <cstdint>
#include <string>

#include "lists/record_compare.h"

namespace nvk {

// Buffer sizes planned for one sort, in bytes unless said otherwise.
struct SortPlan {
  std::int64_t RunBytes = 0;       // input gathered into one run (whole records)
  std::int64_t WriteBufBytes = 0;  // buffer of the work-file and output writers
  std::int64_t Runs = 0;           // planned number of runs
  std::int64_t MergeBufBytes = 0;  // buffer of each run during the merge
  std::int64_t MergeRecords = 0;   // whole records in that buffer (at least 1)
};

// Plans the sizes for an input of inputBytes. false, with the message in error,
// when the input is not a whole number of records.
bool PlanSortSizes(std::int64_t inputBytes, std::uint16_t recSize, SortPlan& plan,
                   std::string& error);

class TFixRecSort {
 public:
  // In-memory sort of the runs.
  enum : std::uint8_t { kQuickSort = 0, kStableSort = 1 };

  explicit TFixRecSort(std::uint16_t recSize) : recSize_(recSize) {}

  std::uint8_t Option = kQuickSort;

  // Sorts the records of inFile into outFile (created anew). The work file lies in
  // the temporary folder. With kStableSort equal records keep their input order.
  // false on failure, with the reason in Error(); the input is never changed and
  // no partial output is left behind.
  [[nodiscard]] bool Sort(const std::string& inFile, const std::string& outFile,
                          const RecordCompare& cmp);

  const std::string& Error() const { return error_; }
  // The sizes and the number of runs of the last Sort.
  const SortPlan& Plan() const { return plan_; }
  int RunCount() const { return runCount_; }

 private:
  bool Fail(std::string text);

  std::uint16_t recSize_;
  std::string error_;
  SortPlan plan_;
  int runCount_ = 0;
};

}  // namespace nvk
