/*
 * Checks the list that keeps its first records in memory blocks and the rest in a swap file in the
 * temp folder. The capacity test ties the block layout to record size and reserve. The fixture
 * tests check that records past memory capacity land in the swap file, that indexes outside the
 * list are refused, that rewrites stick, and that swap reads come back in one buffer shared by all
 * lists. A scripted test replays adds, rewrites, clears and both sorts against a stable-sorted
 * vector. The last test shows a list that could not open its swap file refusing everything.
 */
#include "lists/list_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "list_test_records.h"
#include "lists/result_records.h"
#include "support/temp_tree.h"

namespace nvk::test {
namespace {

// One row of expected layout: the record size and reserve given to the list, then records per
// block, bytes per block, block count and records held in memory.
struct CapacityCase {
  std::uint16_t recSize, reserve;
  std::int32_t perBlock, blockBytes, blocks, memCapacity;
};

TEST(ListCapacityTest, BlocksFollowRecordSizeAndReserve) {
  // For a nonzero reserve the block count is reserve / perBlock rounded down and capped at 100,
  // and memory holds blocks × perBlock: 5000 / 99 gives 50 blocks and 4950 records, while 60000 /
  // 99 would give 606 and is cut to 100. blockBytes is perBlock × recSize, as 60000 × 1 shows.
  const CapacityCase cases[] = {
      {sizeof(TResultRec), 5000, 99, 65043, 50, 4950},
      {sizeof(TResultRec), 2000, 99, 65043, 20, 1980},
      {sizeof(TResultRec), 60000, 99, 65043, 100, 9900},  // at most 100 blocks
      {sizeof(TResultRec), 0, 98, 64386, 1, 98},          // one block of one record fewer
      {sizeof(TTextResultRec), 5000, 76, 64904, 65, 4940},
      {sizeof(TTextResultRec), 0, 75, 64050, 1, 75},
      {sizeof(TSyncRec), 10000, 108, 65016, 92, 9936},
      {sizeof(TSyncRec), 1000, 108, 65016, 9, 972},
      {60000, 5, 1, 60000, 5, 5},
      {60000, 0, 1, 60000, 0, 0},  // no smaller block holds a record: swap file only
      {65400, 10, 0, 0, 0, 0},     // larger than a block
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.recSize << " bytes, reserve " << c.reserve);
    TVLM list(c.recSize, c.reserve);
    // Ready() must hold even for the rows with no memory blocks, where all three records below can
    // only go through the swap file.
    ASSERT_TRUE(list.Ready());
    EXPECT_EQ(list.PerBlock(), c.perBlock);
    EXPECT_EQ(list.BlockBytes(), c.blockBytes);
    EXPECT_EQ(list.BlockCount(), c.blocks);
    EXPECT_EQ(list.MemCapacity(), c.memCapacity);
    // Every record comes back, from memory or from the swap file.
    for (std::uint32_t i = 0; i < 3; ++i) ASSERT_TRUE(list.Add(MakeRec(i, i, c.recSize).data()));
    for (std::int32_t i = 0; i < 3; ++i) {
      const void* rec = list.Get(i);
      ASSERT_NE(rec, nullptr);
      EXPECT_EQ(SeqOf(rec), static_cast<std::uint32_t>(i));
      EXPECT_TRUE(Intact(rec, c.recSize));
    }
  }
}

class ListManagerTest : public ::testing::Test {
 protected:
  static constexpr std::uint16_t kSize = 6000;  // 10 a block; a reserve of 20 gives 2 blocks
  TempTree tree;
  TempDirEnv tmp{tree.folder("tmp")};

  // Keys repeat 0 to 6 (i % 7) so sorts meet ties; sequence numbers start at firstSeq and rise by
  // one per record.
  static void AddRecords(TVLM& list, std::uint32_t n, std::uint32_t firstSeq) {
    for (std::uint32_t i = 0; i < n; ++i)
      ASSERT_TRUE(list.Add(MakeRec(i % 7, firstSeq + i, list.RecSize()).data()));
  }
  // Counts entries in the tmp folder that TMPDIR points at, so each live list's swap file shows as
  // one entry.
  int TempFiles() const {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(tree.path("tmp"))) ++n;
    return n;
  }
};

