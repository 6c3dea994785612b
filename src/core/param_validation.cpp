/*
 * Converts between the parameter dialog pages and the easy and extended parameter blocks. The Show
 * functions fill page inputs from a block. The Read functions normalise the page texts, write
 * everything into the block, then run checks in a fixed order and return the first failure as a
 * ParamDecision carrying a message number, the control to focus, and a selection. Drive boxes are
 * filled from DriveTable, and numbers pass through a digit-only parser with an upper bound, so
 * they cannot overflow.
 */
#include "core/param_validation.h"

#include <cctype>

#include "core/search_params_lists.h"
#include "platform/upper_case.h"
#include "services/drive_table.h"

namespace nvk {

ParamDecision ParamDecision::Fail(int message, std::string focus, int selStart, int selLength) {
  ParamDecision d;
  d.Ok = false;
  d.Message = message;
  d.Focus = std::move(focus);
  d.SelStart = selStart;
  d.SelLength = selLength;
  return d;
}

// ---- drive boxes ----

DriveBoxes ShowDriveBoxes(const TDriveSelection& drives) {
  // Boxes are packed: the nth drive in DriveTable that is not dkNone goes into box n, whatever its
  // letter.
  DriveBoxes boxes;
  int box = 0;
  for (const TDriveRec& d : DriveTable) {
    if (d.Kind == dkNone) continue;
    boxes.Caption[box] = d.Letter;
    boxes.Checked[box] = DriveSelected(drives, d.Letter);
    ++box;
  }
  return boxes;
}

TDriveSelection ReadDriveBoxes(const DriveBoxes& boxes) {
  TDriveSelection sel;
  for (int i = 0; i < 26; ++i)
    sel.Slot[i] = boxes.Caption[i] != 0 && boxes.Checked[i] ? boxes.Caption[i] : '0';
  return sel;
}

bool CheckDriveBox(DriveBoxes& boxes, char letter) {
  // The letter is upper-cased before it is compared with the box captions, so "c" checks the "C"
  // box.
  char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (int i = 0; i < 26; ++i) {
    if (boxes.Caption[i] != 0 && boxes.Caption[i] == up) {
      boxes.Checked[i] = true;
      return true;
    }
  }
  return false;
}

void CheckDefaultDriveBoxes(DriveBoxes& boxes) {
  for (const TDriveRec& d : DriveTable)
    if (d.Kind == dkFixed || d.Kind == dkRemote || d.Kind == dkRAMDisk)
      CheckDriveBox(boxes, d.Letter);
}

bool AnyDriveChecked(const DriveBoxes& boxes) {
  for (int i = 0; i < 26; ++i)
    if (boxes.Caption[i] != 0 && boxes.Checked[i]) return true;
  return false;
}

// ---- text normalisation ----

static bool IsBlank(char c) {
  // Control characters and space count as blanks.
  return static_cast<unsigned char>(c) <= 32;
}

std::string TrimBlanks(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string NormaliseEasyPattern(std::string_view typed) {
  // The pattern is upper-cased; an empty one becomes "*", and one without wildcards is wrapped, so
  // "abc" becomes "*ABC*" while "a?c" stays "A?C".
  std::string p = CharUpperA(TrimBlanks(typed));
  if (p.empty()) return "*";
  if (p.find_first_of("?*") == std::string::npos) p = "*" + p + "*";
  return p;
}

std::string NormaliseFolder(std::string_view typed, DriveBoxes& boxes) {
  std::string t = TrimBlanks(typed);
  // A leading drive letter checks that drive's box, but only when the drive exists.
  if (t.size() >= 2 && t[1] == ':' && DriveExists(t[0])) CheckDriveBox(boxes, t[0]);
  // A three-character name such as "C:\" keeps only what follows the colon, which is "\".
  if (t.size() == 3 && t[1] == ':') return t.substr(2);
  if (t.size() >= 2 && t[1] == ':') t.erase(0, 2);
  if (!t.empty() && t[0] == '\\') t.erase(0, 1);
  // Trailing dots and backslashes are stripped; "C:\Data\." becomes "\Data\.", then "Data\.", then
  // "Data".
  if (t != "\\")
    while (!t.empty() && (t.back() == '.' || t.back() == '\\')) t.pop_back();
  return t;
}

// ---- numbers ----

// Digits only, after trimming; nullopt for anything else or a value above max.
static std::optional<long long> ParseDigits(std::string_view text, long long max) {
  std::string t = TrimBlanks(text);
  // An empty text parses as 0, not as a failure.
  if (t.empty()) return 0;
  long long v = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
    // The bound is checked after each digit, so v never goes past max * 10 + 9 and cannot
    // overflow.
    if (v > max) return std::nullopt;
  }
  return v;
}

std::optional<DateFields> ParseDateField(std::string_view fieldText) {
  DateFields f;
  // Separators are dropped; after that, characters 0-1 are the day, 2-3 the month and 4-7 the
  // year.
  for (char c : fieldText)
    if (c != '/' && c != '.' && c != '-') f.Text += c;
  if (f.Text.size() > 10) f.Text.resize(10);
  auto part = [&](std::size_t pos, std::size_t len) -> std::optional<long long> {
    // A missing part is 0; for example "1.2" gives the text "12", which is day 12, month 0, year
    // 0.
    if (pos >= f.Text.size()) return 0;
    return ParseDigits(std::string_view(f.Text).substr(pos, len), 9999);
  };
  auto day = part(0, 2), month = part(2, 2), year = part(4, 4);
  if (!day || !month || !year) return std::nullopt;
  f.Day = static_cast<int>(*day);
  f.Month = static_cast<int>(*month);
  f.Year = static_cast<int>(*year);
  return f;
}

SizeError ConvertSize(std::string_view text, std::int32_t& value) {
  std::string t = TrimBlanks(text);
  // An empty text is accepted and gives 0; any non-digit gives NotNumber.
  bool digits = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  if (!t.empty() && !digits) return SizeError::NotNumber;
  auto v = ParseDigits(t, 2147483647LL);
  // Only digits above 2147483647 reach this point.
  if (!v) return SizeError::TooLarge;
  value = static_cast<std::int32_t>(*v);
  return SizeError::None;
}

std::string SizeErrorText(std::string_view text, SizeError error) {
  std::string t = TrimBlanks(text);
  if (error == SizeError::TooLarge)
    return "'" + t + "' is too large: a file size can be at most 2147483647 bytes.";
  return "'" + t + "' is not a valid file size.";
}

// ---- pages ----

EasyPageInput ShowEasyPage(const TEasyBlock& block) {
  EasyPageInput page;
  page.FName = block.Pattern.str();
  page.Drives = ShowDriveBoxes(block.Drives);
  page.PathOn = block.PathOn != 0;
  page.SubFolders = block.SubFolders != 0;
  page.NoExtension = block.NoExtension != 0;
  page.EEPath = block.Path.str();
  return page;
}

static TCompMode ModeOf(std::uint8_t m) {
  // Any mode byte above cmGreater is read as cmGreater.
  return m <= cmGreater ? TCompMode(m) : cmGreater;
}

ExtendedPageInput ShowExtendedPage(const TExtendedBlock& block) {
  ExtendedPageInput page;
  page.FSearch = block.SearchText.str();
  page.LBSearch = LoadPatternList(block.SearchList);
  page.FSearchNot = block.SearchNotText.str();
  page.LBSearchNot = LoadPatternList(block.SearchNotList);
  page.Drives = ShowDriveBoxes(block.Drives);
  page.PathOn = block.PathOn != 0;
  page.SubFolders = block.SubFolders != 0;
  page.EPath = block.Path.str();
  page.PathNotOn = block.PathNotOn != 0;
  page.SubFoldersNot = block.SubFoldersNot != 0;
  page.EPathNot = block.PathNot.str();
  page.AttrArchive = block.AttrArchive != 0;
  page.AttrReadOnly = block.AttrReadOnly != 0;
  page.AttrSystem = block.AttrSystem != 0;
  page.AttrHidden = block.AttrHidden != 0;
  page.SizeOn = block.SizeOn != 0;
  page.SizeMode = ModeOf(block.SizeMode);
  const std::int32_t size = block.SizeValue;
  page.ESize = std::to_string(size);
  page.DateOn = block.DateOn != 0;
  page.DateMode = ModeOf(block.DateMode);
  page.Date = block.DateText.str();
  page.NoExtension = block.NoExtension != 0;
  return page;
}

ParamDecision ReadEasyPage(EasyPageInput& page, bool easyActive, TEasyBlock& block) {
  page.FName = NormaliseEasyPattern(page.FName);
  page.EEPath = NormaliseFolder(page.EEPath, page.Drives);
  block.Pattern = page.FName;
  block.Drives = ReadDriveBoxes(page.Drives);
  block.PathOn = page.PathOn;
  block.SubFolders = page.SubFolders;
  block.NoExtension = page.NoExtension;
  block.Path = page.EEPath;
  // The block records which page was active, whether or not its checks run.
  block.ActivePage = easyActive ? kEasyPageCaption : kExtendedPageCaption;
  // The block is written in full before this point, but the easy checks run only while the easy
  // page is active.
  if (!easyActive) return {};
  if (page.PathOn && page.EEPath.empty()) return ParamDecision::Fail(17, "EEPath");
  if (!AnyDriveChecked(page.Drives)) return ParamDecision::Fail(19);
  return {};
}

// Checks 3 to 10, in their order.
static ParamDecision CheckExtended(const ExtendedPageInput& page, bool easyActive,
                                   const TExtendedBlock& block) {
  // Most checks apply only while the extended page is active; the date range and the equal-paths
  // check apply in both cases.
  const bool ext = !easyActive;
  const std::string dateText = block.DateText.str();
  const int day = block.DateDay, month = block.DateMonth;
  if (ext && page.SizeOn && TrimBlanks(page.ESize).empty()) return ParamDecision::Fail(46);
  if (ext && page.SizeOn && page.SizeMode == cmSmaller && block.SizeValue == 0)
    return ParamDecision::Fail(45);
  if (ext && page.DateOn && dateText.size() < 8) return ParamDecision::Fail(28, "Date", 0, 1);
  // A day above 31 selects the day digits (0, 2); otherwise the month digits (2, 2) are selected.
  if (page.DateOn && (month > 12 || day > 31))
    return day > 31 ? ParamDecision::Fail(28, "Date", 0, 2) : ParamDecision::Fail(28, "Date", 2, 2);
  // Including and excluding the same folder is refused with message 51.
  if (page.PathOn && page.PathNotOn && page.EPath == page.EPathNot)
    return ParamDecision::Fail(51, "EPath");
  if (ext && page.PathOn && page.EPath.empty()) return ParamDecision::Fail(17, "EPath");
  if (ext && page.PathNotOn && page.EPathNot.empty()) return ParamDecision::Fail(17, "EPathNot");
  if (ext && !AnyDriveChecked(page.Drives)) return ParamDecision::Fail(19);
  return {};
}

ParamDecision ReadExtendedPage(ExtendedPageInput& page, bool easyActive, TExtendedBlock& block) {
  StorePatternLists(page.LBSearch, page.FSearch, page.LBSearchNot, page.FSearchNot, block);
  // Both paths can check a drive box, and they do so before ReadDriveBoxes reads the boxes into
  // the block.
  page.EPath = NormaliseFolder(page.EPath, page.Drives);
  page.EPathNot = NormaliseFolder(page.EPathNot, page.Drives);
  block.Drives = ReadDriveBoxes(page.Drives);
  block.PathOn = page.PathOn;
  block.SubFolders = page.SubFolders;
  block.Path = page.EPath;
  block.PathNotOn = page.PathNotOn;
  block.SubFoldersNot = page.SubFoldersNot;
  block.PathNot = page.EPathNot;
  block.AttrArchive = page.AttrArchive;
  block.AttrReadOnly = page.AttrReadOnly;
  block.AttrSystem = page.AttrSystem;
  block.AttrHidden = page.AttrHidden;
  block.NoExtension = page.NoExtension;
  block.SizeOn = page.SizeOn;
  block.SizeMode = page.SizeMode;
  block.DateOn = page.DateOn;
  block.DateMode = page.DateMode;

  // A date that is no number is refused only while the date filter is on.
  std::optional<DateFields> date = ParseDateField(page.Date);
  // On this failure the fields above are already in the block, but the date and size fields keep
  // their old values.
  if (!date && page.DateOn) return ParamDecision::Fail(28, "Date", 0, 1);
  // With the date filter off, an invalid date is stored as empty text and zero fields.
  if (!date) date = DateFields{};
  block.DateText = date->Text;
  block.DateDay = static_cast<std::uint16_t>(date->Day);
  block.DateMonth = static_cast<std::uint16_t>(date->Month);
  block.DateYear = static_cast<std::uint16_t>(date->Year);

  std::int32_t size = 0;
  if (SizeError err = ConvertSize(page.ESize, size); err != SizeError::None) {
    // Message -1 with a text makes ShowCheck show the size text instead of a numbered message.
    ParamDecision d = ParamDecision::Fail(-1, "ESize");
    d.Text = SizeErrorText(page.ESize, err);
    return d;
  }
  block.SizeValue = size;
  // The checks run on the filled block, so they see the parsed date parts and size value.
  return CheckExtended(page, easyActive, block);
}

}  // namespace nvk
