/*
 * Checks the progress windows through a scripted UI that records labels, titles, meters, event
 * drains and answers. TMsg1 to TMsg4 and LineReporter each write to one window. Changes drain
 * pending events, which is where a scripted cancel or abort sets UserAbort, and ConfirmAbort uses
 * Options.ConfirmAbort to decide whether to ask first. SetUp and TearDown clear UserAbort and the
 * options because both are shared global state.
 */
#include "services/progress.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/options_record.h"
#include "services/user_abort.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using test::ScriptedUi;
using test::ScriptedWindow;
using W = ProgressWindow;

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserAbort = false;
    ResetOptions();
  }
  void TearDown() override {
    UserAbort = false;
    ResetOptions();
  }
  ScriptedUi ui;
};

TEST_F(ProgressTest, AbbrevCaptionAtTheLimit) {
  // Text of 19 characters shows whole. From 20 characters on it becomes the first 10, "..." and
  // the last 10, so every shortened caption is 23 characters long.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"C:\\DATA\\REPORT.TXT1", "C:\\DATA\\REPORT.TXT1"},       // 19: whole
      {"C:\\DATA\\REPORT.TXT12", "C:\\DATA\\RE...PORT.TXT12"},  // 20: 10 + ... + 10
      {std::string(300, 'x'), std::string(10, 'x') + "..." + std::string(10, 'x')},
  };
  for (const auto& [text, caption] : cases) EXPECT_EQ(AbbrevCaption(text), caption) << text;
  EXPECT_EQ(AbbrevCaption("C:\\DATA\\REPORT.TXT12").size(), 23u);
}

TEST_F(ProgressTest, SetLinesChangesOnlyNonEmptyLines) {
  // SetLines treats an empty argument as "keep the current label", while SetLine3 alone sets even
  // empty text. Six arguments therefore give four label writes: three from the first call and one
  // from the second.
  TMsg1 msg;
  msg.SetLines("Searching...", " ", " ");
  msg.SetLines("", "C:\\DATA", "");
  const ScriptedWindow& w = ui.Window(W::Progress);
  EXPECT_EQ(w.Labels[1], "Searching...");
  EXPECT_EQ(w.Labels[2], "C:\\DATA");
  EXPECT_EQ(w.Labels[3], " ");
  EXPECT_EQ(ui.LogOf("label").size(), 4u);
  msg.SetLine3("");
  EXPECT_EQ(w.Labels[3], "");
}

TEST_F(ProgressTest, SetLine2OnMinimisedWindowSetsTheTitle) {
  // The title is for a person: it names the file as Linux does.
  test::DriveEnv drives("C=/srv");
  for (W window : {W::Progress, W::Progr3}) {
    LineReporter msg(window);
    msg.SetLines("a", "old", "c");
    ui.SetMinimised(window, true);
    msg.SetLine2("C:\\FOLDER\\SUB\\FILE.DAT");
    EXPECT_EQ(ui.Window(window).Labels[2], "old");
    EXPECT_EQ(ui.Window(window).Title, "/srv/FOLDE...B/FILE.DAT");
    ui.SetMinimised(window, false);
    msg.SetLine2("C:\\X");
    EXPECT_EQ(ui.Window(window).Labels[2], "C:\\X");
  }
}

TEST_F(ProgressTest, ShowRestoresAndTitlesTheWindow) {
  TMsg1 msg;
  ui.SetMinimised(W::Progress, true);
  msg.Show();
  // A minimised window is restored before it is titled, shown and brought to the front.
  EXPECT_EQ(ui.Log(), (std::vector<std::string>{"restore Progress", "title Progress: Norvalek",
                                                "show Progress", "front Progress"}));
  ui.ClearLog();
  TMsg2 wait;
  wait.Show();
  wait.SetText("Patience, please.");
  // An empty SetText logs no label write, though the drain table below still counts a drain for
  // it.
  wait.SetText("");
  EXPECT_EQ(ui.Log(), (std::vector<std::string>{"show Progr2", "front Progr2",
                                                "label Progr2 1: Patience, please."}));
}

// Which operations let pending events run, one drain each.
TEST_F(ProgressTest, DrainsAfterChangesButNotOnShowHideOrMeter) {
  TMsg1 m1;
  TMsg2 m2;
  TMsg3 m3;
  TMsg4 m4;
  const int base = ui.Drains();
  // base is read after all four objects exist, so every count below is relative to construction.
  EXPECT_EQ(base, 0) << "the TMsg4 constructor does not drain";
  struct Case {
    const char* what;
    std::function<void()> op;
    int drains;
  };
  const Case cases[] = {
      {"m1.Show", [&] { m1.Show(); }, 0},
      {"m1.Hide", [&] { m1.Hide(); }, 0},
      {"m1.SetLines", [&] { m1.SetLines("a", "", ""); }, 1},
      {"m1.SetLine2", [&] { m1.SetLine2("b"); }, 1},
      {"m1.SetLine3", [&] { m1.SetLine3(""); }, 1},
      {"m2.Show", [&] { m2.Show(); }, 0},
      {"m2.Hide", [&] { m2.Hide(); }, 1},
      {"m2.SetText", [&] { m2.SetText(""); }, 1},
      {"m3.SetPercent", [&] { m3.SetPercent(5); }, 0},
      {"m3.SetLine2", [&] { m3.SetLine2("x"); }, 1},
      {"m4.Show", [&] { m4.Show(); }, 0},
      {"m4.Hide", [&] { m4.Hide(); }, 0},
      {"m4.SetLine1", [&] { m4.SetLine1(""); }, 1},
      {"m4.SetLine4", [&] { m4.SetLine4("big"); }, 1},
      {"m4.ShowBar", [&] { m4.ShowBar(); }, 0},
      {"m4.HideBar", [&] { m4.HideBar(); }, 0},
      {"m4.SetPercent", [&] { m4.SetPercent(9); }, 0},
  };
  for (const Case& c : cases) {
    int before = ui.Drains();
    c.op();
    EXPECT_EQ(ui.Drains() - before, c.drains) << c.what;
  }
}

