/*
 * Keeps the selected rows as a vector of disjoint ranges sorted by First, in which no two ranges
 * touch, plus a running count_ of selected rows. LowerRange finds a row's range by binary search.
 * Select gathers the unprotected rows into runs: a single run is merged in place by SelectRun, and
 * several runs are merged with the table in one pass. Deselect trims or splits one range. Select
 * and Deselect check kMaxRanges before they change anything and report each row whose state
 * changed through Notify.
 */
#include "core/selections.h"

#include <algorithm>

namespace nvk {

std::size_t TSelections::LowerRange(std::int32_t row) const {
  // The comparator finds the first range whose End() exceeds row. The table is disjoint and
  // sorted, so End() is sorted too. With ranges [2,5) and [10,12), row 4 gives index 0 (selected)
  // and row 7 gives index 1, whose First 10 is past 7 (not selected).
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), row,
                             [](std::int32_t r, const Range& range) { return r < range.End(); });
  return static_cast<std::size_t>(it - ranges_.begin());
}

bool TSelections::IsSelected(std::int32_t row) const {
  const std::size_t i = LowerRange(row);
  return i < ranges_.size() && ranges_[i].First <= row;
}

bool TSelections::Select(std::int32_t first, std::int32_t count) {
  if (count < 1 || first < 0) return false;
  const std::int32_t end = first + count;
  // The unprotected rows of the request, as runs.
  std::vector<Range> runs;
  // Protected is asked once per requested row, so the cost grows with count, not with the number
  // of ranges.
  for (std::int32_t row = first; row < end; ++row) {
    if (Protected(row)) continue;
    if (!runs.empty() && runs.back().End() == row)
      ++runs.back().Count;
    else
      runs.push_back({row, 1});
  }
  // When every requested row is protected, the result is true and nothing changes.
  if (runs.empty()) return true;
  if (runs.size() == 1) return SelectRun(runs[0]);

  // Merge the runs into the table; ranges that touch become one.
  std::vector<Range> merged;
  merged.reserve(ranges_.size() + runs.size());
  auto add = [&merged](Range r) {
    // >= also joins ranges that only touch: [0,3) and [3,5) become [0,5).
    if (!merged.empty() && merged.back().End() >= r.First) {
      const std::int32_t newEnd = std::max(merged.back().End(), r.End());
      merged.back().Count = newEnd - merged.back().First;
    } else {
      merged.push_back(r);
    }
  };
  std::size_t a = 0, b = 0;
  while (a < ranges_.size() || b < runs.size()) {
    // Both inputs are sorted by First, and ties take the existing range first, so merged comes out
    // sorted.
    if (b == runs.size() || (a < ranges_.size() && ranges_[a].First <= runs[b].First))
      add(ranges_[a++]);
    else
      add(runs[b++]);
  }
  // The limit is checked before ranges_ is replaced, so a refused request changes nothing.
  if (merged.size() > kMaxRanges) return false;

  // Rows that were not selected before enter now.
  std::vector<std::int32_t> entering;
  // Entering rows are found against the old table, so this has to run before ranges_ is replaced.
  for (const Range& run : runs) {
    for (std::int32_t row = run.First; row < run.End(); ++row) {
      if (!IsSelected(row)) entering.push_back(row);
    }
  }
  ranges_ = std::move(merged);
  count_ += static_cast<std::int64_t>(entering.size());
  for (std::int32_t row : entering) Notify(row, true);
  return true;
}

