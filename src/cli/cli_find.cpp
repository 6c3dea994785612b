// nvk find: the file search.
#include "cli/cli_run.h"
#include "core/file_search.h"

namespace nvk {

int RunFind(const CliArgs& args) {
  TFind find;
  return RunSearch(find, args);
}

}  // namespace nvk
