// Automatic selection in duplicate lists: in each group every file but the one to keep.
#pragma once

#include <cstdint>
#include <vector>

#include "core/search_function.h"

namespace nvk {

enum class AutoKeep { Latest, Oldest };

// The rows to select, in list order. Groups end at their separator row; only file rows
// (kind 0) take part, and between equal times the earlier row stays kept. Shows "Patience,
// please." for more than 1000 rows; clears UserAbort first and stops between groups when it
// is set.
std::vector<std::int32_t> AutoSelectRows(TFunc& f, AutoKeep keep);

}  // namespace nvk
