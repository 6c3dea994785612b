/*
 * Checks that the option table, the help texts and the argument parser agree. CliCommands must
 * describe each command exactly once. The options each help text names are pulled out with a
 * regular expression and compared with the options the table gives that command. ParseArgs is then
 * run for each option under each command, to see that it is refused exactly where TakesOption says
 * no and asks for a value exactly where the table names one.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "cli/cli_help.h"

namespace nvk {
namespace {

// The seven commands every check runs over; the first test compares them with CliCommands.
const Command kEveryCommand[] = {Command::Find, Command::Text, Command::Same,  Command::Double,
                                 Command::Sync, Command::Load, Command::Drives};

// Help options are left out of the table side, since the per-command help texts are expected not
// to name them.
bool IsHelp(std::string_view name) {
  return name == "--help" || name == "-h";
}

// The options that a help text names: words starting with '-' after a space or a comma.
std::set<std::string> OptionsNamedIn(const std::string& text) {
  std::set<std::string> names;
  // Group 2 holds the option; group 1 requires line start, whitespace, a comma or '(' before it,
  // so a hyphen inside a word such as read-only is not taken.
  static const std::regex word(R"((^|[\s,(])(--?[a-z0-9][a-z0-9-]*))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator();
       ++it)
    names.insert((*it)[2].str());
  return names;
}

std::set<std::string> DescribedOptions(Command command) {
  std::set<std::string> names;
  for (const CliOptionInfo& option : CliOptions())
    if (TakesOption(option, command) && !IsHelp(option.Name))
      names.insert(std::string(option.Name));
  return names;
}

TEST(CliOptionsTest, EveryCommandIsDescribedOnce) {
  std::set<Command> seen;
  for (const CliCommandInfo& info : CliCommands()) {
    EXPECT_TRUE(seen.insert(info.Cmd).second) << CommandName(info.Cmd);
    EXPECT_FALSE(info.Summary.empty());
  }
  EXPECT_EQ(seen, std::set<Command>(std::begin(kEveryCommand), std::end(kEveryCommand)));
}

// The completions are made from the description: it must name exactly what --help names.
TEST(CliOptionsTest, DescriptionNamesWhatEachCommandsHelpNames) {
  for (Command command : kEveryCommand) {
    SCOPED_TRACE(std::string(CommandName(command)));
    EXPECT_EQ(DescribedOptions(command), OptionsNamedIn(HelpText(command)));
  }
  EXPECT_EQ(OptionsNamedIn(HelpText(Command::None)), std::set<std::string>{"--help"});
}

// A sample value the parser accepts for each option that takes one.
std::string SampleValue(std::string_view name) {
  if (name == "--attr") return "A";
  if (name == "--size") return ">1";
  if (name == "--date") return ">01012020";
  if (name == "--before" || name == "--after") return "1";
  if (name == "--delimiter") return ";";
  return "x";
}

// Only refusals of an unknown or foreign option count here; a refusal over a bad value would not.
bool RefusedAsForeign(const ParseOutcome& outcome) {
  return !outcome.Args && (outcome.Error.find("does not take") != std::string::npos ||
                           outcome.Error.find("unknown option") != std::string::npos);
}

TEST(CliOptionsTest, ParserTakesEachOptionWhereTheDescriptionSays) {
  for (const CliOptionInfo& option : CliOptions()) {
    for (Command command : kEveryCommand) {
      std::vector<std::string> args{std::string(CommandName(command)), std::string(option.Name)};
      if (!option.Value.empty()) args.push_back(SampleValue(option.Name));
      SCOPED_TRACE(testing::PrintToString(args));
      EXPECT_EQ(RefusedAsForeign(ParseArgs(args)), !TakesOption(option, command));
      if (!TakesOption(option, command)) continue;
      // A value is asked for exactly when the description names one.
      ParseOutcome bare = ParseArgs({std::string(CommandName(command)), std::string(option.Name)});
      EXPECT_EQ(!bare.Args && bare.Error.find("needs a value") != std::string::npos,
                !option.Value.empty());
    }
  }
}

}  // namespace
}  // namespace nvk
