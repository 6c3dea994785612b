// The program's synchronisation command reaches the real window: one group is overwritten
// and its log read in the viewer.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "gui/modal.h"
#include "gui/search_fixture.h"
#include "gui/shell/program.h"
#include "gui/shell/program_windows.h"
#include "gui/sync/sync_window.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// Two copies of tool.cfg on drive C, with the copy in neu having the later date. The run searches,
// synchronises and views the log, and answers every question.
TEST(SyncProgram, TheToolsCommandSynchronisesAGroupAndShowsItsLog) {
  ResetOptions();
  ResetMsgSet();
  test::TempTree tree;
  tree.file("c/neu/tool.cfg", "version 2");
  tree.file("c/alt/tool.cfg", "v1");
  // The later modification time puts neu's copy first, so it is the master and alt's copy is the
  // target.
  tree.touch("c/neu/tool.cfg", 1710000000);
  tree.touch("c/alt/tool.cfg", 1700000000);
  const std::string log = tree.folder("logs") + "/abgleich.txt";
  test::DriveEnv drives("C=" + tree.path("c"), tree.folder("data"));
  test::ScriptedUi ui;
  // Every question box is answered Yes, including the confirmation before copying.
  ui.SetDefaultAnswer(MsgResult::Yes);

  gui::Program program({});
  program.Start(gui::ProgramWindows(program.Store()));
  QString viewerTitle;
  bool done = false;
  // WhenModal handlers are nested in the order the windows open. Each is registered before the
  // click that opens its window: the sync window's handler before BtnSearch, and the final box's
  // handler before BtnExit.
  test::WhenModal([&](QWidget* search) {
    test::Type(search, "FName", "tool.cfg");
    test::WhenModal([&](QWidget* sync) {
      EXPECT_EQ(sync->objectName(), "DlgAbgleich");
      auto* window = static_cast<gui::TDlgAbgleich*>(sync);
      window->findChild<QLineEdit*>("EProt")->setText(QString::fromStdString(log));
      test::Click(sync, "Button6");  // the first row is the master: the group comes in
      // Button2 copies the current group and Button1 shows the log, as the window tests below also
      // use them.
      test::Click(sync, "Button2");
      test::Click(sync, "Button1");
      // The title is read only if a visible viewer child exists; otherwise it stays empty and the
      // check at the end fails.
      if (auto* viewer = sync->findChild<QWidget*>("TDlgView"); viewer && viewer->isVisible())
        viewerTitle = viewer->windowTitle();
      test::WhenModal([&](QWidget* again) {
        test::Click(again, "BtnFine");
        done = true;
      });
      test::Click(sync, "BtnExit");
    });
    test::Click(search, "BtnSearch");
  });
  program.MainForm().findChild<QAction*>("Abgleich1")->trigger();
  // Waits up to 20 seconds; done is set only once the final box has been dismissed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
  // The older copy now holds the master's text, and the log records alt as a destination.
  EXPECT_EQ(tree.read("c/alt/tool.cfg"), "version 2");
  EXPECT_EQ(viewerTitle.toStdString(), log);
  EXPECT_NE(tree.read("logs/abgleich.txt").find("kopiert nach: " + tree.path("c") + "/alt/"),
            std::string::npos);
}

}  // namespace
}  // namespace nvk
