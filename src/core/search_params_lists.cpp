/*
 * Keeps the include and exclude pattern lists of the extended page as sorted, upper-cased vectors.
 * AddIncludePattern and AddExcludePattern trim and upper-case the edit text, refuse full lists and
 * duplicates, and insert in order, while RemoveEntries deletes by index. StorePatternLists copies
 * the vectors into the fixed arrays of a TExtendedBlock, with a fallback when the include list is
 * empty. LoadPatternList turns such an array back into a vector.
 */
#include "core/search_params_lists.h"

#include <algorithm>

#include "core/param_validation.h"
#include "platform/upper_case.h"

namespace nvk {

static bool Contains(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

static void InsertSorted(std::vector<std::string>& list, std::string text) {
  // upper_bound puts the new entry after any equal ones, so the vector stays sorted; callers check
  // Contains first, so no duplicates arise.
  list.insert(std::upper_bound(list.begin(), list.end(), text), std::move(text));
}

// An exclude pattern that every name would match.
static bool ExcludesEverything(std::string probe) {
  // Only the first "*.*" inside a longer pattern loses its dot: "**.*" becomes "***" and counts as
  // excluding everything, while "*.*.*" becomes "**.*" and does not.
  if (probe.size() > 3) {
    std::size_t pos = probe.find("*.*");
    if (pos != std::string::npos) probe.erase(pos + 1, 1);
  }
  if (probe == "*.*") return true;
  // A pattern of stars only, such as "*" or "***", matches every name; the empty string does not
  // count.
  return !probe.empty() && probe.find_first_not_of('*') == std::string::npos;
}

ListEditResult AddIncludePattern(std::vector<std::string>& include, std::string_view editText) {
  // The size check comes first, so a full list reports message 2 even for blank or duplicate text.
  if (include.size() >= kMaxListEntries) return {.Message = 2};
  std::string text = CharUpperA(TrimBlanks(editText));
  if (text.empty()) return {};
  // A lone catch-all gives way to the first specific pattern.
  if (include.size() == 1 && (include[0] == "*.*" || include[0] == "*")) include.clear();
  // A duplicate returns the default result: nothing added, no message and no selection.
  if (Contains(include, text)) return {};
  InsertSorted(include, std::move(text));
  return {.Added = true, .SelectEditText = true};
}

ListEditResult AddExcludePattern(std::vector<std::string>& exclude,
                                 const std::vector<std::string>& include,
                                 std::string_view editText) {
  if (exclude.size() >= kMaxListEntries) return {.Message = 2};
  std::string text = CharUpperA(TrimBlanks(editText));
  if (text.empty()) return {};
  // A catch-all exclude pattern is refused with message 60 and is never stored.
  if (ExcludesEverything(text)) return {.Message = 60};
  // The include list is checked by exact string equality, so "*.TXT" in both lists is refused
  // while "*.TX?" is not.
  if (Contains(include, text)) return {.Message = 0, .SelectEditText = true};
  if (Contains(exclude, text)) return {};
  InsertSorted(exclude, std::move(text));
  return {.Added = true, .SelectEditText = true};
}

// selected is taken by value, so sorting it leaves the caller's vector untouched.
void RemoveEntries(std::vector<std::string>& list, std::vector<int> selected) {
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  // Erasing from the highest index down keeps the lower indices valid: {3, 1, 3} becomes {1, 3},
  // then index 3 is erased before index 1.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it)
    if (*it >= 0 && static_cast<std::size_t>(*it) < list.size()) list.erase(list.begin() + *it);
}

// Copies up to 20 entries and marks the end with an empty entry when there is room.
static std::uint16_t CopyList(const std::vector<std::string>& from,
                              CStr<201> (&to)[kMaxListEntries]) {
  std::size_t n = std::min<std::size_t>(from.size(), kMaxListEntries);
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  // A list of exactly kMaxListEntries entries gets no empty end marker; the returned count is what
  // tells its length.
  if (n < kMaxListEntries) to[n] = "";
  return static_cast<std::uint16_t>(n);
}

void StorePatternLists(const std::vector<std::string>& include, std::string_view includeEdit,
                       const std::vector<std::string>& exclude, std::string_view excludeEdit,
                       TExtendedBlock& block) {
  // The edit texts are stored as typed, not trimmed or upper-cased.
  block.SearchText = includeEdit;
  if (!include.empty()) {
    block.SearchCount = CopyList(include, block.SearchList);
  } else {
    // With no listed includes, the edit text becomes the one pattern, or "*" when it is blank, so
    // the search always has at least one include pattern.
    std::string text = CharUpperA(TrimBlanks(includeEdit));
    block.SearchList[0] = text.empty() ? std::string("*") : text;
    block.SearchList[1] = "";
    block.SearchCount = 1;
  }
  block.SearchNotText = excludeEdit;
  if (!exclude.empty()) {
    block.SearchNotCount = CopyList(exclude, block.SearchNotList);
  } else {
    // An empty exclude list is stored as count 0 with an empty first entry.
    block.SearchNotList[0] = "";
    block.SearchNotCount = 0;
  }
}

std::vector<std::string> LoadPatternList(const CStr<201> (&list)[kMaxListEntries]) {
  std::vector<std::string> out;
  for (int i = 0; i < ListedEntries(list); ++i) out.push_back(list[i].str());
  return out;
}

}  // namespace nvk
