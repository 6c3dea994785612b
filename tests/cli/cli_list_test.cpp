// nvk --report, --save and nvk load, run through the built program.
#include <gtest/gtest.h>

#include "cli/nvk_runner.h"

namespace nvk::test {
namespace {

// Passed to touch for every file; the report shows it as 10/05/2020 00:00.
constexpr std::int64_t k10May2020 = 1589068800;

class CliListTest : public ::testing::Test, public NvkFixture {
 protected:
  void SetUp() override {
    for (const char* file : {"c/REPORT.doc", "c/sub/report2.txt", "d/old report.txt"}) {
      // Each file holds as many bytes as its relative path has characters: c/REPORT.doc gives 12,
      // c/sub/report2.txt 17 and d/old report.txt 16, so the report's total is 45 bytes.
      tree.file(file, std::string(std::string_view(file).size(), 'x'));
      tree.touch(file, k10May2020);
    }
  }

  // 59 blanks, then "dd/mm/yyyy - h:nn" (the hour with one or two digits).
  static bool LooksLikeSavedAt(const std::string& line) {
    std::string shape;
    // Every digit becomes '9', so one comparison checks the layout whatever the time; 14:05 and
    // 9:05 each fit one of the two shapes.
    for (char c : line) shape += (c >= '0' && c <= '9') ? '9' : c;
    const std::string blanks(59, ' ');
    return shape == blanks + "99/99/9999 - 9:99" || shape == blanks + "99/99/9999 - 99:99";
  }

  // The report with its second line, the time of saving, checked and taken out.
  static std::string WithoutSavedAt(const std::string& report) {
    const std::size_t first = report.find("\r\n");
    const std::size_t second = report.find("\r\n", first + 2);
    // With fewer than two line breaks the report comes back unchanged, and the caller's comparison
    // then fails.
    if (first == std::string::npos || second == std::string::npos) return report;
    const std::string savedAt = report.substr(first + 2, second - first - 2);
    EXPECT_TRUE(LooksLikeSavedAt(savedAt)) << savedAt;
    // Keeps both line breaks and puts the placeholder between them, as kReport expects.
    return report.substr(0, first + 2) + "<saved at>" + report.substr(second);
  }
};

// Rows hold name, size, date and time, attribute and folder separated by ';'. Names are padded to
// 12 columns and sizes right-aligned in 12, while the 14-character old report.txt runs past its
// column.
const char kReport[] =
    "\r\n<saved at>\r\n\r\nNorvalek 2.80\r\n\r\n\r\nFound Files\r\n-----------\r\n\r\n\r\n"
    " REPORT.doc  ;          12;10/05/2020 00:00;A   ;$C/\r\n"
    " report2.txt ;          17;10/05/2020 00:00;A   ;$C/sub/\r\n"
    " old report.txt;          16;10/05/2020 00:00;A   ;$D/\r\n"
    "\r\n\r\n Files: 3 - 45 Bytes\r\n";

TEST_F(CliListTest, ReportIsTheTextListLayout) {
  NvkResult r = Nvk({"find", "--name", "report", "--report"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(WithoutSavedAt(r.Out), Expand(kReport));

  // An empty delimiter drops the ';' between fields, so they run together.
  r = Nvk({"find", "--name", "report2", "--report", "--delimiter", ""});
  EXPECT_EQ(
      WithoutSavedAt(r.Out),
      std::string(
          "\r\n<saved at>\r\n\r\nNorvalek 2.80\r\n\r\n\r\nFound Files\r\n-----------\r\n\r\n\r\n") +
          Expand(" report2.txt           1710/05/2020 00:00A   $C/sub/\r\n") +
          "\r\n\r\n Files: 1 - 17 Bytes\r\n");
}

TEST_F(CliListTest, SavedListLoadsToTheSameReportAndPaths) {
  NvkResult found = Nvk({"find", "--name", "report", "--save", "$E/found.nvk"});
  EXPECT_EQ(found.Status, 0);
  EXPECT_EQ(found.Out, Expand("$C/REPORT.doc\n$C/sub/report2.txt\n$D/old report.txt\n"));

  NvkResult loaded = Nvk({"load", "$E/found.nvk"});
  EXPECT_EQ(loaded.Status, 0);
  EXPECT_EQ(loaded.Out, found.Out);
  NvkResult report = Nvk({"load", "$E/found.nvk", "--report"});
  EXPECT_EQ(WithoutSavedAt(report.Out), Expand(kReport));
  EXPECT_EQ(report.Err, "");
}

// List files are no search targets: they may lie outside every drive, and a name without
// a folder lies in the working folder.
TEST_F(CliListTest, ListFilesOutsideEveryDrive) {
  // Relative list names are resolved against this working folder.
  const std::string outside = tree.folder("outside");
  workDir = outside;
  const struct {
    std::string Save, Load;
  } cases[] = {
      {"$T/outside/abs.nvk", "$T/outside/abs.nvk"},
      {"rel.nvk", "$T/outside/rel.nvk"},
      {"./sub/../dot.nvk", "dot.nvk"},
  };
  NvkResult found = Nvk({"find", "--name", "report"});
  ASSERT_EQ(found.Status, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Save);
    // The ./sub/../ spelling needs outside/sub to exist.
    tree.folder("outside/sub");
    NvkResult saved = Nvk({"find", "--name", "report", "--save", c.Save});
    EXPECT_EQ(saved.Status, 0) << saved.Err;
    EXPECT_EQ(saved.Out, found.Out);
    NvkResult loaded = Nvk({"load", c.Load});
    EXPECT_EQ(loaded.Status, 0) << loaded.Err;
    EXPECT_EQ(loaded.Out, found.Out);
  }
}

TEST_F(CliListTest, FilesThatAreNoListsAreRefused) {
  // Holds only a short text instead of a list, so load refuses it.
  tree.file("lists/short.nvk", "Norvalek");
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"load", "$E/short.nvk"}, "nvk: error: List is not in Norvalek-Format.\n"},
      {{"load", "$E/missing.nvk"}, "nvk: error: Cannot open file!\n"},
      {{"load", "/no/such/folder/x.nvk"},
       "nvk: the folder of the list file /no/such/folder/x.nvk does not exist\n"},
      {{"find", "--save", "/no/such/folder/x.nvk"},
       "nvk: the folder of the list file /no/such/folder/x.nvk does not exist\n"},
  };
  // Each refusal exits with status 2 and writes nothing to stdout; a missing list folder is
  // reported without the error: prefix.
  for (const auto& c : cases) {
    NvkResult r = Nvk(c.Args);
    SCOPED_TRACE(testing::PrintToString(c.Args));
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, Expand(c.Err));
  }
}

}  // namespace
}  // namespace nvk::test
