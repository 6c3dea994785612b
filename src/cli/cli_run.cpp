/*
 * Runs one command line. RunCli parses it, prints help or usage, and dispatches to one function
 * per command. The search commands share RunSearch, which checks the list file's folder, loads the
 * options, reads the parameters and the command's extra dialog, runs the search, and passes the
 * result to PrintList or to the command's own printer. Exit codes follow ExitStatus: 0 when
 * something was found, 1 when nothing was, 2 when refused.
 */
#include "cli/cli_run.h"

#include <cstdio>

#include "cli/cli_help.h"
#include "cli/cli_list_files.h"
#include "cli/cli_output.h"
#include "cli/cli_params.h"
#include "cli/console_ui.h"
#include "core/list_file.h"
#include "core/search_run.h"
#include "platform/date_time.h"
#include "services/messages.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

int Dispatch(const CliArgs& a) {
  switch (a.Cmd) {
    case Command::Find:
      return RunFind(a);
    case Command::Drives:
      return RunDrives(a);
    case Command::Text:
      return RunText(a);
    case Command::Same:
      return RunSame(a);
    case Command::Double:
      return RunDouble(a);
    case Command::Load:
      return RunLoad(a);
    case Command::Sync:
      return RunSync(a);
    case Command::None:
      break;
  }
  // Command::None, and any value outside the cases, is refused.
  return kExitRefused;
}

}  // namespace

int Refuse(const std::string& text) {
  std::fprintf(stderr, "nvk: %s\n", text.c_str());
  return kExitRefused;
}

int RunCli(const std::vector<std::string>& args) {
  ParseOutcome parsed = ParseArgs(args);
  if (!parsed.Args) {
    // On a parse error, the first argument is parsed alone to pick which command's usage to print;
    // if that also fails, the general usage (None) is shown.
    Command command =
        args.empty() ? Command::None : ParseArgs({args[0]}).Args.value_or(CliArgs{}).Cmd;
    std::fprintf(stderr, "nvk: %s\n%s", parsed.Error.c_str(), UsageText(command).c_str());
    return kExitRefused;
  }
  const CliArgs& a = *parsed.Args;
  // Help goes to stdout and counts as success.
  if (a.Help) {
    std::fputs(HelpText(a.Cmd).c_str(), stdout);
    return kExitFound;
  }
  return Dispatch(a);
}

int RunSearch(TFunc& func, const CliArgs& a, const MoreParams& more, const ListPrinter& print) {
  // The save target's folder is checked before the search, so a long run is not wasted on a list
  // that cannot be saved.
  if (!a.Save.empty() && !OwnFileArg(a.Save))
    return Refuse("the folder of the list file " + a.Save + " does not exist");
  LoadCliOptions(a);
  std::string error = ReadSearchParams(func, a);
  if (error.empty() && more) error = more();
  if (!error.empty()) {
    ErrorText(error);
    return kExitRefused;
  }
  func.ShowList = nullptr;
  const RunOutcome run = ExecuteRun(func);
  if (run.Skipped > 0)
    std::fprintf(stderr, "nvk: %lld entries skipped: their paths cannot be stored whole\n",
                 static_cast<long long>(run.Skipped));
  // A run stopped by Ctrl+C prints what it found so far.
  if (!run.ListShown && !(run.Aborted && func.RecordCount() > 0)) return kExitNothing;
  // A command's own printer decides the exit status when one is given.
  return print ? print(func, a) : PrintList(func, a);
}

int PrintList(TFunc& func, const CliArgs& a) {
  int status = kExitFound;
  if (!a.Save.empty()) {
    std::optional<std::string> file = OwnFileArg(a.Save);
    // A failed save sets status 2, but the list is still printed.
    if (!file || !SaveListFile(func, *file)) status = kExitRefused;  // the message is shown
  }
  if (a.Report) {
    TextListOptions options;
    options.Delimiter = a.Delimiter.value_or(";");
    options.SavedAt = Now();
    // stdout is flushed before WriteListText writes to its file descriptor, so earlier buffered
    // output stays ahead of the report.
    std::fflush(stdout);
    if (!WriteListText(func, fileno(stdout), options)) status = kExitRefused;
  } else {
    WritePathList(func, a.Null ? PathEnd::Nul : PathEnd::NewLine, stdout);
    std::fflush(stdout);
  }
  return status;
}

}  // namespace nvk
