/*
 * Sorts vectors of record addresses in memory; the records themselves never move. QuickSortRecords
 * partitions around the middle element with an explicit stack instead of recursion.
 * MergeSort3Records merges runs of width 1, 3, 9 and so on, three at a time, alternating between
 * recs and scratch. It copies back at the end when the last pass left the result in scratch.
 */
#include "lists/pointer_sort.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace nvk {

void QuickSortRecords(std::vector<RecPtr>& a, const RecordCompare& cmp) {
  if (a.size() < 2) return;
  std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> stack;
  stack.emplace_back(0, static_cast<std::ptrdiff_t>(a.size()) - 1);
  while (!stack.empty()) {
    auto [l, r] = stack.back();
    stack.pop_back();
    // Each partition keeps sorting the left part [l, j] in this loop and pushes the right part [i,
    // r] for later.
    while (l < r) {
      std::ptrdiff_t i = l, j = r;
      RecPtr pivot = a[(l + r) / 2];
      while (i <= j) {
        while (cmp(a[i], pivot) < 0) ++i;
        while (cmp(a[j], pivot) > 0) --j;
        if (i <= j) {
          std::swap(a[i], a[j]);
          ++i;
          --j;
        }
      }
      if (i < r) stack.emplace_back(i, r);
      r = j;
    }
  }
}

namespace {

struct Range {
  std::size_t pos, end;
  bool Live() const { return pos < end; }
};

// Merges two ranges; ties go to a.
void Merge2(const RecPtr* src, Range a, Range b, RecPtr*& out, const RecordCompare& cmp) {
  while (a.Live() && b.Live()) {
    // Only a strictly smaller b record is taken first, so equal records keep their order from a.
    if (cmp(src[b.pos], src[a.pos]) < 0)
      *out++ = src[b.pos++];
    else
      *out++ = src[a.pos++];
  }
  out = std::copy(src + a.pos, src + a.end, out);
  out = std::copy(src + b.pos, src + b.end, out);
}

// Merges three neighbouring ranges; ties go to the earlier range.
void Merge3(const RecPtr* src, Range a, Range b, Range c, RecPtr* out, const RecordCompare& cmp) {
  while (a.Live() && b.Live() && c.Live()) {
    Range* best = &a;
    // Strict comparisons let a later range win only when it is smaller, which keeps the sort
    // stable.
    if (cmp(src[b.pos], src[best->pos]) < 0) best = &b;
    if (cmp(src[c.pos], src[best->pos]) < 0) best = &c;
    *out++ = src[best->pos++];
  }
  if (!a.Live())
    Merge2(src, b, c, out, cmp);
  else if (!b.Live())
    Merge2(src, a, c, out, cmp);
  else
    Merge2(src, a, b, out, cmp);
}

}  // namespace

void MergeSort3Records(std::vector<RecPtr>& recs, std::vector<RecPtr>& scratch,
                       const RecordCompare& cmp) {
  const std::size_t n = recs.size();
  scratch.resize(n);
  RecPtr* src = recs.data();
  RecPtr* dst = scratch.data();
  // Example: n = 10 takes three passes (w = 1, 3, 9), so the result ends in scratch and is copied
  // back. With n < 2 no pass runs and recs is left as it was.
  for (std::size_t w = 1; w < n; w *= 3) {
    for (std::size_t i = 0; i < n; i += 3 * w) {
      Range a{i, std::min(i + w, n)};
      Range b{a.end, std::min(i + 2 * w, n)};
      Range c{b.end, std::min(i + 3 * w, n)};
      // Ranges past n are empty; Merge3 then finishes through Merge2.
      Merge3(src, a, b, c, dst + i, cmp);
    }
    std::swap(src, dst);
  }
  if (src != recs.data()) std::copy(src, src + n, recs.data());
}

}  // namespace nvk
