/*
 * Table tests for the name and extended filters, run on TFileInfo entries made by Entry. Extended
 * blocks first get their include and exclude lists from StorePatternLists, and then each case's
 * setup turns on attribute, size or date criteria. Every case prints its pattern or description
 * when it fails, so a wrong row can be found in the table.
 */
#include "core/filters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/search_params_lists.h"
#include "platform/date_time.h"

namespace nvk {
namespace {

// Defaults are a 10-byte archive file with date 0. The date-filter cases treat date 0 as undated.
TFileInfo Entry(std::string_view name, std::int64_t size = 10, std::uint16_t attr = faArchive,
                double date = 0) {
  TFileInfo info;
  info.Name = name;
  info.Size = size;
  info.Attr = attr;
  info.Date = date;
  return info;
}

TEST(EasyFilter, MatchesThePreparedName) {
  struct Case {
    const char* pattern;
    const char* name;
    bool hit;
  };
  const Case cases[] = {
      {"*DOC*", "mydoc.txt", true}, {"T??A.D*", "txya.doc", true},
      {"T??A", "TA", false},        {"*.*", "MAKEFILE", true},
      {"*.EXE", "MAKEFILE", false}, {"README.*", "readme", true},
      {"READ*", "README", true},    {"*.", "Makefile", true},
      {"*.", "file.txt", false},    {"*", ".hidden", true},
      {"A.B.C", "a.b.c", true},     {"*.TXT", "notes.TXT.bak", false},
      {"*X*", "", false},           {"*", "", true},
  };
  for (const Case& c : cases) {
    TEasyBlock block;
    block.Pattern = c.pattern;
    EXPECT_EQ(EasyFilter(block, Entry(c.name)), c.hit) << c.pattern << " / " << c.name;
  }
}

TEST(EasyFilter, PreparesTheNameOnlyWhenThePatternHasADot) {
  // The name is upper-cased, and a dot is appended only when the pattern has a dot and the name
  // has none.
  EXPECT_EQ(PrepareName("readme", "*.*"), "README.");
  EXPECT_EQ(PrepareName("readme", "READ*"), "README");
  EXPECT_EQ(PrepareName("a.b", "*.*"), "A.B");
  // 200 characters plus the added dot give 201, so long names are not cut.
  EXPECT_EQ(PrepareName(std::string(200, 'x'), "*.*").size(), 201u);
}

TExtendedBlock Lists(const std::vector<std::string>& include,
                     const std::vector<std::string>& exclude) {
  TExtendedBlock block;
  StorePatternLists(include, "", exclude, "", block);
  return block;
}

// The 13:30 time of kMay17 checks that cmEqual compares days only. kMay17Later is the same day and
// month in another year.
const double kMay17 = EncodeDateTime({2000, 5, 17, 13, 30, 0, 0});
const double kJune1 = EncodeDateTime({2000, 6, 1, 8, 0, 0, 0});
const double kMay17Later = EncodeDateTime({2003, 5, 17, 0, 0, 0, 0});

// Sets DateOn and the mode. A 0 in day, month or year leaves that part free, as the "any May"
// cases show.
void DateFilter(TExtendedBlock& b, TCompMode mode, int day, int month, int year) {
  b.DateOn = 1;
  b.DateMode = mode;
  b.DateDay = static_cast<std::uint16_t>(day);
  b.DateMonth = static_cast<std::uint16_t>(month);
  b.DateYear = static_cast<std::uint16_t>(year);
}

TEST(ExtendedFilter, AppliesItsStepsInOrder) {
  using Setup = std::function<void(TExtendedBlock&)>;
  struct Case {
    const char* what;
    std::vector<std::string> include, exclude;
    Setup setup;
    TFileInfo entry;
    bool hit;
  };
  const Setup none = [](TExtendedBlock&) {};
  // The attribute flags are ORed: with archive and hidden both set, a hidden-only file passes and
  // a read-only-only file fails. With SizeOn, cmGreater and SizeValue 2147483647, a
  // 5,000,000,000-byte file passes, so sizes are compared past 32 bits. An impossible date such as
  // 31 April rejects dated files but keeps those with date 0.
  const Case cases[] = {
      {"empty lists take everything", {}, {}, none, Entry("any.thing"), true},
      {"include matches", {"*.TXT"}, {}, none, Entry("a.txt"), true},
      {"include misses", {"*.TXT"}, {}, none, Entry("a.doc"), false},
      {"any include is enough", {"*.C", "*.H"}, {}, none, Entry("x.h"), true},
      {"exclude wins over include", {"*.TXT"}, {"SECRET*"}, none, Entry("secret.txt"), false},
      {"exclude passes the rest", {"*.TXT"}, {"SECRET*"}, none, Entry("public.txt"), true},
      {"no dot in name vs *.*", {"*.*"}, {}, none, Entry("MAKEFILE"), true},
      {"archive or hidden: hidden only",
       {},
       {},
       [](TExtendedBlock& b) { b.AttrArchive = b.AttrHidden = 1; },
       Entry("f", 1, faHidden),
       true},
      {"archive or hidden: read-only only",
       {},
       {},
       [](TExtendedBlock& b) { b.AttrArchive = b.AttrHidden = 1; },
       Entry("f", 1, faReadOnly),
       false},
      {"system",
       {},
       {},
       [](TExtendedBlock& b) { b.AttrSystem = 1; },
       Entry("f", 1, faSysFile | faArchive),
       true},
      {"read-only",
       {},
       {},
       [](TExtendedBlock& b) { b.AttrReadOnly = 1; },
       Entry("f", 1, faArchive),
       false},
      {"size > 0 excludes empty files",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeOn = 1, b.SizeMode = cmGreater; },
       Entry("f", 0),
       false},
      {"size > 0 keeps one byte",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeOn = 1, b.SizeMode = cmGreater; },
       Entry("f", 1),
       true},
      {"size < 100 at 100",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeOn = 1, b.SizeMode = cmSmaller, b.SizeValue = 100; },
       Entry("f", 100),
       false},
      {"size < 100 at 99",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeOn = 1, b.SizeMode = cmSmaller, b.SizeValue = 100; },
       Entry("f", 99),
       true},
      {"size = 100",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeOn = 1, b.SizeMode = cmEqual, b.SizeValue = 100; },
       Entry("f", 100),
       true},
      {"size beyond 32 bits",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeOn = 1, b.SizeMode = cmGreater, b.SizeValue = 2147483647; },
       Entry("f", 5'000'000'000LL),
       true},
      {"size off ignores size",
       {},
       {},
       [](TExtendedBlock& b) { b.SizeValue = 100; },
       Entry("f", 5),
       true},
      {"any May: May",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmEqual, 0, 5, 0); },
       Entry("f", 1, faArchive, kMay17),
       true},
      {"any May: June",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmEqual, 0, 5, 0); },
       Entry("f", 1, faArchive, kJune1),
       false},
      {"any May: other year",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmEqual, 0, 5, 0); },
       Entry("f", 1, faArchive, kMay17Later),
       true},
      {"equal ignores time of day",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmEqual, 17, 5, 2000); },
       Entry("f", 1, faArchive, kMay17),
       true},
      {"after 17 May 2000",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmGreater, 17, 5, 2000); },
       Entry("f", 1, faArchive, kJune1),
       true},
      {"after: same day is not later",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmGreater, 17, 5, 2000); },
       Entry("f", 1, faArchive, kMay17),
       false},
      {"before 1 June 2000",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmSmaller, 1, 6, 2000); },
       Entry("f", 1, faArchive, kMay17),
       true},
      {"31 April rejects dated files",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmGreater, 31, 4, 2000); },
       Entry("f", 1, faArchive, kJune1),
       false},
      {"31 April keeps undated files",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmGreater, 31, 4, 2000); },
       Entry("f", 1, faArchive, 0),
       true},
      {"day 31 in a 30-day month of the file",
       {},
       {},
       [](TExtendedBlock& b) { DateFilter(b, cmEqual, 31, 0, 0); },
       Entry("f", 1, faArchive, kJune1),
       false},
      {"a stored count past the list is capped",
       {},
       {},
       [](TExtendedBlock& b) { b.SearchNotCount = 500, b.SearchCount = 500; },
       Entry("f"),
       true},
  };
  for (const Case& c : cases) {
    // The lists are set before the setup runs, so a setup can overwrite the counts that
    // StorePatternLists wrote, as the capped-count case does with 500.
    TExtendedBlock block = Lists(c.include, c.exclude);
    c.setup(block);
    EXPECT_EQ(ExtendedFilter(block, c.entry), c.hit) << c.what;
  }
}

TEST(ExtendedFilter, NeedsDataForAnAttributeSizeOrDate) {
  using Setup = std::function<void(TExtendedBlock&)>;
  // The lists alone never need data. Each single attribute, size or date switch does.
  const std::pair<Setup, bool> cases[] = {
      {[](TExtendedBlock&) {}, false},
      {[](TExtendedBlock& b) { b.SearchCount = b.SearchNotCount = 1; }, false},
      {[](TExtendedBlock& b) { b.AttrArchive = 1; }, true},
      {[](TExtendedBlock& b) { b.AttrReadOnly = 1; }, true},
      {[](TExtendedBlock& b) { b.AttrHidden = 1; }, true},
      {[](TExtendedBlock& b) { b.AttrSystem = 1; }, true},
      {[](TExtendedBlock& b) { b.SizeOn = 1; }, true},
      {[](TExtendedBlock& b) { b.DateOn = 1; }, true},
  };
  int i = 0;
  for (const auto& [setup, needs] : cases) {
    TExtendedBlock block = Lists({"*.TXT"}, {"A*"});
    setup(block);
    EXPECT_EQ(ExtendedFilterNeedsData(block), needs) << "case " << i++;
  }
}

}  // namespace
}  // namespace nvk
