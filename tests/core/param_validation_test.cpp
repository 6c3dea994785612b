/*
 * Tests the checks and normalisation applied when the easy and extended search pages are read. It
 * covers drive boxes built from the drives a test::DriveEnv sets up, typed patterns, folders,
 * dates and sizes, and whole pages read into TEasyBlock and TExtendedBlock. A ParamDecision
 * carries the outcome, with Focus, SelStart and SelLength naming the field and the part of it to
 * select. Ok goes with message -1 in most cases; a refusal without a message number carries its
 * wording in Text instead. Most tests install kDrives first, because box captions and drive
 * prefixes in folders depend on which drives exist. Reading writes normalised text back into the
 * page input as well as filling the block, and the Show functions turn a block back into page
 * input.
 */
#include "core/param_validation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/temp_tree.h"

namespace nvk {
namespace {

// Boxes: A (removable), C, D, E (CD-ROM).
const char* kDrives = "A=/nvk-none/a:removable;C=/nvk-none/c;D=/nvk-none/d;E=/nvk-none/e:cdrom";

// Collects, in box order, the captions of the boxes that are both shown and checked. A zero
// caption marks a box with no drive and is skipped, so for boxes A C D E with C and E checked the
// result is "CE".
std::string Checked(const DriveBoxes& boxes) {
  std::string s;
  for (int i = 0; i < 26; ++i)
    if (boxes.Caption[i] && boxes.Checked[i]) s += boxes.Caption[i];
  return s;
}

// Drive boxes are packed: the four existing drives take boxes 0 to 3 and box 4 gets a zero
// caption. A TDriveSelection slot belongs to a box, not to a letter, and holds the box's letter
// when checked or '0' otherwise, so "0C0E" checks boxes 1 and 3, that is C and E.
TEST(ParamValidation, DriveBoxesShowExistingDrivesPacked) {
  test::DriveEnv env(kDrives);
  TDriveSelection sel;
  std::memcpy(sel.Slot, "0C0E0000000000000000000000", 26);
  DriveBoxes boxes = ShowDriveBoxes(sel);
  EXPECT_EQ(std::string(boxes.Caption.data(), 4), "ACDE");
  EXPECT_EQ(boxes.Caption[4], 0);
  EXPECT_EQ(Checked(boxes), "CE");
  // CheckDriveBox accepts a lower-case letter and reports false for a letter that has no box.
  EXPECT_TRUE(CheckDriveBox(boxes, 'd'));
  EXPECT_FALSE(CheckDriveBox(boxes, 'Z'));
  // After D is checked, reading the boxes back gives "0CDE", padded with '0' to 26 slots.
  EXPECT_EQ(std::string(ReadDriveBoxes(boxes).Slot, 26), "0CDE" + std::string(22, '0'));
  DriveBoxes none = ShowDriveBoxes(TDriveSelection{});
  EXPECT_FALSE(AnyDriveChecked(none));
  // With nothing checked, the default check marks only C and D; the removable A and the CD-ROM E
  // stay clear.
  CheckDefaultDriveBoxes(none);
  EXPECT_EQ(Checked(none), "CD");
}

// Normalisation trims blanks (tabs too) and upper-cases. A pattern holding neither '*' nor '?' is
// wrapped in stars, so " doc " gives "*DOC*". An empty or blank entry becomes "*", and a pattern
// that already has a wildcard keeps its shape.
TEST(ParamValidation, EasyPatternNormalisation) {
  const std::pair<const char*, const char*> cases[] = {
      {"DOC", "*DOC*"},   {"T??A.D*", "T??A.D*"}, {"", "*"},    {"   ", "*"},
      {" doc ", "*DOC*"}, {"*.txt", "*.TXT"},     {"A?", "A?"}, {"\tX\t", "*X*"},
  };
  for (auto [in, want] : cases) EXPECT_EQ(NormaliseEasyPattern(in), want) << in;
}

// A leading drive prefix is cut off, with or without a backslash after the colon, and checks that
// drive's box when the drive exists: E: does although it is a CD-ROM, the missing Z: does not.
// Trailing backslashes and dots go, so "\\DATA.\\" gives "DATA" and "DATA\\SUB\\.." gives
// "DATA\\SUB". A drive root is kept as "\\", while a lone "\\" empties the field, and inner blanks
// stay.
TEST(ParamValidation, FolderNormalisation) {
  test::DriveEnv env(kDrives);
  struct Case {
    const char* typed;
    const char* want;
    const char* checked;  // boxes checked afterwards (none before)
  };
  const Case cases[] = {
      {"C:\\WINDOWS\\", "WINDOWS", "C"},
      {" d:\\Data ", "Data", "D"},
      {"C:\\", "\\", "C"},
      {"C:", "", "C"},
      {"\\", "", ""},
      {"DATA\\SUB\\..", "DATA\\SUB", ""},
      {"\\DATA.\\", "DATA", ""},
      {"Z:\\X", "X", ""},
      {"E:X", "X", "E"},
      {"", "", ""},
      {"a b", "a b", ""},
  };
  for (const Case& c : cases) {
    // Fresh, unchecked boxes for each case, so Checked shows only what this case's prefix did.
    DriveBoxes boxes = ShowDriveBoxes(TDriveSelection{});
    EXPECT_EQ(NormaliseFolder(c.typed, boxes), c.want) << c.typed;
    EXPECT_EQ(Checked(boxes), c.checked) << c.typed;
  }
}

// The date field keeps its digits by position, drops the separators and reads blank parts as zero.
// So "  /05/    " keeps its spaces in Text and yields month 5 with day and year 0. Four digits
// fill only day and month, and letters make the parse fail.
TEST(ParamValidation, DateFieldAndSizeConversion) {
  struct DateCase {
    const char* typed;
    const char* text;
    int day, month, year;
  };
  const DateCase dates[] = {
      {"31/12/2000", "31122000", 31, 12, 2000},
      {"00.05.0000", "00050000", 0, 5, 0},
      {"  /05/    ", "  05    ", 0, 5, 0},
      {"0101", "0101", 1, 1, 0},
      {"", "", 0, 0, 0},
  };
  for (const DateCase& c : dates) {
    auto f = ParseDateField(c.typed);
    ASSERT_TRUE(f) << c.typed;
    EXPECT_EQ(f->Text, c.text) << c.typed;
    EXPECT_EQ(f->Day, c.day) << c.typed;
    EXPECT_EQ(f->Month, c.month) << c.typed;
    EXPECT_EQ(f->Year, c.year) << c.typed;
  }
  EXPECT_FALSE(ParseDateField("ab/cd/efgh"));

  struct SizeCase {
    const char* typed;
    SizeError error;
    std::int32_t value;
  };
  // Sizes are trimmed and must fit a signed 32-bit value, 2147483647 being the largest accepted.
  // An empty entry counts as 0, while a sign or a letter is not a number.
  const SizeCase sizes[] = {
      {"", SizeError::None, 0},
      {" 42 ", SizeError::None, 42},
      {"2147483647", SizeError::None, 2147483647},
      {"2147483648", SizeError::TooLarge, -1},
      {"9999999999", SizeError::TooLarge, -1},
      {"99999999999999999999999999", SizeError::TooLarge, -1},
      {"12a", SizeError::NotNumber, -1},
      {"-5", SizeError::NotNumber, -1},
  };
  for (const SizeCase& c : sizes) {
    // Preset to -1 so each failing case shows that ConvertSize leaves the value untouched.
    std::int32_t v = -1;
    EXPECT_EQ(ConvertSize(c.typed, v), c.error) << c.typed;
    EXPECT_EQ(v, c.value) << c.typed;
  }
  // The TooLarge text names the largest size that is accepted.
  EXPECT_NE(SizeErrorText("9999999999", SizeError::TooLarge).find("2147483647"), std::string::npos);
}

// Smallest easy page that passes the checks: a name and drive C checked. Each case below changes
// one thing from here.
EasyPageInput ValidEasyPage() {
  EasyPageInput page;
  page.FName = "report";
  page.Drives = ShowDriveBoxes(TDriveSelection{});
  CheckDriveBox(page.Drives, 'C');
  return page;
}

// Reading normalises the page's own fields as well as the block: "report" becomes "*REPORT*", and
// the folder's D: prefix adds box D to the C already checked, giving "0CD0". The caption of the
// active page is recorded in the block.
TEST(ParamValidation, ReadingTheEasyPage) {
  test::DriveEnv env(kDrives);
  EasyPageInput page = ValidEasyPage();
  page.PathOn = true;
  page.EEPath = "D:\\DATA\\";
  TEasyBlock block;
  ParamDecision d = ReadEasyPage(page, true, block);
  EXPECT_TRUE(d.Ok);
  EXPECT_EQ(page.FName, "*REPORT*");
  EXPECT_EQ(page.EEPath, "DATA");
  EXPECT_EQ(block.Pattern.str(), "*REPORT*");
  EXPECT_EQ(block.Path.str(), "DATA");
  EXPECT_EQ(std::string(block.Drives.Slot, 4), "0CD0");
  EXPECT_EQ(block.ActivePage.str(), "&Parameters");

  struct Case {
    const char* what;
    std::function<void(EasyPageInput&)> change;
    int message;
    const char* focus;
  };
  const Case cases[] = {
      {"folder empty", [](EasyPageInput& p) { p.PathOn = true, p.EEPath = " \\ "; }, 17, "EEPath"},
      {"folder off", [](EasyPageInput& p) { p.PathOn = false, p.EEPath = ""; }, -1, ""},
      {"no drive", [](EasyPageInput& p) { p.Drives.Checked = {}; }, 19, ""},
      {"both: folder first",
       [](EasyPageInput& p) { p.PathOn = true, p.EEPath = "", p.Drives.Checked = {}; }, 17,
       "EEPath"},
  };
  for (const Case& c : cases) {
    EasyPageInput p = ValidEasyPage();
    c.change(p);
    ParamDecision r = ReadEasyPage(p, true, block);
    EXPECT_EQ(r.Ok, c.message < 0) << c.what;
    EXPECT_EQ(r.Message, c.message) << c.what;
    EXPECT_EQ(r.Focus, c.focus) << c.what;
    // While the extended page is active the easy checks do not apply.
    EasyPageInput q = ValidEasyPage();
    c.change(q);
    EXPECT_TRUE(ReadEasyPage(q, false, block).Ok) << c.what;
    // The block is shared across cases; passing false makes it name the extended page as the
    // active one.
    EXPECT_EQ(block.ActivePage.str(), "E&xtended Parameters");
  }
}

// Base for the extended tests: drive C checked and a valid date typed. The date filter is left
// off, so the date is judged only where a case turns it on.
ExtendedPageInput ValidExtendedPage() {
  ExtendedPageInput page;
  page.Drives = ShowDriveBoxes(TDriveSelection{});
  CheckDriveBox(page.Drives, 'C');
  page.Date = "01/02/2003";
  return page;
}

// The include pattern typed in the edit becomes the first list entry in upper case because the
// list is empty. The size is trimmed, the date is split into digits and into day, month and year,
// and the excluded folder's E: prefix checks box E.
TEST(ParamValidation, ReadingTheExtendedPage) {
  test::DriveEnv env(kDrives);
  ExtendedPageInput page = ValidExtendedPage();
  page.FSearch = "*.txt";
  page.SizeOn = true;
  page.ESize = " 1000 ";
  page.DateOn = true;
  page.PathNotOn = true;
  page.EPathNot = "E:\\TEMP\\";
  TExtendedBlock block;
  ASSERT_TRUE(ReadExtendedPage(page, false, block).Ok);
  EXPECT_EQ(block.SearchList[0].str(), "*.TXT");
  EXPECT_EQ(block.SizeValue, 1000);
  EXPECT_EQ(block.DateText.str(), "01022003");
  EXPECT_EQ(block.DateDay, 1);
  EXPECT_EQ(block.DateMonth, 2);
  EXPECT_EQ(block.DateYear, 2003);
  EXPECT_EQ(block.PathNot.str(), "TEMP");
  EXPECT_EQ(std::string(block.Drives.Slot, 4), "0C0E");
}

// Each case is read twice, once with the extended page active and once with the easy page active.
// The numbers in the case names give the order in which the checks run, and the "before" cases
// pair two faults to show which one is reported. With the easy page active, only the date range
// check and the equal-folder check still refuse, as the last column shows.
TEST(ParamValidation, ExtendedChecksInTheirOrder) {
  test::DriveEnv env(kDrives);
  using Change = std::function<void(ExtendedPageInput&)>;
  struct Case {
    const char* what;
    Change change;
    int message;  // expected with the extended page active
    const char* focus;
    int selStart, selLength;
    int easyMessage;  // expected with the easy page active
  };
  // Factories for changes that switch a filter on with the given text; the size one also sets the
  // comparison mode.
  auto size = [](const char* text, TCompMode mode) {
    return [=](ExtendedPageInput& p) { p.SizeOn = true, p.ESize = text, p.SizeMode = mode; };
  };
  auto date = [](const char* text) {
    return [=](ExtendedPageInput& p) { p.DateOn = true, p.Date = text; };
  };
  // A size of 0 is refused only with cmSmaller. For a date out of range the day selects 0 for 2
  // and the month 2 for 2, its place among the digits without separators. When day and month are
  // both out of range, the day is selected.
  const Case cases[] = {
      {"valid", [](ExtendedPageInput&) {}, -1, "", -1, 0, -1},
      {"3 size blank", size("  ", cmGreater), 46, "", -1, 0, -1},
      {"4 smaller than 0", size("0", cmSmaller), 45, "", -1, 0, -1},
      {"4 not for greater", size("0", cmGreater), -1, "", -1, 0, -1},
      {"5 short date", date("01/02/20"), 28, "Date", 0, 1, -1},
      {"6 day above 31", date("32/01/2000"), 28, "Date", 0, 2, 28},
      {"6 month above 12", date("01/13/2000"), 28, "Date", 2, 2, 28},
      {"6 both: day", date("32/13/2000"), 28, "Date", 0, 2, 28},
      {"6 off", [](ExtendedPageInput& p) { p.Date = "99/99/2000"; }, -1, "", -1, 0, -1},
      {"7 same folders",
       [](ExtendedPageInput& p) {
         // Both folders normalise to "TEMP" once the drive prefix and backslashes are gone, so
         // they count as the same folder (51, focus on EPath).
         p.PathOn = p.PathNotOn = true, p.EPath = "C:\\TEMP", p.EPathNot = "\\TEMP\\";
       },
       51, "EPath", -1, 0, 51},
      {"8 folder empty", [](ExtendedPageInput& p) { p.PathOn = true, p.EPath = ""; }, 17, "EPath",
       -1, 0, -1},
      {"9 excluded folder empty", [](ExtendedPageInput& p) { p.PathNotOn = true; }, 17, "EPathNot",
       -1, 0, -1},
      {"10 no drive", [](ExtendedPageInput& p) { p.Drives.Checked = {}; }, 19, "", -1, 0, -1},
      {"3 before 5", [=](ExtendedPageInput& p) { size("", cmGreater)(p), date("1")(p); }, 46, "",
       -1, 0, -1},
      {"6 before 7",
       [=](ExtendedPageInput& p) {
         // The day 40 is refused before the equal folders "X" are looked at.
         date("40/01/2000")(p), p.PathOn = p.PathNotOn = true, p.EPath = p.EPathNot = "X";
       },
       28, "Date", 0, 2, 28},
      {"8 before 10", [](ExtendedPageInput& p) { p.PathOn = true, p.Drives.Checked = {}; }, 17,
       "EPath", -1, 0, -1},
  };
  for (const Case& c : cases) {
    for (bool easyActive : {false, true}) {
      ExtendedPageInput p = ValidExtendedPage();
      c.change(p);
      TExtendedBlock block;
      ParamDecision r = ReadExtendedPage(p, easyActive, block);
      // Picks the expected message for the page that is active in this pass.
      const int want = easyActive ? c.easyMessage : c.message;
      SCOPED_TRACE(std::string(c.what) + (easyActive ? " (easy page)" : ""));
      EXPECT_EQ(r.Ok, want < 0);
      EXPECT_EQ(r.Message, want);
      // Focus and selection matter only on a refusal.
      if (want >= 0) {
        EXPECT_EQ(r.Focus, c.focus);
        EXPECT_EQ(r.SelStart, c.selStart);
        EXPECT_EQ(r.SelLength, c.selLength);
      }
    }
  }
}

// A size that does not fit 32 bits is refused even with the size filter off: focus goes to ESize,
// there is no message number, and the wording is in Text. Letters in the date are refused with 28
// only while the date filter is on.
TEST(ParamValidation, UnconvertibleNumbersAreRefusedWithAMessage) {
  test::DriveEnv env(kDrives);
  struct Case {
    const char* what;
    std::function<void(ExtendedPageInput&)> change;
    int message;
    const char* focus;
  };
  const Case cases[] = {
      {"size too large", [](ExtendedPageInput& p) { p.SizeOn = true, p.ESize = "9999999999"; }, -1,
       "ESize"},
      {"size too large, filter off", [](ExtendedPageInput& p) { p.ESize = "2147483648"; }, -1,
       "ESize"},
      {"date letters", [](ExtendedPageInput& p) { p.DateOn = true, p.Date = "ab/cd/efgh"; }, 28,
       "Date"},
  };
  for (const Case& c : cases) {
    ExtendedPageInput p = ValidExtendedPage();
    c.change(p);
    TExtendedBlock block;
    ParamDecision r = ReadExtendedPage(p, false, block);
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_EQ(r.Message, c.message) << c.what;
    EXPECT_EQ(r.Focus, c.focus) << c.what;
    if (c.message < 0) {
      EXPECT_FALSE(r.Text.empty()) << c.what;
    }
  }
  ExtendedPageInput p = ValidExtendedPage();
  p.Date = "ab/cd/efgh";  // date filter off: ignored
  TExtendedBlock block;
  EXPECT_TRUE(ReadExtendedPage(p, false, block).Ok);
}

// Reading and then showing an extended page gives back the lists, size, mode and attribute. The
// date comes back as the stored digits "01022003" and the drives as the checked C.
TEST(ParamValidation, PagesShowWhatWasRead) {
  test::DriveEnv env(kDrives);
  ExtendedPageInput page = ValidExtendedPage();
  page.LBSearch = {"*.C", "*.H"};
  page.LBSearchNot = {"OLD*"};
  page.SizeOn = true;
  page.ESize = "512";
  page.SizeMode = cmEqual;
  page.AttrHidden = true;
  TExtendedBlock block;
  ASSERT_TRUE(ReadExtendedPage(page, false, block).Ok);
  ExtendedPageInput shown = ShowExtendedPage(block);
  EXPECT_EQ(shown.LBSearch, page.LBSearch);
  EXPECT_EQ(shown.LBSearchNot, page.LBSearchNot);
  EXPECT_EQ(shown.ESize, "512");
  EXPECT_EQ(shown.SizeMode, cmEqual);
  EXPECT_TRUE(shown.AttrHidden);
  EXPECT_EQ(shown.Date, "01022003");
  EXPECT_EQ(Checked(shown.Drives), "C");
}

}  // namespace
}  // namespace nvk
