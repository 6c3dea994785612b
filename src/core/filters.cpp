/*
 * Tests walk entries against the easy and extended filter blocks. A name is copied into a fixed
 * stack buffer capped at 200 characters. It gains a "." when the pattern has one and the name has
 * none, and is then upper-cased for the wildcard match. ExtendedFilter chains the exclude list,
 * include list, attributes, size and date, and the first failing test rejects. The two NeedsData
 * functions report which entry fields the extended rules read.
 */
#include "core/filters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/date_time.h"
#include "platform/upper_case.h"
#include "services/wild_match.h"

namespace nvk {

namespace {

// A prepared name: at most 200 characters of the name and an appended ".".
struct PreparedName {
  // Room for 200 name bytes, the appended dot, and one spare byte.
  char Text[202];
  std::size_t Length = 0;

  PreparedName(std::string_view name, std::string_view pattern) {
    Length = std::min<std::size_t>(name.size(), 200);
    std::memcpy(Text, name.data(), Length);
    // For example, pattern "*.*" with name "readme" gives the prepared text "README.", while
    // "a.txt" stays "A.TXT".
    if (pattern.find('.') != std::string_view::npos && !std::memchr(Text, '.', Length))
      Text[Length++] = '.';
    CharUpperBuffA(Text, Length);
  }
  std::string_view View() const { return {Text, Length}; }
};

}  // namespace

std::string PrepareName(std::string_view name, std::string_view pattern) {
  return std::string(PreparedName(name, pattern).View());
}

// Prepared on the stack: the filter runs for every entry of a walk.
static bool Matches(std::string_view pattern, std::string_view name) {
  const PreparedName prepared(name, pattern);
  return WildMatchStr(pattern, prepared.View());
}

bool EasyFilter(const TEasyBlock& block, const TFileInfo& entry) {
  return Matches(block.Pattern.view(), entry.Name.view());
}

// A stored count never reaches past the list, whatever a loaded block says.
static int CountOf(std::uint16_t count) {
  // Even a loaded count of 65535 only reaches the kMaxListEntries slots the list holds.
  return std::min<int>(count, kMaxListEntries);
}

static bool Excluded(const TExtendedBlock& block, std::string_view name) {
  for (int i = 0; i < CountOf(block.SearchNotCount); ++i)
    if (Matches(block.SearchNotList[i].view(), name)) return true;
  return false;
}

static bool Included(const TExtendedBlock& block, std::string_view name) {
  // An include count of 0 matches nothing, so ExtendedFilter then rejects every entry.
  for (int i = 0; i < CountOf(block.SearchCount); ++i)
    if (Matches(block.SearchList[i].view(), name)) return true;
  return false;
}

static bool AttributesPass(const TExtendedBlock& block, std::uint16_t attr) {
  std::uint16_t wanted = 0;
  if (block.AttrArchive) wanted |= faArchive;
  if (block.AttrReadOnly) wanted |= faReadOnly;
  if (block.AttrHidden) wanted |= faHidden;
  if (block.AttrSystem) wanted |= faSysFile;
  // With no attribute box ticked, every entry passes. Otherwise any one ticked bit is enough:
  // ticking hidden and system passes a file that is only hidden.
  return wanted == 0 || (attr & wanted) != 0;
}

template <typename T>
static bool Compare(std::uint8_t mode, T value, T reference) {
  switch (mode) {
    case cmSmaller:
      return value < reference;
    case cmEqual:
      return value == reference;
    case cmGreater:
      return value > reference;
  }
  // A mode outside the three known ones fails the test, so the size or date rule rejects the
  // entry.
  return false;
}

static bool DatePasses(const TExtendedBlock& block, double date) {
  // An entry whose date is zero, not finite, or does not decode to a valid day passes the date
  // rule instead of being rejected.
  if (date == 0 || !std::isfinite(date)) return true;
  DateParts own = DecodeDateTime(date);
  if (own.Year == 0 && own.Month == 0 && own.Day == 0) return true;
  if (!IsValidDate(own.Year, own.Month, own.Day)) return true;
  // Only the calendar day is compared; the time of day is dropped, so cmEqual accepts any hour of
  // that date.
  const double ownDay = EncodeDateTime({.Year = own.Year, .Month = own.Month, .Day = own.Day});
  if (ownDay == 0) return true;
  // A zero part of the comparison date takes the file's own value.
  const int year = block.DateYear ? block.DateYear : own.Year;
  const int month = block.DateMonth ? block.DateMonth : own.Month;
  const int day = block.DateDay ? block.DateDay : own.Day;
  // For example, day 31 with month 0 against a file from April gives 31 April. That date is
  // invalid, so the entry is rejected.
  if (!IsValidDate(year, month, day)) return false;
  const double refDay = EncodeDateTime({.Year = year, .Month = month, .Day = day});
  return Compare(block.DateMode, ownDay, refDay);
}

bool ExtendedFilter(const TExtendedBlock& block, const TFileInfo& entry) {
  const std::string_view name = entry.Name.view();
  if (Excluded(block, name)) return false;
  if (!Included(block, name)) return false;
  const std::uint16_t attr = entry.Attr;
  if (!AttributesPass(block, attr)) return false;
  const std::int64_t size = entry.Size;
  if (block.SizeOn && !Compare<std::int64_t>(block.SizeMode, size, block.SizeValue)) return false;
  const double date = entry.Date;
  if (block.DateOn && !DatePasses(block, date)) return false;
  return true;
}

bool ExtendedFilterNeedsFolderData(const TExtendedBlock& block) {
  return block.AttrReadOnly || block.DateOn;
}

bool ExtendedFilterNeedsData(const TExtendedBlock& block) {
  return block.AttrArchive || block.AttrReadOnly || block.AttrHidden || block.AttrSystem ||
         block.SizeOn || block.DateOn;
}

}  // namespace nvk
