/*
 * Loads and stores the packed synchronisation settings record under its key, building it from the
 * window's defaults and the default log name when the store has none.
 */
#include "searches/sync_settings.h"

#include "searches/sync_log.h"

namespace nvk {

TAbgleichSettings LoadSyncSettings(RecordStore& store, const SyncWindowDefaults& defaults) {
  TAbgleichSettings s;
  if (store.Load(kSyncSettingsKey, &s, sizeof s)) return s;
  // Resetting first leaves nothing from a failed load in the result.
  s = TAbgleichSettings{};
  s.FontName = defaults.FontName;
  s.FontSize = defaults.FontSize;
  s.FontStyle = defaults.FontStyle;
  // Only the first 8 of the 11 slots get default widths; the other three stay 0.
  for (int i = 0; i < kSyncColumns; ++i) s.ColumnWidths[i] = defaults.ColumnWidths[i];
  s.LogName = kDefaultLogName;
  return s;
}

bool StoreSyncSettings(RecordStore& store, const TAbgleichSettings& settings) {
  return store.Store(kSyncSettingsKey, &settings, sizeof settings);
}

std::uint16_t SyncColumnWidth(const TAbgleichSettings& settings, int column) {
  // Any column outside 0..10 reads as width 0.
  if (column < 0 || column >= kSyncColumnSlots) return 0;
  const std::uint32_t slot = settings.ColumnWidths[column];
  return static_cast<std::uint16_t>(slot & 0xFFFF);
}

}  // namespace nvk
