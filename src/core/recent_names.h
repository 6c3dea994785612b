// The five recent file names of a file-name combo box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_strings.h"

namespace nvk {

struct [[gnu::packed]] TRecentNames {
  static constexpr int kSlots = 5;
  CStr<151> Names[kSlots];
  std::uint8_t Last = 0;  // the slot written last

  // Adds a name: the first goes to slot 0; an exact duplicate of a listed name changes
  // nothing; otherwise the slot after Last, wrapping round to slot 0 after slot 4.
  // A name longer than a slot holds is not added (a cut name would name another file).
  void Add(std::string_view name);
  // The names from slot 0 up to the first empty slot, as the combo box lists them.
  std::vector<std::string> Listed() const;
  void Clear() { *this = TRecentNames{}; }
};
static_assert(sizeof(TRecentNames) == 756);
static_assert(offsetof(TRecentNames, Names) == 0);
static_assert(offsetof(TRecentNames, Last) == 755);

}  // namespace nvk
