/*
 * Tests CheckDestFolder against a temporary drive layout in which C maps to a folder holding one
 * subfolder and one plain file, and D is a removable drive whose root folder starts out missing.
 * Each case scripts the answers a ScriptedUi gives to message boxes, then compares the accepted
 * result, the exact box log and whether the expected folder was created.
 */
#include "services/check_dest_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

namespace fs = std::filesystem;
using test::ScriptedUi;

class CheckDestFolderTest : public ::testing::Test {
 protected:
  test::TempTree tree;
  std::string c = tree.folder("c");
  std::string existing = tree.folder("c/EXISTING");
  std::string file = tree.file("c/FILE.TXT", "x");
  // Drives are given as letter=path pairs separated by semicolons, with an optional kind after a
  // colon; the usb folder is not created here, so D starts with no medium.
  test::DriveEnv env{"C=" + c + ";D=" + tree.path("usb") + ":removable"};
  ScriptedUi ui;
};

TEST_F(CheckDestFolderTest, DecisionsAndMessages) {
  // The warning text joins its two lines with a carriage return, so expected log entries must
  // contain that byte.
  const std::string create =
      "box warning ok-cancel: Destination folder does not exist.\rCreate it?";
  struct Case {
    const char* path;
    std::vector<MsgResult> answers;
    bool accepted;
    std::vector<std::string> log;
    const char* created;  // relative folder that must exist afterwards, or nullptr
  };
  const Case cases[] = {
      {"C:", {}, true, {}, nullptr},
      {"C:\\", {}, true, {}, nullptr},
      {"C:\\EXISTING", {}, true, {}, nullptr},
      {"Q:\\BACKUP", {}, false, {"box error ok: Drive does not exist."}, nullptr},
      {"C:\\NEW\\SUB", {MsgResult::Ok}, true, {create + " -> ok"}, "c/NEW/SUB"},
      {"C:\\NOTNOW", {MsgResult::Cancel}, false, {create + " -> cancel"}, nullptr},
      {"C:\\FILE.TXT\\SUB",
       {MsgResult::Ok},
       false,
       {create + " -> ok", "box error ok: Cannot create destination folder!"},
       nullptr},
      {"C:\\FILE.TXT",
       {MsgResult::Ok},
       false,
       {create + " -> ok", "box error ok: Cannot create destination folder!"},
       nullptr},
      {"D:\\BACKUP",
       {MsgResult::Ok, MsgResult::Cancel},
       false,
       {"box information ok-cancel: Please insert a formatted floppy disk into D: -> ok",
        "box information ok-cancel: Please insert a formatted floppy disk into D: -> cancel"},
       nullptr},
  };
  // A fresh ScriptedUi per case keeps one case's answers and log out of the next, and AnswersLeft
  // of zero proves that every scripted answer was used, so no box was skipped.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    ScriptedUi local;
    for (MsgResult a : k.answers) local.Answer(a);
    EXPECT_EQ(CheckDestFolder(k.path), k.accepted);
    EXPECT_EQ(local.Log(), k.log);
    EXPECT_EQ(local.AnswersLeft(), 0u);
    if (k.created) {
      EXPECT_TRUE(fs::is_directory(tree.path(k.created)));
    }
  }
  // Cancelling the create question must leave nothing behind.
  EXPECT_FALSE(fs::exists(tree.path("c/NOTNOW")));
}

TEST_F(CheckDestFolderTest, AsksForTheMediumUntilItIsIn) {
  int asked = 0;
  // The hook creates the drive's root during the second insert prompt, so the first Ok finds no
  // medium, the second finds it, and the third answer confirms creating BACKUP.
  ui.OnBox([&](const test::ScriptedBox& box) {
    if (box.Kind == MsgKind::Information && ++asked == 2) tree.folder("usb");  // inserted
  });
  ui.Answers({MsgResult::Ok, MsgResult::Ok, MsgResult::Ok});
  EXPECT_TRUE(CheckDestFolder("D:\\BACKUP"));
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(fs::is_directory(tree.path("usb/BACKUP")));
  EXPECT_EQ(ui.LogOf("box warning").size(), 1u);
}

// Once the removable root exists, both root spellings are accepted without any box.
TEST_F(CheckDestFolderTest, ReadyRemovableRootNeedsNoQuestion) {
  tree.folder("usb");
  EXPECT_TRUE(CheckDestFolder("D:\\"));
  EXPECT_TRUE(CheckDestFolder("D:"));
  EXPECT_TRUE(ui.Log().empty());
}

}  // namespace
}  // namespace nvk
