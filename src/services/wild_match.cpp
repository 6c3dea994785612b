#include "services/wild_match.h"

#include <cstring>
#include <string>

namespace nvk {

// The recursive definition lets each "*" try every split of the name, which is exponential
// for patterns like "*a*a*a*b". Remembering only the last "*" gives the same answers: a
// later "*" can absorb anything an earlier one would have, so earlier splits never need a
// second try.
static bool WildMatchN(const char* p, std::size_t pn, const char* n, std::size_t nn) {
  std::size_t pi = 0, ni = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (ni < nn) {
    if (pi < pn && p[pi] == '*') {
      starP = ++pi;
      starN = ni;
    } else if (pi < pn && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (starP != std::string_view::npos) {
      pi = starP;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < pn && p[pi] == '*') ++pi;
  return pi == pn;
}

bool WildMatch(const char* pattern, const char* name) {
  return WildMatchN(pattern, std::strlen(pattern), name, std::strlen(name));
}

static std::string_view UpToNul(std::string_view s) {
  std::size_t z = s.find('\0');
  return z == std::string_view::npos ? s : s.substr(0, z);
}

bool WildMatchStr(std::string_view pattern, std::string_view name) {
  std::string_view p = UpToNul(pattern.substr(0, 255));
  std::string_view n = UpToNul(name.substr(0, 255));
  return WildMatchN(p.data(), p.size(), n.data(), n.size());
}

bool IsReservedName(std::string_view fileNamePart) {
  for (std::string_view reserved : ReservedNames)
    if (WildMatchStr(reserved, fileNamePart)) return true;
  return false;
}

}  // namespace nvk