TEST_F(ListManagerTest, FirstRecordBeyondMemoryGoesToTheSwapFile) {
  TVLM list(sizeof(TResultRec), 5000);
  ASSERT_EQ(list.MemCapacity(), 4950);
  // 4950 records fill memory exactly and leave the swap file empty; the 4951st is the first
  // written to it, and the records on either side of that boundary must still read back.
  AddRecords(list, 4950, 0);
  EXPECT_EQ(std::filesystem::file_size(list.SwapName()), 0u);
  AddRecords(list, 1, 4950);
  EXPECT_GT(std::filesystem::file_size(list.SwapName()), 0u);
  EXPECT_EQ(SeqOf(list.Get(4950)), 4950u);
  EXPECT_EQ(SeqOf(list.Get(4949)), 4949u);
}

TEST_F(ListManagerTest, IndexesOutsideTheListAreRefused) {
  TVLM list(kSize, 20);
  const Bytes rec = MakeRec(1, 1, kSize);
  for (std::int32_t count : {0, 5, 25}) {
    SCOPED_TRACE(count);
    list.Clear();
    AddRecords(list, static_cast<std::uint32_t>(count), 0);
    // Both -1 and any index at or past the end must give null from Get and false from Put, for an
    // empty list, a memory-only list and one reaching into the swap file (25 > 20).
    for (std::int32_t index : {-1, count, count + 1}) {
      EXPECT_EQ(list.Get(index), nullptr);
      EXPECT_FALSE(list.Put(index, rec.data()));
    }
    // Refused Puts must not add records.
    EXPECT_EQ(list.Count(), count);
  }
}

TEST_F(ListManagerTest, PutAndChangesInPlaceStay) {
  TVLM list(kSize, 20);
  AddRecords(list, 30, 0);
  const std::int32_t indexes[] = {0, 19, 20, 29};  // memory and swap file, both ends
  for (std::int32_t i : indexes) ASSERT_TRUE(list.Put(i, MakeRec(99, 1000 + i, kSize).data()));
  for (std::int32_t i : indexes) {
    EXPECT_EQ(SeqOf(list.Get(i)), 1000u + i);
    EXPECT_TRUE(Intact(list.Get(i), kSize));
  }
  EXPECT_EQ(SeqOf(list.Get(1)), 1u);
  EXPECT_EQ(SeqOf(list.Get(21)), 21u);

  // A memory record is the live record; a swap record is only a copy.
  static_cast<std::uint8_t*>(list.Get(5))[100] = 0xEE;
  EXPECT_EQ(static_cast<std::uint8_t*>(list.Get(5))[100], 0xEE);
  // Writing into the delivered copy of swap record 25 changes nothing stored: the next Get reads
  // it again and finds the filler intact.
  static_cast<std::uint8_t*>(list.Get(25))[100] = 0xEE;
  EXPECT_TRUE(Intact(list.Get(25), kSize));
}

TEST_F(ListManagerTest, SwapRecordsShareOneBufferAcrossLists) {
  TVLM first(kSize, 20), second(kSize, 20);
  AddRecords(first, 25, 0);
  AddRecords(second, 25, 100);
  const void* a = first.Get(22);
  EXPECT_EQ(SeqOf(a), 22u);
  const void* b = second.Get(23);
  // Getting record 23 of the second list fills the same buffer that held record 22 of the first,
  // so a swap record must be used or copied before the next swap Get on any list.
  EXPECT_EQ(a, b);
  EXPECT_EQ(SeqOf(a), 123u);              // the first delivery is overwritten
  EXPECT_NE(first.Get(3), first.Get(4));  // memory records are not
}

// A script of list operations checked against a plain vector after every step.
enum class Op { Add, Put, Clear, SortInPlace, SortMerge };
struct Step {
  Op op;
  std::int32_t arg = 0;  // records to add, or the index to rewrite
};
struct Script {
  const char* what;
  std::vector<Step> steps;
};

