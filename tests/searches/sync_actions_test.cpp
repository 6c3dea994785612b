/*
 * Exercises SyncActions on a synchronisation result of five files in two name groups, built once
 * per test by SetUp. Row actions change a per-row state string, and MakeMaster reorders a group.
 * SyncGroup and SyncAllGroups copy the master over included rows after a yes/no dialog, append to
 * a log file and report through message boxes. The scripted UI supplies the answers, and log and
 * box texts are compared with the drive folder masked as $C.
 */
#include "searches/sync_actions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/date_time.h"
#include "searches/sync_fixture.h"
#include "services/user_abort.h"

namespace nvk {
namespace {

using test::SyncFixture;

// Group 1: x\b.txt (master), y\b.txt; separator; group 2: r\a.txt (master), p\a.txt, q\a.txt.
class SyncActionsTest : public ::testing::Test, protected SyncFixture {
 protected:
  // All files get one modification time and the run groups them by name although every content
  // differs; the fixed clock keeps log headings the same, and ClearLog leaves each test only its
  // own dialogs.
  void SetUp() override {
    for (auto [rel, content] : {std::pair{"x/b.txt", "111"},
                                {"y/b.txt", "22"},
                                {"r/a.txt", "BBBBBB"},
                                {"p/a.txt", "AAAA"},
                                {"q/a.txt", "CCCC"}}) {
      tree.file(std::string("c/") + rel, content);
      tree.touch(std::string("c/") + rel, 1700000000);
    }
    RunSync("*.TXT");
    actions.Clock = [] { return EncodeDateTime({2024, 3, 5, 9, 7}); };
    ui.ClearLog();
  }

  // One character per row: '-' for a separator, else the row's state digit, as in 44-444 right
  // after SetUp.
  std::string States() {
    std::string s;
    for (std::int32_t i = 0; i < func.RecordCount(); ++i)
      s += func.GetKind(i) == 1 ? '-' : static_cast<char>('0' + func.GetKind(i));
    return s;
  }
  // Texts for people show Linux paths; "$C" stands for the folder of drive C.
  std::string Masked(std::string text) const {
    const std::string root = tree.path("c");
    for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at))
      text.replace(at, root.size(), "$C");
    return text;
  }
  std::string Log() {
    return std::filesystem::exists(tree.path("c/LOG.TXT")) ? Masked(tree.read("c/LOG.TXT"))
                                                           : "<none>";
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const test::ScriptedBox& b : ui.Boxes()) texts.push_back(Masked(b.Text));
    return texts;
  }

  SyncActions actions{func};
};

TEST_F(SyncActionsTest, RowActionsFollowStateAndMasterRules) {
  ASSERT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\x\\b.txt", "1| |4|C:\\y\\b.txt", "-",
                                              "2|M|4|C:\\r\\a.txt", "2| |4|C:\\p\\a.txt",
                                              "2| |4|C:\\q\\a.txt"}));
  // Each step applies one action to a row and gives the whole state string after it; 0 is included
  // and 4 excluded.
  struct Step {
    void (SyncActions::*action)(std::int32_t);
    std::int32_t row;
    std::string states;
  } steps[] = {
      {&SyncActions::Include, 4, "44-404"},  // a member alone
      {&SyncActions::Exclude, 4, "44-444"},
      {&SyncActions::Include, 3, "44-000"},  // the master takes its group along
      {&SyncActions::Exclude, 5, "44-004"},
      {&SyncActions::Exclude, 3, "44-444"},
      {&SyncActions::Include, 2, "44-444"},  // a separator is left alone
      {&SyncActions::Exclude, 0, "44-444"},
  };
  for (const Step& s : steps) {
    (actions.*s.action)(s.row);
    EXPECT_EQ(States(), s.states) << "row " << s.row;
  }
  func.SetState(5, ssOverwritten);
  actions.Include(5);  // an overwritten row can be included again
  EXPECT_EQ(States(), "44-440");
  SyncRowFields f;
  ASSERT_TRUE(func.GetRowFields(5, f));
  EXPECT_EQ(f.Colour, 0x008000u);
  EXPECT_FALSE(func.GetRowFields(2, f));

  actions.SelectAll();
  EXPECT_EQ(States(), "00-000");
  EXPECT_FALSE(func.IsMarked(0));
  actions.DeselectAll();
  EXPECT_EQ(States(), "44-444");
}

