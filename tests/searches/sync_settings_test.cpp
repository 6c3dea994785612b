/*
 * Checks that LoadSyncSettings takes the given defaults when the store holds nothing, and that
 * StoreSyncSettings writes a 351-byte "AbgleichDlg1" record that loads back with the log name and
 * column widths.
 */
#include "searches/sync_settings.h"

#include <gtest/gtest.h>

#include "core/memory_store.h"

namespace nvk {
namespace {

TEST(SyncSettingsTest, DefaultsWhenNothingIsStoredThenTheStoredImage) {
  test::MemoryStore store;
  SyncWindowDefaults defaults;
  defaults.FontName = "Courier New";
  defaults.FontSize = 9;
  for (int i = 0; i < kSyncColumns; ++i)
    defaults.ColumnWidths[i] = static_cast<std::uint16_t>(10 + i);

  TAbgleichSettings s = LoadSyncSettings(store, defaults);
  EXPECT_EQ(s.FontName.view(), "Courier New");
  EXPECT_EQ(s.FontSize, 9);
  EXPECT_EQ(s.Colour1, 0xFFFF00u);
  EXPECT_EQ(s.SelectedColour, 0x00FFFFu);
  // Column 7 gets 10 + 7 from the loop above; index 8 reads as 0.
  EXPECT_EQ(SyncColumnWidth(s, 7), 17);
  EXPECT_EQ(SyncColumnWidth(s, 8), 0);
  EXPECT_EQ(s.LogName.view(), "Protokoll.txt");

  s.LogName = "C:\\LOGS\\SYNC.TXT";
  // 0x00050050 keeps only its low part 0x0050, so column 1 reads back as 0x50.
  s.ColumnWidths[1] = 0x00050050;  // only the low 16 bits are read
  ASSERT_TRUE(StoreSyncSettings(store, s));
  ASSERT_EQ(store.records.at("AbgleichDlg1").size(), 351u);
  // "C:\LOGS\SYNC.TXT" is 16 characters, and that length sits at byte 95 of the record.
  EXPECT_EQ(store.records.at("AbgleichDlg1")[95], 16);  // length of the log name
  TAbgleichSettings back = LoadSyncSettings(store, defaults);
  EXPECT_EQ(back.LogName.view(), "C:\\LOGS\\SYNC.TXT");
  EXPECT_EQ(SyncColumnWidth(back, 1), 0x50);
}

}  // namespace
}  // namespace nvk
