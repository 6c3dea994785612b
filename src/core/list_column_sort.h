// Sorting a file-search list by a column of the result-list window.
#pragma once

#include <array>
#include <cstdint>

#include "core/list_window_settings.h"
#include "core/search_function.h"

namespace nvk {

inline constexpr std::int32_t kMaxSortRows = 30000;

enum class ColumnSort {
  NotSortable,  // not a file-search list: the click does nothing
  TooLarge,     // "List is too large to be sorted." was shown
  Failed,       // the list manager's sort failed (shown); the list is as it reports
  Sorted,       // sorted; the selection is to be cleared and the list repainted
};

// Direction flags, one per column; true is ascending. All ascending at first.
using SortDirections = std::array<bool, kListColumns>;
inline SortDirections FreshSortDirections() {
  SortDirections d;
  d.fill(true);
  return d;
}

// A click on header section (0-based): sorts the list stably by that column in the
// column's direction and flips the direction. "Patience, please." for more than 800 rows.
ColumnSort SortByColumn(TFunc& f, int section, SortDirections& directions);

}  // namespace nvk
