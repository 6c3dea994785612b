/*
 * Tests TSelections, which keeps selected rows as merged, ordered ranges, at most kMaxRanges of
 * them. It reports each row whose state changes through the notify callback and never selects a
 * row the protect callback marks. Recorder sorts those reports into rows entered and rows left.
 */
#include "core/selections.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace nvk {
namespace {

struct Recorder {
  std::vector<std::int32_t> entered, left;
  void Attach(TSelections& s) {
    s.SetNotify([this](std::int32_t row, bool sel) { (sel ? entered : left).push_back(row); });
  }
};

TEST(SelectionsTest, RangesStayMergedAndOrdered) {
  TSelections s;
  ASSERT_TRUE(s.Select(10, 5));
  ASSERT_TRUE(s.Select(0, 3));
  ASSERT_TRUE(s.Select(3, 7));  // bridges both
  ASSERT_EQ(s.Ranges().size(), 1u);
  EXPECT_EQ(s.Ranges()[0].First, 0);
  EXPECT_EQ(s.Ranges()[0].Count, 15);
  EXPECT_EQ(s.Count(), 15);
  // A zero or negative count is refused.
  EXPECT_FALSE(s.Select(5, 0));
  EXPECT_FALSE(s.Select(5, -1));
}

TEST(SelectionsTest, TheTwentyThousandAndFirstRangeFailsAndChangesNothing) {
  TSelections s;
  Recorder r;
  r.Attach(s);
  // Every second row alone makes 20000 separate ranges and fills the table.
  for (std::int32_t row = 0; row < 40000; row += 2) ASSERT_TRUE(s.Select(row, 1)) << row;
  EXPECT_EQ(s.Ranges().size(), TSelections::kMaxRanges);
  r.entered.clear();
  EXPECT_FALSE(s.Select(40000, 1));
  EXPECT_FALSE(s.IsSelected(40000));
  EXPECT_EQ(s.Count(), 20000);
  EXPECT_TRUE(r.entered.empty());
  // Filling a gap joins two ranges, so it still fits.
  EXPECT_TRUE(s.Select(1, 1));
  EXPECT_EQ(s.Ranges().size(), TSelections::kMaxRanges - 1);
  // Splitting a range of a full table is refused as well.
  ASSERT_TRUE(s.Select(40000, 1));
  ASSERT_TRUE(s.Select(0, 3));
  ASSERT_EQ(s.Ranges().size(), TSelections::kMaxRanges);
  EXPECT_FALSE(s.Deselect(1));
  EXPECT_TRUE(s.IsSelected(1));
}

TEST(SelectionsTest, ProtectedRowsAreNeverSelected) {
  TSelections s;
  s.SetProtect([](std::int32_t row) { return row >= 5 && row <= 9; });
  Recorder r;
  r.Attach(s);
  // Rows 5 to 9 are protected, so 0 to 4 and 10 to 19 form two ranges of 15 rows in all.
  ASSERT_TRUE(s.SelectAll(20));
  ASSERT_EQ(s.Ranges().size(), 2u);
  EXPECT_EQ(s.Count(), 15);
  EXPECT_EQ(r.entered.size(), 15u);
  for (std::int32_t row = 5; row <= 9; ++row) EXPECT_FALSE(s.IsSelected(row));
  // A request for a protected row alone succeeds without selecting it.
  EXPECT_TRUE(s.Select(7, 1));
  EXPECT_FALSE(s.IsSelected(7));
  s.Clear();
  // Inverting from empty skips the protected rows as well.
  EXPECT_TRUE(s.Invert(20));
  EXPECT_EQ(s.Count(), 15);
  EXPECT_FALSE(s.IsSelected(6));
}

TEST(SelectionsTest, EachChangedRowIsReportedOnce) {
  TSelections s;
  Recorder r;
  r.Attach(s);
  ASSERT_TRUE(s.Select(0, 4));
  ASSERT_TRUE(s.Select(2, 4));  // rows 2 and 3 are selected already
  // Each row is reported once, though rows 2 and 3 were asked for twice.
  EXPECT_EQ(r.entered, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  ASSERT_TRUE(s.Deselect(2));  // splits 0..5
  ASSERT_TRUE(s.Deselect(2));  // not selected: no report
  EXPECT_EQ(r.left, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(s.Ranges().size(), 2u);
  // Before inverting rows 0 to 6 the selection is 0, 1 and 3 to 5, so 2 and 6 remain.
  ASSERT_TRUE(s.Invert(7));
  EXPECT_EQ(s.Count(), 2);  // rows 2 and 6
  EXPECT_TRUE(s.IsSelected(2));
  EXPECT_TRUE(s.IsSelected(6));
  r.left.clear();
  s.Clear();
  // Compared as a set, since only which rows Clear reports is checked, not their order.
  EXPECT_EQ(std::set<std::int32_t>(r.left.begin(), r.left.end()), (std::set<std::int32_t>{2, 6}));
  EXPECT_EQ(s.Count(), 0);
}

TEST(SelectionsTest, TruncateAndNthSelected) {
  TSelections s;
  ASSERT_TRUE(s.Select(2, 3));
  ASSERT_TRUE(s.Select(10, 5));
  // Ranges 2 to 4 and 10 to 14: selected row index 3 is 10, index 7 is 14, and index 8 is past the
  // end.
  EXPECT_EQ(s.NthSelected(0), 2);
  EXPECT_EQ(s.NthSelected(3), 10);
  EXPECT_EQ(s.NthSelected(7), 14);
  EXPECT_EQ(s.NthSelected(8), -1);
  // Truncate drops rows at or above the given row. 12 keeps 2, 3, 4, 10 and 11; then 3 keeps only
  // 2.
  s.Truncate(12);
  EXPECT_EQ(s.Count(), 5);
  EXPECT_FALSE(s.IsSelected(12));
  s.Truncate(3);
  EXPECT_EQ(s.Count(), 1);
  EXPECT_TRUE(s.IsSelected(2));
}

}  // namespace
}  // namespace nvk
