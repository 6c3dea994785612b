/*
 * Tests the drive overview window against a scripted drive environment. The fixture maps five
 * temporary folders to drive letters of different kinds, supplies a fixed free-space function and
 * opens windows that read and write their settings in an in-memory store. Tests inspect the table
 * model, click headers and check boxes, trigger refreshes, and reopen the window to see the stored
 * settings come back. The last two tests go through the help handler and the shared command that
 * opens the window.
 */
#include "gui/disks/disk_overview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/memory_store.h"
#include "gui/disks/disk_windows.h"
#include "gui/help_request.h"
#include "gui/modal.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::TDlgDiskOver;

// Drives of every kind; C has 5 % free, G exactly 10 %.
class DiskOverviewWindow : public ::testing::Test {
 protected:
  // Each letter maps to a folder with an optional kind after a colon; C has no kind and is listed
  // as " Disk" in the first test.
  DiskOverviewWindow()
      : env_("C=" + tree_.folder("c") + ";D=" + tree_.folder("d") +
             ":removable;E=" + tree_.folder("e") + ":cdrom;F=" + tree_.folder("f") +
             ":remote;G=" + tree_.folder("g") + ":ramdisk") {}

  // Returns capacity, free bytes and label per drive without measuring real disks. C has 50 of
  // 1000 MB free (5 %) and G 400 of 4000 MB (10 %). Other letters get a capacity that grows with
  // the letter: F gives 5 × 100 MB = 500 MB with 90 MB free, which is 18 %.
  static DriveSpace Space(const DriveMapping& drive) {
    switch (drive.Letter) {
      case 'C':
        return {1000LL << 20, 50LL << 20, "SYSTEM"};
      case 'G':
        return {4000LL << 20, 400LL << 20, "RAM"};
      default:
        return {(drive.Letter - 'A') * (100LL << 20), 90LL << 20, ""};
    }
  }
  // Every call builds a fresh window over the same store, so a second Open sees whatever the first
  // one saved on closing.
  std::unique_ptr<TDlgDiskOver> Open() {
    return std::make_unique<TDlgDiskOver>(nullptr, store_, flags_, &Space);
  }
  // Gives the drive letters in the window's current row order, for example "CFG" after a first
  // open.
  static std::string Letters(const TDlgDiskOver& w) {
    std::string s;
    for (const TDriveInfo& d : w.Drives()) s += d.Letter;
    return s;
  }

  test::TempTree tree_;
  test::DriveEnv env_;
  test::MemoryStore store_;
  DriveSortFlags flags_;
  test::ScriptedUi ui_;
};

