// nvk: the command-line front end. Runs one search function and prints its result list.
#include <string>
#include <vector>

#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "cli/console_ui.h"

int main(int argc, char** argv) {
  nvk::BufferStdout();
  const std::vector<std::string> args(argv + 1, argv + argc);
  nvk::ConsoleUi ui(nvk::AnswerPolicy::Ask);
  nvk::SetUi(&ui);
  const int status = nvk::RunCli(args);
  nvk::SetUi(nullptr);
  return status;
}
