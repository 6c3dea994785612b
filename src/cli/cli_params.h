// The search parameters of a command line, read through the search dialog's own rules.
#pragma once

#include <string>

#include "cli/cli_args.h"
#include "core/record_store.h"
#include "core/search_function.h"

namespace nvk {

// A configuration store that gives nothing and keeps nothing: the command line starts from
// the defaults and never writes the configuration.
class NoConfigStore : public RecordStore {
 public:
  bool Load(std::string_view, void*, std::size_t) override { return false; }
  bool Store(std::string_view, const void*, std::size_t) override { return true; }
};

// Loads the options from the configuration file without creating or writing it (the
// defaults when it is missing), then applies --zip / --no-zip.
void LoadCliOptions(const CliArgs& args);

// Fills the pages as the user would and reads them as "&Search!" does, storing the blocks
// in memory only. Empty on success, else the message to show (exit status 2).
std::string ReadSearchParams(TFunc& func, const CliArgs& args);

}  // namespace nvk
