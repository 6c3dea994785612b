// Running one command line of nvk: parse, run the command, give the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "core/search_function.h"

namespace nvk {

enum ExitStatus : int {
  kExitFound = 0,    // the run found something
  kExitNothing = 1,  // it found nothing (the system's message is on stderr)
  kExitRefused = 2,  // refused parameters or a wrong command line
};

// args: the arguments after the program name. The console UI must be installed.
int RunCli(const std::vector<std::string>& args);

// Shared by the commands: reads the parameters, then what more reads (the text dialog of
// the text search; empty or the message that refuses them), runs func with Ctrl+C as
// Cancel and prints its list as the output options say, or with print when given.
using MoreParams = std::function<std::string()>;
using ListPrinter = std::function<int(TFunc&, const CliArgs&)>;
int RunSearch(TFunc& func, const CliArgs& args, const MoreParams& more = {},
              const ListPrinter& print = {});
// Prints a list that is ready (after a run, or loaded).
int PrintList(TFunc& func, const CliArgs& args);
// Prints "nvk: text" on stderr and gives kExitRefused.
int Refuse(const std::string& text);

// One function per command.
int RunFind(const CliArgs& args);
int RunText(const CliArgs& args);
int RunSame(const CliArgs& args);
int RunDouble(const CliArgs& args);
int RunSync(const CliArgs& args);
int RunLoad(const CliArgs& args);
int RunDrives(const CliArgs& args);

}  // namespace nvk