TEST_F(DiskOverviewWindow, ListsShownKindsAndColoursLowFreeSpaceRed) {
  auto w = Open();
  EXPECT_EQ(Letters(*w), "CFG");  // first run: removable and CD-ROM hidden
  auto* list = test::Child<QTableView>(w.get(), "VLB");
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* m = list->model();
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), "C");
  EXPECT_EQ(m->data(m->index(0, 1)).toString(), " Disk");
  EXPECT_EQ(m->data(m->index(0, 4)).toString(), " SYSTEM");
  // C at 5 % free is red, while row 2 (G) at exactly 10 % is black, so exactly 10 % does not count
  // as low.
  EXPECT_EQ(m->data(m->index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(m->data(m->index(2, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
  // Rows are display only; the letter cell carries no selectable flag.
  EXPECT_EQ(m->flags(m->index(0, 0)) & Qt::ItemIsSelectable, Qt::ItemFlags{});
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Capacity");
}

TEST_F(DiskOverviewWindow, HeaderClicksSortFirstDescendingAndRefreshRestoresLetterOrder) {
  auto w = Open();
  auto* header = test::Child<QTableView>(w.get(), "VLB")->horizontalHeader();
  // The first click on a column sorts descending: G 4000, C 1000, F 500 gives "GCF". The second
  // click reverses it to "FCG".
  emit header->sectionClicked(2);  // capacities: C 1000 MB, F 500 MB, G 4000 MB
  EXPECT_EQ(Letters(*w), "GCF");
  emit header->sectionClicked(2);
  EXPECT_EQ(Letters(*w), "FCG");
  // A refresh puts the rows back in letter order and resets the sort direction, so the next header
  // click starts descending again.
  w->RefreshDrives();
  emit header->sectionClicked(0);  // first click on the letters: descending
  EXPECT_EQ(Letters(*w), "GFC");
}

TEST_F(DiskOverviewWindow, ShowBoxesFollowTheDrivesAndAreRestoredOnReopening) {
  auto w = Open();
  auto* floppy = test::Child<QCheckBox>(w.get(), "CBFloppy");
  auto* net = test::Child<QCheckBox>(w.get(), "CBNet");
  EXPECT_FALSE(floppy->isHidden());
  // D appears and F disappears, leaving "CDG".
  floppy->click();  // shows D
  net->click();     // hides F
  EXPECT_EQ(Letters(*w), "CDG");
  test::Child<QCheckBox>(w.get(), "CBAutoUpdate")->setChecked(true);
  w->show();
  // Closing writes the box states to store_, and the next Open reads them back, including the
  // auto-update timer being started.
  w->close();
  auto again = Open();
  EXPECT_TRUE(test::Child<QCheckBox>(again.get(), "CBFloppy")->isChecked());
  EXPECT_FALSE(test::Child<QCheckBox>(again.get(), "CBNet")->isChecked());
  EXPECT_TRUE(test::Child<QCheckBox>(again.get(), "CBAutoUpdate")->isChecked());
  EXPECT_TRUE(test::Child<QTimer>(again.get(), "Timer1")->isActive());
  EXPECT_EQ(Letters(*again), "CDG");
}

TEST_F(DiskOverviewWindow, BoxesOfAbsentKindsAreHidden) {
  // Only a plain C drive is mapped here, so the kind boxes have nothing to offer, but auto-update
  // stays visible.
  test::DriveEnv only("C=" + tree_.folder("only"));
  auto w = Open();
  for (const char* name : {"CBFloppy", "CBCDRom", "CBNet"})
    EXPECT_TRUE(test::Child<QCheckBox>(w.get(), name)->isHidden()) << name;
  EXPECT_FALSE(test::Child<QCheckBox>(w.get(), "CBAutoUpdate")->isHidden());
}

TEST_F(DiskOverviewWindow, OnlyAUserRefreshShowsTheWaitWindow) {
  auto w = Open();
  // Opening has already shown the wait window at least once. A timer refresh must add none, and
  // the default user refresh exactly one.
  std::size_t before = ui_.LogOf("show Progr2").size();
  EXPECT_GE(before, 1u);
  w->RefreshDrives(TDlgDiskOver::RefreshBy::Timer);
  EXPECT_EQ(ui_.LogOf("show Progr2").size(), before);
  w->RefreshDrives();
  EXPECT_EQ(ui_.LogOf("show Progr2").size(), before + 1);
}

TEST_F(DiskOverviewWindow, EscapeClosesAndStoresTheBoxes) {
  auto w = Open();
  w->show();
  QTest::keyClick(test::Child<QTableView>(w.get(), "VLB"), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  // Escape both closes the window and saves exactly one record under kDiskOverKey.
  EXPECT_EQ(store_.records.count(kDiskOverKey), 1u);
}

}  // namespace
}  // namespace nvk

namespace nvk {
namespace {

TEST_F(DiskOverviewWindow, HelpByButtonAndF1) {
  std::vector<std::string> asked;
  // The handler pair takes a topic callback and a numeric context callback. The button asks by
  // topic name, F1 by context number, and both are recorded as strings in the order they happen.
  gui::SetHelpHandler({[&](const std::string& topic) { asked.push_back(topic); },
                       [&](int context) { asked.push_back(std::to_string(context)); }});
  auto w = Open();
  test::Child<QPushButton>(w.get(), "BtnHelp")->click();
  QTest::keyClick(w.get(), Qt::Key_F1);
  // Cleared before the check so no later test calls into the destroyed local vector.
  gui::SetHelpHandler({});
  EXPECT_EQ(asked, (std::vector<std::string>{"Diskoverview", "6"}));
}

TEST_F(DiskOverviewWindow, TheCommandReusesTheOpenWindow) {
  // Counts overview windows that are both top-level and visible.
  auto overviews = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TDlgDiskOver*>(w) && w->isVisible()) ++n;
    return n;
  };
  gui::ShowDiskOverview(nullptr, store_);
  // The second call must reuse the open window instead of adding one.
  gui::ShowDiskOverview(nullptr, store_);
  EXPECT_EQ(overviews(), 1);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TDlgDiskOver*>(w)) w->close();
  // Delivers pending deferred deletions so windows scheduled for deletion on close are destroyed
  // before the count and the store check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(overviews(), 0);
  EXPECT_EQ(store_.records.count(kDiskOverKey), 1u);
}

}  // namespace
}  // namespace nvk