TEST_F(SyncActionsTest, MakeMasterSwapsTheRowWithTheGroupsFirst) {
  func.SetState(5, ssIncluded);
  // Row 5 and the group's first row trade places, each keeping its state: q takes row 3 as master
  // with 0, and r drops to row 5 with 4.
  actions.MakeMaster(5);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\x\\b.txt", "1| |4|C:\\y\\b.txt", "-",
                                              "2|M|0|C:\\q\\a.txt", "2| |4|C:\\p\\a.txt",
                                              "2| |4|C:\\r\\a.txt"}));
  actions.MakeMaster(3);  // already the master
  EXPECT_EQ(Rows()[3], "2|M|0|C:\\q\\a.txt");
}

TEST_F(SyncActionsTest, GroupSyncOverwritesOnlyIncludedRowsAndLogsThem) {
  func.SetState(3, ssIncluded);
  // Master row 3 and member row 4 are included while row 5 stays excluded; the log name is passed
  // with spaces around it and comes back trimmed in LogName.
  actions.Include(4);
  ::chmod(tree.path("c/p/a.txt").c_str(), 0444);  // a read-only copy is overwritten too
  ui.Answer(MsgResult::Yes);
  SyncDecision d = actions.SyncGroup(4, "  C:\\LOG.TXT ");

  EXPECT_TRUE(d.Refresh);
  EXPECT_EQ(actions.LogName, "C:\\LOG.TXT");
  EXPECT_EQ(tree.read("c/p/a.txt"), "BBBBBB");
  EXPECT_EQ(tree.read("c/q/a.txt"), "CCCC");
  // The overwritten row turns to state 5 and shows the master's size of 6 bytes.
  EXPECT_EQ(Rows()[4], "2| |5|C:\\p\\a.txt");
  SyncRowFields f;
  ASSERT_TRUE(func.GetRowFields(4, f));
  EXPECT_EQ(f.Size, 6);
  EXPECT_EQ(f.Colour, 0xFF0000u);
  EXPECT_EQ(Log(),
            "\nGruppenabgleich 05/03/2024 - 9:07\n\nMasterdatei: $C/r/a.txt\n"
            "kopiert nach: $C/p/\nAnzahl überschriebene Dateien: 1\n");
  EXPECT_EQ(ui.LogOf("yesno2"),
            (std::vector<std::string>{"yesno2 Gruppe abgleichen: " + GetMsg(55) + " -> yes"}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Anzahl überschriebene Dateien: 1"}));

  // Nothing is left to do in the group.
  actions.SyncGroup(3, "C:\\LOG.TXT");
  // p now holds state 5 and q state 4, which leaves no included member.
  EXPECT_EQ(Boxes().back(), GetMsg(54));
}

TEST_F(SyncActionsTest, GroupSyncRefusesAnExcludedMasterOrAnEmptyGroup) {
  actions.Include(4);
  // First the master is excluded while a member is included, which gives GetMsg(53); then the
  // master is included and its only included member excluded, which gives GetMsg(54); neither call
  // writes a log.
  actions.SyncGroup(5, "C:\\LOG.TXT");
  func.SetState(3, ssIncluded);
  func.SetState(4, ssExcluded);
  actions.SyncGroup(5, "C:\\LOG.TXT");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{GetMsg(53), GetMsg(54)}));
  EXPECT_EQ(Log(), "<none>");
}

TEST_F(SyncActionsTest, AnsweringNoCopiesNothing) {
  actions.Include(3);
  ui.Answer(MsgResult::No);
  // Answering no copies nothing and asks for no refresh, but the log heading is already written.
  EXPECT_FALSE(actions.SyncGroup(4, "C:\\LOG.TXT").Refresh);
  EXPECT_EQ(tree.read("c/p/a.txt"), "AAAA");
  EXPECT_EQ(Log(), "\nGruppenabgleich 05/03/2024 - 9:07\n");
}

TEST_F(SyncActionsTest, VanishedMasterLeavesTheGroupAndSaysSo) {
  actions.Include(3);
  std::filesystem::remove(tree.path("c/r/a.txt"));
  ui.Answer(MsgResult::Yes);
  actions.SyncGroup(3, "C:\\LOG.TXT");
  // The rows keep their states, the member is untouched, and the loss is both shown and logged.
  EXPECT_EQ(States(), "44-000");
  EXPECT_EQ(tree.read("c/p/a.txt"), "AAAA");
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"Masterdatei $C/r/a.txt\rwurde gelöscht oder umbenannt!",
                                      "Es wurden keine Dateien überschrieben."}));
  EXPECT_EQ(Log(),
            "\nGruppenabgleich 05/03/2024 - 9:07\n\n"
            "Masterdatei $C/r/a.txt wurde gelöscht oder umbenannt!\n"
            "Es wurden keine Dateien überschrieben.\n");
}

