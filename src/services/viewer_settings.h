// The "FileView1" block: the viewer's font, hex mode and window bounds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/byte_strings.h"

namespace nvk {

// Packed so the block has a fixed 115-byte layout. The static_asserts below fix the size and the
// offsets, so resizing or adding a field means shrinking Reserved by the same number of bytes.
struct [[gnu::packed]] TFileViewSettings {
  CStr<41> FontName;
  std::uint8_t FontSize = 10;
  std::uint8_t FontStyle = 0;   // bold 1, italic 2, underline 4, strike-out 8
  std::uint32_t FontColor = 0;  // 0x00BBGGRR
  std::uint8_t HexMode = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  std::uint8_t Reserved[51] = {};
};
static_assert(sizeof(TFileViewSettings) == 115);
static_assert(offsetof(TFileViewSettings, FontSize) == 41);
static_assert(offsetof(TFileViewSettings, FontColor) == 43);
static_assert(offsetof(TFileViewSettings, HexMode) == 47);
static_assert(offsetof(TFileViewSettings, Width) == 48);
static_assert(offsetof(TFileViewSettings, Left) == 60);
inline constexpr const char* kFileViewKey = "FileView1";

// Bits of FontStyle, combined by OR; for example, bold italic is 3.
inline constexpr std::uint8_t kFontBold = 1;
inline constexpr std::uint8_t kFontItalic = 2;
inline constexpr std::uint8_t kFontUnderline = 4;
inline constexpr std::uint8_t kFontStrikeOut = 8;

}  // namespace nvk
