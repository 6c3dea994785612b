// Fixed-length result records: the rows of every result list and of the list files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/byte_strings.h"
#include "platform/file_info.h"

namespace nvk {

// Row kinds (the Kind byte of a record).
enum TRowKind : std::uint8_t {
  rkFile = 0,       // an ordinary hit, or the file row above its text lines
  rkSeparator = 1,  // the empty row that closes a group
  rkTextLine = 2,   // a found line in a text list
  rkDeleted = 3,    // the user deleted the file; grey and never selectable
  rkSyncFour = 4,   // synchronisation rows
  rkSyncFive = 5,
  rkFolder = 6,     // a found folder
  rkZipMember = 7,  // a member of a zip archive
};

// Colours of rows, 0x00BBGGRR.
enum : std::uint32_t {
  clBlack = 0x000000,
  clRed = 0x0000FF,
  clGreen = 0x008000,
  clBlue = 0xFF0000,
  clGrey = 0x808080,
};

// The name a found folder shows in its row.
inline constexpr char kFolderRowName[] = " *Folder*";

// A row of the file search and of both duplicate lists.
struct [[gnu::packed]] TResultRec {
  PStr<200> Name;    // file name; " *Folder*" for a found folder
  PStr<200> Folder;  // holding folder with "\"; a found folder's own path without it
  std::int64_t Size = 0;
  std::uint16_t Attr = 0;
  double Time = 0;
  std::uint32_t Colour = 0;
  std::uint8_t Kind = rkFile;
  std::int32_t Group = -1;
  std::uint32_t QuickSum = 0;  // duplicates by content only
  std::uint8_t InZip = 0;
  TZipEntryRec ZipEntry;  // meaningful only when InZip is nonzero
};
static_assert(sizeof(TResultRec) == 657);
static_assert(offsetof(TResultRec, Name) == 0);
static_assert(offsetof(TResultRec, Folder) == 201);
static_assert(offsetof(TResultRec, Size) == 402);
static_assert(offsetof(TResultRec, Attr) == 410);
static_assert(offsetof(TResultRec, Time) == 412);
static_assert(offsetof(TResultRec, Colour) == 420);
static_assert(offsetof(TResultRec, Kind) == 424);
static_assert(offsetof(TResultRec, Group) == 425);
static_assert(offsetof(TResultRec, QuickSum) == 429);
static_assert(offsetof(TResultRec, InZip) == 433);
static_assert(offsetof(TResultRec, ZipEntry) == 434);

// A row of the text search: file rows and found-line rows.
struct [[gnu::packed]] TTextResultRec {
  PStr<200> Name;
  PStr<200> Folder;
  PStr<200> Line;  // on a text-line row: the found line, cut to 200 characters
  std::int64_t Size = 0;
  std::uint16_t Attr = 0;
  double Time = 0;
  std::uint32_t Colour = 0;
  std::uint8_t Kind = rkFile;
  std::uint8_t Reserved[4] = {};
  std::uint8_t InZip = 0;
  TZipEntryRec ZipEntry;
};
static_assert(sizeof(TTextResultRec) == 854);
static_assert(offsetof(TTextResultRec, Name) == 0);
static_assert(offsetof(TTextResultRec, Folder) == 201);
static_assert(offsetof(TTextResultRec, Line) == 402);
static_assert(offsetof(TTextResultRec, Size) == 603);
static_assert(offsetof(TTextResultRec, Attr) == 611);
static_assert(offsetof(TTextResultRec, Time) == 613);
static_assert(offsetof(TTextResultRec, Colour) == 621);
static_assert(offsetof(TTextResultRec, Kind) == 625);
static_assert(offsetof(TTextResultRec, Reserved) == 626);
static_assert(offsetof(TTextResultRec, InZip) == 630);
static_assert(offsetof(TTextResultRec, ZipEntry) == 631);

// A row of the group synchronisation.
struct [[gnu::packed]] TSyncRec {
  PStr<255> Name;
  PStr<255> Folder;  // ends in "\"
  std::int64_t Size = 0;
  std::uint16_t Attr = 0;
  double Time = 0;
  std::uint32_t Colour = clRed;
  std::uint8_t Kind = rkSyncFour;  // row state: 4 excluded, 0 included, 5 overwritten, 1 separator
  PStr<30> Version;
  PStr<30> Language;
  std::int32_t Group = -1;
  std::uint8_t Master = 0;
};
static_assert(sizeof(TSyncRec) == 602);
static_assert(offsetof(TSyncRec, Name) == 0);
static_assert(offsetof(TSyncRec, Folder) == 256);
static_assert(offsetof(TSyncRec, Size) == 512);
static_assert(offsetof(TSyncRec, Attr) == 520);
static_assert(offsetof(TSyncRec, Time) == 522);
static_assert(offsetof(TSyncRec, Colour) == 530);
static_assert(offsetof(TSyncRec, Kind) == 534);
static_assert(offsetof(TSyncRec, Version) == 535);
static_assert(offsetof(TSyncRec, Language) == 566);
static_assert(offsetof(TSyncRec, Group) == 597);
static_assert(offsetof(TSyncRec, Master) == 601);

// Kind of a record made from a walker hit: folder, else zip member, else file.
inline std::uint8_t RowKindOf(std::uint16_t attr, bool inZip) {
  if (attr & faDirectory) return rkFolder;
  return inZip ? rkZipMember : rkFile;
}

}  // namespace nvk
