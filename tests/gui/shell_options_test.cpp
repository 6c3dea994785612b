/*
 * Checks the options dialog: its two pages and the boxes on each, saving every box to the store
 * and into the global options, the live preview of the hint box, and the help button. The options
 * are global, so the fixture resets them before and after each test and clears the help handler.
 * Saving must keep the record's fields that no control shows, and cancelling or Escape must undo
 * the hint preview and store nothing.
 */
#include "gui/shell/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "core/memory_store.h"
#include "core/options.h"
#include "gui/help_request.h"
#include "gui/modal.h"
#include "support/scripted_ui.h"

namespace nvk {
namespace {

using gui::TDlgOptions;

class ShellOptions : public ::testing::Test {
 protected:
  // Options is shared by all tests, so each starts and ends with the reset values.
  void SetUp() override { ResetOptions(); }
  void TearDown() override {
    ResetOptions();
    gui::SetHelpHandler({});
  }

  QCheckBox* Box(QWidget* w, const char* name) { return test::Child<QCheckBox>(w, name); }

  test::ScriptedUi ui;
  test::MemoryStore store;
};

TEST_F(ShellOptions, PagesControlsAndCaptions) {
  TDlgOptions dialog(store);
  EXPECT_EQ(dialog.windowTitle(), "Options");
  auto* pages = dialog.findChild<QTabWidget*>();
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->tabText(0), "File &Deletions");
  EXPECT_EQ(pages->tabText(1), "&Misc.");
  struct Case {
    const char* Name;
    const char* Caption;
    int Page;
  } cases[] = {
      {"CBDelete", "Ask for confirmation on file deletions", 0},
      {"CBWindowsTrash", "Store deleted files in the Windows Recycle Bin", 0},
      {"CBSystem", "Ask for confirmation on deletion of system-files", 0},
      {"CBRdonly", "Ask for confirmation on deletion of read-only files", 0},
      {"CBMouseHelp", "Show hint texts on controls", 1},
      {"CBConfirmAbort", "Ask for confirmation on search abortion", 1},
      {"cbZip", "Search for files inside Zip-files", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QCheckBox* box = Box(&dialog, c.Name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), c.Caption);
    EXPECT_TRUE(pages->widget(c.Page)->isAncestorOf(box));
  }
  // The "\r" in the stored hint shows as a line break, as ShortHint makes it.
  EXPECT_EQ(Box(&dialog, "CBMouseHelp")->toolTip(),
            "Sollen Hilfetexte wie dieser hier\nangezeigt werden?");
  EXPECT_EQ(test::Child<QPushButton>(&dialog, "BitBtn1")->text(), "&Save");
  EXPECT_EQ(test::Child<QPushButton>(&dialog, "BitBtn2")->text(), "&Cancel");
  EXPECT_NE(test::Child<QPushButton>(&dialog, "SpeedButton3"), nullptr);
}

TEST_F(ShellOptions, SaveStoresEveryBoxAndKeepsTheFieldsNoPageShows) {
  // MessageSet and Reserved9 have no control; setting them before opening shows that saving
  // carries them over unchanged.
  Options.MessageSet = 2;
  Options.Reserved9[0] = 7;
  Options.ConfirmSystem = 0;
  TDlgOptions dialog(store);
  EXPECT_FALSE(Box(&dialog, "CBSystem")->isChecked());
  EXPECT_TRUE(Box(&dialog, "CBRdonly")->isChecked());
  // Every box flipped.
  for (const char* name : {"CBDelete", "CBWindowsTrash", "CBSystem", "CBRdonly", "CBMouseHelp",
                           "CBConfirmAbort", "cbZip"})
    Box(&dialog, name)->toggle();
  test::Child<QPushButton>(&dialog, "BitBtn1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  TOptionsRec rec;
  ASSERT_TRUE(store.Load(kOptionsKey, &rec, sizeof rec));
  // All boxes start ticked except CBSystem, so after flipping every one only ConfirmSystem is 1.
  EXPECT_EQ(rec.ConfirmDelete, 0);
  EXPECT_EQ(rec.UseRecycleBin, 0);
  EXPECT_EQ(rec.ConfirmSystem, 1);
  EXPECT_EQ(rec.ConfirmReadOnly, 0);
  EXPECT_EQ(rec.ShowHints, 0);
  EXPECT_EQ(rec.ConfirmAbort, 0);
  EXPECT_EQ(rec.SearchZip, 0);
  EXPECT_EQ(rec.MessageSet, 2);
  EXPECT_EQ(rec.Reserved9[0], 7);
  EXPECT_EQ(Options.SearchZip, 0);  // in force at once
  // The hint box was unticked, so saving turns hints off.
  EXPECT_FALSE(ui.HintsShown());
}

TEST_F(ShellOptions, TheHintBoxPreviewsAndCancelUndoesIt) {
  struct Case {
    const char* Clicked;  // after unticking CBMouseHelp silently
    bool Cancel;          // else Escape
  } cases[] = {{"CBMouseHelp", true}, {"cbZip", false}, {"CBConfirmAbort", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Clicked);
    TDlgOptions dialog(store);
    // For the other boxes, hints are first unticked by setChecked, which emits no click, before
    // the named box is clicked.
    if (std::string(c.Clicked) != "CBMouseHelp") Box(&dialog, "CBMouseHelp")->setChecked(false);
    Box(&dialog, c.Clicked)->click();
    EXPECT_FALSE(ui.HintsShown());
    if (c.Cancel)
      test::Child<QPushButton>(&dialog, "BitBtn2")->click();
    else
      dialog.reject();
    // Cancel and Escape each turn hints back on, store nothing and leave SearchZip at 1 after the
    // reset, even when cbZip was clicked.
    EXPECT_TRUE(ui.HintsShown());
    EXPECT_TRUE(store.records.empty());
    EXPECT_EQ(Options.SearchZip, 1);
  }
}

TEST_F(ShellOptions, HelpAsksForTheOptionsTopic) {
  std::string asked;
  // The lambda fills the first member of the handler, the one that receives a topic name.
  gui::SetHelpHandler({[&](const std::string& t) { asked = t; }, {}});
  TDlgOptions dialog(store);
  test::Child<QPushButton>(&dialog, "SpeedButton3")->click();
  EXPECT_EQ(asked, "options");
}

}  // namespace
}  // namespace nvk