TEST_F(ListManagerTest, EveryOrderOfOperationsKeepsEveryRecord) {
  // Keys come from SomeKeys(1000, 6), so only six values repeat and every sort meets many ties;
  // comparing with std::stable_sort checks that both sorts keep equal keys in input order.
  const Script scripts[] = {
      {"grows past memory, sorts, clears, refills",
       {{Op::Add, 50}, {Op::SortMerge}, {Op::Clear}, {Op::Add, 45}, {Op::SortInPlace}}},
      {"sorted while small, grows past memory, sorted again",
       {{Op::Add, 5}, {Op::SortInPlace}, {Op::Add, 40}, {Op::Put, 2}, {Op::SortMerge}}},
      {"alternating sorts with growth between",
       {{Op::Add, 5},
        {Op::SortMerge},
        {Op::Add, 40},
        {Op::Put, 30},
        {Op::SortInPlace},
        {Op::Add, 10},
        {Op::Put, 4},
        {Op::SortMerge}}},
      {"memory only", {{Op::Add, 15}, {Op::SortMerge}, {Op::Put, 3}, {Op::SortInPlace}}},
      {"empty list", {{Op::SortMerge}, {Op::SortInPlace}, {Op::Add, 3}, {Op::SortMerge}}},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    // A new list per script, destroyed at the end of each pass, which is what lets the tmp folder
    // be empty after the loop.
    TVLM list(kSize, 20);
    ASSERT_EQ(list.MemCapacity(), 20);
    std::vector<KeySeq> model;
    std::uint32_t seq = 0;
    auto keys = SomeKeys(1000, 6);
    for (std::size_t n = 0; n < s.steps.size(); ++n) {
      const Step& step = s.steps[n];
      SCOPED_TRACE(n);
      switch (step.op) {
        case Op::Add:
          for (std::int32_t i = 0; i < step.arg; ++i, ++seq) {
            ASSERT_TRUE(list.Add(MakeRec(keys[seq], seq, kSize).data()));
            model.emplace_back(keys[seq], seq);
          }
          break;
        case Op::Put:
          ASSERT_TRUE(list.Put(step.arg, MakeRec(keys[seq], seq, kSize).data()));
          model[step.arg] = {keys[seq], seq};
          // seq advances on Put too, so no two records ever written share a number and a stale
          // record would show.
          ++seq;
          break;
        case Op::Clear:
          list.Clear();
          model.clear();
          break;
        case Op::SortInPlace:
        case Op::SortMerge:
          ASSERT_TRUE(step.op == Op::SortMerge ? list.SortMerge(CompareKeys)
                                               : list.SortInPlace(KeyLess))
              << list.SortError();
          std::stable_sort(model.begin(), model.end(),
                           [](auto& a, auto& b) { return a.first < b.first; });
          break;
      }
      ASSERT_EQ(list.Count(), static_cast<std::int32_t>(model.size()));
      for (std::int32_t i = 0; i < list.Count(); ++i) {
        const void* rec = list.Get(i);
        ASSERT_NE(rec, nullptr);
        ASSERT_TRUE(Intact(rec, kSize)) << "record " << i;
        ASSERT_EQ(KeySeq(KeyOf(rec), SeqOf(rec)), model[i]) << "record " << i;
      }
      EXPECT_EQ(TempFiles(), 1);  // the swap file alone
    }
  }
  EXPECT_EQ(TempFiles(), 0);  // erased with the list
}

TEST_F(ListManagerTest, WithoutASwapFileNothingIsStored) {
  // A TMPDIR naming a folder that does not exist stops the swap file from opening; the list then
  // reports zero memory capacity and refuses adds and sorts instead of keeping records in memory
  // alone. The fixture's TMPDIR comes back when this object goes.
  TempDirEnv missing(tree.path("no/such/folder"));
  TVLM list(kSize, 20);
  EXPECT_FALSE(list.Ready());
  EXPECT_FALSE(list.SwapOpen());
  EXPECT_EQ(list.MemCapacity(), 0);
  EXPECT_FALSE(list.Add(MakeRec(1, 1, kSize).data()));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Get(0), nullptr);
  EXPECT_FALSE(list.SortMerge(CompareKeys));
  EXPECT_FALSE(list.SortInPlace(KeyLess));
}

}  // namespace
}  // namespace nvk::test
