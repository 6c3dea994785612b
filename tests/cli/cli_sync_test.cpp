// nvk sync, run through the built program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "cli/nvk_runner.h"
#include "support/pe_builder.h"

namespace nvk::test {
namespace {

using namespace std::string_literals;

constexpr std::int64_t kSameTime = 1700000000;

// Two groups: note.txt (the larger copy is master, no version) and lib.dll in English
// (the greatest version text is master); the German lib.dll and alone.txt have no partner.
class CliSyncTest : public ::testing::Test, public NvkFixture {
 protected:
  void SetUp() override {
    File("c/p/note.txt", "BBBBBB");
    File("d/note.txt", "AAAA");
    File("c/a/lib.dll", Pe(0x0409, u"1.2"));
    File("c/b/lib.dll", Pe(0x0409, u"1.10"));
    File("d/x/lib.dll", Pe(0x0409, u"1.0"));
    File("c/de/lib.dll", Pe(0x0407, u"2.0"));
    File("c/alone.txt", "single");
    tree.folder("lists/folder");
  }
  void File(const std::string& rel, const std::string& content) {
    tree.file(rel, content);
    tree.touch(rel, kSameTime);
  }
  static std::string Pe(std::uint16_t language, std::u16string_view version) {
    return ProgramFile(VersionBlock(language, 0x04B0, u"040904B0", version));
  }
  // The contents of the files that a synchronisation may overwrite.
  std::vector<std::string> Members() const {
    return {tree.read("d/note.txt"), tree.read("c/b/lib.dll"), tree.read("d/x/lib.dll")};
  }
  std::vector<std::string> Untouched() const {
    return {"AAAA", Pe(0x0409, u"1.10"), Pe(0x0409, u"1.0")};
  }
  // The log with the date and time of its header lines replaced by "<time>".
  std::string MaskedLog(const std::string& rel) const {
    std::string log = tree.read(rel);
    const std::string header = "Alle Gruppen abgleichen ";
    for (std::size_t at = log.find(header); at != std::string::npos;
         at = log.find(header, at + 1)) {
      const std::size_t from = at + header.size();
      log.replace(from, log.find('\n', from) - from, "<time>");
    }
    return log;
  }
};

constexpr char kGroups[] =
    "$C/p/note.txt\t\t\tmaster\n"
    "$D/note.txt\t\t\n"
    "\n"
    "$C/a/lib.dll\tEnglish(US)\t1.2\tmaster\n"
    "$C/b/lib.dll\tEnglish(US)\t1.10\n"
    "$D/x/lib.dll\tEnglish(US)\t1.0\n"
    "\n";

TEST_F(CliSyncTest, ListsGroupsOrRefusesWithoutChangingAFile) {
  const NvkCase cases[] = {
      {{"sync"}, kGroups, 0, ""},
      {{"sync", "-0"},
       "$C/p/note.txt\t\t\tmaster\0$D/note.txt\t\t\0"
       "$C/a/lib.dll\tEnglish(US)\t1.2\tmaster\0$C/b/lib.dll\tEnglish(US)\t1.10\0"
       "$D/x/lib.dll\tEnglish(US)\t1.0\0"s,
       0,
       ""},
      {{"sync", "--name", "*.dll", "--drives", "C"},
       "$C/a/lib.dll\tEnglish(US)\t1.2\tmaster\n$C/b/lib.dll\tEnglish(US)\t1.10\n\n",
       0,
       ""},
      {{"sync", "--drives", "D"}, "", 1, "nvk: No files found!\n"},
      {{"sync", "--apply"},
       "",
       2,
       "nvk: --apply needs --log FILE\n"
       "usage: nvk sync [WHERE] [FILTER] [--apply --log FILE [--yes]]\n"},
      {{"sync", "--apply", "--yes", "--log", "$T/none/sync.log"},
       "",
       2,
       "nvk: the folder of the log file $T/none/sync.log does not exist\n"},
      // A log that cannot be written stops the synchronisation after the listing.
      {{"sync", "--apply", "--yes", "--log", "$E/folder"},
       kGroups,
       2,
       "nvk: error: Kann Protokoll-Datei nicht öffnen.\n"},
      {{"sync", "--apply", "--yes", "--log", "$E/NUL"},
       "",
       2,
       "nvk: error: The entered file name is invalid.\n"},
  };
  for (const NvkCase& c : cases) {
    ExpectRun(c);
    EXPECT_EQ(Members(), Untouched()) << testing::PrintToString(c.Args);
  }
  EXPECT_FALSE(std::filesystem::exists(tree.path("sync.log")));
}

TEST_F(CliSyncTest, ApplyWithYesOverwritesEveryMemberAndLogsIt) {
  ::chmod(tree.path("d/note.txt").c_str(), 0444);  // a read-only copy is overwritten too
  tree.file("lists/sync.log", "earlier\n");
  NvkResult r = Nvk({"sync", "--apply", "--yes", "--log", "$E/sync.log"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, Expand(kGroups));
  EXPECT_NE(r.Err.find("nvk: 3 files overwritten, 0 not overwritten\n"), std::string::npos)
      << r.Err;
  EXPECT_EQ(Members(),
            (std::vector<std::string>{"BBBBBB", Pe(0x0409, u"1.2"), Pe(0x0409, u"1.2")}));
  EXPECT_EQ(MaskedLog("lists/sync.log"),
            Expand("earlier\n"
                   "\nAlle Gruppen abgleichen <time>\n"
                   "\nMasterdatei: $C/p/note.txt\nkopiert nach: $D/\n"
                   "\nMasterdatei: $C/a/lib.dll\nkopiert nach: $C/b/\nkopiert nach: $D/x/\n"
                   "\nTotal überschriebene Dateien: 3\n\n"));

  // Every group is in step now: nothing is left to synchronise.
  NvkResult again = Nvk({"sync", "--apply", "--yes", "--log", "$E/sync.log"});
  EXPECT_EQ(again.Status, 1);
  EXPECT_EQ(again.Out, "");
  EXPECT_EQ(again.Err, "nvk: No files found!\n");
}

// The log is no search target: it may lie outside every drive, and a name without a
// folder lies in the working folder.
TEST_F(CliSyncTest, LogOutsideEveryDrive) {
  workDir = tree.folder("outside");
  for (const char* log : {"$T/outside/abs.log", "rel.log"}) {
    SCOPED_TRACE(log);
    File("d/x/lib.dll", Pe(0x0409, u"1.0"));
    NvkResult r = Nvk({"sync", "--apply", "--yes", "--log", log, "--name", "lib.dll"});
    EXPECT_EQ(r.Status, 0) << r.Err;
  }
  for (const char* rel : {"outside/abs.log", "outside/rel.log"})
    EXPECT_NE(tree.read(rel).find("Total überschriebene Dateien: "), std::string::npos) << rel;
}

TEST_F(CliSyncTest, ApplyWithoutYesAndNoTerminalChangesNothing) {
  NvkResult r = Nvk({"sync", "--apply", "--log", "$E/sync.log"}, "y\n");
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out, Expand(kGroups));
  EXPECT_NE(r.Err.find("nothing was synchronised"), std::string::npos) << r.Err;
  EXPECT_EQ(Members(), Untouched());
  EXPECT_FALSE(std::filesystem::exists(tree.path("lists/sync.log")));
}

}  // namespace
}  // namespace nvk::test
