#include <gtest/gtest.h>
#include <filesystem>

#include "list_test_records.h"
#include "lists/list_manager.h"
#include "support/temp_tree.h"

namespace nvk::test {
namespace {

class ListDiskFullTest : public ::testing::Test {
 protected:
  static constexpr std::uint16_t kSize = 6000;  // 20 records in memory with a reserve of 20
  TempTree tree;
  TempDirEnv tmp{tree.folder("tmp")};
  TVLM list{kSize, 20};

  // Adds n records numbered from 0 with keys falling from n.
  void Fill(std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) ASSERT_TRUE(list.Add(MakeRec(n - i, i, kSize).data()));
  }
  // The list still holds records 0 .. n-1 in their order.
  void ExpectUnchanged(std::uint32_t n) {
    ASSERT_EQ(list.Count(), static_cast<std::int32_t>(n));
    for (std::uint32_t i = 0; i < n; ++i) {
      const void* rec = list.Get(static_cast<std::int32_t>(i));
      ASSERT_NE(rec, nullptr);
      EXPECT_TRUE(Intact(rec, kSize)) << "record " << i;
      EXPECT_EQ(SeqOf(rec), i) << "record " << i;
    }
  }
};

TEST_F(ListDiskFullTest, AddPutAndSortsFailWithNothingLost) {
  ASSERT_EQ(list.MemCapacity(), 20);
  Fill(25);  // records 20..24 in the swap file, the last ones at 138000 and 144000
  {
    FileSizeLimit full(140'000);
    ASSERT_TRUE(full.Ok());
    EXPECT_FALSE(list.Add(MakeRec(1, 99, kSize).data()));
    EXPECT_FALSE(list.Put(24, MakeRec(1, 99, kSize).data()));  // wholly beyond the limit
    EXPECT_FALSE(list.Put(23, MakeRec(1, 99, kSize).data()));  // cut half way
    EXPECT_FALSE(list.SortMerge(CompareKeys));
    EXPECT_FALSE(list.SortError().empty());
    EXPECT_FALSE(list.SortInPlace(KeyLess));
    ExpectUnchanged(25);
  }
  // With room again the same list works on.
  ASSERT_TRUE(list.Add(MakeRec(0, 25, kSize).data()));
  ASSERT_TRUE(list.SortMerge(CompareKeys)) << list.SortError();
  for (std::int32_t i = 0; i < 26; ++i) EXPECT_EQ(KeyOf(list.Get(i)), static_cast<unsigned>(i));
}

TEST_F(ListDiskFullTest, FailedSpillLeavesTheMemoryRecords) {
  Fill(15);  // memory only; spilling needs 90000 bytes
  {
    FileSizeLimit full(50'000);
    ASSERT_TRUE(full.Ok());
    EXPECT_FALSE(list.SortInPlace(KeyLess));
    EXPECT_FALSE(list.SortMerge(CompareKeys));
    ExpectUnchanged(15);
  }
  EXPECT_EQ(std::filesystem::file_size(list.SwapName()), 0u);
  ASSERT_TRUE(list.SortInPlace(KeyLess)) << list.SortError();
  EXPECT_EQ(SeqOf(list.Get(0)), 14u);
}

}  // namespace
}  // namespace nvk::test
