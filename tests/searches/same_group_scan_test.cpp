/*
 * Tests ScanSameGroups through Scan, which turns the scan's events into text. Classify answers
 * from a fixed table of content classes, Group and Separator append to the text, and Head can stop
 * the scan at one chosen position. Sizes in the cases run from large to small, and only neighbours
 * of equal size and equal class group together.
 */
#include "searches/same_group_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nvk {
namespace {

// Runs the scan with the given content classes per position and writes its events as text:
// groups as "g<positions>", separators as "-".
std::string Scan(const std::vector<std::int64_t>& sizes, const std::vector<int>& classes,
                 int abortAtHead = -1, bool* completed = nullptr) {
  std::string out;
  SameScanEvents events;
  // Hands back the classes of positions lo up to, but not including, hi.
  events.Classify = [&](std::int32_t lo, std::int32_t hi) {
    return std::optional<std::vector<int>>(
        std::vector<int>(classes.begin() + lo, classes.begin() + hi));
  };
  events.Group = [&](const std::vector<std::int32_t>& positions) {
    out += "g";
    for (std::int32_t p : positions) out += std::to_string(p) + ",";
  };
  events.Separator = [&] { out += "-"; };
  // Returning false stops the scan; the default of -1 never matches a head.
  events.Head = [&](std::int32_t h) { return h != abortAtHead; };
  const bool done = ScanSameGroups(sizes, events);
  if (completed) *completed = done;
  return out;
}

TEST(SameGroupScanTest, GroupsAndSeparators) {
  struct Case {
    const char* Title;
    std::vector<std::int64_t> Sizes;
    std::vector<int> Classes;
    std::string Events;
  };
  // Equal classes are not enough on their own: the sizes must match as well. Files of size zero
  // never form a group.
  const std::vector<Case> cases = {
      {"a pair at the end: its head is the last but one", {5, 5}, {1, 1}, "g0,1,"},
      {"a pair before a smaller file", {5, 5, 1}, {1, 1, 2}, "g0,1,-"},
      {"a pair after an unequal head", {5, 5, 5}, {0, 1, 1}, "g1,2,"},
      {"a group of three at the end", {5, 5, 5}, {1, 1, 1}, "g0,1,2,-"},
      {"two interleaved groups", {7, 7, 7, 7, 2}, {1, 2, 1, 2, 3}, "g0,2,-g1,3,-"},
      {"equal content but unequal sizes", {7, 6}, {1, 1}, ""},
      {"empty files", {3, 0, 0, 0}, {1, 2, 2, 2}, ""},
      {"nothing", {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    EXPECT_EQ(Scan(c.Sizes, c.Classes), c.Events);
  }
}

TEST(SameGroupScanTest, LongListsStopAtNinetyEightPercent) {
  EXPECT_EQ(ScanStopPosition(30000), 30000);
  // 98% of 30001 is 29400.98, which gives a stop of 29401. Lists of 30000 or fewer are scanned to
  // the end.
  EXPECT_EQ(ScanStopPosition(30001), 29401);
  EXPECT_EQ(ScanStopPosition(100000), 98000);

  // A pair whose head lies just before or at the stop position.
  struct Case {
    std::int32_t Head;
    std::string Events;
  };
  // Sizes fall by one at each position, so the only equal pair is the one planted at Head and Head
  // + 1. Head 29400 lies before the stop and is reported; head 29401 lies at the stop and is not.
  for (const Case& c : {Case{29400, "g29400,29401,-"}, Case{29401, ""}}) {
    SCOPED_TRACE(c.Head);
    std::vector<std::int64_t> sizes(30001);
    for (std::int32_t p = 0; p < 30001; ++p) sizes[p] = 100000 - p;
    sizes[c.Head + 1] = sizes[c.Head];
    EXPECT_EQ(Scan(sizes, std::vector<int>(30001, 0)), c.Events);
  }
}

TEST(SameGroupScanTest, AbortKeepsTheGroupsFoundSoFar) {
  bool completed = true;
  // Every file of size 8 has a class of its own, so nothing groups after the first pair. Stopping
  // at head 10 keeps "g0,1,-" and reports the scan as not completed.
  EXPECT_EQ(Scan({9, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 1}, {1, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10,
                 &completed),
            "g0,1,-");
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace nvk
