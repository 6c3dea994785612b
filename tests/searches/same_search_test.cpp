/*
 * Runs the duplicate-content search TSame through the shared search rig on small temporary trees,
 * where files under c/ appear in rows under C:\. Each test checks the shown rows as text, with a
 * group number and path per record and "-" for a separator. It also checks the summary line,
 * message boxes, how many lists were shown and which temporary files remain. The cases cover plain
 * duplicates, zip members, unextractable members, a second run, quick sums and a cancel during the
 * walk.
 */
#include "searches/same_search.h"

#include <fstream>
#include <iterator>

#include "same_fixture.h"
#include "services/user_abort.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

using Rig = test::SearchRig<TSame>;

struct TreeFile {
  std::string Path, Content;
};

struct SameCase {
  const char* Title;
  std::vector<TreeFile> Files;
  std::vector<std::string> Rows;  // empty: "No files found!" instead of a list
  std::string Summary;
};

// Builds size copies of c and, when at lies inside the string, puts other at that index; the npos
// default leaves it uniform, so Filled(10000, 'x', 9999, 'a') ends in a single 'a'.
std::string Filled(std::size_t size, char c, std::size_t at = std::string::npos, char other = 0) {
  std::string s(size, c);
  if (at < size) s[at] = other;
  return s;
}

TEST(SameSearchTest, GroupsSeparatorsAndCounts) {
  // Summaries count the copies beyond each group's head times their size: three 12-byte copies
  // give 2 and 2 * 12 = 24, two pairs of 4 bytes give 2 and 8, and one 40000-byte duplicate shows
  // as 39 KB; same-sized files with other bytes, like other-conten, stay out.
  const std::vector<SameCase> cases = {
      {"three identical files form one group; empty files never do",
       {{"c/a/x.txt", "same-content"},
        {"c/b/y.txt", "same-content"},
        {"c/c.txt", "same-content"},
        {"c/d.txt", "other-conten"},
        {"c/e0.txt", ""},
        {"c/f0.txt", ""},
        {"c/big.txt", "a larger unique file"}},
       {"1|C:\\c.txt", "1|C:\\a\\x.txt", "1|C:\\b\\y.txt", "-"},
       " Duplicate files: 2 - 24 Bytes"},
      {"two pairs of one size form two groups",
       {{"c/p1", "AAAA"}, {"c/p2", "BBBB"}, {"c/q1", "AAAA"}, {"c/q2", "BBBB"}},
       {"1|C:\\p1", "1|C:\\q1", "-", "2|C:\\p2", "2|C:\\q2", "-"},
       " Duplicate files: 2 - 8 Bytes"},
      {"small files that differ only in the last byte",
       {{"c/l1", Filled(10000, 'x', 9999, 'a')},
        {"c/l2", Filled(10000, 'x', 9999, 'b')},
        {"c/l3", Filled(10000, 'x', 9999, 'a')},
        {"c/zz", "tail"}},
       {"1|C:\\l1", "1|C:\\l3", "-"},
       " Duplicate files: 1 - 10000 Bytes"},
      {"large files that differ only after 4 KiB or only in the last byte",
       {{"c/m1", Filled(40000, 'm')},
        {"c/m2", Filled(40000, 'm', 5000, 'n')},
        {"c/m3", Filled(40000, 'm', 39999, 'n')},
        {"c/m4", Filled(40000, 'm', 39999, 'n')}},
       {"1|C:\\m3", "1|C:\\m4"},  // the head is the last but one: no separator follows
       " Duplicate files: 1 -   39 KB"},
      {"nothing identical", {{"c/u1", "one"}, {"c/u2", "two"}, {"c/e1", ""}, {"c/e2", ""}}, {}, ""},
      {"a single file", {{"c/only", "x"}}, {}, ""},
  };
  for (const SameCase& c : cases) {
    SCOPED_TRACE(c.Title);
    Rig rig;
    for (const TreeFile& f : c.Files) rig.tree.file(f.Path, f.Content);
    rig.Run();
    if (c.Rows.empty()) {
      EXPECT_EQ(rig.BoxTexts(), std::vector<std::string>{"No files found!"});
      EXPECT_EQ(rig.listsShown, 0);
      continue;
    }
    EXPECT_EQ(test::RowTexts(*rig.func), c.Rows);
    EXPECT_EQ(rig.func->SummaryText(), c.Summary);
    // A list with results comes without any message box and is shown exactly once.
    EXPECT_TRUE(rig.ui.Boxes().empty());
    EXPECT_EQ(rig.listsShown, 1);
  }
}

