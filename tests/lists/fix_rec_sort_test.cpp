/*
 * Tests planning and execution of an external sort of fixed-size records. PlanSortSizes turns a
 * file size and record size into run size, write buffer, number of runs and merge buffer, refusing
 * files that are not whole records. TFixRecSort::Sort sorts an input file into an output file
 * through work files in the temporary folder. Each case checks record order, run count, that the
 * input is untouched and that no work file is left.
 */
#include "lists/fix_rec_sort.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "list_test_records.h"
#include "support/temp_tree.h"

namespace nvk::test {
namespace {

struct PlanCase {
  std::int64_t bytes;
  std::uint16_t recSize;
  SortPlan want;
};

TEST(SortPlanTest, SizesFollowTheBands) {
  const PlanCase cases[] = {
      // 2,000 records of 657 bytes: 494 records a run, five runs, 98 records a merge buffer.
      {1'314'000, 657, {324'558, 65'000, 5, 64'911, 98}},
      {0, 657, {324'558, 65'000, 1, 324'558, 494}},
      {40'000'000, 100, {3'333'300, 666'666, 13, 256'407, 2'564}},
      {40'000'100, 100, {4'000'000, 800'000, 11, 363'636, 3'636}},
      {600'000'000, 100, {24'000'000, 4'800'000, 26, 923'076, 9'230}},
      {650'000'000, 650, {19'999'850, 4'000'000, 33, 606'056, 932}},
      {2'000'000'000, 100, {20'000'000, 4'000'000, 101, 198'019, 1'980}},
      // Beyond the bands the run size stays fixed; sizes need 64 bits.
      {5'000'000'000, 100, {64'000'000, 8'000'000, 79, 810'126, 8'101}},
      {3'285'000'000, 657, {63'999'684, 8'000'000, 52, 1'230'763, 1'873}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    SortPlan plan;
    std::string error;
    ASSERT_TRUE(PlanSortSizes(c.bytes, c.recSize, plan, error));
    EXPECT_EQ(plan.RunBytes, c.want.RunBytes);
    EXPECT_EQ(plan.WriteBufBytes, c.want.WriteBufBytes);
    EXPECT_EQ(plan.Runs, c.want.Runs);
    EXPECT_EQ(plan.MergeBufBytes, c.want.MergeBufBytes);
    EXPECT_EQ(plan.MergeRecords, c.want.MergeRecords);
  }
}

TEST(SortPlanTest, RefusesPartRecords) {
  // A size that is not a multiple, a record size of 0 and a negative size all fail with the same
  // message.
  const std::pair<std::int64_t, std::uint16_t> cases[] = {{1000, 657}, {657, 0}, {-657, 657}};
  for (auto [bytes, recSize] : cases) {
    SortPlan plan;
    std::string error;
    EXPECT_FALSE(PlanSortSizes(bytes, recSize, plan, error));
    EXPECT_EQ(error, "File can`t be divided through " + std::to_string(recSize));
  }
}

class FixRecSortTest : public ::testing::Test {
 protected:
  TempTree tree;
  // Declared after tree, so members initialize in that order and the temporary folder exists
  // before it is used; in and out depend on tree in the same way.
  TempDirEnv tmp{tree.folder("tmp")};
  std::string in = tree.path("in.dat");
  std::string out = tree.path("out.dat");

  // Files left in the temporary folder.
  int TempFiles() const {
    int n = 0;
    // Counts every entry in the folder, so any leftover work file, whatever its name, makes the
    // count non-zero.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(tree.path("tmp"))) ++n;
    return n;
  }
};

struct SortCase {
  const char* what;
  std::size_t records;
  std::uint32_t keyLimit;
  std::uint16_t recSize;
  int runs;
};

TEST_F(FixRecSortTest, StableSortKeepsEqualKeysInInputOrder) {
  const SortCase cases[] = {
      {"empty input", 0, 1, 657, 0},
      {"one record", 1, 1, 657, 1},
      {"one run, many ties", 300, 5, 657, 1},
      {"five runs, ties across runs", 2000, 7, 657, 5},
      {"five runs, few ties", 2000, 100000, 657, 5},
      {"small records, three runs", 50000, 3, 16, 3},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto keys = SomeKeys(c.records, c.keyLimit);
    WriteRecords(in, keys, c.recSize);
    TFixRecSort sorter(c.recSize);
    sorter.Option = TFixRecSort::kStableSort;
    ASSERT_TRUE(sorter.Sort(in, out, CompareKeys)) << sorter.Error();
    // Two thousand 657-byte records plan five runs, the same figure as the first plan case.
    EXPECT_EQ(sorter.RunCount(), c.runs);
    // An empty input still produces an output file.
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(ReadRecords(out, c.recSize), StableByKey(keys));
    EXPECT_EQ(ReadRecords(in, c.recSize).size(), c.records);  // the input stays
    EXPECT_EQ(TempFiles(), 0);                                // no work file left
  }
}

TEST_F(FixRecSortTest, QuickSortOrdersEveryRecord) {
  for (std::size_t n : {std::size_t{2}, std::size_t{300}, std::size_t{2000}}) {
    SCOPED_TRACE(n);
    auto keys = SomeKeys(n, 50);
    WriteRecords(in, keys, 657);
    TFixRecSort sorter(657);
    // The default option leaves equal keys in any order.
    ASSERT_TRUE(sorter.Sort(in, out, CompareKeys)) << sorter.Error();
    auto got = ReadRecords(out, 657);
    auto want = StableByKey(keys);
    EXPECT_TRUE(
        std::is_sorted(got.begin(), got.end(), [](auto& a, auto& b) { return a.first < b.first; }));
    // Sorting both lists as whole records compares them as multisets: every record appears once
    // and unchanged.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);  // each record once, none damaged
  }
}

TEST_F(FixRecSortTest, RefusesAFileOfPartRecords) {
  tree.file("in.dat", std::string(1000, 'x'));
  TFixRecSort sorter(657);
  EXPECT_FALSE(sorter.Sort(in, out, CompareKeys));
  EXPECT_EQ(sorter.Error(), "File can`t be divided through 657");
  EXPECT_EQ(ReadFile(in).size(), 1000u);
  EXPECT_EQ(TempFiles(), 0);
}

TEST_F(FixRecSortTest, ReportsBadFilesWithoutHarmingTheInput) {
  WriteRecords(in, SomeKeys(10, 5), 657);
  const Bytes before = ReadFile(in);
  TFixRecSort sorter(657);
  EXPECT_FALSE(sorter.Sort(tree.path("missing.dat"), out, CompareKeys));
  EXPECT_FALSE(sorter.Error().empty());
  // Using the input as its output is refused, because creating the output would empty the input.
  EXPECT_FALSE(sorter.Sort(in, in, CompareKeys));  // its own output would wipe it
  EXPECT_FALSE(sorter.Sort(in, tree.path("no/such/folder/out.dat"), CompareKeys));
  // After all three failures the input bytes are unchanged and no work file is left.
  EXPECT_EQ(ReadFile(in), before);
  EXPECT_EQ(TempFiles(), 0);
}

}  // namespace
}  // namespace nvk::test
