/*
 * Tests TVListBox, a virtual list that asks for cell contents through OnGetItem instead of storing
 * rows, and its helper ParseColumn. ParseColumn reads definitions of the form
 * caption;width;valign;halign. The other tests check that drawing asks only for visible rows, that
 * lowering the row count drops the current row and selection, and which callbacks fire on
 * selection and header changes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <set>

#include "gui/list/vlist_box.h"

namespace nvk::gui {
namespace {

TEST(VListBoxTest, ParsesColumnDefinitions) {
  struct Case {
    const char* def;
    const char* caption;
    int width, valign, halign;
  } cases[] = {
      {" Name;180;1;0", " Name", 180, 1, 0},
      {"Size;100;1;2", "Size", 100, 1, 2},
      {";117;1;0", "", 117, 1, 0},
      {"X;bad;7;-1", "X", 64, 2, 0},
  };
  for (const Case& c : cases) {
    const VlbColumn col = ParseColumn(QString::fromLatin1(c.def));
    EXPECT_EQ(col.Caption, c.caption);
    EXPECT_EQ(col.Width, c.width) << c.def;
    EXPECT_EQ(col.VAlign, c.valign) << c.def;
    EXPECT_EQ(col.HAlign, c.halign) << c.def;
  }
}

TEST(VListBoxTest, AMillionRowsAskOnlyForTheVisibleCells) {
  TVListBox box;
  box.SetColumns({"A;100;1;0", "B;100;1;2"});
  std::set<std::int32_t> asked;
  box.OnGetItem = [&](std::int32_t row, int, int, VlbCell& cell) {
    asked.insert(row);
    cell.Text = QString::number(row);
  };
  box.resize(300, 200);
  box.SetRowCount(1000000);
  box.show();
  QApplication::processEvents();
  box.viewport()->repaint();
  ASSERT_FALSE(asked.empty());
  // Only rows that are on screen are asked for, plus up to two for partly visible rows, out of a
  // million.
  EXPECT_LE(asked.size(), static_cast<std::size_t>(box.VisibleRows() + 2));
  asked.clear();
  box.SetItemIndex(999999);
  box.viewport()->repaint();
  EXPECT_EQ(*asked.rbegin(), 999999);
  // Making the last row current scrolls to it, so only the rows of the final page are drawn.
  EXPECT_GE(*asked.begin(), 999999 - box.VisibleRows() - 1);
}

TEST(VListBoxTest, ShorterRowCountDropsCurrentRowAndSelection) {
  TVListBox box;
  box.SetColumns({"A;100;1;0"});
  box.SetRowCount(10);
  box.SetItemIndex(8);
  ASSERT_TRUE(box.SelectRows(6, 4));
  box.SetRowCount(5);
  // Once the count no longer covers the current row and the selection, the current row becomes -1
  // and no row stays selected.
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.SelectedCount(), 0);
  box.SetRowCount(10);
  box.SetItemIndex(3);
  box.SetRowCount(5);
  // A current row still inside the new count is kept.
  EXPECT_EQ(box.ItemIndex(), 3);
}

TEST(VListBoxTest, ReportsEachRowThatChangesAndHeaderEvents) {
  TVListBox box;
  box.SetColumns({"A;100;1;0", "B;50;1;0"});
  box.SetRowCount(6);
  box.OnIsProtected = [](std::int32_t row) { return row == 2; };
  std::vector<std::int32_t> sel, desel;
  box.OnSelect = [&](std::int32_t r) { sel.push_back(r); };
  box.OnDeSelect = [&](std::int32_t r) { desel.push_back(r); };
  ASSERT_TRUE(box.SelectAll());
  // SelectAll reports each row it selects, one callback per row, and skips row 2 because
  // OnIsProtected protects it.
  EXPECT_EQ(sel, (std::vector<std::int32_t>{0, 1, 3, 4, 5}));
  box.SetSelected(4, false);
  EXPECT_EQ(desel, (std::vector<std::int32_t>{4}));
  int changed = 0, clicked = -1;
  box.OnHeaderChanged = [&] { ++changed; };
  box.OnHeaderSectionClick = [&](int s) { clicked = s; };
  box.SetColumnWidth(0, 120);  // the owner's own change is no user change
  EXPECT_EQ(changed, 0);
  box.Header()->resizeSection(1, 80);  // as a drag on the header does
  EXPECT_EQ(changed, 1);
  // A resize that goes through the header counts as a user change and updates the width that the
  // box reports.
  EXPECT_EQ(box.ColumnWidth(1), 80);
  box.resize(300, 200);
  box.show();
  QApplication::processEvents();
  QTest::mouseClick(box.Header()->viewport(), Qt::LeftButton, {},
                    QPoint(box.Header()->sectionViewportPosition(1) + 5, 5));
  EXPECT_EQ(clicked, 1);
}

}  // namespace
}  // namespace nvk::gui
