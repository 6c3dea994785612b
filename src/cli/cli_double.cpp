// nvk double: duplicates by name.
#include "cli/cli_run.h"
#include "searches/double_search.h"

namespace nvk {

int RunDouble(const CliArgs& args) {
  TDouble dbl;
  return RunSearch(dbl, args);
}

}  // namespace nvk
