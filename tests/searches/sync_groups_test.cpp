/*
 * Tests how sync records are keyed and ordered, then how a scan of a temporary tree groups files
 * that share a name. SyncSortKey and SyncGreater are checked directly on records built by Rec. The
 * scan tests write files through the SyncFixture tree, run RunSync, and compare the fixture's
 * Rows(), counters, record count and message boxes. In the expected rows, the second field holds M
 * on the master row, the third field matches GetKind for that row, and "-" stands between groups.
 */
#include "searches/sync_groups.h"

#include <gtest/gtest.h>

#include "platform/date_time.h"
#include "searches/sync_fixture.h"
#include "support/pe_builder.h"

namespace nvk {
namespace {

using test::SyncFixture;

// Every scanned file is touched to this one time, so time can neither split nor order them; only
// size, contents, language and version differ.
constexpr std::int64_t kSameTime = 1700000000;

// Fills just the five fields that SyncSortKey and SyncGreater read in these tests.
TSyncRec Rec(std::string name, std::string language, std::string version, double time,
             std::int64_t size) {
  TSyncRec r;
  r.Name = name;
  r.Language = language;
  r.Version = version;
  r.Time = time;
  r.Size = size;
  return r;
}

TEST(SyncSortKeyTest, KeyPadsLanguageAndVersionAndDropsLeadingZeros) {
  // The expectations show the layout: the name upper-cased, the language and the version each
  // padded to 20 columns, "001.2" shown as "1.2", the time as yyyymmddhh:mm, and the size
  // right-aligned in 15. In the second key a zero time adds no columns: 1 + 40 + 15 characters in
  // all.
  const double t = EncodeDateTime({2024, 3, 5, 9, 7});
  EXPECT_EQ(SyncSortKey(Rec("lib.dll", "English(US)", "001.2", t, 1234)),
            "LIB.DLLEnglish(US)         1.2                 2024030509:07           1234");
  EXPECT_EQ(SyncSortKey(Rec("a", "", "", 0, 5)),
            "A" + std::string(40, ' ') + std::string(14, ' ') + "5");
}

// Names are compared without case first (b.dll is greater than A.DLL whatever the sizes); equal
// names fall back to the key text. So "Russian" beats "Neutral" before versions are looked at,
// "1.2" beats "1.10" because '2' follows '1', and equal records are not greater.
TEST(SyncSortKeyTest, GreaterOrdersNamesThenKeysDecreasing) {
  struct Case {
    TSyncRec a, b;
    bool greater;
  } cases[] = {
      {Rec("b.dll", "", "", 0, 1), Rec("A.DLL", "", "", 0, 9), true},
      {Rec("a.dll", "", "", 0, 9), Rec("B.DLL", "", "", 0, 1), false},
      {Rec("x", "Russian", "", 0, 1), Rec("X", "Neutral", "9", 0, 1), true},
      {Rec("x", "", "1.2", 0, 1), Rec("x", "", "1.10", 0, 1), true},
      {Rec("x", "", "1", 2, 1), Rec("x", "", "1", 1, 1), true},
      {Rec("x", "", "1", 1, 20), Rec("x", "", "1", 1, 3), true},
      {Rec("x", "", "1", 1, 3), Rec("x", "", "1", 1, 3), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SyncGreater(c.a, c.b), c.greater)
        << c.a.Name.str() << " " << SyncSortKey(c.a) << " / " << SyncSortKey(c.b);
}

// Each File call writes under c/ and sets the shared time; Pe wraps a version block of the given
// language, with code page 0x04B0, in a program file.
class SyncGroupScanTest : public ::testing::Test, protected SyncFixture {
 protected:
  void File(const std::string& rel, const std::string& content) {
    tree.file("c/" + rel, content);
    tree.touch("c/" + rel, kSameTime);
  }
  std::string Pe(std::uint16_t language, std::u16string_view version) {
    return test::ProgramFile(test::VersionBlock(language, 0x04B0, u"040904B0", version));
  }
};

// p and q hold the same four bytes and r differs. The expected rows list q as master over r and
// leave p out, with one file counted and the list shown once.
TEST_F(SyncGroupScanTest, IdenticalPairSortingFirstLeavesItsSecondAsMaster) {
  File("p/a.txt", "AAAA");
  File("q/a.txt", "AAAA");
  File("r/a.txt", "BB");
  RunSync();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\q\\a.txt", "1| |4|C:\\r\\a.txt"}));
  EXPECT_EQ(func.FileCount, 1);
  EXPECT_EQ(shown, 1);
}

// Once r sorts first, it becomes master, and both copies of the identical pair are listed under
// it; two files are counted.
TEST_F(SyncGroupScanTest, DifferingFileSortingFirstMastersAllThree) {
  File("p/a.txt", "AAAA");
  File("q/a.txt", "AAAA");
  File("r/a.txt", "BBBBBB");
  RunSync();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\r\\a.txt", "1| |4|C:\\p\\a.txt",
                                              "1| |4|C:\\q\\a.txt"}));
  EXPECT_EQ(func.FileCount, 2);
}

// b.txt and B.TXT group despite case and differing contents of equal size. In the a.txt group, the
// three-byte copy in q is master over the two-byte one in p. single.txt has no partner and is not
// listed.
TEST_F(SyncGroupScanTest, SameSizeDifferentContentsGroupAndGroupsAreSeparated) {
  File("p/b.txt", "1111");
  File("q/B.TXT", "2222");
  File("p/a.txt", "xy");
  File("q/a.txt", "xyz");
  File("single.txt", "alone");
  RunSync();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\p\\b.txt", "1| |4|C:\\q\\B.TXT", "-",
                                              "2|M|4|C:\\q\\a.txt", "2| |4|C:\\p\\a.txt"}));
  EXPECT_EQ(func.GetKind(0), 4);
  EXPECT_TRUE(func.IsMarked(0));
}

// The German 2.0 file has another language and is left out. Of the two English(US) files, "1.2" is
// master over "1.10" by the text order shown above; the master row has colour 0x0000FF.
TEST_F(SyncGroupScanTest, LanguagesMustMatchAndTheGreatestVersionIsMaster) {
  File("de/lib.dll", Pe(0x0407, u"2.0"));
  File("us/lib.dll", Pe(0x0409, u"1.2"));
  File("us2/lib.dll", Pe(0x0409, u"1.10"));
  RunSync();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\us\\lib.dll", "1| |4|C:\\us2\\lib.dll"}));
  SyncRowFields fields;
  ASSERT_TRUE(func.GetRowFields(0, fields));
  EXPECT_EQ(fields.Language, "English(US)");
  EXPECT_EQ(fields.Version, "1.2");
  EXPECT_TRUE(fields.Master);
  EXPECT_EQ(fields.Colour, 0x0000FFu);
}

// Only an identical pair and a lone file remain, so nothing is grouped: one "No files found!" box,
// no rows, and the list is not shown.
TEST_F(SyncGroupScanTest, NothingToGroupSaysNoFilesFound) {
  File("p/a.txt", "same");
  File("q/a.txt", "same");
  File("b.txt", "other");
  RunSync();
  EXPECT_TRUE(Rows().empty());
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "No files found!");
  EXPECT_EQ(shown, 0);
}

// A single file gives the same message and leaves the record list empty.
TEST_F(SyncGroupScanTest, FewerThanTwoFilesSaysNoFilesFound) {
  File("only.txt", "x");
  RunSync();
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "No files found!");
  EXPECT_EQ(func.RecordCount(), 0);
}

}  // namespace
}  // namespace nvk
