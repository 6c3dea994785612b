/*
 * Runs the TFF2 walker over temporary folders that DriveEnv maps to drive letters, recording each
 * reported file as "folder|name|version|language". The tests cover where version and language are
 * read, how folder exclusion and start folders choose what is walked, and how removable and CD
 * drives prompt through ScriptedUi until a medium is ready or the user cancels.
 */
#include "searches/sync_walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "services/messages.h"
#include "support/pe_builder.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using test::DriveEnv;
using test::ScriptedUi;
using test::TempTree;

// Each letter goes to Slot[letter - 'A'], so "ACE" fills slots 0, 2 and 4; the letters must be
// upper-case A to Z.
TWalkParams Params(std::string drives) {
  TWalkParams p;
  for (std::size_t i = 0; i < drives.size(); ++i) p.Drives.Slot[drives[i] - 'A'] = drives[i];
  return p;
}

// "<folder>|<name>|<version>|<language>" per reported file.
std::vector<std::string> Walk(const TWalkParams& params) {
  std::vector<std::string> seen;
  TFF2 walker;
  // Only the per-file event is set; the other three are passed as null.
  walker.SetEvents(
      [&](const std::string& folder, const SyncEntry& e) {
        seen.push_back(folder + "|" + e.Info.Name.str() + "|" + e.Version + "|" + e.Language);
      },
      nullptr, nullptr, nullptr);
  walker.Init(params);
  walker.Run();
  return seen;
}

class SyncWalkerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMsgSet(); }
  TempTree tree;
  ScriptedUi ui;
};

// The same program bytes sit under four names. Version and language are reported for tool.EXE and
// lib.ocx but not for notes.txt, and plain.dll without a resource gives empty fields. Root files
// come before the sub folder's.
TEST_F(SyncWalkerTest, ReportsFilesOnlyWithVersionsOfProgramFiles) {
  const std::string pe =
      test::ProgramFile(test::VersionBlock(0x0407, 0x04E4, u"040704E4", u"3.1.0"));
  tree.file("c/tool.EXE", pe);
  tree.file("c/sub/lib.ocx", pe);
  tree.file("c/sub/notes.txt", pe);
  tree.file("c/sub/plain.dll", "no resource");
  DriveEnv env("C=" + tree.path("c"));
  EXPECT_EQ(Walk(Params("C")), (std::vector<std::string>{
                                   "C:\\|tool.EXE|3.1.0|German(Std.)",
                                   "C:\\sub|lib.ocx|3.1.0|German(Std.)",
                                   "C:\\sub|notes.txt||",
                                   "C:\\sub|plain.dll||",
                               }));
  EXPECT_TRUE(ui.Boxes().empty());
}

// Cases: "WIN" drops win and win\sub with either setting of subFoldersNot, and "win" matches it
// too, so case is ignored. windows is kept, so whole names are compared, and "W?N" excludes
// nothing because '?' is not a wildcard. With start "win", a.txt is left out but b.txt below it is
// walked; "\win" with subFoldersNot gives nothing.
TEST_F(SyncWalkerTest, ExclusionComparesWholeFoldersWithoutWildcards) {
  tree.file("c/top.txt");
  tree.file("c/win/a.txt");
  tree.file("c/win/sub/b.txt");
  tree.file("c/windows/c.txt");
  tree.file("c/w_n/d.txt");
  DriveEnv env("C=" + tree.path("c"));
  struct Case {
    std::string pathNot;
    bool subFoldersNot;
    std::string start;  // empty: the drive's root
    std::vector<std::string> names;
  } cases[] = {
      {"WIN", false, "", {"top.txt", "d.txt", "c.txt"}},
      {"win", true, "", {"top.txt", "d.txt", "c.txt"}},
      {"W?N", true, "", {"top.txt", "d.txt", "b.txt", "a.txt", "c.txt"}},
      // A start folder that matches is entered, but its own files are left out.
      {"WIN", false, "win", {"b.txt"}},
      {"WIN", true, "\\win", {}},
  };
  for (const Case& c : cases) {
    TWalkParams p = Params("C");
    p.PathNotOn = 1;
    p.PathNot = c.pathNot;
    p.SubFoldersNot = c.subFoldersNot;
    if (!c.start.empty()) {
      p.PathOn = 1;
      p.SubFolders = 1;
      p.Path = c.start;
    }
    std::vector<std::string> names;
    for (const std::string& hit : Walk(p)) {
      // Keeps just the second field, the file name, so each case compares names regardless of
      // folder and order.
      const std::size_t a = hit.find('|'), b = hit.find('|', a + 1);
      names.push_back(hit.substr(a + 1, b - a - 1));
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> want = c.names;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(names, want) << c.pathNot << " " << c.subFoldersNot << " " << c.start;
  }
}

// "." starts at C:\; with SubFolders unset, sub\b.txt is not walked.
TEST_F(SyncWalkerTest, StartFolderDotIsTheDriveRoot) {
  tree.file("c/a.txt");
  tree.file("c/sub/b.txt");
  DriveEnv env("C=" + tree.path("c"));
  TWalkParams p = Params("C");
  p.PathOn = 1;
  p.Path = ".";
  EXPECT_EQ(Walk(p), (std::vector<std::string>{"C:\\|a.txt||"}));
}

// The stick and nocd folders are never created, so A: and E: have no medium; each gets one prompt,
// and Cancel skips that drive while C: is still walked.
TEST_F(SyncWalkerTest, AsksForTheMediumOfRemovableAndCdDrivesUntilReadyOrCancel) {
  tree.file("c/a.txt");
  const std::string stick = tree.path("stick");
  DriveEnv env("A=" + stick + ":removable;C=" + tree.path("c") + ";E=" + tree.path("nocd") +
               ":cdrom");
  // No medium in A: and Cancel: the drive is left out, the walk goes on.
  ui.Answers({MsgResult::Cancel, MsgResult::Cancel});
  EXPECT_EQ(Walk(Params("ACE")), (std::vector<std::string>{"C:\\|a.txt||"}));
  EXPECT_EQ(ui.LogOf("box"),
            (std::vector<std::string>{
                "box information ok-cancel: Please insert floppy disk into drive A: -> cancel",
                "box information ok-cancel: Please insert CD into drive E: -> cancel"}));

  // The user inserts the medium, then presses OK: the drive is walked.
  ui.ClearLog();
  // The file is created inside the box callback, so the medium is present when OK returns, and one
  // prompt is enough.
  ui.OnBox([&](const test::ScriptedBox&) { tree.file("stick/s.txt"); });
  ui.Answer(MsgResult::Ok);
  EXPECT_EQ(Walk(Params("A")), (std::vector<std::string>{"A:\\|s.txt||"}));
  EXPECT_EQ(ui.LogOf("box").size(), 1u);
}

}  // namespace
}  // namespace nvk
