/*
 * Checks SortRecordFile, which sorts a file of fixed-size records by a less-than function and
 * returns 0 or an errno value. Results are compared with StableByKey, so ties must keep file
 * order; failures must leave the file as it was.
 */
#include "lists/sort_record_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>

#include "list_test_records.h"
#include "support/temp_tree.h"

namespace nvk::test {
namespace {

struct FileSortCase {
  const char* what;
  std::vector<std::uint32_t> keys;
};

TEST(SortRecordFileTest, SortsStablyInPlace) {
  const FileSortCase cases[] = {
      {"empty", {}},
      {"one record", {4}},
      {"already sorted with ties", {1, 1, 2, 2, 3}},
      {"reversed with ties", {3, 3, 2, 2, 1, 1}},
      // Runs 1 and 7 of a six-way split join up (2 then 3); the 3 of run 2 must stay first.
      {"runs that join across the split", {2, 1, 3, 0, 9, 8, 9, 8, 9, 8, 9, 3}},
      {"many ties", SomeKeys(3000, 4)},
      {"few ties", SomeKeys(3000, 1000000)},
  };
  TempTree tree;
  const std::string file = tree.path("list.swp");
  for (const FileSortCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is rewritten for each case, so every sort starts from records numbered in file
    // order.
    WriteRecords(file, c.keys, 602);
    ASSERT_EQ(SortRecordFile(file, 602, KeyLess), 0);
    EXPECT_EQ(ReadRecords(file, 602), StableByKey(c.keys));
  }
}

TEST(SortRecordFileTest, FailureLeavesTheFileAlone) {
  TempTree tree;
  const std::string partial = tree.file("partial.swp", std::string(1000, 'x'));
  // 1000 bytes is no whole number of 657-byte records, which is refused with EINVAL and leaves the
  // bytes untouched.
  EXPECT_EQ(SortRecordFile(partial, 657, KeyLess), EINVAL);
  EXPECT_EQ(ReadFile(partial).size(), 1000u);
  EXPECT_NE(SortRecordFile(tree.path("missing.swp"), 657, KeyLess), 0);

  // No room for the sorted copy: the records stay where they were.
  const std::string full = tree.path("full.swp");
  WriteRecords(full, {3, 2, 1}, 657);
  {
    // Three 657-byte records need 1971 bytes, more than the 1000-byte limit allows, so the sorted
    // copy cannot be written.
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Ok());
    EXPECT_NE(SortRecordFile(full, 657, KeyLess), 0);
  }
  EXPECT_EQ(ReadRecords(full, 657), (std::vector<KeySeq>{{3, 0}, {2, 1}, {1, 2}}));
  // Only partial.swp and full.swp remain; missing.swp was never made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()),
                          std::filesystem::directory_iterator()),
            2);  // no half-written copy beside them
}

}  // namespace
}  // namespace nvk::test
