/*
 * Checks the message tables: two selectable sets that share most texts, lookup by index with empty
 * text outside the range, filling of one placeholder, and the boxes and continue question shown
 * through a scripted UI. TearDown resets the selected set, so a test that switches sets does not
 * affect the tests after it.
 */
#include "services/messages.h"

#include <gtest/gtest.h>

#include "support/scripted_ui.h"

namespace nvk {
namespace {

class MessagesTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetMsgSet(); }
};

TEST_F(MessagesTest, SetsDifferOnlyInTheInformalSlots) {
  struct Case {
    int index;
    const char* set2;
  };
  // Only these five slots hold different text in set 2. Every other slot from 0 to kLastMsg must
  // read the same in both sets.
  const Case differing[] = {
      {9, "Keine Dateien gefunden!\rSorry..."},
      {26, "Text not found!\rSorry..."},
      {55, "Möchtest Du den Dateiabgleich für die aktuelle Gruppe durchführen?"},
      {56, "Möchtest Du den Dateiabgleich für alle Gruppen durchführen?"},
      {57, "Gib den Protokoll-Namen ein."},
  };
  for (int i = 0; i <= kLastMsg; ++i) {
    // The set is switched before each GetMsg, so the lookup has to follow the current selection.
    SelectMsgSet(1);
    std::string first = GetMsg(i);
    SelectMsgSet(2);
    std::string second = GetMsg(i);
    EXPECT_FALSE(first.empty()) << i;
    const Case* hit = nullptr;
    for (const Case& c : differing)
      if (c.index == i) hit = &c;
    EXPECT_EQ(second, hit ? std::string(hit->set2) : first) << i;
  }
}

TEST_F(MessagesTest, SetOneTextsAsListed) {
  const std::pair<int, const char*> cases[] = {
      {0, "File name already exists in list."},
      {9, "No files found!"},
      {11, "Found files: "},
      {13, " Deleted files:"},
      {26, "Text not found!"},
      {37, "Destination folder does not exist.\rCreate it?"},
      {40, "Please insert a formatted floppy disk into %s:"},
      {44, "Abort?"},
      {46, "Pleaes enter the file size."},
      {55, "Dateiabgleich für die aktuelle Gruppe durchführen?"},
      {58, "Kann Protokoll-Datei nicht öffnen."},
      {60, "This entry does not make sense\rsince all files would be excluded."},
  };
  for (auto [index, text] : cases) EXPECT_EQ(GetMsg(index), text) << index;
  // Two pairs of slots share the same text. Slot 37 has its line break at position 34, between its
  // two sentences.
  EXPECT_EQ(GetMsg(29), GetMsg(33));
  EXPECT_EQ(GetMsg(22), GetMsg(48));
  EXPECT_EQ(GetMsg(37)[34], '\r');
  // The slots past 60 up to kMsgSlots are empty entries in the first table, which agrees with
  // GetMsg(61) returning empty text.
  for (int i = 61; i < kMsgSlots; ++i) EXPECT_STREQ(MsgTable[0][i], "");
}

TEST_F(MessagesTest, OutOfRangeIndexAndUnknownSetAreHarmless) {
  EXPECT_EQ(GetMsg(-1), "");
  EXPECT_EQ(GetMsg(61), "");
  EXPECT_EQ(GetMsg(1000), "");
  // An unknown set number leaves set 1 selected. A stray value written straight into MsgSet also
  // falls back to reading the first set.
  SelectMsgSet(7);
  EXPECT_EQ(MsgSet, 1);
  MsgSet = 3;  // a stray value reads the first set
  EXPECT_EQ(GetMsg(9), "No files found!");
}

TEST_F(MessagesTest, FillMsgReplacesFirstPlaceholderOnly) {
  EXPECT_EQ(FillMsg(GetMsg(40), "A"), "Please insert a formatted floppy disk into A:");
  EXPECT_EQ(FillMsg(GetMsg(43), "20"), "Cannot enter more than 20 entries.");
  // Only the first "%s" is replaced and a lone "%" is left as it is. The inserted text is not
  // scanned again, so "%d" stays literal.
  EXPECT_EQ(FillMsg("%s and %s", "x"), "x and %s");
  EXPECT_EQ(FillMsg("no placeholder %", "x"), "no placeholder %");
  EXPECT_EQ(FillMsg("%s", "%d"), "%d");
}

TEST_F(MessagesTest, BoxesCarryIconTextAndOkButton) {
  test::ScriptedUi ui;
  SelectMsgSet(2);
  ErrorMsg(9);
  InfoMsg(26);
  ErrorText("own error");
  InfoText("own info");
  // Each box is logged as its icon, its button set and its text. The numbered calls show set 2
  // texts because set 2 was selected above.
  EXPECT_EQ(ui.Log(), (std::vector<std::string>{
                          "box error ok: Keine Dateien gefunden!\rSorry...",
                          "box information ok: Text not found!\rSorry...",
                          "box error ok: own error",
                          "box information ok: own info",
                      }));
}

TEST_F(MessagesTest, AskContinueIsTrueOnlyForContinue) {
  const std::pair<MsgResult, bool> cases[] = {
      {MsgResult::Yes, true},
      {MsgResult::Cancel, false},
      {MsgResult::No, false},  // closed from outside
  };
  for (auto [answer, expected] : cases) {
    test::ScriptedUi ui;
    ui.Answer(answer);
    EXPECT_EQ(AskContinue("C:\\A.TXT", "Cannot copy it!"), expected);
    // Each call asks exactly one continue question, logged as path, text and then the answer after
    // the arrow.
    ASSERT_EQ(ui.LogOf("continue").size(), 1u);
    EXPECT_TRUE(ui.Log()[0].starts_with("continue C:\\A.TXT | Cannot copy it! -> "));
  }
  EXPECT_FALSE(AskContinue("a", "b")) << "the do-nothing UI never continues";
}

}  // namespace
}  // namespace nvk
