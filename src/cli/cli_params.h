// The search parameters of a command line, read through the search dialog's own rules.
#pragma once

#include <string>

#include "cli/cli_args.h"
#include "core/search_function.h"

namespace nvk {

// Loads the options from the configuration file without creating or writing it (the
// defaults when it is missing), then applies --zip / --no-zip.
void LoadCliOptions(const CliArgs& args);

// Fills the pages as the user would and reads them as "&Search!" does, storing the blocks
// in memory only. Empty on success, else the message to show (exit status 2).
std::string ReadSearchParams(TFunc& func, const CliArgs& args);

}  // namespace nvk
