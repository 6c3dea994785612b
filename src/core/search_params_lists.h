// Editing rules of the include and exclude pattern lists of the extended page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/search_params.h"

namespace nvk {

struct ListEditResult {
  bool Added = false;
  int Message = -1;             // message-table index to show; -1: none
  bool SelectEditText = false;  // select the whole text of the edit
};

// Lists are kept sorted, as the dialog's sorted list boxes hold them; entries are upper case.
ListEditResult AddIncludePattern(std::vector<std::string>& include, std::string_view editText);
ListEditResult AddExcludePattern(std::vector<std::string>& exclude,
                                 const std::vector<std::string>& include,
                                 std::string_view editText);
// Removes the entries at the given indices (any order; duplicates and strays ignored).
void RemoveEntries(std::vector<std::string>& list, std::vector<int> selected);

// Fills SearchList/SearchCount, SearchNotList/SearchNotCount and the two edit texts.
void StorePatternLists(const std::vector<std::string>& include, std::string_view includeEdit,
                       const std::vector<std::string>& exclude, std::string_view excludeEdit,
                       TExtendedBlock& block);
// The entries up to the first empty one or 20.
std::vector<std::string> LoadPatternList(const CStr<201> (&list)[kMaxListEntries]);

}  // namespace nvk
