// Result rows for tests that need a list without running a search.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/search_function.h"
#include "lists/result_records.h"
#include "platform/date_time.h"

namespace nvk::test {

// 2024-05-<day> 12:00.
inline double MayDay(int day) {
  return EncodeDateTime({2024, 5, day, 12, 0, 0, 0});
}

// Every row gets the same Attr value; deleted rows are grey and all others black. Group -1 is the
// default when no group is given.
inline TResultRec Row(std::string_view name, std::string_view folder, std::int64_t size = 0,
                      double time = 0, std::uint8_t kind = rkFile, std::int32_t group = -1) {
  TResultRec rec{};
  rec.Name = name;
  rec.Folder = folder;
  rec.Size = size;
  rec.Time = time;
  rec.Attr = 0x20;
  rec.Kind = kind;
  rec.Group = group;
  rec.Colour = kind == rkDeleted ? clGrey : clBlack;
  return rec;
}

inline TResultRec Separator(std::int32_t group) {
  TResultRec rec{};
  rec.Kind = rkSeparator;
  rec.Group = group;
  return rec;
}

inline TResultRec ZipRow(std::string_view member, std::string_view archive, std::string_view folder,
                         double time, std::int32_t group = -1) {
  // The archive's name goes in Name and the member's name in ZipEntry.EntryName; the size is fixed
  // at 10.
  TResultRec rec = Row(archive, folder, 10, time, rkZipMember, group);
  rec.InZip = 1;
  rec.ZipEntry.EntryName = member;
  return rec;
}

inline void AddRow(TFunc& f, const TResultRec& rec) {
  // ASSERT_TRUE returns only from this helper on failure, so the calling test continues unless it
  // checks HasFatalFailure.
  ASSERT_TRUE(f.ListRef->Add(&rec));
}

}  // namespace nvk::test
