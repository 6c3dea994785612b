// The lines kept before a hit: the last few lines, each cut to 80 characters.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace nvk {

class BeforeRing {
 public:
  static constexpr int kSlots = 9;
  static constexpr std::size_t kLineChars = 80;

  // How many lines the ring keeps (0..9); empties it.
  void SetCapacity(int lines);
  int Capacity() const { return capacity_; }
  // Keeps text (cut to 80 characters) as the newest line; the oldest goes when full.
  void Push(std::string_view text);
  void Clear() { count_ = 0; }
  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Line i, 0 being the oldest.
  std::string_view At(int i) const;

 private:
  struct Slot {
    std::array<char, kLineChars> Text{};
    std::size_t Length = 0;
  };
  std::array<Slot, kSlots> slots_{};
  int capacity_ = 0;
  int first_ = 0;  // slot of the oldest line
  int count_ = 0;
};

}  // namespace nvk
