/*
 * Checks the main window: captions, tooltips and status tips of its buttons and menu entries, the
 * order of the Tools menu, the enabling of commands, closing, the start-up timer and the hint
 * texts. SetCommands is the only way commands run, and a button or entry stays disabled until its
 * function is given. Closed is emitted only for a close the guard lets through. Hint text splits
 * into a short tooltip and a long status text.
 */
#include "gui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>

#include "gui/hints.h"
#include "gui/modal.h"

namespace nvk {
namespace {

using gui::TMainForm;

// Tip is the short hint and Status the long one; an "&" in a caption marks the mnemonic letter.
struct ButtonCase {
  const char* Name;
  const char* Caption;
  const char* Tip;
  const char* Status;
};

TEST(ShellMainWindow, ButtonsHaveTheirCaptionsAndHints) {
  TMainForm form;
  EXPECT_EQ(form.windowTitle(), "Norvalek");
  EXPECT_EQ(test::Child<QLabel>(&form, "title")->text(), "Norvalek 2.80");
  EXPECT_NE(test::Child<QStatusBar>(&form, "PStatus1"), nullptr);
  const ButtonCase cases[] = {
      {"Search", "&Search Files", "Search Files", "Search for files using various parameters"},
      {"Text", "Search &Text", "Search Text", "Search for a text in files"},
      {"Same", "Duplicates by &Content", "Find duplicate files by content",
       "Search for files with same content"},
      {"Double", "Duplicates by &Name", "Search for duplicate files by name",
       "Search for files with same name in different folders"},
      {"Options", "&Options", "Change Options", "Change  Norvalek Options"},
      {"List", "&Load List", "Load list", "Load a previously saved list containing search results"},
      {"Disks", "&Disk Overview", "Disk Overview", "Show total disk space and availabe space"},
      {"BitBtn1", "E&xit", "See you...", "See you..."},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* button = test::Child<QPushButton>(&form, c.Name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), c.Caption);
    EXPECT_EQ(button->toolTip(), c.Tip);
    EXPECT_EQ(button->statusTip(), c.Status);
  }
}

// A default-constructed Key means the entry has no shortcut.
struct ActionCase {
  const char* Name;
  const char* Text;
  const char* Status;
  QKeySequence Key;
};

TEST(ShellMainWindow, MenuEntriesHaveTheirTextsShortcutsAndHints) {
  TMainForm form;
  auto* bar = test::Child<QMenuBar>(&form, "MainMenu1");
  ASSERT_NE(bar, nullptr);
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&Tools", "&List", "&Options", "&Help"}));

  const ActionCase cases[] = {
      {"Dateisuchen1", "&Search File", "Search for files by using various search parameters", {}},
      {"SearchText1", "Search &Text", "Search for a text in files", {}},
      {"SameContent1",
       "Duplicate Files by &Content",
       "Find files with same content (can have different name)",
       {}},
      {"SameName1",
       "Duplicate Files by &Name",
       "Find files with the same name in different folders",
       {}},
      {"Abgleich1", "S&ynchronise Same-Named Files...", nullptr, {}},
      {"DiskOverview1", "&Disk Overview", "Shows total and free space of each drive", {}},
      {"Norvalekbeenden1", "E&xit", "See you...", {}},
      {"Load1", "&Load",
       "Lädt entweder eine vorher gespeicherte Liste oder die Liste der zuletzt ausgeführten "
       "Suchfunktion",
       QKeySequence(Qt::CTRL | Qt::Key_L)},
      {"Options1", "&Options", "", {}},
      {"Help2", "Help", "", QKeySequence(Qt::Key_F1)},
      {"About1", "About...", "", {}},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* action = form.findChild<QAction*>(c.Name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), c.Text);
    // A null Status skips the check, while an empty string requires an empty status tip; fromUtf8
    // keeps the umlaut in the German text intact.
    if (c.Status) {
      EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.Status));
    }
    EXPECT_EQ(action->shortcut(), c.Key);
  }

  // The synchronisation follows the duplicates by name in the Tools menu.
  QStringList tools;
  // Separators are recorded as "-" so that their places are checked along with the entries.
  for (QAction* a : bar->actions().front()->menu()->actions())
    tools << (a->isSeparator() ? "-" : a->objectName());
  EXPECT_EQ(tools, (QStringList{"Dateisuchen1", "SearchText1", "SameContent1", "SameName1",
                                "Abgleich1", "DiskOverview1", "-", "Norvalekbeenden1"}));
}

