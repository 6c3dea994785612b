#include "lists/list_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "lists/fix_rec_sort.h"
#include "lists/sort_record_file.h"
#include "services/system_folders.h"

// Swap file layout: record i lies at byte i * RecSize, whether or not it also lives
// in memory. The slots of the memory records are a hole until a sort spills them
// there, so the file never holds anything but the list in its own order: a sorted
// list that grows past MemCapacity and is sorted again cannot overwrite its overflow
// records, and a failed sort leaves nothing to undo.

namespace nvk {
namespace {

// Overflow records are delivered here; large enough for any record size.
std::uint8_t gSharedRecord[std::numeric_limits<std::uint16_t>::max()];

// Bytes read ahead from, or collected for, the swap file at a time.
constexpr std::int32_t kIoBlock = 256 * 1024;

std::int32_t RecordsPerIo(std::uint16_t recSize) {
  return std::max<std::int32_t>(1, kIoBlock / recSize);
}

// Cuts a file back after a failed write; the record count hides any rest anyway.
bool CutTo(int fd, std::int64_t bytes) {
  return ::ftruncate(fd, bytes) == 0;
}

}  // namespace

TVLM::TVLM(std::uint16_t recSize, std::uint16_t reserve) : recSize_(recSize) {
  if (recSize_ == 0) return;
  swapName_ = GetTempFile();
  if (swapName_.empty()) return;
  swap_.Reset(::open(swapName_.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC));
  if (!swap_.Valid()) {
    ::unlink(swapName_.c_str());
    swapName_.clear();
    return;
  }
  AllocateBlocks(reserve);
  ready_ = true;
}

TVLM::~TVLM() {
  if (!ready_) return;
  swap_.Reset();
  ::unlink(swapName_.c_str());
}

void TVLM::AllocateBlocks(std::int64_t reserve) {
  blocks_.clear();
  memCapacity_ = 0;
  blockBytes_ = kBlockLimit / recSize_ * recSize_;
  perBlock_ = blockBytes_ / recSize_;
  if (blockBytes_ == 0) return;  // records too large for a block: all go to the swap file
  const std::int64_t wanted = reserve * recSize_ / blockBytes_;
  while (BlockCount() < kMaxBlocks && BlockCount() < wanted) {
    auto block = TryAlloc(static_cast<std::size_t>(blockBytes_));
    if (!block) break;
    blocks_.push_back(std::move(block));
    memCapacity_ += perBlock_;
  }
  if (!blocks_.empty()) return;
  // A reserve below one block, or memory is short: one smaller block.
  for (std::int32_t size = blockBytes_ - recSize_; size > 0; size -= recSize_) {
    if (auto block = TryAlloc(static_cast<std::size_t>(size))) {
      blocks_.push_back(std::move(block));
      blockBytes_ = size;
      perBlock_ = size / recSize_;
      memCapacity_ = perBlock_;
      return;
    }
  }
}

std::uint8_t* TVLM::Slot(std::int32_t index) const {
  return blocks_[static_cast<std::size_t>(index / perBlock_)].get() +
         static_cast<std::size_t>(index % perBlock_) * recSize_;
}

bool TVLM::Add(const void* rec) {
  if (!ready_ || recCount_ == std::numeric_limits<std::int32_t>::max()) return false;
  if (recCount_ < memCapacity_) {
    std::memcpy(Slot(recCount_), rec, recSize_);
  } else if (writeBehind_) {
    if (pendingCount_ == pendingCap_ && !FlushPending()) return false;
    std::memcpy(pending_.get() + static_cast<std::size_t>(pendingCount_) * recSize_, rec, recSize_);
    ++pendingCount_;
  } else {
    if (!WriteAllAt(swap_.Get(), rec, recSize_, SwapOffset(recCount_))) {
      CutTo(swap_.Get(), swapBytes_);
      return false;
    }
    swapBytes_ = SwapOffset(recCount_ + 1);
  }
  ++recCount_;
  return true;
}

bool TVLM::SetWriteBehind(bool on) {
  if (!on && !FlushPending()) return false;
  writeBehind_ = on;
  if (on && !pending_) {
    pendingCap_ = RecordsPerIo(recSize_);
    pending_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(pendingCap_) * recSize_);
  }
  return true;
}

// Writes the collected records in one block; on failure they stay collected.
bool TVLM::FlushPending() {
  if (pendingCount_ == 0) return true;
  const std::int32_t first = PendingFirst();
  if (!WriteAllAt(swap_.Get(), pending_.get(), static_cast<std::size_t>(pendingCount_) * recSize_,
                  SwapOffset(first))) {
    CutTo(swap_.Get(), swapBytes_);
    return false;
  }
  swapBytes_ = SwapOffset(recCount_);
  pendingCount_ = 0;
  return true;
}

// A swap record from the read-ahead block. A read that continues the block fetches the
// next whole block; any other read fetches just its record.
const std::uint8_t* TVLM::ReadSwap(std::int32_t index) {
  if (index >= cacheFirst_ && index < cacheFirst_ + cacheCount_)
    return cache_.get() + static_cast<std::size_t>(index - cacheFirst_) * recSize_;
  if (!cache_) {
    cacheCap_ = RecordsPerIo(recSize_);
    cache_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(cacheCap_) * recSize_);
  }
  const bool sequential = cacheCount_ > 0 && index == cacheFirst_ + cacheCount_;
  const std::int32_t stored = PendingFirst();
  const std::int32_t want = sequential ? std::min(cacheCap_, stored - index) : 1;
  cacheCount_ = 0;
  const std::int64_t got = ReadFullAt(swap_.Get(), cache_.get(),
                                      static_cast<std::size_t>(want) * recSize_, SwapOffset(index));
  if (got < recSize_) return nullptr;
  cacheFirst_ = index;
  cacheCount_ = static_cast<std::int32_t>(got / recSize_);
  return cache_.get();
}

