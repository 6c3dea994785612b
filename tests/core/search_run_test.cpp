/*
 * Tests ExecuteRun on a TFind loaded from a MemoryStore over a temporary drive C holding two .txt
 * files. The fixture resets the global options, message set, UserAbort and CurrentFunc so that
 * runs leave no state behind. Read fills the pages from the current blocks, types a pattern into
 * the easy page and reads both with the easy page active.
 */
#include "core/search_run.h"

#include <gtest/gtest.h>

#include "core/file_search.h"
#include "core/memory_store.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "services/user_abort.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

class SearchRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    UserAbort = false;
    CurrentFunc = nullptr;
    tree.file("c/a.txt", "0123456789");
    tree.file("c/sub/b.txt", "12");
    drives = std::make_unique<test::DriveEnv>("C=" + tree.path("c"), tree.folder("data"));
    find.LoadParameters(store, 46000);
  }

  bool Read(const std::string& pattern) {
    EasyPageInput easy = ShowEasyPage(find.Params.Easy);
    easy.FName = pattern;
    ExtendedPageInput ext = ShowExtendedPage(find.Params.Ext);
    return find.ReadDialog(easy, ext, true, store).Ok;
  }

  test::TempTree tree;
  std::unique_ptr<test::DriveEnv> drives;
  test::ScriptedUi ui;
  test::MemoryStore store;
  TFind find;
};

TEST_F(SearchRunTest, RunEndsBeforeItsListIsShownAndTheFrontEndsCallbackStays) {
  ASSERT_TRUE(Read("*.txt"));
  int shown = 0;
  // The list callback clears the UI log, so an empty run log afterwards shows the run's end was
  // logged before the list came up.
  find.ShowList = [&](TFunc& f) {
    ++shown;
    EXPECT_EQ(&f, &find);
    ui.ClearLog();  // what follows the run's end belongs to the list window
  };
  ui.ClearLog();
  RunOutcome run = ExecuteRun(find);
  EXPECT_TRUE(run.ListShown);
  EXPECT_FALSE(run.Aborted);
  EXPECT_EQ(shown, 1);
  // The run leaves CurrentFunc on the function it ran.
  EXPECT_EQ(CurrentFunc, &find);
  EXPECT_EQ(find.RecordCount(), 2);
  EXPECT_TRUE(ui.LogOf("run ").empty());
  ASSERT_TRUE(find.ShowList);  // still the front end's own

  // Nothing found: no list, and the run still ends once.
  ASSERT_TRUE(Read("nothing-like-this"));
  ui.ClearLog();
  run = ExecuteRun(find);
  EXPECT_FALSE(run.ListShown);
  // Without hits ShowList is not called, and the log holds exactly one start and one end.
  EXPECT_EQ(ui.LogOf("run "), (std::vector<std::string>{"run started", "run ended"}));
}

TEST_F(SearchRunTest, ACancelledRunSaysSo) {
  ASSERT_TRUE(Read("*.txt"));
  ui.AbortAtDrain(3);  // the first drains come before the walk starts
  const RunOutcome run = ExecuteRun(find);
  EXPECT_TRUE(run.Aborted);
}

}  // namespace
}  // namespace nvk
