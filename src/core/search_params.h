// The search-parameter record: the easy and extended blocks of the search dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_store.h"
#include "platform/byte_strings.h"

namespace nvk {

// Comparison modes of the size and date filters.
enum TCompMode : std::uint8_t { cmSmaller = 0, cmEqual = 1, cmGreater = 2 };

// Captions of the two dialog pages, kept in the easy block's ActivePage.
inline constexpr std::string_view kEasyPageCaption = "&Parameters";
inline constexpr std::string_view kExtendedPageCaption = "E&xtended Parameters";

inline constexpr int kMaxListEntries = 20;

// Drive selection: slot i holds the letter of drive box i when checked, else '0'.
struct [[gnu::packed]] TDriveSelection {
  char Slot[26] = {};
};
static_assert(sizeof(TDriveSelection) == 26);

struct [[gnu::packed]] TExtendedBlock {
  CStr<201> SearchText;
  CStr<201> SearchNotText;
  CStr<201> SearchList[kMaxListEntries];
  CStr<201> SearchNotList[kMaxListEntries];
  std::uint16_t SearchCount = 0;
  std::uint16_t SearchNotCount = 0;
  std::uint8_t AttrReadOnly = 0;
  std::uint8_t AttrArchive = 0;
  std::uint8_t AttrHidden = 0;
  std::uint8_t AttrSystem = 0;
  std::uint8_t DateOn = 0;
  std::uint8_t NoExtension = 0;
  std::uint8_t DateMode = 0;
  CStr<11> DateText;
  std::uint16_t DateDay = 0;
  std::uint16_t DateMonth = 0;
  std::uint16_t DateYear = 0;
  std::uint8_t SizeOn = 0;
  std::uint8_t SizeMode = 0;
  std::int32_t SizeValue = 0;
  TDriveSelection Drives;
  std::uint8_t PathOn = 0;
  CStr<201> Path;
  std::uint8_t SubFolders = 0;
  std::uint8_t PathNotOn = 0;
  CStr<201> PathNot;
  std::uint8_t SubFoldersNot = 0;
  std::uint8_t Reserved[200] = {};
};
static_assert(sizeof(TExtendedBlock) == 9108);
static_assert(offsetof(TExtendedBlock, SearchText) == 0);
static_assert(offsetof(TExtendedBlock, SearchNotText) == 201);
static_assert(offsetof(TExtendedBlock, SearchList) == 402);
static_assert(offsetof(TExtendedBlock, SearchNotList) == 4422);
static_assert(offsetof(TExtendedBlock, SearchCount) == 8442);
static_assert(offsetof(TExtendedBlock, SearchNotCount) == 8444);
static_assert(offsetof(TExtendedBlock, AttrReadOnly) == 8446);
static_assert(offsetof(TExtendedBlock, AttrArchive) == 8447);
static_assert(offsetof(TExtendedBlock, AttrHidden) == 8448);
static_assert(offsetof(TExtendedBlock, AttrSystem) == 8449);
static_assert(offsetof(TExtendedBlock, DateOn) == 8450);
static_assert(offsetof(TExtendedBlock, NoExtension) == 8451);
static_assert(offsetof(TExtendedBlock, DateMode) == 8452);
static_assert(offsetof(TExtendedBlock, DateText) == 8453);
static_assert(offsetof(TExtendedBlock, DateDay) == 8464);
static_assert(offsetof(TExtendedBlock, DateMonth) == 8466);
static_assert(offsetof(TExtendedBlock, DateYear) == 8468);
static_assert(offsetof(TExtendedBlock, SizeOn) == 8470);
static_assert(offsetof(TExtendedBlock, SizeMode) == 8471);
static_assert(offsetof(TExtendedBlock, SizeValue) == 8472);
static_assert(offsetof(TExtendedBlock, Drives) == 8476);
static_assert(offsetof(TExtendedBlock, PathOn) == 8502);
static_assert(offsetof(TExtendedBlock, Path) == 8503);
static_assert(offsetof(TExtendedBlock, SubFolders) == 8704);
static_assert(offsetof(TExtendedBlock, PathNotOn) == 8705);
static_assert(offsetof(TExtendedBlock, PathNot) == 8706);
static_assert(offsetof(TExtendedBlock, SubFoldersNot) == 8907);
static_assert(offsetof(TExtendedBlock, Reserved) == 8908);

struct [[gnu::packed]] TEasyBlock {
  CStr<201> Pattern;
  TDriveSelection Drives;
  std::uint8_t PathOn = 0;
  std::uint8_t SubFolders = 0;
  std::uint8_t NoExtension = 0;
  CStr<201> Path;
  CStr<431> ActivePage;
};
static_assert(sizeof(TEasyBlock) == 862);
static_assert(offsetof(TEasyBlock, Pattern) == 0);
static_assert(offsetof(TEasyBlock, Drives) == 201);
static_assert(offsetof(TEasyBlock, PathOn) == 227);
static_assert(offsetof(TEasyBlock, SubFolders) == 228);
static_assert(offsetof(TEasyBlock, NoExtension) == 229);
static_assert(offsetof(TEasyBlock, Path) == 230);
static_assert(offsetof(TEasyBlock, ActivePage) == 431);

// Every existing drive of the drive table whose kind is fixed, remote or RAM disk, in the
// slots of their drive boxes.
TDriveSelection DefaultDriveSelection();
// True when the letter (any case) occurs in one of the slots.
bool DriveSelected(const TDriveSelection& drives, char letter);

// Today's date as the date field shows it: "ddmmyyyy".
std::string DateFieldText(double dateTime);

void ApplyEasyDefaults(TEasyBlock& block);
// Keeps SearchCount, SearchNotCount and NoExtension as they are.
void ApplyExtendedDefaults(TExtendedBlock& block, double today);

// The entries of a pattern list up to the first empty one.
int ListedEntries(const CStr<201> (&list)[kMaxListEntries]);

class TParam1Dlg {
 public:
  TParam1Dlg(std::string_view easyKey, std::string_view extKey);

  // Load the block stored under its key; the defaults when the store has none.
  void LoadEasy(RecordStore& store);
  void LoadExtended(RecordStore& store, double today);
  bool StoreEasy(RecordStore& store) const;
  bool StoreExtended(RecordStore& store) const;

  bool EasyPageActive() const { return Easy.ActivePage.view() != kExtendedPageCaption; }

  std::string EasyKey;
  std::string ExtKey;
  TExtendedBlock Ext{};
  TEasyBlock Easy{};
};

}  // namespace nvk