TEST(SameSearchTest, ZipMemberEqualToAPlainFileIsGroupedWithIt) {
  Rig rig;
  rig.tree.file("c/doc.txt", "zip-content-here");
  // The second member has the same length but other letter case, so only the first one joins the
  // plain file.
  ASSERT_TRUE(test::MakeZip(rig.tree.path("c/pack.zip"), {{"inner/doc2.txt", "zip-content-here"},
                                                          {"other.txt", "zip-content-HERE"}}));
  rig.Run();
  EXPECT_EQ(test::RowTexts(*rig.func),
            (std::vector<std::string>{"1|C:\\doc.txt", "1|C:\\pack.zip|zip", "-"}));
  // Row 1 is the member's record; its entry name keeps only the last path part, without inner/.
  TResultRec member;
  std::memcpy(&member, rig.func->ListRef->Get(1), sizeof member);
  const TZipEntryRec entry = member.ZipEntry;
  EXPECT_EQ(entry.EntryName.view(), "doc2.txt");
  // Extracted members are compared through temporary files, which are all gone; only the
  // swap file of the grouped list remains.
  EXPECT_EQ(rig.TempFiles(), std::vector<std::string>{rig.func->Grouped->SwapName()});
}

// Regression: a member that cannot be extracted leaves an empty temporary file; compared
// first, it must not look identical to every file of its size.
TEST(SameSearchTest, MemberThatCannotBeExtractedMatchesNothing) {
  Rig rig;
  const std::string content(64, 'q');
  rig.tree.folder("c");
  const std::string zip = rig.tree.path("c/bad.zip");
  ASSERT_TRUE(test::MakeZip(zip, {{"q.txt", content}}));
  std::string bytes;
  {
    std::ifstream in(zip, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A zip local header is 30 fixed bytes followed by the name and extra field, whose lengths sit
  // at offsets 26 and 28; the name q.txt with no extra field would put the data at 30 + 5 = 35.
  const std::size_t data = 30 + static_cast<unsigned char>(bytes[26]) +
                           static_cast<unsigned char>(bytes[28]);  // after the local header
  // Flipping the first four data bytes is what makes the member fail to extract.
  for (std::size_t i = data; i < data + 4; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
  rig.tree.file("c/z.txt", content);

  rig.Run();
  EXPECT_EQ(rig.BoxTexts(), std::vector<std::string>{"No files found!"});
  // The temporary file left by the failed extraction is gone as well; only the grouped list's swap
  // file remains.
  EXPECT_EQ(rig.TempFiles(), std::vector<std::string>{rig.func->Grouped->SwapName()});
}

TEST(SameSearchTest, WalkListIsHandedOnAndMadeAnewForTheNextRun) {
  Rig rig;
  rig.tree.file("c/a", "dup");
  rig.tree.file("c/b", "dup");
  rig.Run();
  ASSERT_EQ(rig.listsShown, 1);
  // After a run with results the walk list is released once and handed over: List is empty and
  // ListRef is the grouped list; one 3-byte duplicate gives DupCount 1 and DupSize 3.
  EXPECT_EQ(rig.func->List, nullptr);
  EXPECT_EQ(rig.func->ListReleased, 1);
  EXPECT_EQ(rig.func->ListRef, rig.func->Grouped.get());
  EXPECT_EQ(rig.func->DupCount, 1);
  EXPECT_EQ(rig.func->DupSize, 3);

  // A third copy added before RunAgain shows up, so the second run walks a new list instead of the
  // released one.
  rig.tree.file("c/c", "dup");
  rig.RunAgain();
  EXPECT_EQ(rig.listsShown, 2);
  EXPECT_EQ(test::RowTexts(*rig.func),
            (std::vector<std::string>{"1|C:\\a", "1|C:\\b", "1|C:\\c", "-"}));
  EXPECT_EQ(rig.func->DupCount, 2);
}

// Quick sums of the records as shown, by folder and name.
std::map<std::string, std::uint32_t> QuickSums(TVLM& list) {
  // Separators are skipped; a path seen twice keeps the later sum.
  std::map<std::string, std::uint32_t> sums;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    TResultRec rec;
    std::memcpy(&rec, list.Get(i), sizeof rec);
    if (rec.Kind != rkSeparator) sums[rec.Folder.str() + rec.Name.str()] = rec.QuickSum;
  }
  return sums;
}

TEST(SameSearchTest, QuickSumIsTakenForSmallPlainFilesOnly) {
  test::SearchRig<TSame> rig;
  for (const std::string folder : {"c/a/", "c/b/"}) {
    rig.tree.file(folder + "abc", "abc");
    rig.tree.file(folder + "long", std::string(6000, '\x01'));
    rig.tree.file(folder + "large", std::string(30000, '\x01'));
  }
  rig.tree.file("c/b/other", "abd");  // same size, other content
  rig.Run();
  ASSERT_EQ(rig.listsShown, 1);
  // abc sums to 97 + 98 + 99 = 294, the 6000-byte files are capped at 5120 bytes of 1, and the
  // 30000-byte files carry no quick sum; other, alike in size to abc but not in bytes, is not in
  // the grouped list.
  EXPECT_EQ(QuickSums(*rig.func->Grouped),
            (std::map<std::string, std::uint32_t>{{"C:\\a\\abc", 97 + 98 + 99},
                                                  {"C:\\b\\abc", 97 + 98 + 99},
                                                  {"C:\\a\\long", 5120},
                                                  {"C:\\b\\long", 5120},
                                                  {"C:\\a\\large", 0},
                                                  {"C:\\b\\large", 0}}));
}

TEST(SameSearchTest, WalkListKeptAfterCancelHasItsQuickSums) {
  struct CancelledSame : TSame {
    void AddRecord(const std::string& folder, const TFileInfo& entry) override {
      TSame::AddRecord(folder, entry);
      // Cancel comes as the second record is added, so the third file never enters the walk list.
      if (List->Count() == 2) UserAbort = true;
    }
  };
  test::SearchRig<CancelledSame> rig;
  rig.tree.file("c/a/x", "dup");
  rig.tree.file("c/b/y", "dup");
  rig.tree.file("c/b/z", "dup");
  rig.Run();
  // Cancel keeps the walk list, and both of its records already carry the quick sum of dup, 100 +
  // 117 + 112 = 329.
  ASSERT_NE(rig.func->List, nullptr);
  const std::map<std::string, std::uint32_t> sums = QuickSums(*rig.func->List);
  ASSERT_EQ(sums.size(), 2u);
  for (const auto& [path, sum] : sums) EXPECT_EQ(sum, 100u + 117 + 112) << path;
}

TEST(SameSearchTest, AbortDuringTheWalkSaysNoFilesFound) {
  // Cancel pressed while the walk reports its second file.
  struct CancelledSame : TSame {
    void AddRecord(const std::string& folder, const TFileInfo& entry) override {
      TSame::AddRecord(folder, entry);
      if (List->Count() == 2) UserAbort = true;
    }
  };
  test::SearchRig<CancelledSame> rig;
  rig.tree.file("c/a/x", "dup");
  rig.tree.file("c/b/y", "dup");
  rig.tree.file("c/b/z", "dup");
  rig.Run();
  EXPECT_EQ(rig.BoxTexts(), std::vector<std::string>{"No files found!"});
  EXPECT_EQ(rig.listsShown, 0);
}

}  // namespace
}  // namespace nvk
