// What the command line needs of the list files: full paths of the names given and the
// search functions of each list kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/search_function.h"

namespace nvk {

// The absolute Linux path of a file name given relative to the working folder or absolute,
// with its folder resolved; empty when that folder does not exist. The file may lie
// outside every drive: list files and logs are no search targets.
std::optional<std::string> OwnFileArg(const std::string& linuxPath);

// A new search function of a list kind ("FIND", "DOUBLE", "SAME", "TEXT"); null for others.
std::unique_ptr<TFunc> MakeFuncOfKind(std::string_view kind);

}  // namespace nvk
