/*
 * A fixed array used as a circular buffer of lines. SetCapacity must come first, since Push and At
 * both index modulo the capacity it sets.
 */
#include "searches/before_ring.h"

#include <algorithm>
#include <cstring>

namespace nvk {

void BeforeRing::SetCapacity(int lines) {
  capacity_ = std::clamp(lines, 0, kSlots);
  first_ = 0;
  count_ = 0;
}

void BeforeRing::Push(std::string_view text) {
  if (capacity_ == 0) return;
  int slot;
  if (count_ < capacity_) {
    slot = (first_ + count_) % capacity_;
    ++count_;
  } else {
    // When the ring is full, the newest line overwrites the oldest slot and the following slot
    // becomes the oldest.
    slot = first_;
    first_ = (first_ + 1) % capacity_;
  }
  Slot& s = slots_[slot];
  s.Length = std::min(text.size(), kLineChars);
  std::memcpy(s.Text.data(), text.data(), s.Length);
}

std::string_view BeforeRing::At(int i) const {
  const Slot& s = slots_[(first_ + i) % capacity_];
  return {s.Text.data(), s.Length};
}

}  // namespace nvk
