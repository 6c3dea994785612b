// One directory entry or zip member as the walker reports it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/byte_strings.h"

namespace nvk {

// Attribute bits of a directory entry.
enum : std::uint16_t {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x3F,
};

// A zip member as the archive handler delivers it.
struct [[gnu::packed]] TZipEntryRec {
  PStr<200> EntryName;         // member path after the last backslash, slash or colon
  std::int64_t EntrySize = 0;  // uncompressed size
  double EntryTime = 0;        // DOS date-time as a day count
  std::uint16_t EntryAttr = 0;
  std::uint32_t EntryInfo = 0;  // member identifier (libzip index)
};
static_assert(sizeof(TZipEntryRec) == 223);
static_assert(offsetof(TZipEntryRec, EntryName) == 0);
static_assert(offsetof(TZipEntryRec, EntrySize) == 201);
static_assert(offsetof(TZipEntryRec, EntryTime) == 209);
static_assert(offsetof(TZipEntryRec, EntryAttr) == 217);
static_assert(offsetof(TZipEntryRec, EntryInfo) == 219);

struct [[gnu::packed]] TFileInfo {
  PStr<200> Name;         // entry name without folder
  std::int64_t Size = 0;  // bytes; 0 for folders
  double Date = 0;        // last write as a day count; 0 = no date
  std::uint16_t Attr = 0;
  std::uint8_t InZip = 0;  // 1: ZipEntry describes a member of this archive file
  TZipEntryRec ZipEntry;
};
static_assert(sizeof(TFileInfo) == 443);
static_assert(offsetof(TFileInfo, Name) == 0);
static_assert(offsetof(TFileInfo, Size) == 201);
static_assert(offsetof(TFileInfo, Date) == 209);
static_assert(offsetof(TFileInfo, Attr) == 217);
static_assert(offsetof(TFileInfo, InZip) == 219);
static_assert(offsetof(TFileInfo, ZipEntry) == 220);

}  // namespace nvk
