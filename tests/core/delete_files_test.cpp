/*
 * Tests deleting the selected result rows through DeleteFiles, together with OpenDeleteDialog and
 * AttributeQuestion, on the FileOperationTest fixture. DeleteTest adds a read-only ro.txt, a FIFO
 * that the code treats as a system file, and z.txt. HomeEnv points HOME and XDG_DATA_HOME into the
 * tree for each test, so recycle-bin deletes land in tree/home/data/Trash. Between table cases,
 * Refresh recreates the files, searches again and clears the selection and the ui log. The tests
 * set Options fields before each run.
 */
#include "core/delete_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "core/file_operation_fixture.h"
#include "platform/file_info.h"

namespace nvk {
namespace {

using test::FileOperationTest;

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0);
  return st.st_mode & 0777;
}

// Points HOME and XDG_DATA_HOME into the test tree, so that no test touches a real trash.
class HomeEnv {
 public:
  // An unset variable leaves its optional empty, and the destructor then unsets that variable
  // instead of setting it.
  explicit HomeEnv(const std::string& home) {
    for (int i = 0; i < 2; ++i)
      if (const char* v = std::getenv(kNames[i])) old_[i] = v;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  }
  ~HomeEnv() {
    for (int i = 0; i < 2; ++i) {
      if (old_[i])
        setenv(kNames[i], old_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  // The class is not copyable, so the saved values are put back only once.
  HomeEnv(const HomeEnv&) = delete;
  HomeEnv& operator=(const HomeEnv&) = delete;

 private:
  static constexpr const char* kNames[2] = {"HOME", "XDG_DATA_HOME"};
  std::optional<std::string> old_[2];
};

// Adds a read-only file (3 bytes), a FIFO (a system file) and z.txt to the fixture's tree.
class DeleteTest : public FileOperationTest {
 protected:
  // The special files are made before the base SetUp, so they are already on disk when it runs.
  void SetUp() override {
    MakeSpecialFiles();
    FileOperationTest::SetUp();
  }
  void MakeSpecialFiles() {
    std::string ro = tree.file("c/src/ro.txt", "rrr");
    chmod(ro.c_str(), 0444);
    std::string pipe = tree.path("c/src/pipe");
    // mkfifo fails on an existing path, and Refresh calls this again for every case.
    if (!Exists(pipe)) mkfifo(pipe.c_str(), 0644);
    tree.file("c/src/z.txt", "zz");  // listed after both
  }
  // Searches again, so that every row names its file afresh.
  void Refresh() {
    // Recreates whatever an earlier case deleted before the search runs again.
    MakeSpecialFiles();
    find.Execute();
    view.selected.clear();
    ui.ClearLog();
  }
  DeleteOutcome Run(bool ask, bool recycle) { return DeleteFiles({ask, recycle}, find, view); }

  HomeEnv home{tree.path("home")};
};

TEST_F(DeleteTest, DialogOpensWithTheOptions) {
  // bits runs through all four pairs: bit 0 sets ConfirmDelete and bit 1 sets UseRecycleBin.
  for (int bits = 0; bits < 4; ++bits) {
    Options.ConfirmDelete = bits & 1;
    Options.UseRecycleBin = (bits >> 1) & 1;
    Select({"a.txt", "b.txt"});
    DeleteDialogState state = OpenDeleteDialog(view);
    EXPECT_EQ(state.NumSel, "2");
    EXPECT_EQ(state.Ask, (bits & 1) != 0);
    EXPECT_EQ(state.RecycleBin, ((bits >> 1) & 1) != 0);
  }
}

// A file that is both read-only and system is asked about when either option is on; each single
// attribute asks only when its own option is on.
TEST(AttributeQuestion, FollowsTheAttributesAndTheOptions) {
  const std::string ro = "is a read-only file.\n\rDelete?";
  const std::string sys = "is a system-file.\n\rDelete?";
  const std::string both = "is a read-only system-file.\n\rDelete?";
  struct Case {
    std::uint16_t attr;
    bool askReadOnly, askSystem;
    std::string question;
  } cases[] = {
      {faArchive, true, true, ""},
      {faReadOnly, true, true, ro},
      {faReadOnly, false, true, ""},
      {faSysFile, true, true, sys},
      {faSysFile, true, false, ""},
      {faReadOnly | faSysFile, true, true, both},
      {faReadOnly | faSysFile, true, false, both},
      {faReadOnly | faSysFile, false, true, both},
      {faReadOnly | faSysFile, false, false, ""},
  };
  for (const Case& c : cases) {
    // Packs the attribute and both flags into one number for the trace.
    SCOPED_TRACE(c.attr * 4 + c.askReadOnly * 2 + c.askSystem);
    EXPECT_EQ(AttributeQuestion(c.attr, c.askReadOnly, c.askSystem), c.question);
  }
}

TEST_F(DeleteTest, WithoutQuestionsDeletesAllMarksAndDeselectsThem) {
  Select({"a.txt", "b.txt", "c.txt"});
  DeleteOutcome out = Run(false, false);
  for (const char* name : {"a.txt", "b.txt", "c.txt"})
    EXPECT_FALSE(Exists(tree.path("c/src/") + name)) << name;
  EXPECT_TRUE(view.selected.empty());
  EXPECT_EQ(find.GetKind(Row("", rkDeleted)), rkDeleted);
  int marked = 0;
  // Each deleted row found is counted, and its colour must be grey, 0x808080.
  for (std::int32_t i = 0; i < find.RecordCount(); ++i) {
    RecordFields f;
    if (find.IsDeleted(i) && find.GetRecordFields(i, f)) {
      ++marked;
      EXPECT_EQ(f.Colour, 0x808080u);
    }
  }
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(out.Count, 3);
  // a.txt 4 + b.txt 6 + c.txt 2 = 12 bytes.
  EXPECT_EQ(out.Size, 12);
  EXPECT_TRUE(out.Redraw);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, " Deleted files: 3 - 12 Bytes");
  EXPECT_EQ(ui.Window(ProgressWindow::Progress).Labels[1], "Deleting Files...");
  EXPECT_EQ(ui.Window(ProgressWindow::Progress).Labels[3], " Deleted files: 3");
  EXPECT_EQ(find.DeletedCount, 3);
  EXPECT_EQ(find.DeletedSize, 12);
  EXPECT_TRUE(ui.LogOf("yesno-file").empty());
}

TEST_F(DeleteTest, TheQuestionPerFileDecidesEachFile) {
  struct Case {
    const char* what;
    std::vector<MsgResult> answers;
    bool aGone, bGone;
  } cases[] = {
      {"no then yes", {MsgResult::No, MsgResult::Yes}, false, true},
      {"cancel stops", {MsgResult::Cancel}, false, false},
      {"yes to both", {MsgResult::Yes, MsgResult::Yes}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Recreated because an earlier case may have deleted them; Refresh then lets the rows name
    // them again.
    tree.file("c/src/a.txt", "aaaa");
    tree.file("c/src/b.txt", "bbbbbb");
    Refresh();
    Select({"a.txt", "b.txt"});
    for (MsgResult a : c.answers) ui.Answer(a);
    DeleteOutcome out = Run(true, false);
    EXPECT_EQ(!Exists(tree.path("c/src/a.txt")), c.aGone);
    EXPECT_EQ(!Exists(tree.path("c/src/b.txt")), c.bGone);
    // A deleted row is looked up under rkDeleted and is no longer selected, while a kept one is
    // still a file row and stays selected.
    EXPECT_EQ(view.IsSelected(Row("a.txt", c.aGone ? rkDeleted : rkFile)), !c.aGone);
    EXPECT_EQ(out.Count, c.aGone + c.bGone);
    std::vector<std::string> asked = ui.LogOf("yesno-file");
    ASSERT_EQ(asked.size(), c.answers.size());
    EXPECT_EQ(asked[0], "yesno-file Delete? | " + tree.path("c/src/a.txt") + " | Delete? -> " +
                            ResultName(c.answers[0]));
    // The summary box appears only when something was deleted.
    EXPECT_EQ(ui.Boxes().size(), out.Count > 0 ? 1u : 0u);
  }
}

TEST_F(DeleteTest, ReadOnlyAndSystemFilesFollowTheOptions) {
  const std::string ro = "is a read-only file.\n\rDelete?";
  const std::string sys = "is a system-file.\n\rDelete?";
  struct Case {
    const char* name;
    bool askReadOnly, askSystem;
    std::optional<MsgResult> answer;  // none: no question expected
    std::string question;
    bool gone;
  } cases[] = {
      {"ro.txt", true, true, MsgResult::Yes, ro, true},
      {"ro.txt", true, true, MsgResult::No, ro, false},
      {"ro.txt", false, true, std::nullopt, "", true},
      {"pipe", true, true, MsgResult::Yes, sys, true},
      {"pipe", true, true, MsgResult::No, sys, false},
      {"pipe", true, false, std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.question);
    Refresh();
    Options.ConfirmReadOnly = c.askReadOnly;
    Options.ConfirmSystem = c.askSystem;
    Select({c.name, "z.txt"});
    if (c.answer) ui.Answer(*c.answer);
    const std::string path = tree.path("c/src/") + c.name;

    // The per-file question is off, so any question that comes is from the attribute options.
    DeleteOutcome out = Run(false, false);
    EXPECT_EQ(!Exists(path), c.gone);
    if (!c.gone && std::string(c.name) == "ro.txt") {
      EXPECT_EQ(ModeOf(path), 0444u);  // skipped: its attribute untouched
    }
    EXPECT_FALSE(Exists(tree.path("c/src/z.txt")));  // No skips one file only
    std::vector<std::string> asked = ui.LogOf("yesno-file");
    ASSERT_EQ(asked.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(asked[0], "yesno-file Delete? | " + path + " | " + c.question + " -> " +
                              ResultName(*c.answer));
    }
    // z.txt is deleted in every case, so Count is 2 when the special file went and 1 when it was
    // kept.
    EXPECT_EQ(out.Count, c.gone ? 2 : 1);
  }
}

TEST_F(DeleteTest, CancelAtTheAttributeQuestionStopsEverything) {
  Select({"ro.txt", "z.txt"});
  ui.Answer(MsgResult::Cancel);
  DeleteOutcome out = Run(false, false);
  EXPECT_TRUE(Exists(tree.path("c/src/ro.txt")));
  EXPECT_TRUE(Exists(tree.path("c/src/z.txt")));
  EXPECT_EQ(out.Count, 0);
  EXPECT_TRUE(ui.Boxes().empty());
  // Cancel leaves both rows selected.
  EXPECT_EQ(view.SelectedCount(), 2);
}

TEST_F(DeleteTest, RecycleBinTakesTheFileIntoTheTestHomeTrash) {
  Select({"a.txt"});
  DeleteOutcome out = Run(false, true);
  EXPECT_FALSE(Exists(tree.path("c/src/a.txt")));
  EXPECT_EQ(tree.read("home/data/Trash/files/a.txt"), "aaaa");
  // The trash info file names the original path of the file.
  EXPECT_NE(tree.read("home/data/Trash/info/a.txt.trashinfo").find("/c/src/a.txt\n"),
            std::string::npos);
  EXPECT_EQ(out.Count, 1);
  EXPECT_TRUE(find.IsDeleted(Row("", rkDeleted)));
}

TEST_F(DeleteTest, AFileTheTrashRefusesStaysSelectedAndKeepsItsAttribute) {
  // A regular file where the trash folder should be makes the move into the trash fail.
  tree.file("home/data/Trash", "no folder here");
  Options.ConfirmReadOnly = 0;
  Select({"ro.txt"});
  DeleteOutcome out = Run(false, true);
  EXPECT_EQ(tree.read("c/src/ro.txt"), "rrr");
  // The failed attempt leaves the file's mode at 0444.
  EXPECT_EQ(ModeOf(tree.path("c/src/ro.txt")), 0444u);
  EXPECT_TRUE(view.IsSelected(Row("ro.txt")));
  EXPECT_EQ(out.Count, 0);
  EXPECT_FALSE(out.Redraw);
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(DeleteTest, AFileGoneAlreadyIsMarkedButNotCounted) {
  // a.txt is gone before the run, so its row is still marked and deselected, but only b.txt is
  // counted: 1 file and 6 bytes.
  ASSERT_EQ(unlink(tree.path("c/src/a.txt").c_str()), 0);
  Select({"a.txt", "b.txt"});
  DeleteOutcome out = Run(false, false);
  EXPECT_TRUE(view.selected.empty());
  EXPECT_EQ(out.Count, 1);
  EXPECT_EQ(out.Size, 6);
  EXPECT_EQ(find.DeletedCount, 1);
  EXPECT_EQ(ui.Boxes().at(0).Text, " Deleted files: 1 - 6 Bytes");
}

TEST_F(DeleteTest, OtherRowsArePassedBy) {
  // Only file rows are deleted; folder and zip-member rows are skipped and stay selected.
  view.SetSelected(Row("", rkFolder), true);
  view.SetSelected(Row("", rkZipMember), true);
  DeleteOutcome out = Run(false, false);
  EXPECT_TRUE(Exists(tree.path("c/src/sub")));
  EXPECT_TRUE(Exists(tree.path("c/src/pack.zip")));
  EXPECT_EQ(out.Count, 0);
  EXPECT_EQ(view.SelectedCount(), 2);
}

}  // namespace
}  // namespace nvk
