// What the open, start and view commands of a list work on.
#pragma once

#include <optional>
#include <string>

#include "core/search_function.h"

namespace nvk::gui {

// The file a command acts on: a zip member is extracted to a temporary file first (removed
// when the program ends); nothing when it cannot be read.
std::optional<std::string> EntryActionPath(const RecordFields& f);
// The name whose extension decides what a double-click or the viewer command does: a zip
// member's own name, not its archive's.
std::string EntryRuleName(const RecordFields& f);

}  // namespace nvk::gui