TEST_F(ProgressTest, PercentIsCappedAt100) {
  TMsg3 m3;
  TMsg4 m4;
  const std::pair<std::uint8_t, int> cases[] = {
      {0, 0}, {57, 57}, {100, 100}, {101, 100}, {255, 100}};
  for (auto [percent, shown] : cases) {
    m3.SetPercent(percent);
    m4.SetPercent(percent);
    // Values above 100, up to 255 in the uint8_t, show as 100 on both meters.
    EXPECT_EQ(ui.Window(W::Progr3).Meter, shown);
    EXPECT_EQ(ui.Window(W::TextProgr).Meter, shown);
  }
}

TEST_F(ProgressTest, TMsg4OwnsABlankHiddenWindow) {
  {
    // The window lives only as long as the TMsg4 object. It is created hidden with its bar hidden,
    // and released when the object is destroyed.
    TMsg4 m4;
    const ScriptedWindow& w = ui.Window(W::TextProgr);
    EXPECT_TRUE(w.Created);
    EXPECT_FALSE(w.Visible);
    EXPECT_FALSE(w.MeterVisible);
    m4.SetLines("Searching 'x'", "C:\\", "0");
    m4.SetLine4("C:\\BIG.DAT");
    m4.ShowBar();
    EXPECT_TRUE(w.MeterVisible);
    m4.SetLine1("");
    EXPECT_EQ(w.Labels[1], "");
  }
  EXPECT_FALSE(ui.Window(W::TextProgr).Created);
  EXPECT_EQ(ui.Log().front(), "create TextProgr");
  EXPECT_EQ(ui.Log().back(), "release TextProgr");
}

TEST_F(ProgressTest, ConfirmAbortWithAndWithoutTheOption) {
  struct Case {
    std::uint8_t option;
    MsgResult answer;
    bool aborted;
    std::size_t questions;
  };
  // With the option off, the abort happens without a question. With it on, only a Yes answer
  // aborts. Each run drains three times, plus once more when the question is asked.
  const Case cases[] = {
      {0, MsgResult::No, true, 0},
      {1, MsgResult::Yes, true, 1},
      {1, MsgResult::No, false, 1},
  };
  for (const Case& c : cases) {
    ScriptedUi local;
    UserAbort = false;
    Options.ConfirmAbort = c.option;
    local.Answer(c.answer);
    ConfirmAbort();
    EXPECT_EQ(UserAbort, c.aborted) << int(c.option);
    auto asked = local.LogOf("yesno2");
    ASSERT_EQ(asked.size(), c.questions);
    if (!asked.empty()) {
      EXPECT_TRUE(asked[0].starts_with("yesno2 Cancel?: Abort? -> "));
    }
    EXPECT_EQ(local.Drains(), c.option ? 4 : 3);
  }
}

TEST_F(ProgressTest, ConfirmAbortNeverClearsTheFlag) {
  // ConfirmAbort only ever sets the flag, so a No answer leaves an earlier abort in place.
  UserAbort = true;
  ui.Answer(MsgResult::No);
  ConfirmAbort();
  EXPECT_TRUE(UserAbort);
}

TEST_F(ProgressTest, ScriptedCancelAndAbortHappenAtTheNthDrain) {
  Options.ConfirmAbort = 0;
  TMsg1 msg;
  // Drains are counted from here, so the third SetLine2 triggers the cancel. With ConfirmAbort at
  // 0, that sets UserAbort at once.
  ui.CancelAtDrain(3);
  msg.SetLine2("1");
  msg.SetLine2("2");
  EXPECT_FALSE(UserAbort);
  msg.SetLine2("3");
  EXPECT_TRUE(UserAbort);

  UserAbort = false;
  ui.AbortAtDrain(2);
  msg.SetLine3("a");
  EXPECT_FALSE(UserAbort);
  msg.SetLine3("b");
  EXPECT_TRUE(UserAbort);
}

TEST_F(ProgressTest, ClosingFromTheTitleBarOnlyHides) {
  TMsg1 msg;
  msg.Show();
  CloseProgressWindow(W::Progress);
  EXPECT_FALSE(ui.Window(W::Progress).Visible);
  EXPECT_FALSE(UserAbort);
}

}  // namespace
}  // namespace nvk
