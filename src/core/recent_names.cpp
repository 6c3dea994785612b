#include "core/recent_names.h"

namespace nvk {

std::vector<std::string> TRecentNames::Listed() const {
  std::vector<std::string> names;
  for (const CStr<151>& slot : Names) {
    if (slot.empty()) break;
    names.push_back(slot.str());
  }
  return names;
}

void TRecentNames::Add(std::string_view name) {
  if (name.empty() || name.size() > CStr<151>::capacity()) return;
  const std::vector<std::string> listed = Listed();
  const std::size_t n = listed.size();
  if (n == 0) {
    Names[0] = name;
    Names[1] = "";
    Last = 0;
    return;
  }
  for (const std::string& held : listed)
    if (held == name) return;
  // A damaged record may hold any index; past the last slot counts as the last slot.
  if (Last < kSlots - 1) {
    Names[Last + 1] = name;
    if (Last + 2 < kSlots && n < kSlots) Names[Last + 2] = "";
    ++Last;
  } else {
    Last = 0;
    Names[0] = name;
  }
}

}  // namespace nvk
