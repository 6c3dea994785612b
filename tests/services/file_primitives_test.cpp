/*
 * Tests CopyFileData and MoveFileData on real temporary files. Each case checks the returned
 * status, the content and metadata of both ends, and that no file starting with .nvk-copy- stays
 * in either folder, so a failed copy must remove its partial file and must leave an existing
 * target untouched. MoveCalls lets a test swap in the rename and unlink calls that MoveFileData
 * uses, which is how failures across file systems are forced without a second mount.
 */
#include "services/file_primitives.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_tree.h"

namespace nvk {
namespace {

using test::TempTree;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st;
}

// lstat is used, so a symlink counts as existing even when it dangles.
bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Names in folder that a copy may have left behind.
std::vector<std::string> TempLeftovers(const std::string& folder) {
  std::vector<std::string> found;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* e = readdir(dir))
      if (std::string(e->d_name).starts_with(".nvk-copy-")) found.push_back(e->d_name);
    closedir(dir);
  }
  return found;
}

// Bytes cycle through letters in steps of 7, so a copy that is shifted, cut short or filled with
// zeros no longer matches.
std::string Pattern(std::size_t size) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
  return s;
}

// Lowers the file-size limit of this process; SIGXFSZ is ignored meanwhile, so that a write
// past the limit fails with EFBIG instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // The old limit is restored before the old handler, so SIGXFSZ stays ignored until writes are
  // allowed again.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

int RenameAcrossDevices(const char*, const char*) {
  errno = EXDEV;
  return -1;
}
int RenameDenied(const char*, const char*) {
  errno = EACCES;
  return -1;
}
int UnlinkDenied(const char*) {
  errno = EACCES;
  return -1;
}

