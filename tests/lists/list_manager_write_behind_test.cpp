#include <gtest/gtest.h>

#include <filesystem>

#include "list_test_records.h"
#include "lists/list_manager.h"
#include "support/temp_tree.h"

namespace nvk::test {
namespace {

// 20 records in memory; the swap file is written and read 43 records (258,000 bytes) at a
// time.
constexpr std::uint16_t kSize = 6000;
constexpr std::int32_t kMemory = 20;
constexpr std::int32_t kBlock = 43;

class ListWriteBehindTest : public ::testing::Test {
 protected:
  TempTree tree;
  TempDirEnv tmp{tree.folder("tmp")};

  static void Fill(TVLM& list, std::int32_t n, std::uint32_t firstSeq = 0) {
    for (std::int32_t i = 0; i < n; ++i)
      ASSERT_TRUE(list.Add(MakeRec(static_cast<std::uint32_t>(n - i), firstSeq + i, kSize).data()));
  }
  // Every record intact, numbered as expected.
  static void ExpectSeqs(TVLM& list, const std::vector<std::uint32_t>& seqs) {
    ASSERT_EQ(list.Count(), static_cast<std::int32_t>(seqs.size()));
    for (std::int32_t i = 0; i < list.Count(); ++i) {
      const void* rec = list.Get(i);
      ASSERT_NE(rec, nullptr) << "record " << i;
      EXPECT_TRUE(Intact(rec, kSize)) << "record " << i;
      EXPECT_EQ(SeqOf(rec), seqs[static_cast<std::size_t>(i)]) << "record " << i;
    }
  }
  static std::vector<std::uint32_t> Numbered(std::int32_t n) {
    std::vector<std::uint32_t> seqs(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) seqs[static_cast<std::size_t>(i)] = i;
    return seqs;
  }
  std::uintmax_t SwapBytes(const TVLM& list) const {
    return std::filesystem::file_size(list.SwapName());
  }
};

TEST_F(ListWriteBehindTest, CollectedRecordsAreReadWrittenAndSortedLikeOthers) {
  // Memory only, a block not yet written, exactly one block, one record more, several blocks.
  for (std::int32_t n : {0, kMemory, kMemory + 1, kMemory + kBlock, kMemory + kBlock + 1, 150}) {
    SCOPED_TRACE(n);
    TVLM list(kSize, kMemory);
    ASSERT_EQ(list.MemCapacity(), kMemory);
    ASSERT_TRUE(list.SetWriteBehind(true));
    Fill(list, n);
    ExpectSeqs(list, Numbered(n));
    // Blocks are written only when full.
    const std::int32_t written = n > kMemory ? (n - kMemory - 1) / kBlock * kBlock : 0;
    EXPECT_EQ(SwapBytes(list),
              written ? static_cast<std::uintmax_t>(kMemory + written) * kSize : 0u);

    std::vector<std::uint32_t> seqs = Numbered(n);
    for (std::int32_t i : {0, kMemory, n / 2, n - 1}) {
      if (i < 0 || i >= n) continue;
      ASSERT_TRUE(list.Put(i, MakeRec(1000, 500u + i, kSize).data()));
      seqs[static_cast<std::size_t>(i)] = 500u + i;
    }
    ExpectSeqs(list, seqs);

    // A delivered swap record is a copy.
    if (n > kMemory) {
      static_cast<std::uint8_t*>(list.Get(n - 1))[100] ^= 0xFF;
      EXPECT_TRUE(Intact(list.Get(n - 1), kSize));
    }

    ASSERT_TRUE(list.SortMerge(CompareKeys)) << list.SortError();
    for (std::int32_t i = 1; i < list.Count(); ++i)
      EXPECT_LE(KeyOf(list.Get(i - 1)), KeyOf(list.Get(i)));
    // The sort wrote the whole list out.
    ASSERT_TRUE(list.SetWriteBehind(false));
    EXPECT_EQ(SwapBytes(list), static_cast<std::uintmax_t>(n) * kSize);

    list.Clear();
    ASSERT_TRUE(list.SetWriteBehind(true));
    Fill(list, 5, 900);
    ExpectSeqs(list, {900, 901, 902, 903, 904});
  }
}

TEST_F(ListWriteBehindTest, AFullDiskFailsTheAddThatNeedsTheWriteWithNothingLost) {
  TVLM list(kSize, kMemory);
  ASSERT_TRUE(list.SetWriteBehind(true));
  Fill(list, kMemory + kBlock);  // one whole block collected, nothing written
  EXPECT_EQ(SwapBytes(list), 0u);
  {
    FileSizeLimit full(140'000);
    ASSERT_TRUE(full.Ok());
    EXPECT_FALSE(list.Add(MakeRec(1, 99, kSize).data()));
    EXPECT_FALSE(list.Add(MakeRec(1, 99, kSize).data()));
    ExpectSeqs(list, Numbered(kMemory + kBlock));
    EXPECT_FALSE(list.SortMerge(CompareKeys));
    EXPECT_FALSE(list.SortError().empty());
    EXPECT_FALSE(list.SortInPlace(KeyLess));
    EXPECT_FALSE(list.SetWriteBehind(false));
    EXPECT_TRUE(list.WriteBehind());
    ExpectSeqs(list, Numbered(kMemory + kBlock));
  }
  // With room again the same list works on.
  ASSERT_TRUE(list.Add(MakeRec(0, kMemory + kBlock, kSize).data()));
  ExpectSeqs(list, Numbered(kMemory + kBlock + 1));
  ASSERT_TRUE(list.SortInPlace(KeyLess)) << list.SortError();
  EXPECT_EQ(SeqOf(list.Get(0)), static_cast<std::uint32_t>(kMemory + kBlock));
  ASSERT_TRUE(list.SetWriteBehind(false));
  EXPECT_FALSE(list.WriteBehind());
}

TEST_F(ListWriteBehindTest, ReadAheadFollowsEveryChange) {
  TVLM list(kSize, kMemory);
  Fill(list, 150);
  // A run of reads fetches a block ahead; a rewrite must show in it.
  for (std::int32_t i = kMemory; i < 40; ++i)
    ASSERT_EQ(SeqOf(list.Get(i)), static_cast<unsigned>(i));
  ASSERT_TRUE(list.Put(45, MakeRec(7, 4500, kSize).data()));
  EXPECT_EQ(SeqOf(list.Get(45)), 4500u);
  EXPECT_EQ(SeqOf(list.Get(46)), 46u);
  // Reads out of order and from the far end.
  for (std::int32_t i : {149, 21, 100, 45, 148, 149, 20})
    EXPECT_EQ(SeqOf(list.Get(i)), i == 45 ? 4500u : static_cast<unsigned>(i));

  // A sort in place rewrites the swap file under the read-ahead block.
  ASSERT_TRUE(list.SortInPlace(KeyLess)) << list.SortError();
  for (std::int32_t i = 1; i < list.Count(); ++i) {
    ASSERT_TRUE(Intact(list.Get(i), kSize)) << i;
    EXPECT_LE(KeyOf(list.Get(i - 1)), KeyOf(list.Get(i))) << i;
  }
  list.Clear();
  Fill(list, 60, 2000);
  for (std::int32_t i = 0; i < 60; ++i) EXPECT_EQ(SeqOf(list.Get(i)), 2000u + i);
}

}  // namespace
}  // namespace nvk::test
