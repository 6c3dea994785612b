/*
 * Converts between the packed TTextBlock record and the text dialog's controls. ShowTextDialog
 * turns the byte flags into bools and puts Text or HexText in the edit field according to the
 * mode. ReadTextDialog validates what was typed, fills Text and TextLength directly or by decoding
 * hex digit pairs, and clamps the context line counts. TText1Dlg reads and writes the block whole
 * as raw bytes through a RecordStore and falls back to the defaults when loading fails.
 */
#include "core/text_params.h"

#include <algorithm>
#include <cstring>

#include "platform/upper_case.h"

namespace nvk {

void ApplyTextDefaults(TTextBlock& block) {
  // All fields are zeroed first; only the non-zero defaults follow.
  block = TTextBlock{};
  block.TextMode = 1;
  block.LinesBefore = 2;
  block.LinesAfter = 2;
  block.ShowLines = 1;
}

std::string_view TextToFind(const TTextBlock& block) {
  // The min keeps a TextLength above 60 from a loaded record inside the 61-byte Text.
  return {block.Text, std::min<std::size_t>(block.TextLength, kMaxTextLength)};
}

TextDialogInput ShowTextDialog(const TTextBlock& block) {
  TextDialogInput in;
  in.TextMode = block.TextMode != 0;
  // Hex mode shows the stored digits, not the decoded bytes, which may hold zero bytes.
  in.SText = in.TextMode ? std::string(TextToFind(block)) : block.HexText.str();
  in.WholeWords = block.WholeWords != 0;
  in.LinesBeforeOn = block.LinesBeforeOn != 0;
  in.LinesBefore = block.LinesBefore;
  in.LinesAfterOn = block.LinesAfterOn != 0;
  in.LinesAfter = block.LinesAfter;
  in.OnlyOnePerFile = block.OnlyOnePerFile != 0;
  in.ShowLines = block.ShowLines != 0;
  in.ShowLineNumbers = block.ShowLineNumbers != 0;
  in.MatchCase = block.MatchCase != 0;
  return in;
}

namespace {

constexpr char kTooLongText[] = "The text to find may be at most 60 bytes long.";
constexpr char kTooManyDigits[] = "At most 60 hex digits (30 bytes) can be searched for.";

ParamDecision TooLong(const char* text) {
  ParamDecision d;
  d.Ok = false;
  d.Text = text;
  d.Focus = "SText";
  return d;
}

}  // namespace

static int HexValue(char c) {
  // Only upper-case digits are found, so callers upper-case the text first.
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::size_t pos = kDigits.find(c);
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

static void SetText(TTextBlock& block, std::string_view bytes) {
  // The whole buffer is cleared, so a shorter text leaves none of the old bytes behind.
  std::memset(block.Text, 0, sizeof block.Text);
  std::memcpy(block.Text, bytes.data(), bytes.size());
  block.TextLength = static_cast<std::uint8_t>(bytes.size());
}

// Hex mode: pairs of digits become bytes, first digit high.
static ParamDecision ReadHexCodes(std::string_view typed, TTextBlock& block) {
  // Only the ends are trimmed: a blank between digits stays and fails as a non-hex digit.
  std::string digits = TrimBlanks(CharUpperA(typed));
  // Only blanks: nothing to find.
  if (digits.empty()) return ParamDecision::Fail(22, "SText");
  // Cut digits would search for other bytes than the ones typed.
  if (digits.size() > kMaxHexDigits) return TooLong(kTooManyDigits);
  // The selection counts in the field's own text, blanks in front included.
  int lead = 0;
  while (static_cast<unsigned char>(typed[lead]) <= 32) ++lead;
  for (std::size_t i = 0; i < digits.size(); ++i)
    if (HexValue(digits[i]) < 0)
      return ParamDecision::Fail(23, "SText", lead + static_cast<int>(i), 1);
  // The check for an odd count comes after the digit check, so "4G1" reports the bad digit, not
  // the odd count.
  if (digits.size() % 2 != 0) return ParamDecision::Fail(24, "SText");
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2)
    bytes += static_cast<char>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1]));
  // HexText keeps the digits so that ShowTextDialog can show them again.
  block.HexText = digits;
  SetText(block, bytes);
  return {};
}

static std::uint8_t LineCount(bool on, int count) {
  // Counts are held to 0..9, and an enabled option shows at least one line: on with 0 becomes 1,
  // and 12 becomes 9.
  count = std::clamp(count, 0, 9);
  if (on && count == 0) count = 1;
  return static_cast<std::uint8_t>(count);
}

ParamDecision ReadTextDialog(const TextDialogInput& input, TTextBlock& block) {
  const std::string_view typed = input.SText;
  // Only a truly empty field fails here; a text of blanks is searched as typed in text mode and
  // fails in ReadHexCodes in hex mode.
  if (typed.empty()) return ParamDecision::Fail(22, "SText");
  // A text cut to the record would find what was not asked for.
  if (input.TextMode && typed.size() > kMaxTextLength) return TooLong(kTooLongText);
  block.TextMode = input.TextMode;
  if (input.TextMode) {
    SetText(block, typed);
  } else if (ParamDecision d = ReadHexCodes(typed, block); !d.Ok) {
    return d;
  }
  block.WholeWords = input.WholeWords;
  block.LinesBeforeOn = input.LinesBeforeOn;
  block.LinesBefore = LineCount(input.LinesBeforeOn, input.LinesBefore);
  block.LinesAfterOn = input.LinesAfterOn;
  block.LinesAfter = LineCount(input.LinesAfterOn, input.LinesAfter);
  block.OnlyOnePerFile = input.OnlyOnePerFile;
  block.ShowLines = input.ShowLines;
  block.ShowLineNumbers = input.ShowLineNumbers;
  block.MatchCase = input.MatchCase;
  return {};
}

void TText1Dlg::Load(RecordStore& store) {
  // A failed load leaves the defaults in the block.
  if (!store.Load(Key, &Block, sizeof Block)) ApplyTextDefaults(Block);
}

bool TText1Dlg::Store(RecordStore& store) const {
  return store.Store(Key, &Block, sizeof Block);
}

}  // namespace nvk