TEST(CopyFileData, CopiesContentModificationTimeAndPermissions) {
  // The sizes cover empty, one byte, one byte either side of 49152, and a copy of several hundred
  // kilobytes.
  for (std::size_t size : {0u, 1u, 49151u, 49152u, 49153u, 200000u}) {
    SCOPED_TRACE(size);
    TempTree tree;
    std::string src = tree.file("src/f.bin", Pattern(size));
    tree.touch("src/f.bin", 1'000'000'000);
    ASSERT_EQ(chmod(src.c_str(), 0640), 0);
    std::string dst = tree.path("dst/f.bin");
    tree.folder("dst");

    ASSERT_EQ(CopyFileData(src, dst), kCopyOk);
    EXPECT_EQ(tree.read("dst/f.bin"), Pattern(size));
    // The modification time and the permission bits are carried over to the copy.
    EXPECT_EQ(StatOf(dst).st_mtim.tv_sec, 1'000'000'000);
    EXPECT_EQ(StatOf(dst).st_mode & 07777, 0640u);
    EXPECT_EQ(tree.read("src/f.bin"), Pattern(size));
    EXPECT_TRUE(TempLeftovers(tree.path("dst")).empty());
  }
}

// Replace overwrites even a read-only target; NoReplace refuses with kCopyCannotCreate and keeps
// the old content.
TEST(CopyFileData, ExistingTargetIsReplacedOnlyInReplaceMode) {
  struct Case {
    const char* what;
    CopyMode mode;
    bool readOnlyTarget;
    int status;
    const char* content;
  } cases[] = {
      {"replace", CopyMode::Replace, false, kCopyOk, "new content"},
      {"replace read-only", CopyMode::Replace, true, kCopyOk, "new content"},
      {"no replace", CopyMode::NoReplace, false, kCopyCannotCreate, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    std::string src = tree.file("a/f.txt", "new content");
    std::string dst = tree.file("b/f.txt", "old");
    if (c.readOnlyTarget) {
      ASSERT_EQ(chmod(dst.c_str(), 0444), 0);
    }
    EXPECT_EQ(CopyFileData(src, dst, c.mode), c.status);
    EXPECT_EQ(tree.read("b/f.txt"), c.content);
    EXPECT_TRUE(TempLeftovers(tree.path("b")).empty());
  }
}

TEST(CopyFileData, NoReplaceCopiesToAFreeName) {
  TempTree tree;
  std::string src = tree.file("a/f.txt", "x");
  tree.folder("b");
  EXPECT_EQ(CopyFileData(src, tree.path("b/f.txt"), CopyMode::NoReplace), kCopyOk);
  EXPECT_EQ(tree.read("b/f.txt"), "x");
}

// A FIFO, folder or missing source fails as a source error without blocking, a missing or folder
// destination cannot be created, and a target that is the same file, by path or by hard link, is
// refused before anything is written.
TEST(CopyFileData, RefusedCopiesLeaveEverythingAsItWas) {
  enum class Src { File, Missing, Fifo, Folder };
  enum class Dst { Free, MissingFolder, Folder, SamePath, HardLink };
  struct Case {
    const char* what;
    Src src;
    Dst dst;
    int status;
  } cases[] = {
      {"missing source", Src::Missing, Dst::Free, kCopySourceFailed},
      {"FIFO source never blocks", Src::Fifo, Dst::Free, kCopySourceFailed},
      {"folder source", Src::Folder, Dst::Free, kCopySourceFailed},
      {"destination folder missing", Src::File, Dst::MissingFolder, kCopyCannotCreate},
      {"destination is a folder", Src::File, Dst::Folder, kCopyCannotCreate},
      {"onto itself", Src::File, Dst::SamePath, kCopySameFile},
      {"onto a hard link of itself", Src::File, Dst::HardLink, kCopySameFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    std::string src = tree.path("s/f.txt");
    tree.folder("s");
    tree.folder("d");
    if (c.src == Src::File) tree.file("s/f.txt", "keep me");
    if (c.src == Src::Fifo) {
      ASSERT_EQ(mkfifo(src.c_str(), 0600), 0);
    }
    if (c.src == Src::Folder) tree.folder("s/f.txt");
    std::string dst = tree.path("d/f.txt");
    if (c.dst == Dst::MissingFolder) dst = tree.path("nothere/f.txt");
    if (c.dst == Dst::Folder) tree.folder("d/f.txt");
    if (c.dst == Dst::SamePath) dst = src;
    if (c.dst == Dst::HardLink) {
      ASSERT_EQ(link(src.c_str(), dst.c_str()), 0);
    }

    EXPECT_EQ(CopyFileData(src, dst), c.status);
    if (c.src == Src::File) {
      EXPECT_EQ(tree.read("s/f.txt"), "keep me");
    }
    if (c.dst == Dst::Free) {
      EXPECT_FALSE(Exists(dst));
    }
    EXPECT_TRUE(TempLeftovers(tree.path("d")).empty());
    EXPECT_TRUE(TempLeftovers(tree.path("s")).empty());
  }
}

TEST(CopyFileData, FullDiskKeepsTheOldTargetAndLeavesNoPartialCopy) {
  TempTree tree;
  std::string src = tree.file("a/big.bin", Pattern(300000));
  std::string dst = tree.file("b/big.bin", "old target");
  int status;
  {
    // With a 100000-byte limit, the 300000-byte copy fails partway through; the error is reported
    // as kCopyNoSpace. The limit is lifted when this block ends, before the reads below.
    FileSizeLimit limit(100000);
    status = CopyFileData(src, dst);
  }
  EXPECT_EQ(status, kCopyNoSpace);
  EXPECT_EQ(tree.read("b/big.bin"), "old target");
  EXPECT_TRUE(TempLeftovers(tree.path("b")).empty());
}

TEST(CopyFileData, ReadErrorIsNoEndOfFile) {
  // Reading this process's memory at offset 0 (never mapped) fails with EIO.
  const std::string mem = "/proc/self/mem";
  struct stat st {};
  if (stat(mem.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) GTEST_SKIP() << "no " << mem;
  TempTree tree;
  std::string dst = tree.file("b/copy.bin", "old");
  // A failed read must give kCopyReadFailed rather than be taken as end of file, which would
  // otherwise replace the target with an empty copy.
  EXPECT_EQ(CopyFileData(mem, dst), kCopyReadFailed);
  EXPECT_EQ(tree.read("b/copy.bin"), "old");
  EXPECT_TRUE(TempLeftovers(tree.path("b")).empty());
}

TEST(MoveFileData, RenamesWithinOneFileSystem) {
  TempTree tree;
  std::string src = tree.file("a/f.txt", "data");
  tree.touch("a/f.txt", 1'200'000'000);
  std::string dst = tree.file("b/f.txt", "old");
  ino_t inode = StatOf(src).st_ino;

  ASSERT_EQ(MoveFileData(src, dst), kCopyOk);
  EXPECT_FALSE(Exists(src));
  EXPECT_EQ(tree.read("b/f.txt"), "data");
  // An unchanged inode shows that the file was renamed rather than copied, replacing the old
  // target.
  EXPECT_EQ(StatOf(dst).st_ino, inode);
  EXPECT_EQ(StatOf(dst).st_mtim.tv_sec, 1'200'000'000);
}

// Cross-device rename triggers a copy followed by removal. A null unlink entry still removes the
// source, as the first case expects. If removal fails, both files stay and the result is
// kMoveSourceKept. Any other rename error gives kCopyCannotCreate without attempting a copy.
TEST(MoveFileData, AcrossFileSystemsCopiesThenRemovesTheSource) {
  struct Case {
    const char* what;
    MoveCalls calls;
    bool destFolderMissing;
    int status;
    bool sourceStays;
    bool copyMade;
  } cases[] = {
      {"copied and removed", {&RenameAcrossDevices, nullptr}, false, kCopyOk, false, true},
      {"source cannot be removed",
       {&RenameAcrossDevices, &UnlinkDenied},
       false,
       kMoveSourceKept,
       true,
       true},
      {"copy fails", {&RenameAcrossDevices, nullptr}, true, kCopyCannotCreate, true, false},
      {"rename refused otherwise", {&RenameDenied, nullptr}, false, kCopyCannotCreate, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    std::string src = tree.file("a/f.txt", Pattern(70000));
    tree.touch("a/f.txt", 1'100'000'000);
    ASSERT_EQ(chmod(src.c_str(), 0600), 0);
    tree.folder("b");
    std::string dst = tree.path(c.destFolderMissing ? "none/f.txt" : "b/f.txt");

    EXPECT_EQ(MoveFileData(src, dst, c.calls), c.status);
    EXPECT_EQ(Exists(src), c.sourceStays);
    if (c.sourceStays) {
      EXPECT_EQ(tree.read("a/f.txt"), Pattern(70000));
    }
    EXPECT_EQ(Exists(dst), c.copyMade);
    if (c.copyMade) {
      EXPECT_EQ(tree.read("b/f.txt"), Pattern(70000));
      // A copy made during a move keeps the modification time and 0600 permissions.
      EXPECT_EQ(StatOf(dst).st_mtim.tv_sec, 1'100'000'000);
      EXPECT_EQ(StatOf(dst).st_mode & 07777, 0600u);
    }
    EXPECT_TRUE(TempLeftovers(tree.path("b")).empty());
  }
}

TEST(MoveFileData, OntoItselfOrFromNothingIsRefused) {
  TempTree tree;
  std::string src = tree.file("a/f.txt", "data");
  std::string twin = tree.path("a/twin.txt");
  ASSERT_EQ(link(src.c_str(), twin.c_str()), 0);
  // Moving onto the same file, by path or by hard link, is refused, and the twin link is not
  // removed.
  EXPECT_EQ(MoveFileData(src, src), kCopySameFile);
  EXPECT_EQ(MoveFileData(src, twin), kCopySameFile);
  EXPECT_EQ(tree.read("a/f.txt"), "data");
  EXPECT_TRUE(Exists(twin));
  EXPECT_EQ(MoveFileData(tree.path("a/none"), tree.path("a/x")), kCopySourceFailed);
}

}  // namespace
}  // namespace nvk
