// Comparison routines the record sorters take from their callers.
#pragma once

#include <functional>

namespace nvk {

// Negative when a sorts before b, 0 when equal, positive when a sorts after b.
using RecordCompare = std::function<int(const void* a, const void* b)>;
// True when a must come before b (a strict "less than"; equal records give false).
using RecordLess = std::function<bool(const void* a, const void* b)>;

}  // namespace nvk
