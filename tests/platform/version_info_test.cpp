/*
 * Tests ReadVersionInfo against program files built in memory by test::ProgramFile around a
 * test::VersionBlock. Translation comes back as eight upper-case hex digits, and FileVersion is
 * taken only from the string table whose key matches it. Broken inputs, whether truncated,
 * corrupted one byte at a time or holding a zero-length child, must give false or empty fields
 * without crashing or looping. MemoryFile lets these runs rewrite a single memfd in place rather
 * than create a file each time.
 */
#include "platform/version_info.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/pe_builder.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// One expected outcome: the program bytes, whether ReadVersionInfo succeeds, and the two strings
// it should fill in.
struct VersionCase {
  const char* what;
  std::string file;
  bool ok;
  const char* translation;
  const char* fileVersion;
};

TEST(VersionInfo, ReadsTranslationAndFileVersion) {
  using test::ProgramFile;
  using test::VersionBlock;
  // The two numbers become the eight hex digits of Translation. FileVersion is read only from the
  // table whose key equals them, compared without regard to case, so a table for another code
  // yields an empty version.
  const VersionCase cases[] = {
      {"pe32", ProgramFile(VersionBlock(0x0C07, 0x04E4, u"0C0704E4", u"1.2.3.4")), true, "0C0704E4",
       "1.2.3.4"},
      {"pe32+", ProgramFile(VersionBlock(0x0409, 0x04B0, u"040904B0", u"10.0"), true), true,
       "040904B0", "10.0"},
      {"lower-case table key", ProgramFile(VersionBlock(0x0409, 0x04B0, u"040904b0", u"7")), true,
       "040904B0", "7"},
      {"no string table", ProgramFile(VersionBlock(0x0401, 0x04B0, u"", u"")), true, "040104B0",
       ""},
      {"table of another code", ProgramFile(VersionBlock(0x0407, 0x04E4, u"040904B0", u"9")), true,
       "040704E4", ""},
      {"no translation", ProgramFile(VersionBlock(0x0407, 0x04E4, u"040704E4", u"9", false)), true,
       "", ""},
      {"non-ASCII version", ProgramFile(VersionBlock(0x0407, 0x04E4, u"040704E4", u"1\u00E4")),
       true, "040704E4", "1\xC3\xA4"},
      {"text file", "just some text, no program", false, "", ""},
      {"empty file", "", false, "", ""},
  };
  test::TempTree tree;
  for (const VersionCase& c : cases) {
    // The same file name is rewritten for every case.
    std::string path = tree.file("prog.exe", c.file);
    // A fresh VersionInfo for each case keeps one case's strings from reaching the next.
    VersionInfo info;
    EXPECT_EQ(ReadVersionInfo(path, info), c.ok) << c.what;
    EXPECT_EQ(info.Translation, c.translation) << c.what;
    EXPECT_EQ(info.FileVersion, c.fileVersion) << c.what;
  }
}

TEST(VersionInfo, MissingFileAndFifo) {
  test::TempTree tree;
  VersionInfo info;
  EXPECT_FALSE(ReadVersionInfo(tree.path("none.exe"), info));
  ASSERT_EQ(mkfifo(tree.path("pipe.exe").c_str(), 0644), 0);
  EXPECT_FALSE(ReadVersionInfo(tree.path("pipe.exe"), info));  // must not block
}

// An in-memory file reached through a path, rewritten in place for each variant.
class MemoryFile {
 public:
  // memfd_create gives an anonymous file; it is reached through /proc/self/fd so that
  // ReadVersionInfo can open it by path.
  MemoryFile() : fd_(memfd_create("prog.exe", MFD_CLOEXEC)) {}
  ~MemoryFile() { close(fd_); }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }
  bool Set(const std::string& content) {
    // Empties the file first so shorter content leaves no tail of longer content, then reports
    // success only if every byte was written.
    return ftruncate(fd_, 0) == 0 &&
           pwrite(fd_, content.data(), content.size(), 0) == static_cast<ssize_t>(content.size());
  }

 private:
  int fd_;
};

TEST(VersionInfo, TruncatedFilesNeverGiveGarbage) {
  std::string full = test::ProgramFile(test::VersionBlock(0x0C07, 0x04E4, u"0C0704E4", u"5.6"));
  MemoryFile file;
  // Every proper prefix of the file, from empty up to one byte short.
  for (std::size_t len = 0; len < full.size(); ++len) {
    ASSERT_TRUE(file.Set(full.substr(0, len)));
    VersionInfo info;
    if (ReadVersionInfo(file.Path(), info)) {
      // A cut file may still read successfully, but its translation must be either absent or the
      // full, correct one.
      EXPECT_TRUE(info.Translation.empty() || info.Translation == "0C0704E4") << len;
    }
  }
}

TEST(VersionInfo, CorruptBytesNeverCrashOrHang) {
  std::string full = test::ProgramFile(test::VersionBlock(0x0C07, 0x04E4, u"0C0704E4", u"5.6"));
  MemoryFile file;
  // Every byte of the headers and the resource tree, set to values that break lengths and
  // offsets: zero lengths, huge offsets, self-references.
  for (std::size_t at = 0; at < full.size(); ++at) {
    if (at >= 0x200 && at < 0x400) continue;  // the padding between headers and section
    // Zero, one, the largest positive signed byte and all ones produce zero lengths, tiny values
    // and huge values.
    for (unsigned char v : {0x00, 0x01, 0x7F, 0xFF}) {
      std::string bad = full;
      bad[at] = static_cast<char>(v);
      ASSERT_TRUE(file.Set(bad));
      VersionInfo info;
      (void)ReadVersionInfo(file.Path(), info);
    }
  }
  // Reaching this line without a crash or a hang is the whole check.
  SUCCEED();
}

TEST(VersionInfo, ZeroLengthChildIsNotLoopedOn) {
  std::string block = test::VersionBlock(0x0407, 0x04E4, u"040704E4", u"1");
  // The first child starts after the 6-byte header, the key and the 52-byte value.
  std::size_t firstChild = (6 + 32 + 3) / 4 * 4 + 52;
  test::PutU16(block, firstChild, 0);
  test::TempTree tree;
  VersionInfo info;
  EXPECT_TRUE(ReadVersionInfo(tree.file("z.exe", test::ProgramFile(block)), info));
  // The read still succeeds, but with that child's length zeroed no translation is found.
  EXPECT_EQ(info.Translation, "");
}

}  // namespace
}  // namespace nvk
