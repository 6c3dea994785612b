// nvk load: prints a list saved in the own list format.
#include "cli/cli_list_files.h"
#include "cli/cli_run.h"
#include "core/list_file.h"

namespace nvk {

int RunLoad(const CliArgs& args) {
  std::optional<std::string> file = OwnFileArg(args.File);
  if (!file) return Refuse("the folder of the list file " + args.File + " does not exist");
  std::unique_ptr<TFunc> func = LoadListFile(*file, MakeFuncOfKind);
  if (!func) return kExitRefused;  // the message is shown
  const int status = PrintList(*func, args);
  CurrentFunc = nullptr;
  return status;
}

}  // namespace nvk
