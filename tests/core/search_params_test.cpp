/*
 * Tests the defaults and the storage of the easy and extended parameter blocks. Defaults depend on
 * the drives installed by test::DriveEnv and, for the extended block, on a date passed in as an
 * encoded time. TParam1Dlg loads both blocks from a store by record name, falling back to the
 * defaults when a record is missing, and stores them as fixed-size byte images.
 */
#include "core/search_params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "memory_store.h"
#include "platform/date_time.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// A removable A:, fixed C:, CD-ROM D:, remote F:, RAM disk G:; B: and E: do not exist.
const char* kDrives =
    "A=/nvk-none/a:removable;C=/nvk-none/c;D=/nvk-none/d:cdrom;"
    "F=/nvk-none/f:remote;G=/nvk-none/g:ramdisk";

std::string Slots(const TDriveSelection& sel) {
  return std::string(sel.Slot, 26);
}

// Only fixed, remote and RAM drives are checked by default. Slots follow box order, so C, F and G
// land in slots 1, 3 and 4.
TEST(SearchParams, DefaultDrivesAreFixedRemoteAndRamDisksInBoxOrder) {
  test::DriveEnv env(kDrives);
  // Boxes: A C D F G.
  EXPECT_EQ(Slots(DefaultDriveSelection()), "0C0FG" + std::string(21, '0'));
}

// Easy defaults reset the pattern, drives, active page and folder, whatever the block held before.
TEST(SearchParams, DefaultsOfTheEasyBlock) {
  test::DriveEnv env(kDrives);
  TEasyBlock block;
  block.PathOn = 1;
  block.Path = "OLD";
  ApplyEasyDefaults(block);
  EXPECT_EQ(block.Pattern.str(), "*");
  EXPECT_EQ(Slots(block.Drives), Slots(DefaultDriveSelection()));
  EXPECT_EQ(block.ActivePage.str(), "&Parameters");
  EXPECT_EQ(block.PathOn, 0);
  EXPECT_TRUE(block.Path.empty());
}

// Extended defaults clear lists, filters and attributes but keep the two list counts and
// NoExtension. The date text is the given day as DDMMYYYY, so 9 February 2024 gives "09022024".
TEST(SearchParams, DefaultsOfTheExtendedBlockKeepCountsAndExtensionFlag) {
  test::DriveEnv env(kDrives);
  TExtendedBlock block;
  block.SearchCount = 3;
  block.SearchNotCount = 2;
  block.NoExtension = 1;
  block.SearchList[0] = "*.TXT";
  block.SizeOn = 1;
  block.SizeValue = 77;
  block.AttrHidden = 1;
  block.PathNotOn = 1;
  ApplyExtendedDefaults(block, EncodeDateTime({2024, 2, 9, 15, 0, 0, 0}));
  EXPECT_EQ(block.SearchCount, 3);
  EXPECT_EQ(block.SearchNotCount, 2);
  EXPECT_EQ(block.NoExtension, 1);
  EXPECT_TRUE(block.SearchList[0].empty());
  EXPECT_EQ(block.SizeOn, 0);
  EXPECT_EQ(block.SizeValue, 0);
  EXPECT_EQ(block.SizeMode, cmGreater);
  EXPECT_EQ(block.DateMode, cmGreater);
  EXPECT_EQ(block.DateText.str(), "09022024");
  EXPECT_EQ(block.AttrHidden, 0);
  EXPECT_EQ(block.PathNotOn, 0);
  EXPECT_EQ(Slots(block.Drives), Slots(DefaultDriveSelection()));
}

// An empty store yields the defaults. After storing, the records have fixed sizes and the easy one
// starts with the pattern's NUL-terminated text. Loading again with a zero time keeps the stored
// values, and a stored extended caption makes EasyPageActive false.
TEST(SearchParams, LoadsStoredBlocksElseDefaults) {
  test::DriveEnv env(kDrives);
  test::MemoryStore store;
  TParam1Dlg params("FFEasyPar", "FFExtPar");
  params.LoadEasy(store);
  params.LoadExtended(store, EncodeDateTime({2001, 12, 31, 0, 0, 0, 0}));
  EXPECT_EQ(params.Easy.Pattern.str(), "*");
  EXPECT_EQ(params.Ext.DateText.str(), "31122001");
  EXPECT_TRUE(params.EasyPageActive());

  params.Easy.Pattern = "*.DOC";
  params.Easy.ActivePage = kExtendedPageCaption;
  params.Ext.SizeValue = 1234;
  ASSERT_TRUE(params.StoreEasy(store));
  ASSERT_TRUE(params.StoreExtended(store));
  EXPECT_EQ(store.records.at("FFEasyPar").size(), 862u);
  EXPECT_EQ(store.records.at("FFExtPar").size(), 9108u);
  // The byte image: the pattern's text starts the easy block.
  EXPECT_EQ(store.records.at("FFEasyPar").substr(0, 6), std::string("*.DOC\0", 6));

  TParam1Dlg again("FFEasyPar", "FFExtPar");
  again.LoadEasy(store);
  again.LoadExtended(store, 0);
  EXPECT_EQ(again.Easy.Pattern.str(), "*.DOC");
  EXPECT_FALSE(again.EasyPageActive());
  EXPECT_EQ(again.Ext.SizeValue, 1234);
}

// Counting stops at the first empty entry, so "D" in slot 3 is not counted; with all 20 entries
// full the count is 20.
TEST(SearchParams, ListedEntriesEndAtTheFirstEmptyOne) {
  TExtendedBlock block;
  EXPECT_EQ(ListedEntries(block.SearchList), 0);
  block.SearchList[0] = "A";
  block.SearchList[1] = "B";
  block.SearchList[3] = "D";
  EXPECT_EQ(ListedEntries(block.SearchList), 2);
  for (auto& e : block.SearchNotList) e = "X";
  EXPECT_EQ(ListedEntries(block.SearchNotList), 20);
}

}  // namespace
}  // namespace nvk