void* TVLM::Get(std::int32_t index) {
  if (index < 0 || index >= recCount_) return nullptr;
  if (index < memCapacity_) return Slot(index);
  const std::uint8_t* rec =
      index >= PendingFirst()
          ? pending_.get() + static_cast<std::size_t>(index - PendingFirst()) * recSize_
          : ReadSwap(index);
  if (!rec) return nullptr;
  std::memcpy(gSharedRecord, rec, recSize_);
  return gSharedRecord;
}

bool TVLM::Put(std::int32_t index, const void* rec) {
  if (index < 0 || index >= recCount_) return false;
  if (index < memCapacity_) {
    std::memmove(Slot(index), rec, recSize_);
    return true;
  }
  if (index >= PendingFirst()) {
    std::memmove(pending_.get() + static_cast<std::size_t>(index - PendingFirst()) * recSize_, rec,
                 recSize_);
    return true;
  }
  // Keep the old bytes so that a write that fails half way can be undone.
  std::vector<std::uint8_t> old(recSize_);
  if (ReadFullAt(swap_.Get(), old.data(), recSize_, SwapOffset(index)) != recSize_) return false;
  if (WriteAllAt(swap_.Get(), rec, recSize_, SwapOffset(index))) {
    if (index >= cacheFirst_ && index < cacheFirst_ + cacheCount_)
      std::memmove(cache_.get() + static_cast<std::size_t>(index - cacheFirst_) * recSize_, rec,
                   recSize_);
    return true;
  }
  WriteAllAt(swap_.Get(), old.data(), recSize_, SwapOffset(index));
  return false;
}

void TVLM::Clear() {
  recCount_ = 0;
  pendingCount_ = 0;
  DropCache();
  if (swap_.Valid() && CutTo(swap_.Get(), 0)) swapBytes_ = 0;
}

// Writes the memory records into their slots, so that the swap file holds the whole
// list in order. The memory copies stay: they are the list should the sort fail.
bool TVLM::Spill() {
  DropCache();
  if (!FlushPending()) {
    sortError_ = swapName_ + ": " + ErrnoText();
    return false;
  }
  const std::int32_t n = InMemory();
  bool ok = true;
  for (std::int32_t first = 0; ok && first < n; first += perBlock_) {
    const std::int32_t count = std::min(perBlock_, n - first);
    ok = WriteAllAt(swap_.Get(), Slot(first), static_cast<std::size_t>(count) * recSize_,
                    SwapOffset(first));
  }
  if (ok) ok = CutTo(swap_.Get(), SwapOffset(recCount_));
  if (!ok) {
    sortError_ = swapName_ + ": " + ErrnoText();
    CutTo(swap_.Get(), swapBytes_);
    return false;
  }
  swapBytes_ = SwapOffset(recCount_);
  return true;
}

// Makes the sorted file the swap file. Until it is open the old one stays in use.
bool TVLM::SwitchSwap(const std::string& name, bool eraseOld) {
  UniqueFd sorted(::open(name.c_str(), O_RDWR | O_CLOEXEC));
  if (!sorted.Valid()) {
    sortError_ = name + ": " + ErrnoText();
    return false;
  }
  swap_ = std::move(sorted);
  if (eraseOld) ::unlink(swapName_.c_str());
  swapName_ = name;
  return true;
}

// Reads the first records of the sorted swap file back into memory.
bool TVLM::Reload() {
  const std::int32_t n = InMemory();
  for (std::int32_t first = 0; first < n; first += perBlock_) {
    const std::int64_t bytes = static_cast<std::int64_t>(std::min(perBlock_, n - first)) * recSize_;
    if (ReadFullAt(swap_.Get(), Slot(first), static_cast<std::size_t>(bytes), SwapOffset(first)) !=
        bytes) {
      // Memory now mixes both orders: serve every record from the file instead.
      sortError_ = swapName_ + ": " + ErrnoText();
      blocks_.clear();
      memCapacity_ = 0;
      return false;
    }
  }
  return true;
}

bool TVLM::SortInPlace(const RecordLess& less) {
  sortError_.clear();
  if (!ready_) return false;
  if (!Spill()) return false;
  if (int status = SortRecordFile(swapName_, recSize_, less); status != 0) {
    sortError_ = swapName_ + ": " + std::strerror(status);
    return false;
  }
  return SwitchSwap(swapName_, false) && Reload();
}

bool TVLM::SortMerge(const RecordCompare& cmp) {
  sortError_.clear();
  if (!ready_) return false;
  if (!Spill()) return false;
  std::string sorted = GetTempFile();
  if (sorted.empty()) {
    sortError_ = "Cannot create a temporary file: " + ErrnoText();
    return false;
  }
  TFixRecSort sorter(recSize_);
  sorter.Option = TFixRecSort::kStableSort;
  if (!sorter.Sort(swapName_, sorted, cmp)) {
    sortError_ = sorter.Error();
    ::unlink(sorted.c_str());
    return false;
  }
  if (!SwitchSwap(sorted, true)) {
    ::unlink(sorted.c_str());
    return false;
  }
  return Reload();
}

}  // namespace nvk