// Before SetCommands only exit works; afterwards only the commands given a function are enabled,
// and Search, given none, stays disabled.
TEST(ShellMainWindow, CommandsWithoutAWindowAreDisabledAndTheOthersRunTheirs) {
  TMainForm form;
  for (const char* name : {"Search", "Text", "Same", "Double", "Options", "List", "Disks"})
    EXPECT_FALSE(test::Child<QPushButton>(&form, name)->isEnabled()) << name;
  EXPECT_FALSE(form.findChild<QAction*>("Abgleich1")->isEnabled());
  EXPECT_TRUE(test::Child<QPushButton>(&form, "BitBtn1")->isEnabled());
  EXPECT_TRUE(form.findChild<QAction*>("Norvalekbeenden1")->isEnabled());

  QStringList ran;
  gui::MainFormCommands commands;
  commands.Same = [&] { ran << "same"; };
  commands.Sync = [&] { ran << "sync"; };
  commands.LoadList = [&] { ran << "load"; };
  form.SetCommands(commands);
  EXPECT_TRUE(test::Child<QPushButton>(&form, "Same")->isEnabled());
  EXPECT_FALSE(test::Child<QPushButton>(&form, "Search")->isEnabled());
  test::Child<QPushButton>(&form, "Same")->click();
  form.findChild<QAction*>("SameContent1")->trigger();
  form.findChild<QAction*>("Abgleich1")->trigger();
  form.findChild<QAction*>("Load1")->trigger();
  test::Child<QPushButton>(&form, "List")->click();
  // The button and the menu entry share one function: Same and SameContent1 each add "same", and
  // Load1 and the List button each add "load".
  EXPECT_EQ(ran, (QStringList{"same", "same", "sync", "load", "load"}));
}

TEST(ShellMainWindow, ExitClosesTheWindowFromButtonAndMenu) {
  for (const char* how : {"button", "menu"}) {
    SCOPED_TRACE(how);
    // A new form on each pass, since exiting leaves the previous one closed.
    TMainForm form;
    form.show();
    QSignalSpy closed(&form, &TMainForm::Closed);
    if (std::string(how) == "button")
      test::Child<QPushButton>(&form, "BitBtn1")->click();
    else
      form.findChild<QAction*>("Norvalekbeenden1")->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form.isVisible());
  }
}

TEST(ShellMainWindow, ACloseThatTheGuardPutsOffLeavesTheProgramRunning) {
  TMainForm form;
  form.show();
  QSignalSpy closed(&form, &TMainForm::Closed);
  bool runActive = true;
  // The guard gets the closing window and returns true to put the close off, so no Closed is
  // emitted and the form stays visible.
  form.SetCloseGuard([&](QWidget* w) {
    EXPECT_EQ(w, &form);
    return runActive;
  });
  form.close();
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(form.isVisible());
  runActive = false;
  form.close();
  EXPECT_EQ(closed.count(), 1);
}

TEST(ShellMainWindow, TheTimerTicksOnceAfterItIsEnabled) {
  TMainForm form;
  auto* timer = form.findChild<QTimer*>("TimerFunc");
  ASSERT_NE(timer, nullptr);
  // The timer waits 100 ms, idle until EnableTimer, and stops after its first tick, so FirstTick
  // runs once.
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_FALSE(timer->isActive());
  int ticks = 0;
  gui::MainFormCommands commands;
  commands.FirstTick = [&] { ++ticks; };
  form.SetCommands(commands);
  form.EnableTimer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(ticks, 1);
}

TEST(ShellMainWindow, LongHintsReachTheStatusPanelOnlyWhileHintsAreShown) {
  TMainForm form;
  form.show();
  auto* status = test::Child<QStatusBar>(&form, "PStatus1");
  auto* button = test::Child<QPushButton>(&form, "Text");
  // Sending the status-tip event to the button does what hovering does.
  auto hover = [&] {
    QStatusTipEvent tip(button->statusTip());
    QCoreApplication::sendEvent(button, &tip);
  };
  gui::SetHintsShown(true);
  hover();
  EXPECT_EQ(status->currentMessage(), "Search for a text in files");

  status->clearMessage();
  gui::SetHintsShown(false);
  hover();
  EXPECT_EQ(status->currentMessage(), "");
  // Hint display is shared by the whole program, so it is turned back on for later tests.
  gui::SetHintsShown(true);
}

TEST(ShellHints, AHintSplitsAtTheBarAndBreaksLines) {
  struct Case {
    const char* Hint;
    const char* Short;
    const char* Long;
  } cases[] = {
      {"Search Text|Search for a text in files", "Search Text", "Search for a text in files"},
      {"See you...", "See you...", "See you..."},
      {"|Shows total and free space", "", "Shows total and free space"},
      {"Sollen Hilfetexte wie dieser hier\rangezeigt werden?",
       "Sollen Hilfetexte wie dieser hier\nangezeigt werden?",
       "Sollen Hilfetexte wie dieser hier\nangezeigt werden?"},
  };
  for (const Case& c : cases) {
    // The text before "|" is the short hint and the text after it the long one; with no bar both
    // are the whole text, a leading bar gives an empty short hint, and "\r" becomes "\n" in both.
    EXPECT_EQ(gui::ShortHint(c.Hint), c.Short);
    EXPECT_EQ(gui::LongHint(c.Hint), c.Long);
  }
}

}  // namespace
}  // namespace nvk
