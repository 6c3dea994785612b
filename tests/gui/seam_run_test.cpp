// While a run is active: other windows take no input and cannot be closed into a
// half-done state; the event loop runs at most every 15 ms however often it is asked.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "gui/modal.h"
#include "gui/seam/event_drain.h"
#include "gui/seam/progress_form.h"
#include "gui/seam/qt_ui.h"
#include "services/options_record.h"
#include "services/user_abort.h"

namespace nvk {
namespace {

using namespace std::chrono_literals;
using gui::QtUi;
using test::Child;

// A stand-in for the main window: a button that starts something, with a shortcut.
struct Starter : QWidget {
  Starter() {
    auto* column = new QVBoxLayout(this);
    button = new QPushButton("&Start", this);
    column->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, [this] { ++started; });
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    QObject::connect(shortcut, &QShortcut::activated, [this] { ++started; });
    // A command that answers its key in every window of the program.
    auto* everywhere = new QAction("&Options", this);
    everywhere->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    everywhere->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(everywhere, &QAction::triggered, [this] { ++started; });
    addAction(everywhere);
  }
  QPushButton* button;
  int started = 0;
};

class SeamRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    Options.ConfirmAbort = 0;
    UserAbort = false;
    SetUi(&ui);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  }
  void TearDown() override {
    SetUi(nullptr);
    ResetOptions();
    UserAbort = false;
  }
  void Press() {
    QTest::mouseClick(main.button, Qt::LeftButton);
    QTest::keyClick(main.button, Qt::Key_Space);
    QTest::keyClick(&main, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
  }

  QtUi ui;
  Starter main;
};

TEST_F(SeamRun, OtherWindowsTakeNoInputWhileCancelStillWorks) {
  Press();
  EXPECT_EQ(main.started, 4);
  main.started = 0;

  ui.RunStarted();
  EXPECT_TRUE(ui.RunActive());
  Press();
  EXPECT_EQ(main.started, 0);
  gui::ProgressForm& progress = ui.Window(ProgressWindow::Progress);
  ui.ShowWindow(ProgressWindow::Progress);
  progress.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&progress));
  QTest::keyClick(&progress, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(main.started, 0);
  QTest::mouseClick(Child<QPushButton>(&progress, "BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(UserAbort);
  ui.RunEnded();
  EXPECT_FALSE(ui.RunActive());

  ui.HideWindow(ProgressWindow::Progress);
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  Press();
  EXPECT_EQ(main.started, 4);
}

TEST_F(SeamRun, NestedRunsKeepTheGuardUpToTheLastEnd) {
  ui.RunStarted();
  ui.RunStarted();
  ui.RunEnded();
  EXPECT_TRUE(ui.RunActive());
  Press();
  EXPECT_EQ(main.started, 0);
  ui.RunEnded();
  EXPECT_FALSE(ui.RunActive());
  ui.RunEnded();  // one end too many changes nothing
  EXPECT_FALSE(ui.RunActive());
}

TEST_F(SeamRun, ClosingDuringARunStopsItAndClosesOnlyAfterItEnded) {
  ui.RunStarted();
  main.windowHandle()->close();  // the title bar's close box
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(UserAbort);
  QCoreApplication::processEvents();
  EXPECT_TRUE(main.isVisible());  // not while the run winds down

  ui.RunEnded();
  for (int i = 0; i < 5 && main.isVisible(); ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(main.isVisible());
}

TEST_F(SeamRun, AMainWindowAsksBeforeClosing) {
  EXPECT_FALSE(ui.DeferClose(&main));  // at rest: close at once
  EXPECT_FALSE(UserAbort);
  ui.RunStarted();
  EXPECT_TRUE(ui.DeferClose(&main));
  EXPECT_TRUE(UserAbort);
  ui.RunEnded();
  for (int i = 0; i < 5 && main.isVisible(); ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(main.isVisible());
}

TEST_F(SeamRun, WindowsOpenedDuringTheRunWork) {
  ui.RunStarted();
  bool answered = false;
  test::WhenModal([&](QWidget* w) {
    QTest::mouseClick(Child<QPushButton>(w, "BtnYes"), Qt::LeftButton);
    answered = true;
  });
  EXPECT_TRUE(ui.AskYesNo2("Cancel?", "Abort?"));
  EXPECT_TRUE(answered);
  ui.RunEnded();
}

TEST(SeamDrain, TheEventLoopRunsOnlyWhenFifteenMillisecondsHavePassed) {
  auto now = std::chrono::steady_clock::time_point{} + 1h;
  QtUi ui([&now] { return now; });
  int delivered = 0;
  auto post = [&] { QTimer::singleShot(0, [&] { ++delivered; }); };
  struct Step {
    std::chrono::milliseconds Advance;
    bool Runs;
  };
  // Each step posts an event, moves the clock and drains; the interval counts from the
  // last turn of the loop.
  const Step steps[] = {{0ms, true},   {1ms, false},  {13ms, false}, {1ms, true},
                        {14ms, false}, {100ms, true}, {0ms, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Advance.count());
    post();
    now += step.Advance;
    ui.ProcessEvents();
    if (step.Runs) {
      EXPECT_GT(delivered, 0);
      delivered = 0;
    } else {
      EXPECT_EQ(delivered, 0);
    }
  }
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace nvk
