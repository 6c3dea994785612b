// Names as the duplicates-by-name search compares them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lists/result_records.h"

namespace nvk {

// The name without its extension: the text before the last full stop after the last
// backslash or colon. A name without a full stop, or whose only full stop opens it (a
// hidden name such as ".profile"), stays whole.
std::string_view WithoutExtension(std::string_view name);

// The name a record is grouped by: Name, or for a zip member its member name (after the
// last backslash or colon of EntryName); without the extension when noExtension.
std::string NameKey(const TResultRec& rec, bool noExtension);

// Equal when the texts differ at most in the case of the letters a to z; every other byte,
// accented letters too, must match exactly.
bool SameNameAZ(std::string_view a, std::string_view b);

// The positions of texts in the order of their bytes (unsigned, a prefix first), equal texts
// in position order: the order a stable sort gives.
std::vector<std::int32_t> ByteOrder(const std::vector<std::string_view>& texts);

}  // namespace nvk
