// The text-search parameter block and the reading of the text dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/param_validation.h"
#include "core/record_store.h"
#include "platform/byte_strings.h"

namespace nvk {

struct [[gnu::packed]] TTextBlock {
  char Text[61] = {};  // text, or the bytes of the hex codes (may hold zero bytes)
  CStr<61> HexText;
  std::uint8_t TextLength = 0;
  std::uint8_t TextMode = 0;  // 1 text, 0 hex codes
  std::uint8_t WholeWords = 0;
  std::uint8_t LinesBeforeOn = 0;
  std::uint8_t LinesAfterOn = 0;
  std::uint8_t LinesBefore = 0;
  std::uint8_t LinesAfter = 0;
  std::uint8_t OnlyOnePerFile = 0;
  std::uint8_t ShowLines = 0;
  std::uint8_t ShowLineNumbers = 0;
  std::uint8_t MatchCase = 0;
};
static_assert(sizeof(TTextBlock) == 133);
static_assert(offsetof(TTextBlock, Text) == 0);
static_assert(offsetof(TTextBlock, HexText) == 61);
static_assert(offsetof(TTextBlock, TextLength) == 122);
static_assert(offsetof(TTextBlock, TextMode) == 123);
static_assert(offsetof(TTextBlock, WholeWords) == 124);
static_assert(offsetof(TTextBlock, LinesBeforeOn) == 125);
static_assert(offsetof(TTextBlock, LinesAfterOn) == 126);
static_assert(offsetof(TTextBlock, LinesBefore) == 127);
static_assert(offsetof(TTextBlock, LinesAfter) == 128);
static_assert(offsetof(TTextBlock, OnlyOnePerFile) == 129);
static_assert(offsetof(TTextBlock, ShowLines) == 130);
static_assert(offsetof(TTextBlock, ShowLineNumbers) == 131);
static_assert(offsetof(TTextBlock, MatchCase) == 132);

inline constexpr std::size_t kMaxTextLength = 60;
// The most hex digits HexText holds (30 bytes to find).
inline constexpr std::size_t kMaxHexDigits = 60;

void ApplyTextDefaults(TTextBlock& block);
// The bytes to find: TextLength bytes of Text.
std::string_view TextToFind(const TTextBlock& block);

// The text dialog's controls.
struct TextDialogInput {
  std::string SText;
  bool TextMode = true;  // "Te&xt" chosen; false: hex codes
  bool WholeWords = false;
  bool LinesBeforeOn = false;
  int LinesBefore = 2;
  bool LinesAfterOn = false;
  int LinesAfter = 2;
  bool OnlyOnePerFile = false;
  bool ShowLines = true;
  bool ShowLineNumbers = false;
  bool MatchCase = false;
};

// The dialog as it shows a block: Text in text mode, HexText in hex mode.
TextDialogInput ShowTextDialog(const TTextBlock& block);
// Fills block from the dialog; messages 22 (no text), 23 (not a hex digit, which is
// selected) and 24 (odd number of digits).
ParamDecision ReadTextDialog(const TextDialogInput& input, TTextBlock& block);

class TText1Dlg {
 public:
  explicit TText1Dlg(std::string_view key) : Key(key) {}

  void Load(RecordStore& store);
  bool Store(RecordStore& store) const;

  std::string Key;
  TTextBlock Block{};
};

}  // namespace nvk
