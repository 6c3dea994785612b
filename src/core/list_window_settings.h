// What the result-list window remembers under "ListDlg1": font, colours, column widths and
// the forms of dates and sizes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/record_store.h"
#include "platform/byte_strings.h"

namespace nvk {

inline constexpr std::string_view kListDlgKey = "ListDlg1";
inline constexpr int kListColumns = 6;

struct [[gnu::packed]] TListDlgSettings {
  CStr<41> FontName;
  std::int8_t FontSize = 0;
  std::uint8_t FontStyle = 0;  // bold 1, italic 2, underline 4, strike-out 8
  std::uint32_t SelColour = 0xFFFF00;
  std::uint32_t LineColour = 0x00FFFF;
  // Columns 1 to 6 (low 16 bits used); the block has room for nine.
  std::uint32_t Widths[9] = {};  // a plain array: a packed std::array is read misaligned
  std::uint8_t ExtendedSelect = 1;
  std::uint8_t DateOrder = 1;  // 1 month first, 2 day first
  std::uint8_t ShowTime = 1;
  std::uint8_t SizeForm = 1;  // 1 long, 2 short
  std::uint8_t Reserved[21]{};
};
static_assert(sizeof(TListDlgSettings) == 112);
static_assert(offsetof(TListDlgSettings, FontSize) == 41);
static_assert(offsetof(TListDlgSettings, FontStyle) == 42);
static_assert(offsetof(TListDlgSettings, SelColour) == 43);
static_assert(offsetof(TListDlgSettings, LineColour) == 47);
static_assert(offsetof(TListDlgSettings, Widths) == 51);
static_assert(offsetof(TListDlgSettings, ExtendedSelect) == 87);
static_assert(offsetof(TListDlgSettings, DateOrder) == 88);
static_assert(offsetof(TListDlgSettings, ShowTime) == 89);
static_assert(offsetof(TListDlgSettings, SizeForm) == 90);

// The designed column widths: Name, Size, Date, Attr., Folder and the filler.
inline constexpr std::array<int, kListColumns> kDesignWidths{180, 100, 125, 45, 210, 117};

// The stored block; without one (or with nonsense in the option bytes) the defaults, an
// empty font name (the window's design font) and the designed widths.
struct ListSettingsLoad {
  TListDlgSettings Settings;
  bool Stored = false;
};
ListSettingsLoad LoadListSettings(RecordStore& store);
bool StoreListSettings(RecordStore& store, const TListDlgSettings& settings);

// Colour values are 0x00BBGGRR; the focused selected row shows both ANDed.
constexpr std::uint32_t FocusedSelectedColour(std::uint32_t sel, std::uint32_t line) {
  return sel & line;
}

// Fitting: with three or more columns, the fifth takes what the others leave of the list's
// width and the sixth becomes 0; nothing changes when the list is narrower.
void FitColumns(std::array<int, kListColumns>& widths, int listWidth);

// Bulk selection shows "Patience, please." above these sizes.
constexpr bool SelectAllNeedsPatience(std::int32_t rows) {
  return rows > 3000;
}
constexpr bool SelectNoneNeedsPatience(std::int64_t selected) {
  return selected >= 4001;
}
constexpr bool InvertNeedsPatience(std::int32_t rows) {
  return rows > 800;
}
// Invert is offered only for lists up to this many rows.
inline constexpr std::int32_t kMaxInvertRows = 4000;

}  // namespace nvk
