// nvk same: duplicates by content.
#include "cli/cli_run.h"
#include "searches/same_search.h"

namespace nvk {

int RunSame(const CliArgs& args) {
  TSame same;
  return RunSearch(same, args);
}

}  // namespace nvk
