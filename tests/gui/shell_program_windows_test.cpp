// The program with every family's real windows: the cycles reach them through their entry
// points.
#include "gui/shell/program_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <memory>

#include "gui/modal.h"
#include "gui/search_fixture.h"
#include "gui/shell/program.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// Unlike ShellProgram, this fixture supplies no fake windows. The second file is a .doc, so a
// "*.txt" search finds only c/a.txt.
class ShellWired : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    tree.file("c/a.txt", "a needle here");
    tree.file("c/sub/b.doc", "none");
    drives = std::make_unique<test::DriveEnv>("C=" + tree.path("c"), tree.folder("data"));
  }
  void TearDown() override { ResetOptions(); }

  test::TempTree tree;
  std::unique_ptr<test::DriveEnv> drives;
  test::ScriptedUi ui;
};

TEST_F(ShellWired, TheTextArgumentOpensTheTextDialogAndBackReturnsToIt) {
  gui::Program program({"text"});
  // ProgramWindows builds the real family windows on the program's own store.
  program.Start(gui::ProgramWindows(program.Store()));
  QStringList seen;
  bool done = false;
  // Each handler registers the next one before the click that opens the next modal window, because
  // that click returns only after the window closes.
  test::WhenModal([&](QWidget* text) {
    seen << text->objectName();
    test::Type(text, "SText", "needle");
    test::WhenModal([&](QWidget* search) {
      seen << search->objectName();
      auto* back = test::Child<QWidget>(search, "Back");
      seen << (back && back->isVisible() ? "back shown" : "back hidden");
      EXPECT_FALSE(program.MainForm().isVisible());
      test::WhenModal([&](QWidget* again) {
        seen << again->objectName();
        test::Click(again, "BtnCancel");
        done = true;
      });
      test::Click(search, "Back");
    });
    test::Click(text, "BitBtn1");
  });
  // The text cycle starts after construction, so the test waits up to 20 s until the last dialog
  // has been cancelled and the main window is visible again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return done && program.MainForm().isVisible(); }, 20000));
  EXPECT_EQ(seen, (QStringList{"DlgText", "DlgSearch", "back shown", "DlgText"}));
}

TEST_F(ShellWired, AFileSearchShowsItsListAndReturnsToTheSearchDialog) {
  gui::Program program({});
  program.Start(gui::ProgramWindows(program.Store()));
  QStringList seen;
  test::WhenModal([&](QWidget* search) {
    seen << search->objectName();
    test::Type(search, "FName", "*.txt");
    test::WhenModal([&](QWidget* list) {
      seen << list->objectName();
      test::WhenModal([&](QWidget* again) {
        seen << again->objectName();
        // Closing the reopened search dialog with BtnFine ends the cycle and brings back the main
        // window.
        test::Click(again, "BtnFine");
      });
      list->findChild<QAction*>("Close1")->trigger();
    });
    test::Click(search, "BtnSearch");
  });
  test::Click(&program.MainForm(), "Search");
  EXPECT_EQ(seen, (QStringList{"DlgSearch", "DlgList", "DlgSearch"}));
  EXPECT_TRUE(program.MainForm().isVisible());
  ASSERT_NE(program.Functions().Find, nullptr);
  EXPECT_EQ(program.Functions().Find->RecordCount(), 1);
  // No message boxes appeared during the run.
  EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
}  // namespace nvk
