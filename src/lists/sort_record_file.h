// Stable in-place sort of a file of fixed-size records, held wholly in memory.
#pragma once

#include <cstdint>
#include <string>

#include "lists/record_compare.h"

namespace nvk {

// Sorts the records of fileName so that equal records keep their order. The sorted
// records replace the file only once they are completely written, so on failure the
// file is unchanged. Returns 0 on success, else an errno value (EINVAL when the file
// is not a whole number of records).
[[nodiscard]] int SortRecordFile(const std::string& fileName, std::uint16_t recSize,
                                 const RecordLess& less);

}  // namespace nvk
