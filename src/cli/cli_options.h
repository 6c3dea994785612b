// What nvk's commands and options are, for the shell completions; tests hold it to the
// parser and to the help texts.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "cli/cli_args.h"

namespace nvk {

// What a value or a positional argument names, so a shell can offer the right words.
enum class ValueKind { None, Text, Folder, File };

// A set of commands as bits of Command.
using CommandSet = unsigned;
constexpr CommandSet CommandBit(Command command) {
  return 1u << static_cast<unsigned>(command);
}

struct CliOptionInfo {
  std::string_view Name;     // "--drives", "-0"
  std::string_view Value;    // "LETTERS"; empty for a switch
  ValueKind Kind;            // what the value names
  bool Repeatable;           // may be given more than once
  CommandSet Commands;       // the commands that take it
  std::string_view Summary;  // a few words for a completion menu
};

struct CliCommandInfo {
  Command Cmd;
  std::string_view Summary;
  std::array<ValueKind, 2> Positionals;  // in order; None where there are fewer
};

std::span<const CliCommandInfo> CliCommands();
std::span<const CliOptionInfo> CliOptions();

inline bool TakesOption(const CliOptionInfo& option, Command command) {
  return (option.Commands & CommandBit(command)) != 0;
}

}  // namespace nvk
