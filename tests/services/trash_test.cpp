/*
 * Checks moving files to the per-user trash used by Linux desktops. It covers the home trash
 * folder taken from XDG_DATA_HOME or HOME, percent-encoding of the stored path, the info text,
 * moving by rename with a numbered name on clashes, cleanup on failure, and the choice of a trash
 * folder at a file-system top. HomeEnv points the environment into a test tree and restores it
 * afterwards.
 */
#include "services/trash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_tree.h"

namespace nvk {
namespace {

using test::TempTree;

// lstat is used so that a dangling symbolic link still counts as existing.
bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Points HOME and XDG_DATA_HOME into a test tree for the life of the object.
class HomeEnv {
 public:
  // The old values are saved before anything is set, so the destructor can restore or unset each
  // variable exactly as it was.
  HomeEnv(const std::string& home, std::optional<std::string> dataHome) {
    Save("HOME", oldHome_);
    Save("XDG_DATA_HOME", oldData_);
    setenv("HOME", home.c_str(), 1);
    if (dataHome)
      setenv("XDG_DATA_HOME", dataHome->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  ~HomeEnv() {
    Restore("HOME", oldHome_);
    Restore("XDG_DATA_HOME", oldData_);
  }
  // Copying is deleted so that the saved values are restored only once.
  HomeEnv(const HomeEnv&) = delete;
  HomeEnv& operator=(const HomeEnv&) = delete;

 private:
  static void Save(const char* name, std::optional<std::string>& to) {
    // An unset variable leaves the optional empty, which Restore turns back into unsetenv.
    if (const char* v = std::getenv(name)) to = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& from) {
    if (from)
      setenv(name, from->c_str(), 1);
    else
      unsetenv(name);
  }
  std::optional<std::string> oldHome_, oldData_;
};

TEST(Trash, HomeTrashFolderFollowsTheDataHome) {
  struct Case {
    std::optional<std::string> dataHome;
    std::string expected;
  } cases[] = {
      {"/x/data", "/x/data/Trash"},
      {std::nullopt, "/h/.local/share/Trash"},
      {"relative/data", "/h/.local/share/Trash"},
      {"", "/h/.local/share/Trash"},
  };
  for (const Case& c : cases) {
    HomeEnv env("/h", c.dataHome);
    EXPECT_EQ(HomeTrashFolder(), c.expected);
  }
}

TEST(Trash, PathIsPercentEncoded) {
  // Letters, digits, "/", "_", "-", "~" and "." stay as they are. Spaces, "%", reserved URI
  // characters and each byte of a UTF-8 letter become uppercase %XX.
  EXPECT_EQ(EncodeTrashPath("/a b/\xC3\xBC%x_y-z~.txt"), "/a%20b/%C3%BC%25x_y-z~.txt");
  EXPECT_EQ(EncodeTrashPath("/q?#&=+;[]"), "/q%3F%23%26%3D%2B%3B%5B%5D");
}

TEST(Trash, InfoTextHasPathAndDeletionDate) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  // tm_mon counts from 0, so 1 is February, and tm_year counts from 1900.
  t.tm_mon = 1;
  t.tm_mday = 9;
  t.tm_hour = 7;
  t.tm_min = 5;
  t.tm_sec = 3;
  EXPECT_EQ(TrashInfoText("/a%20b.txt", t),
            "[Trash Info]\nPath=/a%20b.txt\nDeletionDate=2024-02-09T07:05:03\n");
}

TEST(Trash, FileOnTheHomeFileSystemGoesToTheHomeTrashByRename) {
  TempTree tree;
  HomeEnv env(tree.folder("home"), tree.path("home/data"));
  std::string first = tree.file("docs/my report.txt", "one");
  std::string second = tree.file("other/my report.txt", "two");
  struct stat before {};
  ASSERT_EQ(stat(first.c_str(), &before), 0);

  ASSERT_TRUE(RecycleFile(first));
  // Both files have the same name, so the second lands as "my report.txt.2" with its own info
  // file.
  ASSERT_TRUE(RecycleFile(second));

  EXPECT_FALSE(Exists(first));
  EXPECT_FALSE(Exists(second));
  std::string trash = "home/data/Trash/";
  EXPECT_EQ(tree.read(trash + "files/my report.txt"), "one");
  EXPECT_EQ(tree.read(trash + "files/my report.txt.2"), "two");
  struct stat after {};
  ASSERT_EQ(stat(tree.path(trash + "files/my report.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // renamed, not copied

  std::string info = tree.read(trash + "info/my report.txt.trashinfo");
  // "[Trash Info]", "Path=...", "DeletionDate=YYYY-MM-DDThh:mm:ss", each ending in "\n".
  const std::string head = "[Trash Info]\nPath=";
  ASSERT_EQ(info.substr(0, head.size()), head) << info;
  std::size_t dateAt = info.find("\nDeletionDate=");
  ASSERT_NE(dateAt, std::string::npos) << info;
  // 14 is the length of "\nDeletionDate=", so date holds the 19-character stamp plus its final
  // newline, 20 characters in all.
  std::string date = info.substr(dateAt + 14);
  ASSERT_EQ(date.size(), 20u) << info;
  const std::string form = "dddd-dd-ddTdd:dd:dd";
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == 'd') {
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(date[i]))) << date;
    } else {
      EXPECT_EQ(date[i], form[i]) << date;
    }
  }
  EXPECT_EQ(date.back(), '\n');
  const std::string path = info.substr(head.size(), dateAt - head.size());
  char real[PATH_MAX];
  // The stored Path is expected to be the resolved absolute location, so the tree root is resolved
  // before the expected value is encoded.
  ASSERT_TRUE(realpath(tree.path("docs").c_str(), real));
  EXPECT_EQ(path, EncodeTrashPath(std::string(real) + "/my report.txt"));
  EXPECT_NE(tree.read(trash + "info/my report.txt.2.trashinfo").find("/other/my%20report.txt"),
            std::string::npos);
}

TEST(Trash, FileThatCannotGoToTheTrashStaysAndLeavesNoInfo) {
  TempTree tree;
  HomeEnv env(tree.folder("home"), tree.path("home/data"));
  // A plain file where the Trash folder belongs makes the move impossible. The original must stay
  // with its content, and a missing source fails as well.
  tree.file("home/data/Trash", "a file where the trash folder should be");
  std::string file = tree.file("docs/a.txt", "keep");
  EXPECT_FALSE(RecycleFile(file));
  EXPECT_EQ(tree.read("docs/a.txt"), "keep");
  EXPECT_FALSE(RecycleFile(tree.path("docs/missing.txt")));
}

TEST(Trash, RenameFailureRemovesTheInfo) {
  // The file lies on another file system than the trash: the rename fails with EXDEV, and
  // the file is never copied instead.
  struct stat shm {
  }, tmp{};
  TempTree tree;
  // The case needs /dev/shm on a different device from the tree. Otherwise the rename would
  // succeed and the failure could not be produced.
  if (stat("/dev/shm", &shm) != 0 || stat(tree.root().c_str(), &tmp) != 0 ||
      shm.st_dev == tmp.st_dev)
    GTEST_SKIP() << "no second file system";
  char pattern[] = "/dev/shm/nvk-trash-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string file = std::string(pattern) + "/a.txt";
  FILE* f = fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs("keep", f);
  fclose(f);
  std::string trash = tree.path("trash");

  // The file is passed as both the source and the recorded original path. The results are captured
  // before cleanup, so the temporary folder is removed even when an expectation fails.
  bool moved = MoveIntoTrash(file, trash, file);
  bool stayed = Exists(file);
  unlink(file.c_str());
  rmdir(pattern);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(Exists(trash + "/info/a.txt.trashinfo"));
  EXPECT_FALSE(Exists(trash + "/files/a.txt"));
}

TEST(Trash, TopdirTrashIsTheSharedStickyFolderOrTheUsersOwn) {
  enum class Shared { None, Sticky, NotSticky, LinkToSticky };
  struct Case {
    const char* what;
    Shared shared;
    bool ownIsLink;
    std::optional<std::string> expected;  // relative to the top
  } cases[] = {
      {"no shared trash", Shared::None, false, ".Trash-1234"},
      {"sticky shared trash", Shared::Sticky, false, ".Trash/1234"},
      {"shared trash without sticky bit", Shared::NotSticky, false, ".Trash-1234"},
      {"shared trash is a link", Shared::LinkToSticky, false, ".Trash-1234"},
      {"own trash is a link", Shared::None, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    std::string top = tree.folder("top");
    std::string sticky = tree.folder("sticky");
    // The link target is made sticky, so a link to it would pass a sticky check if links were
    // followed.
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    if (c.shared == Shared::Sticky) {
      ASSERT_EQ(mkdir((top + "/.Trash").c_str(), 01777), 0);
    }
    if (c.shared == Shared::NotSticky) {
      ASSERT_EQ(mkdir((top + "/.Trash").c_str(), 0777), 0);
    }
    if (c.shared == Shared::LinkToSticky) {
      ASSERT_EQ(symlink(sticky.c_str(), (top + "/.Trash").c_str()), 0);
    }
    if (c.ownIsLink) {
      ASSERT_EQ(symlink(sticky.c_str(), (top + "/.Trash-1234").c_str()), 0);
    }

    std::optional<std::string> got = TopdirTrashFolder(top, 1234);
    if (c.expected) {
      EXPECT_EQ(got, top + "/" + *c.expected);
      // The chosen folder must also have been created.
      EXPECT_TRUE(Exists(*got));
    } else {
      EXPECT_EQ(got, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace nvk
