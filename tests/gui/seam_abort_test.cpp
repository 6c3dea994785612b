// Cancel in a progress window: the "Abort?" question when the option asks for it, and a
// real search stopped from its window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "core/file_search.h"
#include "core/memory_store.h"
#include "core/search_run.h"
#include "gui/modal.h"
#include "gui/seam/progress_form.h"
#include "gui/seam/qt_ui.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "services/user_abort.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::QtUi;
using test::Child;

// A clock that moves a second at every reading: every drain runs the event loop.
gui::EventDrain::Now EveryDrainRuns() {
  return [t = std::chrono::steady_clock::time_point{}]() mutable {
    return t += std::chrono::seconds(1);
  };
}

class SeamAbort : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    UserAbort = false;
    SetUi(&ui);
  }
  void TearDown() override {
    SetUi(nullptr);
    ResetOptions();
    UserAbort = false;
  }

  QtUi ui{EveryDrainRuns()};
};

TEST_F(SeamAbort, CancelAsksAbortOnlyWhenTheOptionSaysSo) {
  struct Case {
    std::uint8_t Confirm;
    const char* Answer;  // the question's button; nullptr when no question may come
    bool Aborts;
  };
  const Case cases[] = {{0, nullptr, true}, {1, "BtnYes", true}, {1, "BtnNo", false}};
  for (ProgressWindow window :
       {ProgressWindow::Progress, ProgressWindow::Progr3, ProgressWindow::TextProgr}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(WindowName(window)) + " confirm " + std::to_string(c.Confirm));
      Options.ConfirmAbort = c.Confirm;
      UserAbort = false;
      QString title, text;
      bool asked = false;
      // Without the option a question would find no answer and the test would hang.
      if (c.Answer)
        test::WhenModal([&](QWidget* w) {
          asked = true;
          title = w->windowTitle();
          text = Child<QLabel>(w, "Msg")->text();
          Child<QPushButton>(w, c.Answer)->click();
        });
      Child<QPushButton>(&ui.Window(window), "BitBtn1")->click();
      EXPECT_EQ(UserAbort, c.Aborts);
      EXPECT_EQ(asked, c.Answer != nullptr);
      if (c.Answer) {
        EXPECT_EQ(title, "Cancel?");
        EXPECT_EQ(text, "Abort?");
      }
    }
  }
}

// A tree of many folders, so that a run stopped in its first folders misses files.
class SeamCancelledRun : public SeamAbort {
 protected:
  void SetUp() override {
    SeamAbort::SetUp();
    for (int folder = 0; folder < 40; ++folder)
      for (int file = 0; file < 3; ++file)
        tree.file("c/d" + std::to_string(folder) + "/f" + std::to_string(file) + ".txt", "x");
    drives = std::make_unique<test::DriveEnv>("C=" + tree.path("c"), tree.folder("data"));
    find.LoadParameters(store, 46000);
    EasyPageInput easy = ShowEasyPage(find.Params.Easy);
    easy.FName = "*.txt";
    ExtendedPageInput ext = ShowExtendedPage(find.Params.Ext);
    ASSERT_TRUE(find.ReadDialog(easy, ext, true, store).Ok);
  }

  test::TempTree tree;
  std::unique_ptr<test::DriveEnv> drives;
  test::MemoryStore store;
  TFind find;
};

TEST_F(SeamCancelledRun, CancelInTheProgressWindowStopsTheSearchWithWhatItFound) {
  Options.ConfirmAbort = 1;
  gui::ProgressForm& progress = ui.Window(ProgressWindow::Progress);
  // Press Cancel as soon as the window counts found files, as a person would.
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    const QString count = progress.Line(3);
    if (!progress.isVisible() || !count.startsWith("Found files: ") || count.endsWith(" 0")) return;
    presser.stop();
    test::WhenModal([](QWidget* w) { Child<QPushButton>(w, "BtnYes")->click(); });
    Child<QPushButton>(&progress, "BitBtn1")->click();
  });
  presser.start(0);
  int listsShown = 0;
  bool activeDuringRun = false;
  find.ShowList = [&](TFunc&) { ++listsShown; };
  QTimer::singleShot(0, [&] { activeDuringRun = ui.RunActive(); });

  const RunOutcome run = ExecuteRun(find);

  EXPECT_TRUE(run.Aborted);
  EXPECT_TRUE(activeDuringRun);
  EXPECT_FALSE(ui.RunActive());
  EXPECT_EQ(listsShown, 1);
  EXPECT_GT(find.FoundCount, 0u);
  EXPECT_LT(find.FoundCount, 120u);
  EXPECT_FALSE(progress.isVisible());
}

}  // namespace
}  // namespace nvk
