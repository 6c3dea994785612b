// nvk sync: the groups of the synchronisation, and with --apply every group overwritten
// from its master as "Alle Gruppen abgleichen" does.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_list_files.h"
#include "cli/cli_run.h"
#include "cli/console_ui.h"
#include "platform/paths.h"
#include "searches/sync_actions.h"
#include "searches/sync_function.h"
#include "searches/sync_log.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

// Remembers whether the synchronisation asked its question and what the answer was, to
// tell a No from a log that could not be written.
class SyncUi : public ConsoleUi {
 public:
  using ConsoleUi::ConsoleUi;

  bool AskYesNo2(std::string_view title, std::string_view text) override {
    Asked = true;
    Answer = ConsoleUi::AskYesNo2(title, text);
    return Answer;
  }

  bool Asked = false;
  bool Answer = false;
};

// Installs a UI for the life of the object and puts the previous one back.
class UiScope {
 public:
  explicit UiScope(UiSeam& ui) : previous_(&Ui()) { SetUi(&ui); }
  ~UiScope() { SetUi(previous_); }
  UiScope(const UiScope&) = delete;
  UiScope& operator=(const UiScope&) = delete;

 private:
  UiSeam* previous_;
};

std::string LinuxPathOf(const std::string& winPath) {
  std::optional<std::string> path = ToLinuxPath(winPath);
  return path ? *path : winPath;
}

// "PATH<TAB>LANGUAGE<TAB>VERSION", with "<TAB>master" on the group's first row; each row
// ends in a line feed (NUL with -0), each group in an empty line (none with -0).
int PrintGroups(TFunc& func, const CliArgs& a) {
  auto& sync = static_cast<TAbgleich&>(func);
  const char end = a.Null ? '\0' : '\n';
  bool groupOpen = false;
  std::string line;
  for (std::int32_t i = 0; i < sync.RecordCount(); ++i) {
    SyncRowFields row;
    if (!sync.GetRowFields(i, row)) {
      if (groupOpen && !a.Null) std::fputc('\n', stdout);
      groupOpen = false;
      continue;
    }
    line = LinuxPathOf(row.Folder + row.Name) + '\t' + row.Language + '\t' + row.Version;
    if (row.Master) line += "\tmaster";
    line += end;
    std::fwrite(line.data(), 1, line.size(), stdout);
    groupOpen = true;
  }
  if (groupOpen && !a.Null) std::fputc('\n', stdout);
  std::fflush(stdout);
  return kExitFound;
}

struct SyncCounts {
  std::int32_t Overwritten = 0;
  std::int32_t Failed = 0;  // included rows that are still included: not overwritten
};

SyncCounts CountRows(TAbgleich& func) {
  SyncCounts counts;
  TSyncRec rec;
  for (std::int32_t i = 0; func.ReadRow(i, rec); ++i) {
    if (rec.Kind == ssOverwritten) ++counts.Overwritten;
    if (rec.Kind == ssIncluded && !rec.Master) ++counts.Failed;
  }
  return counts;
}

int Apply(TAbgleich& func, const CliArgs& a, const std::string& logName) {
  if (UserAbort) {
    std::fputs("nvk: interrupted: nothing was synchronised\n", stderr);
    return kExitNothing;
  }
  // Without a terminal nobody can answer: nothing is touched, not even the log.
  if (!a.Yes && !isatty(STDIN_FILENO)) {
    std::fputs(
        "nvk: nothing was synchronised: stdin is not a terminal to answer the question "
        "(give --yes)\n",
        stderr);
    return kExitNothing;
  }
  SyncActions actions(func);
  actions.SelectAll();
  SyncUi ui(a.Yes ? AnswerPolicy::AlwaysYes : AnswerPolicy::Ask);
  UiScope scope(ui);
  InstallInterruptHandler();
  const SyncDecision decision = actions.SyncAllGroups(logName);
  UninstallInterruptHandler();
  if (decision.Edit != LogNameEdit::Keep) return kExitRefused;  // message 57 or 49 is shown
  if (!ui.Asked) return kExitRefused;                           // the log cannot be written
  if (!ui.Answer) {
    std::fputs("nvk: nothing was synchronised\n", stderr);
    return kExitNothing;
  }
  const SyncCounts counts = CountRows(func);
  std::fprintf(stderr, "nvk: %d files overwritten, %d not overwritten\n", counts.Overwritten,
               counts.Failed);
  return counts.Failed == 0 && !UserAbort ? kExitFound : kExitNothing;
}

}  // namespace

int RunSync(const CliArgs& args) {
  std::string logName;
  if (args.Apply) {
    std::optional<std::string> log = OwnFileArg(args.Log);
    if (!log) return Refuse("the folder of the log file " + args.Log + " does not exist");
    // The engine checks the name again before writing; this refuses it before the search.
    LogNameCheck check = CheckLogName(*log);
    if (!check.Ok) return kExitRefused;
    logName = check.Name;
  }
  TAbgleich func;
  int status = RunSearch(func, args, {}, PrintGroups);
  if (status == kExitFound && args.Apply) status = Apply(func, args, logName);
  CurrentFunc = nullptr;
  return status;
}

}  // namespace nvk
