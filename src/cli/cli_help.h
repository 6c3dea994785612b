// The usage line and the --help texts of nvk and of each command.
#pragma once

#include <string>

#include "cli/cli_args.h"

namespace nvk {

// One line naming the command's form; Command::None gives the program's forms.
std::string UsageText(Command command);
// Every option of the command (or, for None, the commands).
std::string HelpText(Command command);

}  // namespace nvk