bool TSelections::SelectRun(Range run) {
  // The ranges that overlap or touch the run become one with it.
  auto touching = std::lower_bound(ranges_.begin(), ranges_.end(), run.First,
                                   [](const Range& r, std::int32_t row) { return r.End() < row; });
  // beyond is the first range starting after run.End(). With ranges [0,2), [5,7) and [9,10) and
  // the run [2,5), two ranges merge into [0,7).
  auto beyond = std::upper_bound(touching, ranges_.end(), run.End(),
                                 [](std::int32_t end, const Range& r) { return end < r.First; });
  const std::size_t merged = static_cast<std::size_t>(beyond - touching);
  // This is the table size after the merge: the merged ranges go and one joined range takes their
  // place.
  if (ranges_.size() - merged + 1 > kMaxRanges) return false;
  std::vector<std::int32_t> entering;
  for (std::int32_t row = run.First; row < run.End(); ++row) {
    if (!IsSelected(row)) entering.push_back(row);
  }
  Range joined = run;
  if (merged > 0) {
    joined.First = std::min(run.First, touching->First);
    joined.Count = std::max(run.End(), (beyond - 1)->End()) - joined.First;
    *touching = joined;
    ranges_.erase(touching + 1, beyond);
  } else {
    ranges_.insert(touching, joined);
  }
  count_ += static_cast<std::int64_t>(entering.size());
  for (std::int32_t row : entering) Notify(row, true);
  return true;
}

bool TSelections::Deselect(std::int32_t row) {
  const std::size_t i = LowerRange(row);
  // A row that is not selected is no failure: true, with nothing changed.
  if (i >= ranges_.size() || ranges_[i].First > row) return true;
  Range& r = ranges_[i];
  if (r.Count == 1) {
    ranges_.erase(ranges_.begin() + static_cast<std::ptrdiff_t>(i));
  } else if (row == r.First) {
    ++r.First;
    --r.Count;
  } else if (row == r.End() - 1) {
    --r.Count;
  } else {
    // Splitting the middle adds a range: [4,9) without row 6 becomes [4,6) and [7,9), so a full
    // table refuses.
    if (ranges_.size() >= kMaxRanges) return false;
    const Range tail{row + 1, r.End() - row - 1};
    r.Count = row - r.First;
    ranges_.insert(ranges_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
  }
  --count_;
  Notify(row, false);
  return true;
}

void TSelections::Clear() {
  std::vector<Range> old;
  // The table is emptied before any notification, so callbacks already see an empty selection.
  old.swap(ranges_);
  count_ = 0;
  for (const Range& r : old) {
    for (std::int32_t row = r.First; row < r.End(); ++row) Notify(row, false);
  }
}

bool TSelections::SelectAll(std::int32_t rowCount) {
  // A list with no rows succeeds with nothing selected.
  return rowCount < 1 || Select(0, rowCount);
}

bool TSelections::Invert(std::int32_t rowCount) {
  for (std::int32_t row = 0; row < rowCount; ++row) {
    // A protected row passes through Select with no change. Rows flipped before a failure stay
    // flipped.
    const bool ok = IsSelected(row) ? Deselect(row) : Select(row, 1);
    if (!ok) return false;
  }
  return true;
}

void TSelections::Truncate(std::int32_t rowCount) {
  // Only trailing ranges can reach past rowCount, since the table is sorted.
  while (!ranges_.empty() && ranges_.back().End() > rowCount) {
    Range& r = ranges_.back();
    // keep is the number of rows of the range below rowCount. For [8,12) and rowCount 10, keep is
    // 2, so rows 10 and 11 leave and Count becomes 2.
    const std::int32_t keep = std::max(0, rowCount - r.First);
    for (std::int32_t row = r.First + keep; row < r.End(); ++row) Notify(row, false);
    count_ -= r.Count - keep;
    if (keep == 0)
      ranges_.pop_back();
    else
      r.Count = keep;
  }
}

std::int32_t TSelections::NthSelected(std::int64_t n) const {
  if (n < 0) return -1;
  for (const Range& r : ranges_) {
    // n is reduced range by range. With [2,5) and [10,12), n = 4 passes the first range (Count 3)
    // as n = 1 and gives row 11.
    if (n < r.Count) return r.First + static_cast<std::int32_t>(n);
    n -= r.Count;
  }
  return -1;
}

}  // namespace nvk
