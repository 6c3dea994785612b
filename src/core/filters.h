// The two standard file filters: the easy block's pattern, the extended block's rules.
#pragma once

#include <string>
#include <string_view>

#include "core/search_params.h"
#include "platform/file_info.h"

namespace nvk {

// The name as a pattern sees it: "." appended when the pattern has a dot and the name none,
// then upper case.
std::string PrepareName(std::string_view name, std::string_view pattern);

bool EasyFilter(const TEasyBlock& block, const TFileInfo& entry);
// Exclude list, include list, attributes, size, date; the first failing step rejects.
bool ExtendedFilter(const TExtendedBlock& block, const TFileInfo& entry);
// Whether ExtendedFilter looks at more than the name: an attribute, the size or the date.
bool ExtendedFilterNeedsData(const TExtendedBlock& block);
// Whether it needs more of a folder than its name tells: the read-only bit or the date.
bool ExtendedFilterNeedsFolderData(const TExtendedBlock& block);

}  // namespace nvk
