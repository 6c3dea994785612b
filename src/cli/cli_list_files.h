// What the command line needs of the list files: engine paths of Linux file names and the
// search functions of each list kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/search_function.h"

namespace nvk {

// "C:\DIR\NAME" of a Linux file name (relative to the working folder or absolute) whose
// folder exists on a mapped drive; empty otherwise.
std::optional<std::string> EngineFilePath(const std::string& linuxPath);

// A new search function of a list kind ("FIND", "DOUBLE", "SAME", "TEXT"); null for others.
std::unique_ptr<TFunc> MakeFuncOfKind(std::string_view kind);

}  // namespace nvk