TEST_F(SyncActionsTest, FailedCopyIsLoggedAndTheRowStays) {
  actions.Include(3);
  // The target became a folder: it cannot be replaced by a file.
  std::filesystem::remove(tree.path("c/q/a.txt"));
  tree.folder("c/q/a.txt");
  ui.Answer(MsgResult::Yes);
  actions.SyncGroup(3, "C:\\LOG.TXT");
  // p is overwritten and turns to 5, while q stays included at 0 and its failure is logged.
  EXPECT_EQ(States(), "44-050");
  EXPECT_EQ(Log(),
            "\nGruppenabgleich 05/03/2024 - 9:07\n\nMasterdatei: $C/r/a.txt\n"
            "kopiert nach: $C/p/\nnicht kopiert nach: $C/q/\n"
            "Anzahl überschriebene Dateien: 1\n");
}

TEST_F(SyncActionsTest, AllGroupsSkipsExcludedMastersAndLogsEveryGroup) {
  actions.SelectAll();
  func.SetState(0, ssExcluded);  // group 1 is skipped, its member stays included
  ui.Answer(MsgResult::Yes);
  UserAbort = true;  // left over from an earlier Cancel
  SyncDecision d = actions.SyncAllGroups("C:\\LOG.TXT");
  EXPECT_TRUE(d.Refresh);
  // Group 1 is skipped whole, so y keeps state 0 and its content; both members of group 2 take the
  // master's content, and the stale UserAbort does not stop the copying.
  EXPECT_EQ(States(), "40-055");
  EXPECT_EQ(tree.read("c/y/b.txt"), "22");
  EXPECT_EQ(tree.read("c/q/a.txt"), "BBBBBB");
  EXPECT_EQ(Log(),
            "\nAlle Gruppen abgleichen 05/03/2024 - 9:07\n\nMasterdatei: $C/r/a.txt\n"
            "kopiert nach: $C/p/\nkopiert nach: $C/q/\n\n"
            "Total überschriebene Dateien: 2\n\n");
  EXPECT_EQ(
      ui.LogOf("yesno2"),
      (std::vector<std::string>{"yesno2 Alle Gruppen abgleichen: " + GetMsg(56) + " -> yes"}));
}

TEST_F(SyncActionsTest, LogNameProblemsStopBeforeAnythingIsCopied) {
  struct Case {
    std::string text;
    std::string box;
    LogNameEdit edit;
  } cases[] = {
      {"", GetMsg(57), LogNameEdit::EmptyAndFocus},
      {"   ", GetMsg(57), LogNameEdit::EmptyAndFocus},
      {"C:\\NUL.TXT", GetMsg(49), LogNameEdit::Focus},
      {"lpt1", GetMsg(49), LogNameEdit::Focus},
      {"C:\\MISSING\\P.TXT", GetMsg(58), LogNameEdit::Keep},
  };
  actions.SelectAll();
  // Each bad name is tried with both group calls: every call shows its box once and says how the
  // name field should be edited, and no dialog, copy or state change follows.
  for (const Case& c : cases) {
    ui.ClearLog();
    SyncDecision all = actions.SyncAllGroups(c.text);
    EXPECT_EQ(all.Edit, c.edit) << c.text;
    EXPECT_FALSE(all.Refresh);
    SyncDecision d = actions.SyncGroup(3, c.text);
    EXPECT_EQ(d.Edit, c.edit) << c.text;
    EXPECT_EQ(Boxes(), (std::vector<std::string>{c.box, c.box})) << c.text;
    EXPECT_TRUE(ui.LogOf("yesno2").empty());
  }
  EXPECT_EQ(tree.read("c/p/a.txt"), "AAAA");
  EXPECT_EQ(States(), "00-000");
}

TEST_F(SyncActionsTest, LogWithoutDriveLivesInTheDataFolderAndIsShownOnlyWhenThere) {
  // A name without drive lands in the data folder; LogToShow gives nothing and shows GetMsg(58)
  // until the file exists, and WriteLogLine adds a newline after the text.
  EXPECT_EQ(LogFilePath("PROT.TXT"), tree.path("data") + "/PROT.TXT");
  EXPECT_FALSE(LogToShow("PROT.TXT"));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{GetMsg(58)}));
  ASSERT_TRUE(WriteLogLine("PROT.TXT", "x"));
  EXPECT_EQ(LogToShow("PROT.TXT"), tree.path("data") + "/PROT.TXT");
  EXPECT_EQ(tree.read("data/PROT.TXT"), "x\n");
}

}  // namespace
}  // namespace nvk
