// The command line of nvk, parsed into one plain record; no file is touched here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvk {

enum class Command { None, Find, Text, Same, Double, Sync, Load, Drives };

// The command's name ("find"), or empty for None.
std::string_view CommandName(Command command);

struct CliArgs {
  Command Cmd = Command::None;
  bool Help = false;

  // Where to search.
  std::string Folder;  // the Linux folder given as the last argument
  std::optional<std::string> Drives;
  std::optional<std::string> Path;
  bool NoSubfolders = false;
  std::optional<std::string> ExcludePath;
  bool ExcludeSubfolders = false;

  // Which names.
  std::optional<std::string> Name;
  std::vector<std::string> Include;
  std::vector<std::string> Exclude;
  std::optional<std::string> Attr;  // letters of A, R, H, S
  std::optional<std::string> Size;  // "<", "=" or ">" and the number
  std::optional<std::string> Date;  // "<", "=" or ">" and ddmmyyyy
  std::optional<bool> Zip;

  // Text search.
  std::string Text;
  bool Hex = false;
  bool MatchCase = false;
  bool Words = false;
  bool One = false;
  bool Lines = false;
  bool LineNumbers = false;
  std::optional<int> Before;
  std::optional<int> After;

  // Duplicates by name.
  bool NoExtension = false;

  // Synchronisation.
  bool Apply = false;
  bool Yes = false;
  std::string Log;

  // load.
  std::string File;

  // Output.
  bool Null = false;
  bool Report = false;
  std::optional<std::string> Delimiter;
  std::string Save;

  // True when an option of the extended page was given.
  bool WantsExtendedFilter() const;
};

struct ParseOutcome {
  std::optional<CliArgs> Args;  // empty: Error says what is wrong
  std::string Error;
};

// args: the arguments after the program name.
ParseOutcome ParseArgs(const std::vector<std::string>& args);

}  // namespace nvk
