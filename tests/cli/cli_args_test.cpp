/*
 * These tests check ParseArgs. Every malformed command line must yield no Args and exactly the
 * expected error text, and a valid line must fill the matching CliArgs fields. For each command,
 * every option it accepts must appear in its HelpText and must pass ParseArgs without a rejection
 * message. The general help must name every command.
 */
#include "cli/cli_args.h"

#include <gtest/gtest.h>

#include "cli/cli_help.h"

namespace nvk {
namespace {

TEST(CliArgsTest, WrongCommandLinesSayWhatIsWrong) {
  // Errors are compared as whole strings, so any change to a message's wording needs the same
  // change in this table.
  const struct {
    std::vector<std::string> Args;
    std::string Error;
  } cases[] = {
      {{}, "missing command"},
      {{"search"}, "unknown command 'search'"},
      {{"find", "--bogus"}, "unknown option '--bogus'"},
      {{"find", "--hex"}, "find does not take --hex"},
      {{"drives", "--name", "x"}, "drives does not take --name"},
      {{"sync", "--report"}, "sync does not take --report"},
      {{"find", "--name"}, "--name needs a value"},
      {{"find", "--zip=1"}, "--zip takes no value"},
      {{"find", "a", "b"}, "unexpected argument 'b'"},
      {{"text"}, "text needs the TEXT to find"},
      {{"load"}, "load needs the list FILE"},
      {{"find", "--size", "100"}, "--size starts with <, = or >"},
      {{"find", "--date", "01012000"}, "--date starts with <, = or >"},
      {{"find", "--attr", "AX"}, "--attr takes the letters A, R, H and S"},
      {{"text", "--before", "10", "x"}, "--before takes a number of lines from 0 to 9"},
      {{"find", "--report", "--delimiter", "ab"}, "--delimiter takes at most one character"},
      {{"find", "--delimiter", ","}, "--delimiter needs --report"},
      {{"find", "-0", "--report"}, "-0 and --report cannot be combined"},
      {{"sync", "--apply"}, "--apply needs --log FILE"},
      {{"sync", "--yes", "--log", "l"}, "--yes needs --apply"},
      {{"find", "--drives", "C", "/tmp"}, "a FOLDER cannot be combined with --drives or --path"},
  };
  for (const auto& c : cases) {
    ParseOutcome r = ParseArgs(c.Args);
    // Names the failing argument list, since the EXPECTs inside the loop would otherwise point to
    // the same line for every case.
    SCOPED_TRACE(testing::PrintToString(c.Args));
    EXPECT_FALSE(r.Args.has_value());
    EXPECT_EQ(r.Error, c.Error);
  }
}

TEST(CliArgsTest, OptionsAndPositionalsLandInTheirFields) {
  // "--before=3" tests the inline value form, and repeated --include values accumulate in order.
  // After "--", "-dir" is taken as the folder, not an option.
  ParseOutcome r = ParseArgs({"text", "--hex", "--before=3", "--after", "0", "--lines", "0D0A",
                              "--include", "*.C", "--include", "*.H", "--", "-dir"});
  ASSERT_TRUE(r.Args.has_value()) << r.Error;
  const CliArgs& a = *r.Args;
  EXPECT_EQ(a.Cmd, Command::Text);
  EXPECT_TRUE(a.Hex);
  EXPECT_TRUE(a.Lines);
  EXPECT_EQ(a.Before, 3);
  EXPECT_EQ(a.After, 0);
  EXPECT_EQ(a.Text, "0D0A");
  EXPECT_EQ(a.Folder, "-dir");
  EXPECT_EQ(a.Include, (std::vector<std::string>{"*.C", "*.H"}));
  EXPECT_TRUE(a.WantsExtendedFilter());

  // An empty --delimiter value is accepted and kept empty, and --no-zip sets Zip to false.
  r = ParseArgs({"find", "--name", "doc", "--report", "--delimiter", "", "--no-zip"});
  ASSERT_TRUE(r.Args.has_value()) << r.Error;
  EXPECT_EQ(r.Args->Delimiter, "");
  EXPECT_EQ(r.Args->Zip, false);
  EXPECT_FALSE(r.Args->WantsExtendedFilter());

  r = ParseArgs({"find", "--wrong", "--help"});
  EXPECT_FALSE(r.Args.has_value());  // an unknown option is an error even beside --help
  // --help with a valid command gives Args with Help set, not an error.
  r = ParseArgs({"double", "--help"});
  ASSERT_TRUE(r.Args.has_value());
  EXPECT_TRUE(r.Args->Help);
}

// Every option a command takes is described in its help.
TEST(CliArgsTest, HelpDescribesEveryOptionOfItsCommand) {
  // These option groups are shared between commands; each case lists the groups its command must
  // describe and accept.
  const std::vector<std::string> where = {"--drives", "--path", "--no-subfolders", "--exclude-path",
                                          "--exclude-subfolders"};
  const std::vector<std::string> filter = {"--name", "--include", "--exclude", "--attr",
                                           "--size", "--date",    "--zip",     "--no-zip"};
  const std::vector<std::string> output = {"-0", "--null", "--report", "--delimiter", "--save"};
  const std::vector<std::string> text = {"--hex",   "--case",         "--words",  "--one",
                                         "--lines", "--line-numbers", "--before", "--after"};
  const struct {
    Command Cmd;
    std::vector<std::vector<std::string>> Groups;
  } cases[] = {
      {Command::Find, {where, filter, output}},
      {Command::Text, {where, filter, output, text}},
      {Command::Same, {where, filter, output}},
      {Command::Double, {where, filter, output, {"--no-extension"}}},
      {Command::Sync, {where, filter, {"--apply", "--log", "--yes"}}},
      {Command::Load, {output}},
  };
  for (const auto& c : cases) {
    const std::string help = HelpText(c.Cmd);
    for (const auto& group : c.Groups)
      for (const std::string& option : group) {
        EXPECT_NE(help.find(option), std::string::npos)
            << CommandName(c.Cmd) << " help lacks " << option;
        // And the command takes it (a missing value is another matter).
        ParseOutcome r = ParseArgs({std::string(CommandName(c.Cmd)), option});
        // Giving the option alone may fail for lack of a value, so only these two messages count
        // as rejection.
        EXPECT_EQ(r.Error.find("does not take"), std::string::npos) << r.Error;
        EXPECT_EQ(r.Error.find("unknown option"), std::string::npos) << r.Error;
      }
  }
  const std::string general = HelpText(Command::None);
  // The general help must name every command, including drives, which has no case above.
  for (const char* command : {"find", "text", "same", "double", "sync", "load", "drives"})
    EXPECT_NE(general.find(command), std::string::npos) << command;
}

}  // namespace
}  // namespace nvk
