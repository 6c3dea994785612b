/*
 * Tests copying and moving the selected result rows through TransferFiles and OpenTransferDialog,
 * on the FileOperationTest fixture with its tree, search results, view, store and scripted ui. Run
 * keeps the destination text in lastPath, which is passed by reference so a test can see how
 * TransferFiles rewrites it. Stored reads back the destination remembered under each kind's key.
 * MoveCalls replaces the rename and unlink calls of a move, so the stubs below can force the
 * copy-then-delete path and a source that cannot be removed. FileSizeLimit imitates a full disk by
 * lowering the process's file-size limit.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "core/copy_files.h"
#include "core/file_operation_fixture.h"
#include "platform/byte_strings.h"
#include "services/file_info_routines.h"

namespace nvk {
namespace {

using test::FileOperationTest;

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Fails the way rename does between file systems, so a move has to copy the file and then remove
// the source.
int RenameAcrossDevices(const char*, const char*) {
  errno = EXDEV;
  return -1;
}
// Fails the way unlink does without permission, which leaves the source in place after it has been
// copied.
int UnlinkDenied(const char*) {
  errno = EACCES;
  return -1;
}

class CopyMoveTest : public FileOperationTest {
 protected:
  TransferOutcome Run(TransferKind kind, std::string ePath, bool ask = true,
                      const MoveCalls& calls = {}) {
    lastPath = std::move(ePath);
    return TransferFiles(kind, lastPath, ask, find, view, store, calls);
  }
  std::string Stored(TransferKind kind) {
    PStr<201> block;
    if (!store.Load(DestinationKey(kind), &block, sizeof block)) return "<none>";
    return block.str();
  }
  std::string lastPath;
};

TEST_F(CopyMoveTest, DialogOpensWithTheRememberedDestinationAndTheSelectedCount) {
  PStr<201> block("D:\\OLD\\");
  // Only the move key holds a destination, so the copy dialog opens empty while the move dialog
  // shows it.
  store.Store("MoveFiles1", &block, sizeof block);
  for (std::int32_t i = 0; i < 1234; ++i) view.SetSelected(i, true);

  TransferDialogState copy = OpenTransferDialog(TransferKind::Copy, view, store);
  TransferDialogState move = OpenTransferDialog(TransferKind::Move, view, store);
  EXPECT_EQ(copy.EPath, "");
  EXPECT_EQ(move.EPath, "D:\\OLD\\");
  // The 1234 selected rows are shown with an apostrophe between the thousands.
  EXPECT_EQ(copy.NumSel, "1'234");
  EXPECT_TRUE(copy.Ask);
}

TEST_F(CopyMoveTest, EmptyDestinationAsksForOneAndDoesNothing) {
  Select({"a.txt"});
  // Each of these texts leads to the same request for a folder, and nothing is stored.
  for (const char* text : {"", "   ", " \\ ", "..\\."}) {
    SCOPED_TRACE(text);
    ui.ClearLog();
    TransferOutcome out = Run(TransferKind::Copy, text);
    EXPECT_TRUE(out.FocusPath);
    EXPECT_FALSE(out.CloseDialog);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].Text, "Please enter the destination folder.");
    EXPECT_EQ(Stored(TransferKind::Copy), "<none>");
  }
}

TEST_F(CopyMoveTest, DestinationTooLongForTheRecordsIsRefused) {
  Select({"a.txt"});
  // 199 characters take their backslash within a record's 200; 200 would be cut.
  const std::string fits = "D:\\" + std::string(196, 'x');
  // fits is 3 + 196 = 199 characters, or 200 with its closing backslash; tooLong adds "y\" and so
  // reaches 201.
  const std::string tooLong = fits + "y\\";
  TransferOutcome out = Run(TransferKind::Copy, tooLong);
  EXPECT_TRUE(out.FocusPath);
  EXPECT_FALSE(out.CloseDialog);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "The destination folder name is too long.");
  EXPECT_EQ(Stored(TransferKind::Copy), "<none>");
}

TEST_F(CopyMoveTest, CopiesFileRowsIntoANewFolderAndPassesOtherRowsBy) {
  Select({"a.txt", "b.txt"});
  // A folder row and a zip-member row are selected too; they are neither copied nor counted, so
  // Count stays at 2.
  view.SetSelected(Row("", rkFolder), true);
  view.SetSelected(Row("", rkZipMember), true);
  ui.Answer(MsgResult::Ok);  // create the destination folder

  TransferOutcome out = Run(TransferKind::Copy, "  C:\\DEST\\. ");
  EXPECT_EQ(lastPath, "C:\\DEST\\");
  EXPECT_EQ(tree.read("c/DEST/a.txt"), "aaaa");
  EXPECT_EQ(tree.read("c/DEST/b.txt"), "bbbbbb");
  EXPECT_FALSE(Exists(tree.path("c/DEST/pack.zip")));
  EXPECT_EQ(out.Count, 2);
  // 4 bytes of a.txt plus 6 of b.txt.
  EXPECT_EQ(out.Size, 10);
  EXPECT_TRUE(out.CloseDialog);
  // A copy changes no row, so it asks for no redraw.
  EXPECT_FALSE(out.Redraw);
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[0].Text, "Destination folder does not exist.\rCreate it?");
  EXPECT_EQ(ui.Boxes()[1].Text, "Copied Files: 2 - 10 Bytes");
  EXPECT_EQ(ui.Window(ProgressWindow::Progress).Labels[1], "Copying Files...");
  EXPECT_EQ(ui.Window(ProgressWindow::Progress).Labels[3], "Copied Files: 2");
  EXPECT_FALSE(ui.Window(ProgressWindow::Progress).Visible);
  EXPECT_EQ(Stored(TransferKind::Copy), "C:\\DEST\\");
  EXPECT_EQ(FolderOf(Row("a.txt")), "C:\\src\\");  // a copy leaves the list alone
}

TEST_F(CopyMoveTest, RefusedDestinationKeepsTheDialogOpen) {
  Select({"a.txt"});
  ui.Answer(MsgResult::Cancel);  // do not create it
  TransferOutcome out = Run(TransferKind::Copy, "C:\\NEW");
  EXPECT_TRUE(out.Refused);
  EXPECT_FALSE(out.CloseDialog);
  EXPECT_FALSE(Exists(tree.path("c/NEW")));
  EXPECT_EQ(Stored(TransferKind::Copy), "<none>");
}

// In each case a.txt already exists in the destination. Yes replaces it even when it is read-only,
// and No keeps it and copies only b.txt (1 file, 6 bytes). Cancel stops before b.txt, and with ask
// off the file is replaced without a question.
TEST_F(CopyMoveTest, ExistingTargetsFollowTheAnswers) {
  struct Case {
    const char* what;
    bool ask;
    std::vector<MsgResult> answers;
    bool readOnlyTarget;
    const char* aAfter;
    bool bCopied;
    std::int32_t count;
  } cases[] = {
      {"yes", true, {MsgResult::Yes}, false, "aaaa", true, 2},
      {"yes to a read-only target", true, {MsgResult::Yes}, true, "aaaa", true, 2},
      {"no skips it", true, {MsgResult::No}, false, "old", true, 1},
      {"cancel stops", true, {MsgResult::Cancel}, false, "old", false, 0},
      {"no question", false, {}, true, "aaaa", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts from the old a.txt and no b.txt, whatever the previous case left behind.
    std::string target = tree.file("d/T/a.txt", "old");
    ::unlink(tree.path("d/T/b.txt").c_str());
    ASSERT_EQ(chmod(target.c_str(), c.readOnlyTarget ? 0444 : 0644), 0);
    // Taken before the run, because it describes the old target that the question shows.
    const std::string toInfo = MyGetFileInfoStr(target);
    ui.ClearLog();
    for (MsgResult a : c.answers) ui.Answer(a);
    view.selected.clear();
    Select({"a.txt", "b.txt"});

    TransferOutcome out = Run(TransferKind::Copy, "D:\\T", c.ask);
    EXPECT_EQ(tree.read("d/T/a.txt"), c.aAfter);
    EXPECT_EQ(Exists(tree.path("d/T/b.txt")), c.bCopied);
    EXPECT_EQ(out.Count, c.count);
    std::vector<std::string> asked = ui.LogOf("overwrite ");
    ASSERT_EQ(asked.size(), c.ask ? 1u : 0u);
    if (c.ask) {
      EXPECT_EQ(asked[0],
                "overwrite Overwrite? | a.txt | Already exists in the destination "
                "folder.\rOverwrite? | " +
                    MyGetFileInfoStr(tree.path("c/src/a.txt")) + " | " + toInfo + " -> " +
                    ResultName(c.answers[0]));
    }
    EXPECT_EQ(ui.Boxes().back().Text, "Copied Files: " + std::to_string(c.count) + " - " +
                                          (c.count == 2   ? "10 Bytes"
                                           : c.count == 1 ? "6 Bytes"
                                                          : "0 Bytes"));
    // A kept target also keeps its mode, whether read-only or not.
    if (std::string(c.aAfter) == "old") {  // the old file keeps its attributes
      struct stat st {};
      ASSERT_EQ(stat(target.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, c.readOnlyTarget ? 0444u : 0644u);
    }
  }
}

TEST_F(CopyMoveTest, AFileOntoItselfIsLeftAloneAndTheDialogStaysOpen) {
  // c/same is a symlink to c/src, so both destinations reach the source file itself. Nothing is
  // copied, no overwrite question comes, and the dialog stays open.
  ASSERT_EQ(symlink(tree.path("c/src").c_str(), tree.path("c/same").c_str()), 0);
  for (const char* dest : {"C:\\src", "C:\\same\\"}) {
    SCOPED_TRACE(dest);
    view.selected.clear();
    Select({"a.txt"});
    ui.ClearLog();
    TransferOutcome out = Run(TransferKind::Copy, dest);
    EXPECT_EQ(out.Count, 0);
    EXPECT_FALSE(out.CloseDialog);
    EXPECT_EQ(tree.read("c/src/a.txt"), "aaaa");
    EXPECT_TRUE(ui.LogOf("overwrite").empty());
    EXPECT_EQ(ui.Boxes().back().Text, "Copied Files: 0 - 0 Bytes");
  }
}

// Lowers this process's file-size limit; writes past it fail with EFBIG, as on a full disk.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored first; otherwise going past the limit would end the process instead of
  // making write fail with EFBIG.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Puts back the limit and the signal handler saved by the constructor.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

TEST_F(CopyMoveTest, FullDestinationStopsAndKeepsTheOldTarget) {
  // 300000 bytes against a 100000-byte limit makes the copy of a.txt fail partway through.
  tree.file("c/src/a.txt", std::string(300000, 'x'));  // grown since the search
  tree.file("d/T/a.txt", "old target");
  Select({"a.txt", "b.txt"});
  TransferOutcome out;
  {
    FileSizeLimit limit(100000);
    out = Run(TransferKind::Copy, "D:\\T", false);
  }
  // The failed copy left the old target as it was, and b.txt was never copied.
  EXPECT_EQ(tree.read("d/T/a.txt"), "old target");
  EXPECT_FALSE(Exists(tree.path("d/T/b.txt")));
  EXPECT_EQ(out.Count, 0);
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[0].Text, "No space in destination folder!");
  EXPECT_EQ(ui.Boxes()[0].Kind, MsgKind::Error);
  EXPECT_EQ(ui.Boxes()[1].Text, "Copied Files: 0 - 0 Bytes");
}

TEST_F(CopyMoveTest, AFailedFileAsksWhetherToGoOn) {
  // Each pass removes a.txt so that copying it fails, and removes d/b.txt so that the pass starts
  // without it.
  for (MsgResult answer : {MsgResult::Yes, MsgResult::Cancel}) {
    SCOPED_TRACE(ResultName(answer));
    ::unlink(tree.path("c/src/a.txt").c_str());  // gone since the search
    ::unlink(tree.path("d/b.txt").c_str());
    view.selected.clear();
    Select({"a.txt", "b.txt"});
    ui.ClearLog();
    ui.Answer(answer);
    TransferOutcome out = Run(TransferKind::Copy, "D:\\");
    std::vector<std::string> asked = ui.LogOf("continue ");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(
        asked[0].starts_with("continue " + tree.path("c/src/a.txt") + " | Cannot copy it! -> "))
        << asked[0];
    // Yes goes on to b.txt, while Cancel ends the run with nothing copied.
    EXPECT_EQ(Exists(tree.path("d/b.txt")), answer == MsgResult::Yes);
    EXPECT_EQ(out.Count, answer == MsgResult::Yes ? 1 : 0);
  }
}

TEST_F(CopyMoveTest, MovedRowsNameTheirNewFolder) {
  struct Case {
    const char* what;
    const char* name;
    const char* dest;
    MoveCalls calls;
  } cases[] = {
      {"rename", "a.txt", "D:\\MOVED1", {}},
      {"across file systems", "c.txt", "D:\\MOVED2", {&RenameAcrossDevices, nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.selected.clear();
    Select({c.name});
    ui.Answer(MsgResult::Ok);  // create the folder
    TransferOutcome out = Run(TransferKind::Move, c.dest, true, c.calls);
    const std::string dest = std::string(c.dest) + "\\";
    // Maps the drive path into the tree: "D:\MOVED1\" has 10 characters, and substr(3, 6) gives
    // "MOVED1" under tree/d.
    const std::string destLinux = tree.path("d/" + dest.substr(3, dest.size() - 4));
    EXPECT_EQ(out.Count, 1);
    // Unlike a copy, a move changes the row's folder, so it asks for a redraw.
    EXPECT_TRUE(out.Redraw);
    EXPECT_TRUE(out.CloseDialog);
    EXPECT_FALSE(Exists(tree.path("c/src/") + c.name));
    EXPECT_TRUE(Exists(destLinux + "/" + c.name));
    EXPECT_EQ(FolderOf(Row(c.name)), dest);
    EXPECT_EQ(FolderOf(Row("b.txt")), "C:\\src\\");
    EXPECT_EQ(ui.Boxes().back().Text, "Moved Files: 1 - " + std::to_string(out.Size) + " Bytes");
    EXPECT_EQ(Stored(TransferKind::Move), dest);
    // A move remembers its destination under its own key only.
    EXPECT_EQ(Stored(TransferKind::Copy), "<none>");
  }
  EXPECT_EQ(tree.read("d/MOVED1/a.txt"), "aaaa");
  EXPECT_EQ(tree.read("d/MOVED2/c.txt"), "cc");
}

TEST_F(CopyMoveTest, SourceThatCannotBeRemovedKeepsItsRow) {
  Select({"a.txt"});
  ui.Answer(MsgResult::Cancel);  // do not go on
  // The rename fails, the copy is made, and the unlink stub refuses to delete the source. Cancel
  // at the question then leaves both files, the row's old folder and a count of 0.
  TransferOutcome out =
      Run(TransferKind::Move, "D:\\", true, {&RenameAcrossDevices, &UnlinkDenied});
  EXPECT_EQ(ui.LogOf("continue ").at(0),
            "continue " + tree.path("c/src/a.txt") + " | Cannot delete source file! -> cancel");
  EXPECT_EQ(out.Count, 0);
  EXPECT_EQ(tree.read("c/src/a.txt"), "aaaa");
  EXPECT_EQ(tree.read("d/a.txt"), "aaaa");
  EXPECT_EQ(FolderOf(Row("a.txt")), "C:\\src\\");
}

TEST_F(CopyMoveTest, AbortStopsBeforeTheNextFileAndStillSumsUp) {
  Select({"a.txt", "b.txt", "c.txt"});
  tree.folder("d/ONE");
  tree.folder("d/TWO");
  tree.folder("d/THREE");
  // A full run shows how many drains lead up to the end of the first file.
  ui.LogDrains(true);
  ASSERT_EQ(Run(TransferKind::Copy, "D:\\ONE").Count, 3);
  int drains = 0;
  for (const std::string& line : ui.Log()) {
    if (line == "drain") ++drains;
    if (line == "label Progress 3: Copied Files: 1") break;
  }
  struct Case {
    const char* dest;
    int abortAt;
    std::int32_t count;
  } cases[] = {{"D:\\TWO", 1, 0}, {"D:\\THREE", drains + 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dest);
    ui.ClearLog();
    // Each case copies into an empty folder of its own, so earlier runs cannot hide what an abort
    // left behind.
    ui.AbortAtDrain(c.abortAt);
    TransferOutcome out = Run(TransferKind::Copy, c.dest);
    EXPECT_EQ(out.Count, c.count);
    EXPECT_EQ(ui.Boxes().back().Text, "Copied Files: " + std::to_string(c.count) + " - " +
                                          (c.count ? "4" : "0") + " Bytes");
  }
  EXPECT_FALSE(Exists(tree.path("d/TWO/a.txt")));
  EXPECT_TRUE(Exists(tree.path("d/THREE/a.txt")));
  EXPECT_FALSE(Exists(tree.path("d/THREE/b.txt")));
}

}  // namespace
}  // namespace nvk
