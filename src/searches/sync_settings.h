// The settings of the synchronisation window, kept in the configuration store under
// "AbgleichDlg1" as a 351-byte image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/record_store.h"
#include "platform/byte_strings.h"

namespace nvk {

inline constexpr char kSyncSettingsKey[] = "AbgleichDlg1";
inline constexpr int kSyncColumnSlots = 11;
inline constexpr int kSyncColumns = 8;

struct [[gnu::packed]] TAbgleichSettings {
  CStr<41> FontName;
  std::int8_t FontSize = 0;
  std::uint8_t FontStyle = 0;
  std::uint32_t Colour1 = 0xFFFF00;
  std::uint32_t SelectedColour = 0x00FFFF;
  std::uint32_t ColumnWidths[kSyncColumnSlots] = {};
  PStr<255> LogName;
};
static_assert(sizeof(TAbgleichSettings) == 351);
static_assert(offsetof(TAbgleichSettings, FontName) == 0);
static_assert(offsetof(TAbgleichSettings, FontSize) == 41);
static_assert(offsetof(TAbgleichSettings, FontStyle) == 42);
static_assert(offsetof(TAbgleichSettings, Colour1) == 43);
static_assert(offsetof(TAbgleichSettings, SelectedColour) == 47);
static_assert(offsetof(TAbgleichSettings, ColumnWidths) == 51);
static_assert(offsetof(TAbgleichSettings, LogName) == 95);

// The window's own font and column widths, which stand in when nothing is stored.
struct SyncWindowDefaults {
  const char* FontName = "";
  std::int8_t FontSize = 0;
  std::uint8_t FontStyle = 0;
  std::uint16_t ColumnWidths[kSyncColumns] = {};
};

// The stored record, or the defaults (with the log name "Protokoll.txt") when there is none.
TAbgleichSettings LoadSyncSettings(RecordStore& store, const SyncWindowDefaults& defaults);
[[nodiscard]] bool StoreSyncSettings(RecordStore& store, const TAbgleichSettings& settings);
// The width of a column as read: the low 16 bits of its slot.
std::uint16_t SyncColumnWidth(const TAbgleichSettings& settings, int column);

}  // namespace nvk
