// What "&Search!" does with the search dialog's pages: normalise, validate, fill the blocks.
// Decisions come back as values; the dialog shows the message and moves the focus.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/search_params.h"

namespace nvk {

// The outcome of reading a page: Ok, or the message to show and where to put the focus.
struct ParamDecision {
  bool Ok = true;
  int Message = -1;   // message-table index; -1 when Text holds the message
  std::string Text;   // a message given as text (a number that cannot be converted)
  std::string Focus;  // object name of the control to focus; empty: none
  int SelStart = -1;  // selection inside the focused control's text; -1: none
  int SelLength = 0;

  static ParamDecision Fail(int message, std::string focus = {}, int selStart = -1,
                            int selLength = 0);
};

// The 26 drive boxes of one page: box i shows the letter Caption[i] (0: hidden).
struct DriveBoxes {
  std::array<char, 26> Caption{};
  std::array<bool, 26> Checked{};
};

// Boxes for the existing drives in letter order, checked when the letter is selected.
DriveBoxes ShowDriveBoxes(const TDriveSelection& drives);
TDriveSelection ReadDriveBoxes(const DriveBoxes& boxes);
// Checks the box captioned with the letter (any case); false when there is none.
bool CheckDriveBox(DriveBoxes& boxes, char letter);
// Checks the boxes of fixed, remote and RAM-disk drives; leaves the others as they are.
void CheckDefaultDriveBoxes(DriveBoxes& boxes);
bool AnyDriveChecked(const DriveBoxes& boxes);

// Removes characters up to the blank (code 32) at both ends.
std::string TrimBlanks(std::string_view text);

// Empty gives "*"; a pattern without "?" or "*" is wrapped in "*"; upper case.
std::string NormaliseEasyPattern(std::string_view typed);

// Makes a typed folder relative to the drive roots ("C:\WINDOWS\" -> "WINDOWS") and checks
// the box of a typed existing drive.
std::string NormaliseFolder(std::string_view typed, DriveBoxes& boxes);

// The date field without separators, and its day, month and year (0 for a blank part);
// nullopt when a part is not a number.
struct DateFields {
  std::string Text;
  int Day = 0, Month = 0, Year = 0;
};
std::optional<DateFields> ParseDateField(std::string_view fieldText);

enum class SizeError { None, NotNumber, TooLarge };
// A blank text is 0; only digits are taken, up to 2147483647.
SizeError ConvertSize(std::string_view text, std::int32_t& value);
std::string SizeErrorText(std::string_view text, SizeError error);

struct EasyPageInput {
  std::string FName;  // written back normalised
  DriveBoxes Drives;
  bool PathOn = false;
  bool SubFolders = false;
  bool NoExtension = false;
  std::string EEPath;  // written back normalised
};

struct ExtendedPageInput {
  std::string FSearch;
  std::vector<std::string> LBSearch;
  std::string FSearchNot;
  std::vector<std::string> LBSearchNot;
  DriveBoxes Drives;
  bool PathOn = false;
  bool SubFolders = false;
  std::string EPath;  // written back normalised
  bool PathNotOn = false;
  bool SubFoldersNot = false;
  std::string EPathNot;  // written back normalised
  bool AttrArchive = false;
  bool AttrReadOnly = false;
  bool AttrSystem = false;
  bool AttrHidden = false;
  bool SizeOn = false;
  TCompMode SizeMode = cmGreater;
  std::string ESize;
  bool DateOn = false;
  TCompMode DateMode = cmGreater;
  std::string Date;  // as typed, separators allowed ("31/12/2000")
  bool NoExtension = false;
};

// The pages as the dialog shows a block.
EasyPageInput ShowEasyPage(const TEasyBlock& block);
ExtendedPageInput ShowExtendedPage(const TExtendedBlock& block);

// Reads the easy page into block (checks 1 and 2 only while the easy page is active).
// The block is filled even when a check fails.
ParamDecision ReadEasyPage(EasyPageInput& page, bool easyActive, TEasyBlock& block);
// Reads the extended page into block (checks 3 to 10; 6 and 7 whichever page is active).
ParamDecision ReadExtendedPage(ExtendedPageInput& page, bool easyActive, TExtendedBlock& block);

}  // namespace nvk
