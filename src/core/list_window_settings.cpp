/*
 * Loads and stores the result-list window's settings block and fits the column widths. Without a
 * stored block the defaults keep the designed widths. A stored block replaces everything, but its
 * option bytes are forced into their allowed values first.
 */
#include "core/list_window_settings.h"

namespace nvk {

ListSettingsLoad LoadListSettings(RecordStore& store) {
  // The designed widths are filled in first so that they stand when there is no stored block.
  ListSettingsLoad out;
  for (int i = 0; i < kListColumns; ++i)
    out.Settings.Widths[static_cast<std::size_t>(i)] =
        static_cast<std::uint32_t>(kDesignWidths[static_cast<std::size_t>(i)]);
  TListDlgSettings stored;
  if (!store.Load(kListDlgKey, &stored, sizeof stored)) return out;
  // A block from a damaged file must not give impossible forms.
  if (stored.DateOrder != 1 && stored.DateOrder != 2) stored.DateOrder = 1;
  if (stored.SizeForm != 1 && stored.SizeForm != 2) stored.SizeForm = 1;
  stored.ShowTime = stored.ShowTime ? 1 : 0;
  stored.ExtendedSelect = stored.ExtendedSelect ? 1 : 0;
  // A stored block replaces the designed widths as well as the options.
  out.Settings = stored;
  out.Stored = true;
  return out;
}

bool StoreListSettings(RecordStore& store, const TListDlgSettings& settings) {
  return store.Store(kListDlgKey, &settings, sizeof settings);
}

void FitColumns(std::array<int, kListColumns>& widths, int listWidth) {
  int fixed = 0;
  // Sums the first four columns; for example 180 + 100 + 125 + 45 = 450, so a list 800 wide gives
  // the fifth column 350 and the sixth 0.
  for (int i = 0; i < kListColumns - 2; ++i) fixed += widths[static_cast<std::size_t>(i)];
  if (listWidth <= fixed) return;
  widths[4] = listWidth - fixed;
  widths[5] = 0;
}

}  // namespace nvk
