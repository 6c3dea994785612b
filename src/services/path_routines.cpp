/*
 * Edits the end of backslash-separated engine paths in place, cutting them to a caller's maximum.
 */
#include "services/path_routines.h"

namespace nvk {

void TrimPathEnd(std::string& path, std::size_t maxLength) {
  if (path.size() > maxLength) path.resize(maxLength);
  // The cut comes first, so trimming sees the shortened text: with a maximum of 3, "C:\DATA"
  // becomes "C:\" and then "C:".
  if (path.size() == 1) {
    if (path[0] == '\\') path.clear();
    return;
  }
  while (!path.empty() && (path.back() == '.' || path.back() == '\\')) path.pop_back();
}

void AddBackslash(std::string& path, std::size_t maxLength) {
  if (path.empty() || path.back() != '\\') path += '\\';
  if (path.size() > maxLength) path.resize(maxLength);
}

}  // namespace nvk
