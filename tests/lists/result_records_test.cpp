/*
 * Checks how a hit's attributes and zip flag choose its row kind, and the field values new result
 * and sync records start with.
 */
#include "lists/result_records.h"

#include <gtest/gtest.h>

namespace nvk::test {
namespace {

TEST(ResultRecordsTest, HitsTakeTheirRowKind) {
  struct Case {
    std::uint16_t attr;
    bool inZip;
    std::uint8_t kind;
  };
  const Case cases[] = {
      {faArchive, false, rkFile},
      {faArchive | faReadOnly, true, rkZipMember},
      {faDirectory, false, rkFolder},
      {faDirectory, true, rkFolder},  // the folder bit wins over the zip flag
  };
  // A read-only file found in a zip becomes a zip member; a plain file outside stays a file.
  for (const Case& c : cases) EXPECT_EQ(RowKindOf(c.attr, c.inZip), c.kind) << c.attr;
}

TEST(ResultRecordsTest, NewRecordsStartAsTheWalkMakesThem) {
  TResultRec file;
  EXPECT_EQ(file.Group, -1);
  EXPECT_EQ(file.Colour, clBlack);
  EXPECT_EQ(file.Kind, rkFile);
  TSyncRec sync;
  EXPECT_EQ(sync.Group, -1);
  EXPECT_EQ(sync.Colour, clRed);
  EXPECT_EQ(sync.Kind, 4);
  EXPECT_EQ(sync.Master, 0);
}

}  // namespace
}  // namespace nvk::test
