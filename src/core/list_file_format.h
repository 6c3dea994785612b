// The own result-list file: a fixed header, then the records of the list whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/search_params.h"
#include "core/text_params.h"
#include "platform/byte_strings.h"

namespace nvk {

inline constexpr std::string_view kListProduct = "Norvalek";
inline constexpr std::string_view kListVersion = "2.80";

// List kinds, as the search functions' FuncId names them.
inline constexpr std::string_view kKindFind = "FIND";
inline constexpr std::string_view kKindDouble = "DOUBLE";
inline constexpr std::string_view kKindSame = "SAME";
inline constexpr std::string_view kKindText = "TEXT";

struct [[gnu::packed]] TListFileHeader {
  CStr<11> Product;
  CStr<7> Version;
  CStr<16> Kind;
  std::int32_t RecordCount = 0;
  std::uint32_t FoundCount = 0;
  std::int64_t FoundSize = 0;
  std::int32_t DuplicateCount = 0;  // "DOUBLE", "SAME"
  std::int64_t DuplicateSize = 0;   // "DOUBLE", "SAME": the field after the duplicate count
  std::int64_t DeletedCount = 0;
  std::int64_t DeletedSize = 0;
  std::int32_t TextCounter = 0;  // "TEXT"
  TEasyBlock Easy;
  TExtendedBlock Ext;
  TTextBlock Text;  // "TEXT"
  CStr<61> Spare;
};
static_assert(sizeof(TListFileHeader) == 10246);
static_assert(offsetof(TListFileHeader, Product) == 0);
static_assert(offsetof(TListFileHeader, Version) == 11);
static_assert(offsetof(TListFileHeader, Kind) == 18);
static_assert(offsetof(TListFileHeader, RecordCount) == 34);
static_assert(offsetof(TListFileHeader, FoundCount) == 38);
static_assert(offsetof(TListFileHeader, FoundSize) == 42);
static_assert(offsetof(TListFileHeader, DuplicateCount) == 50);
static_assert(offsetof(TListFileHeader, DuplicateSize) == 54);
static_assert(offsetof(TListFileHeader, DeletedCount) == 62);
static_assert(offsetof(TListFileHeader, DeletedSize) == 70);
static_assert(offsetof(TListFileHeader, TextCounter) == 78);
static_assert(offsetof(TListFileHeader, Easy) == 82);
static_assert(offsetof(TListFileHeader, Ext) == 944);
static_assert(offsetof(TListFileHeader, Text) == 10052);
static_assert(offsetof(TListFileHeader, Spare) == 10185);

// Bytes of one record of a list kind: 854 for "TEXT", 657 for the others, 0 for an
// unknown kind.
inline std::size_t ListRecordSize(std::string_view kind) {
  if (kind == kKindText) return 854;
  if (kind == kKindFind || kind == kKindDouble || kind == kKindSame) return 657;
  return 0;
}

}  // namespace nvk
