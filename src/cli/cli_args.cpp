/*
 * Turns the argument list after the program name into a CliArgs record in stages. The first word
 * picks the command. A loop then looks each option up in a table row that says whether it takes a
 * value, which commands accept it and which setter checks and stores it. The remaining words then
 * become TEXT, FILE or FOLDER, and rules between options are checked last. Each stage stops at the
 * first error and returns only its text, with no record.
 */
#include "cli/cli_args.h"

#include <array>

namespace nvk {

namespace {

// Which commands take an option.
enum : unsigned {
  // Each listing or searching command gets one bit; Drives and None get none, so drives accepts
  // only the entries whose mask is all ones.
  kFind = 1u << 0,
  kText = 1u << 1,
  kSame = 1u << 2,
  kDouble = 1u << 3,
  kSync = 1u << 4,
  kLoad = 1u << 5,
  // The five commands that scan drives; this set admits the where and filter options and, in
  // TakePositionals, decides whether a trailing FOLDER word is allowed.
  kSearches = kFind | kText | kSame | kDouble | kSync,
  // Load takes sync's place here, so sync gets -0 and --null only because their rows add kSync by
  // name.
  kListing = kFind | kText | kSame | kDouble | kLoad,
};

// Drives and None return 0, which no mask matches except ~0u.
unsigned Bit(Command command) {
  switch (command) {
    case Command::Find:
      return kFind;
    case Command::Text:
      return kText;
    case Command::Same:
      return kSame;
    case Command::Double:
      return kDouble;
    case Command::Sync:
      return kSync;
    case Command::Load:
      return kLoad;
    case Command::Drives:
    case Command::None:
      break;
  }
  return 0;
}

// Stores the value (or, for a switch, an empty text); returns an error text or empty.
using Setter = std::string (*)(CliArgs& args, const std::string& value);

// Set is null only in the -- row; '--=x' reaches the lookup with the name '--' and is refused as
// an unknown option by the null check in ParseArgs.
struct OptionSpec {
  std::string_view Name;
  bool TakesValue;
  unsigned Commands;
  Setter Set;
};

// Exactly one digit passes, so '7' stores 7 while '10', '' or '-1' are refused with a message
// naming the option.
std::string LineCount(std::optional<int>& out, const std::string& value, std::string_view name) {
  if (value.size() != 1 || value[0] < '0' || value[0] > '9')
    return std::string(name) + " takes a number of lines from 0 to 9";
  out = value[0] - '0';
  return {};
}

// Only the first character is checked: '>1000' and a bare '<' are both stored unchanged.
std::string Comparison(std::optional<std::string>& out, const std::string& value,
                       std::string_view name) {
  if (value.empty() || (value[0] != '<' && value[0] != '=' && value[0] != '>'))
    return std::string(name) + " starts with <, = or >";
  out = value;
  return {};
}

// Any mix and repetition of the letters in either case passes, such as 'rH' or 'AA'; an empty
// value also passes and still makes Attr present.
std::string AttrLettersArg(CliArgs& a, const std::string& value) {
  for (char ch : value)
    if (std::string_view("ARHSarhs").find(ch) == std::string_view::npos)
      return "--attr takes the letters A, R, H and S";
  a.Attr = value;
  return {};
}

// An empty value is allowed and still makes Delimiter present, so CheckCombinations then requires
// --report.
std::string Delimiter(CliArgs& a, const std::string& value) {
  if (value.size() > 1) return "--delimiter takes at most one character";
  a.Delimiter = value;
  return {};
}

// clang-format off
const std::array<OptionSpec, 33> kOptions{{
    {"--drives", true, kSearches, [](CliArgs& a, const std::string& v) { a.Drives = v; return std::string(); }},
    {"--path", true, kSearches, [](CliArgs& a, const std::string& v) { a.Path = v; return std::string(); }},
    {"--no-subfolders", false, kSearches, [](CliArgs& a, const std::string&) { a.NoSubfolders = true; return std::string(); }},
    {"--exclude-path", true, kSearches, [](CliArgs& a, const std::string& v) { a.ExcludePath = v; return std::string(); }},
    {"--exclude-subfolders", false, kSearches, [](CliArgs& a, const std::string&) { a.ExcludeSubfolders = true; return std::string(); }},
    {"--name", true, kSearches, [](CliArgs& a, const std::string& v) { a.Name = v; return std::string(); }},
    {"--include", true, kSearches, [](CliArgs& a, const std::string& v) { a.Include.push_back(v); return std::string(); }},
    {"--exclude", true, kSearches, [](CliArgs& a, const std::string& v) { a.Exclude.push_back(v); return std::string(); }},
    {"--attr", true, kSearches, AttrLettersArg},
    {"--size", true, kSearches, [](CliArgs& a, const std::string& v) { return Comparison(a.Size, v, "--size"); }},
    {"--date", true, kSearches, [](CliArgs& a, const std::string& v) { return Comparison(a.Date, v, "--date"); }},
    {"--zip", false, kSearches, [](CliArgs& a, const std::string&) { a.Zip = true; return std::string(); }},
    {"--no-zip", false, kSearches, [](CliArgs& a, const std::string&) { a.Zip = false; return std::string(); }},
    {"--hex", false, kText, [](CliArgs& a, const std::string&) { a.Hex = true; return std::string(); }},
    {"--case", false, kText, [](CliArgs& a, const std::string&) { a.MatchCase = true; return std::string(); }},
    {"--words", false, kText, [](CliArgs& a, const std::string&) { a.Words = true; return std::string(); }},
    {"--one", false, kText, [](CliArgs& a, const std::string&) { a.One = true; return std::string(); }},
    {"--lines", false, kText, [](CliArgs& a, const std::string&) { a.Lines = true; return std::string(); }},
    {"--line-numbers", false, kText, [](CliArgs& a, const std::string&) { a.LineNumbers = true; return std::string(); }},
    {"--before", true, kText, [](CliArgs& a, const std::string& v) { return LineCount(a.Before, v, "--before"); }},
    {"--after", true, kText, [](CliArgs& a, const std::string& v) { return LineCount(a.After, v, "--after"); }},
    {"--no-extension", false, kDouble, [](CliArgs& a, const std::string&) { a.NoExtension = true; return std::string(); }},
    {"--apply", false, kSync, [](CliArgs& a, const std::string&) { a.Apply = true; return std::string(); }},
    {"--log", true, kSync, [](CliArgs& a, const std::string& v) { a.Log = v; return std::string(); }},
    {"--yes", false, kSync, [](CliArgs& a, const std::string&) { a.Yes = true; return std::string(); }},
    {"-0", false, kListing | kSync, [](CliArgs& a, const std::string&) { a.Null = true; return std::string(); }},
    {"--null", false, kListing | kSync, [](CliArgs& a, const std::string&) { a.Null = true; return std::string(); }},
    {"--report", false, kListing, [](CliArgs& a, const std::string&) { a.Report = true; return std::string(); }},
    {"--delimiter", true, kListing, Delimiter},
    {"--save", true, kListing, [](CliArgs& a, const std::string& v) { a.Save = v; return std::string(); }},
    {"--help", false, ~0u, [](CliArgs& a, const std::string&) { a.Help = true; return std::string(); }},
    {"-h", false, ~0u, [](CliArgs& a, const std::string&) { a.Help = true; return std::string(); }},
    {"--", false, 0, nullptr},  // ends the options; handled by the loop
}};
// clang-format on

const OptionSpec* FindOption(std::string_view name) {
  // Linear scan with whole-name comparison, so '--na' matches nothing rather than '--name'.
  for (const OptionSpec& option : kOptions)
    if (option.Name == name) return &option;
  return nullptr;
}

// None is not among the candidates, so an empty or unknown word yields None, which ParseArgs
// reports as an unknown command.
Command CommandOf(std::string_view word) {
  for (Command c : {Command::Find, Command::Text, Command::Same, Command::Double, Command::Sync,
                    Command::Load, Command::Drives})
    if (CommandName(c) == word) return c;
  return Command::None;
}

ParseOutcome Fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

// Puts the words that are not options where the command expects them.
std::string TakePositionals(CliArgs& a, const std::vector<std::string>& words) {
  // Index of the next unused word; text and load each consume the first word before any folder is
  // taken.
  std::size_t next = 0;
  if (a.Cmd == Command::Text) {
    if (words.empty()) return "text needs the TEXT to find";
    a.Text = words[next++];
  }
  if (a.Cmd == Command::Load) {
    if (words.empty()) return "load needs the list FILE";
    a.File = words[next++];
  }
  // Only the scanning commands take one trailing FOLDER: 'nvk text foo /srv' gives Text 'foo' and
  // Folder '/srv', while 'nvk load a b' fails on 'b'.
  const bool takesFolder = (Bit(a.Cmd) & kSearches) != 0;
  if (takesFolder && next < words.size()) a.Folder = words[next++];
  if (next < words.size()) return "unexpected argument '" + words[next] + "'";
  return {};
}

// The first broken rule wins, so '-0 --report --yes' reports the -0 clash and not the missing
// --apply.
std::string CheckCombinations(const CliArgs& a) {
  if (a.Null && a.Report) return "-0 and --report cannot be combined";
  if (a.Delimiter && !a.Report) return "--delimiter needs --report";
  if (a.Apply && a.Log.empty()) return "--apply needs --log FILE";
  if (a.Yes && !a.Apply) return "--yes needs --apply";
  // A FOLDER word and the --drives or --path options are two exclusive ways of choosing where to
  // search.
  if (!a.Folder.empty() && (a.Drives || a.Path))
    return "a FOLDER cannot be combined with --drives or --path";
  return {};
}

}  // namespace

std::string_view CommandName(Command command) {
  switch (command) {
    case Command::Find:
      return "find";
    case Command::Text:
      return "text";
    case Command::Same:
      return "same";
    case Command::Double:
      return "double";
    case Command::Sync:
      return "sync";
    case Command::Load:
      return "load";
    case Command::Drives:
      return "drives";
    case Command::None:
      break;
  }
  return {};
}

// Zip and Name do not count; the other six count as soon as they are present, even with an empty
// value.
bool CliArgs::WantsExtendedFilter() const {
  return !Include.empty() || !Exclude.empty() || Attr || Size || Date || ExcludePath;
}

ParseOutcome ParseArgs(const std::vector<std::string>& args) {
  CliArgs a;
  if (args.empty()) return Fail("missing command");
  // Help is recognised in place of a command only as the very first word, and Cmd stays None; any
  // other option there fails as an unknown command.
  if (args[0] == "--help" || args[0] == "-h") {
    a.Help = true;
    return {a, {}};
  }
  a.Cmd = CommandOf(args[0]);
  if (a.Cmd == Command::None) return Fail("unknown command '" + args[0] + "'");

  std::vector<std::string> words;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone '-', an empty argument and every word after '--' are positional; '-0' has two
    // characters, so it is an option.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // '--name=doc' splits into '--name' and 'doc'; without '=', substr up to npos takes the whole
    // argument as the name.
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const OptionSpec* option = FindOption(name);
    if (!option || !option->Set) return Fail("unknown option '" + name + "'");
    // Rows whose mask lacks the command's bit are refused, except the ~0u rows of --help and -h,
    // which every command accepts.
    if ((option->Commands & Bit(a.Cmd)) == 0 && option->Commands != ~0u)
      return Fail(std::string(CommandName(a.Cmd)) + " does not take " + name);
    std::string value;
    if (option->TakesValue) {
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return Fail(name + " needs a value");
      }
    } else if (eq != std::string::npos) {
      return Fail(name + " takes no value");
    }
    // Switches get an empty value; a repeated option overwrites the earlier one, except --include
    // and --exclude, which append.
    if (std::string error = option->Set(a, value); !error.empty()) return Fail(error);
  }
  // With --help anywhere, positionals and combinations go unchecked, so 'nvk text --help' needs no
  // TEXT; options after it are still checked by the loop.
  if (a.Help) return {a, {}};
  if (std::string error = TakePositionals(a, words); !error.empty()) return Fail(error);
  if (std::string error = CheckCombinations(a); !error.empty()) return Fail(error);
  return {a, {}};
}

}  // namespace nvk
