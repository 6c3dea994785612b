/*
 * Tests the text-search parameters. TText1Dlg loads and stores a TTextBlock by record name,
 * ShowTextDialog fills the dialog input from a block, and ReadTextDialog checks the input and
 * writes it back. In text mode the typed bytes are searched as they are. In hex mode the input is
 * read as pairs of hex digits, and HexText keeps the upper-cased digits so the dialog can show
 * them again.
 */
#include "core/text_params.h"

#include <gtest/gtest.h>

#include <string>

#include "memory_store.h"

namespace nvk {
namespace {

TEST(TextParams, DefaultsAndStore) {
  test::MemoryStore store;
  TText1Dlg dlg("TextPar1");
  dlg.Load(store);
  // Defaults from an empty store: text mode, two lines before and after, line display on, no text,
  // case ignored.
  EXPECT_EQ(dlg.Block.TextMode, 1);
  EXPECT_EQ(dlg.Block.LinesBefore, 2);
  EXPECT_EQ(dlg.Block.LinesAfter, 2);
  EXPECT_EQ(dlg.Block.ShowLines, 1);
  EXPECT_EQ(dlg.Block.TextLength, 0);
  EXPECT_EQ(dlg.Block.MatchCase, 0);
  TextDialogInput in = ShowTextDialog(dlg.Block);
  in.SText = "needle";
  in.MatchCase = true;
  ASSERT_TRUE(ReadTextDialog(in, dlg.Block).Ok);
  ASSERT_TRUE(dlg.Store(store));
  // A stored record is 133 bytes.
  EXPECT_EQ(store.records.at("TextPar1").size(), 133u);
  TText1Dlg again("TextPar1");
  again.Load(store);
  EXPECT_EQ(TextToFind(again.Block), "needle");
  EXPECT_EQ(again.Block.MatchCase, 1);
}

TEST(TextParams, ReadingTextAndHexCodes) {
  struct Case {
    const char* typed;
    bool textMode;
    int message;
    int selStart;
    std::string bytes;  // expected Text when read
    const char* hex;    // expected HexText
  };
  // Text mode keeps spaces, while hex mode trims outer blanks. An empty or blank entry gives 22. A
  // character that is not a hex digit gives 23 with SelStart on it in the typed text (the inner
  // blank at 6, the "G" at 1). An odd number of digits gives 24 with no selection.
  const Case cases[] = {
      {"Hello World", true, -1, -1, "Hello World", ""},
      {" a ", true, -1, -1, " a ", ""},
      {"", true, 22, -1, "", ""},
      {"", false, 22, -1, "", ""},
      {"   ", false, 22, -1, "", ""},
      {"0a0D", false, -1, -1, "\x0a\x0d", "0A0D"},
      {"  ff00 41 ", false, 23, 6, "", ""},
      {"  ff0041 ", false, -1, -1, std::string("\xff\x00\x41", 3), "FF0041"},
      {"0G", false, 23, 1, "", ""},
      {" xy", false, 23, 1, "", ""},
      {"ABC", false, 24, -1, "", ""},
  };
  for (const Case& c : cases) {
    TTextBlock block;
    ApplyTextDefaults(block);
    TextDialogInput in = ShowTextDialog(block);
    in.SText = c.typed;
    in.TextMode = c.textMode;
    ParamDecision d = ReadTextDialog(in, block);
    EXPECT_EQ(d.Message, c.message) << c.typed;
    // Refusals are judged by focus and selection only.
    if (c.message >= 0) {
      EXPECT_EQ(d.Focus, "SText") << c.typed;
      EXPECT_EQ(d.SelStart, c.selStart) << c.typed;
      continue;
    }
    EXPECT_EQ(TextToFind(block), c.bytes) << c.typed;
    EXPECT_EQ(block.HexText.str(), c.hex) << c.typed;
    EXPECT_EQ(block.TextMode, c.textMode ? 1 : 0);
    // Loading shows the text in text mode, the codes in hex mode.
    EXPECT_EQ(ShowTextDialog(block).SText, c.textMode ? c.bytes : c.hex) << c.typed;
  }
}

// A text or hex string longer than the record holds is refused, never cut: a cut text
// would find what was not asked for.
TEST(TextParams, TooLongTextsAreRefusedNotCut) {
  // In UTF-8 é takes two bytes and 日 three, so 30 of the first or 20 of the second make exactly 60
  // bytes.
  std::string e30;
  for (int i = 0; i < 30; ++i) e30 += "é";
  std::string cjk20;
  for (int i = 0; i < 20; ++i) cjk20 += "日";
  // Text is limited to 60 bytes and hex to 60 digits after trimming, so 60 digits padded with
  // blanks still fit.
  const struct {
    std::string typed;
    bool textMode;
    const char* refusal;  // empty: taken whole
  } cases[] = {
      {std::string(60, 'q'), true, ""},
      {std::string(61, 'q'), true, "The text to find may be at most 60 bytes long."},
      {cjk20, true, ""},
      {e30 + "a", true, "The text to find may be at most 60 bytes long."},
      {std::string(60, 'A'), false, ""},
      {"  " + std::string(60, 'A') + "  ", false, ""},
      {std::string(61, 'A'), false, "At most 60 hex digits (30 bytes) can be searched for."},
      {std::string(62, 'A'), false, "At most 60 hex digits (30 bytes) can be searched for."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TTextBlock block;
    ApplyTextDefaults(block);
    TextDialogInput in = ShowTextDialog(block);
    in.SText = c.typed;
    in.TextMode = c.textMode;
    const ParamDecision d = ReadTextDialog(in, block);
    EXPECT_EQ(d.Ok, std::string(c.refusal).empty());
    EXPECT_EQ(d.Text, c.refusal);
    if (!d.Ok) {
      EXPECT_EQ(d.Focus, "SText");
      EXPECT_EQ(block.TextLength, 0);  // the block keeps what it had
      continue;
    }
    // Sixty hex digits make 30 bytes; in text mode the length is the byte count of the typed text.
    const std::size_t bytes = c.textMode ? c.typed.size() : 30;
    EXPECT_EQ(block.TextLength, bytes);
  }
}

TEST(TextParams, LineCounts) {
  struct Case {
    bool on;
    int count;
    int stored;
  };
  // A count in use is kept between 1 and 9, so 0 becomes 1 and 12 becomes 9. With the option off,
  // 0 is stored whatever was typed.
  const Case cases[] = {{true, 0, 1}, {false, 0, 0}, {true, 5, 5}, {true, 12, 9}, {false, -3, 0}};
  for (const Case& c : cases) {
    TTextBlock block;
    TextDialogInput in;
    in.SText = "x";
    in.LinesBeforeOn = in.LinesAfterOn = c.on;
    in.LinesBefore = in.LinesAfter = c.count;
    ASSERT_TRUE(ReadTextDialog(in, block).Ok);
    EXPECT_EQ(block.LinesBefore, c.stored) << c.on << " " << c.count;
    EXPECT_EQ(block.LinesAfter, c.stored) << c.on << " " << c.count;
  }
}

}  // namespace
}  // namespace nvk
