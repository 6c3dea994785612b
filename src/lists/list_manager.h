// TVLM: a list of fixed-size records, the first several thousand in memory blocks,
// the rest in a swap file in the temporary folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lists/record_compare.h"
#include "lists/record_io.h"

namespace nvk {

class TVLM {
 public:
  static constexpr int kMaxBlocks = 100;
  static constexpr int kBlockLimit = 65300;  // bytes per block at most

  // Create: opens a new swap file and, when that succeeded, allocates memory blocks
  // for about reserve records. Without a swap file the list is not Ready and every
  // Add fails.
  TVLM(std::uint16_t recSize, std::uint16_t reserve);
  // Destroy: closes and erases the swap file.
  ~TVLM();
  TVLM(const TVLM&) = delete;
  TVLM& operator=(const TVLM&) = delete;

  bool Ready() const { return ready_; }
  std::int32_t Count() const { return recCount_; }

  // Appends a copy; false (and the list unchanged) when the swap file write failed.
  // With write-behind, records beyond memory are first collected in a buffer and
  // written in one block when it is full: an Add then fails (and the list stays as it
  // was) when that block cannot be written; the collected records stay readable.
  [[nodiscard]] bool Add(const void* rec);
  // Turns write-behind on or off; turning it off writes what is collected (false when
  // that failed: the records then stay collected).
  [[nodiscard]] bool SetWriteBehind(bool on);
  bool WriteBehind() const { return writeBehind_; }
  // The record at index, or nullptr outside 0 .. Count()-1. A record in memory is
  // the live record, which the caller may change in place. A record from the swap
  // file is delivered in one buffer shared by all lists, valid until the next such
  // read of any list.
  void* Get(std::int32_t index);
  // Rewrites the record at index; false outside the list or when the write failed
  // (the record then keeps its old content).
  [[nodiscard]] bool Put(std::int32_t index, const void* rec);
  // Empties the list; the memory blocks stay allocated.
  void Clear();

  // Sort the whole list through its swap file: SortInPlace with the stable file sort,
  // SortMerge with the stable merge sorter. false when the sort failed; the list is
  // then as it was.
  [[nodiscard]] bool SortInPlace(const RecordLess& less);
  [[nodiscard]] bool SortMerge(const RecordCompare& cmp);
  // Why the last sort failed, for a message to the user.
  const std::string& SortError() const { return sortError_; }

  std::uint16_t RecSize() const { return recSize_; }
  std::int32_t BlockBytes() const { return blockBytes_; }
  std::int32_t PerBlock() const { return perBlock_; }
  std::int32_t MemCapacity() const { return memCapacity_; }
  std::int32_t BlockCount() const { return static_cast<std::int32_t>(blocks_.size()); }
  const std::string& SwapName() const { return swapName_; }
  bool SwapOpen() const { return swap_.Valid(); }

 private:
  void AllocateBlocks(std::int64_t reserve);
  std::uint8_t* Slot(std::int32_t index) const;
  std::int64_t SwapOffset(std::int32_t index) const {
    return static_cast<std::int64_t>(index) * recSize_;
  }
  std::int32_t InMemory() const { return recCount_ < memCapacity_ ? recCount_ : memCapacity_; }
  bool Spill();
  bool FlushPending();
  std::int32_t PendingFirst() const { return recCount_ - pendingCount_; }
  const std::uint8_t* ReadSwap(std::int32_t index);
  void DropCache() { cacheCount_ = 0; }
  bool SwitchSwap(const std::string& name, bool eraseOld);
  bool Reload();

  std::uint16_t recSize_;
  std::int32_t blockBytes_ = 0;
  std::int32_t perBlock_ = 0;
  std::int32_t memCapacity_ = 0;
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  UniqueFd swap_;
  std::string swapName_;
  std::int64_t swapBytes_ = 0;  // length of the swap file as we wrote it
  std::int32_t recCount_ = 0;
  bool ready_ = false;
  std::string sortError_;
  // Swap records read ahead in one block: a run of Gets costs one read per block.
  std::unique_ptr<std::uint8_t[]> cache_;
  std::int32_t cacheCap_ = 0, cacheFirst_ = 0, cacheCount_ = 0;
  // Write-behind: the last pendingCount_ records, not yet in the swap file.
  bool writeBehind_ = false;
  std::unique_ptr<std::uint8_t[]> pending_;
  std::int32_t pendingCap_ = 0, pendingCount_ = 0;
};

}  // namespace nvk
