/*
 * Tests the found-files list window through the ListWindowTest fixture. Each test adds rows of
 * several kinds to a search result and opens a window on it. It then drives the window by clicks,
 * keys, menu actions and direct calls, and checks cells, selection, colours, status labels,
 * recorded dialogs and stored settings. Deleted and folder rows resist selection, and bulk
 * commands show a progress window above their row thresholds. Tests that need a second window
 * close the first with window.reset() before calling Open again.
 */
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "gui/list/list_colours.h"
#include "list_fixture.h"
#include "modal.h"
#include "searches/double_search.h"
#include "searches/same_search.h"
#include "searches/text_search.h"

namespace nvk::test {
namespace {

// One row of each kind: a plain file, a file inside a zip, a folder and a deleted file.
TEST_F(ListWindowTest, ShowsTheColumnsOfEachRowKind) {
  AddRow(find,
         Row("report.txt", "C:\\DOCS\\", 102400, EncodeDateTime({2002, 11, 15, 15, 7, 0, 0})));
  AddRow(find, ZipRow("inner.txt", "pack.zip", "C:\\DOCS\\", MayDay(1)));
  AddRow(find, Row(" *Folder*", "C:\\DOCS\\SUB", 0, MayDay(1), rkFolder));
  AddRow(find, Row("gone.txt", "C:\\DOCS\\", 5, MayDay(1), rkDeleted));
  find.FoundCount = 4;
  find.FoundSize = 102415;
  Open(find);
  EXPECT_EQ(window->windowTitle(), "Found Files");
  EXPECT_EQ(List().RowCount(), 4);
  const QHeaderView* header = List().Header();
  const char* captions[] = {" Name", "Size", "Date", "Attr.", " Folder", ""};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(header->model()->headerData(i, Qt::Horizontal).toString(), captions[i]);
  // Cell column numbers are one above the header section numbers: Cell column 1 is the " Name"
  // section.
  EXPECT_EQ(Cell(0, 1), "report.txt");
  EXPECT_EQ(Cell(0, 2), "102,400");
  EXPECT_EQ(Cell(0, 3), "11/15/2002 03:07 pm");
  EXPECT_EQ(Cell(0, 4), "A");
  EXPECT_EQ(Cell(0, 5), QString::fromStdString(tree.path("c") + "/DOCS/"));
  EXPECT_EQ(Cell(0, 6), "");
  // A zip member shows as name*(archive).
  EXPECT_EQ(Cell(1, 1), "inner.txt*(pack.zip)");
  gui::VlbCell grey;
  // OnGetItem fills the draw data of one cell; the deleted row (row 3) gets grey text.
  List().OnGetItem(3, 1, 0, grey);
  EXPECT_EQ(grey.Colour, QColor(0x80, 0x80, 0x80));
  // 102415 bytes is about 100.01 KB, shown as 100 KB.
  EXPECT_EQ(window->findChild<QLabel*>("SummaryPanel")->text(), " Files: 4 -  100 KB");
  EXPECT_EQ(window->findChild<QLabel*>("SelectedPanel")->text(), " Selected: 0");
  EXPECT_EQ(find.ListBoxRef, &List());
  window.reset();
  EXPECT_EQ(find.ListBoxRef, nullptr);  // no pointer into a closed window
}

TEST_F(ListWindowTest, FocusedSelectedRowShowsBothColoursAnded) {
  FillRows(find, 3);
  Open(find);
  List().SetItemIndex(0);
  // Row 2 stays unselected, as its plain yellow background below shows.
  ASSERT_TRUE(List().SelectRows(0, 2));
  // Channel by channel, 00FFFF AND FFFF00 = 00FF00.
  EXPECT_EQ(Background(0), QColor(0x00, 0xFF, 0x00));  // cyan AND yellow
  EXPECT_EQ(Background(1), QColor(0x00, 0xFF, 0xFF));  // selection colour: cyan
  List().SetItemIndex(2);
  EXPECT_EQ(Background(2), QColor(0xFF, 0xFF, 0x00));  // current line: yellow
}

TEST_F(ListWindowTest, ProtectedRowsStayUnselectedByClicksKeysAndCommands) {
  AddRow(find, Row("a", "C:\\"));
  AddRow(find, Row("gone", "C:\\", 0, 0, rkDeleted));
  AddRow(find, Row("dir", "C:\\D", 0, 0, rkFolder));
  AddRow(find, Row("b", "C:\\"));
  Open(find);
  // Row 1 is the deleted row; clicking it selects nothing.
  Click(1);
  EXPECT_EQ(List().SelectedCount(), 0);
  Click(0);
  // The shift range 0..3 skips the deleted and folder rows, so only 2 rows end up selected.
  Click(3, Qt::ShiftModifier);
  EXPECT_EQ(List().SelectedCount(), 2);
  EXPECT_FALSE(List().IsSelected(1));
  EXPECT_FALSE(List().IsSelected(2));
  Key(Qt::Key_Up);  // to row 2, a folder: Windows-like style selects the focused row only
  EXPECT_EQ(List().ItemIndex(), 2);
  EXPECT_EQ(List().SelectedCount(), 0);
  Key(Qt::Key_Space);
  EXPECT_EQ(List().SelectedCount(), 0);
  // Select-all takes only rows 0 and 3. Inverting twice gives them back as two ranges, because the
  // protected rows split them.
  window->SelectAll();
  EXPECT_EQ(List().SelectedCount(), 2);
  window->InvertSelection();
  EXPECT_EQ(List().SelectedCount(), 0);
  window->InvertSelection();
  EXPECT_EQ(List().Selections().Ranges().size(), 2u);
  // The label updates through the event loop, so events are processed before it is read.
  QApplication::processEvents();
  EXPECT_EQ(window->findChild<QLabel*>("SelectedPanel")->text(), " Selected: 2");
}

TEST_F(ListWindowTest, SimpleSelectionStyleTogglesWithClicks) {
  FillRows(find, 5);
  Open(find);
  // In the simple style each click toggles its own row, and the choice is stored as ExtendedSelect
  // 0.
  window->findChild<QAction*>("WindowsSelection1")->trigger();
  EXPECT_FALSE(List().ExtendedSelect());
  EXPECT_EQ(window->Settings().ExtendedSelect, 0);
  Click(1);
  Click(3);
  EXPECT_EQ(List().SelectedCount(), 2);
  Click(1);
  EXPECT_EQ(List().SelectedCount(), 1);
  Key(Qt::Key_Down);  // keys only move the focus
  EXPECT_EQ(List().SelectedCount(), 1);
  EXPECT_EQ(List().ItemIndex(), 2);
}

// Thresholds under test: SelectAll asks above 3000 rows, SelectNone above 4000, InvertSelection
// above 800. "show Progr2" is logged when the progress window opens.
TEST_F(ListWindowTest, BulkCommandsAskForPatienceAboveTheirThresholds) {
  struct Case {
    int rows;
    void (gui::TDlgList::*command)();
    bool selectFirst;
    bool patience;
  } cases[] = {
      {3000, &gui::TDlgList::SelectAll, false, false},
      {3001, &gui::TDlgList::SelectAll, false, true},
      {4001, &gui::TDlgList::SelectNone, true, true},
      {4000, &gui::TDlgList::SelectNone, true, false},
      {800, &gui::TDlgList::InvertSelection, false, false},
      {801, &gui::TDlgList::InvertSelection, false, true},
  };
  for (const Case& c : cases) {
    TFind f;
    FillRows(f, c.rows);
    Open(f);
    // SelectNone is tried on a full selection so that it has rows to clear.
    if (c.selectFirst) window->SelectAll();
    ui.ClearLog();
    (window.get()->*c.command)();
    EXPECT_EQ(ui.LogOf("show Progr2").size(), c.patience ? 1u : 0u) << c.rows;
    // The window is closed before the next case opens another.
    window.reset();
  }
}

TEST_F(ListWindowTest, InvertIsOfferedUpToFourThousandRows) {
  for (int rows : {4000, 4001}) {
    TFind f;
    FillRows(f, rows);
    Open(f);
    // The invert menu entry and its toolbar button exist up to 4000 rows and are off from 4001.
    EXPECT_EQ(window->findChild<QAction*>("Invert1")->isEnabled(), rows == 4000);
    EXPECT_EQ(window->findChild<QToolBar*>("ToolBar")
                  ->widgetForAction(window->findChild<QAction*>("BtnInvert"))
                  ->isVisible(),
              rows == 4000);
    window.reset();
  }
}

TEST_F(ListWindowTest, SizeHeaderSortsUpThenDownInFileListsOnly) {
  AddRow(find, Row("b", "C:\\1\\", 30));
  AddRow(find, Row("a", "C:\\2\\", 10));
  AddRow(find, Row("c", "C:\\3\\", 20));
  Open(find);
  // The selection made here is cleared by the sort.
  ASSERT_TRUE(List().SelectRows(0, 1));
  QHeaderView* header = List().Header();
  // A point 10 pixels into the Size section, 5 pixels down the header.
  const QPoint size(header->sectionViewportPosition(1) + 10, 5);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, size);
  // The first click sorts sizes ascending (10, 20, 30); the second sorts them descending.
  EXPECT_EQ(Cell(0, 2), "10");
  EXPECT_EQ(Cell(2, 2), "30");
  EXPECT_EQ(List().SelectedCount(), 0);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, size);
  EXPECT_EQ(Cell(0, 2), "30");

  window.reset();
  TDouble& dbl = Own<TDouble>();
  AddRow(dbl, Row("b", "C:\\1\\", 30, 0, rkFile, 1));
  AddRow(dbl, Row("b", "C:\\2\\", 10, 0, rkFile, 1));
  // In a TDouble list the same header click leaves the rows as added, so 30 stays first.
  Open(dbl);
  QTest::mouseClick(List().Header()->viewport(), Qt::LeftButton, {}, size);
  EXPECT_EQ(Cell(0, 2), "30");
}

TEST_F(ListWindowTest, AutomaticSelectionMenuOnlyForDuplicates) {
  TSame& same = Own<TSame>();
  // Three rows of group 1, one dated day 1 and two dated day 3, closed by a separator.
  AddRow(same, Row("a", "C:\\A\\", 1, MayDay(1), rkFile, 1));
  AddRow(same, Row("a", "C:\\B\\", 1, MayDay(3), rkFile, 1));
  AddRow(same, Row("a", "C:\\C\\", 1, MayDay(3), rkFile, 1));
  AddRow(same, Separator(1));
  Open(same);
  EXPECT_TRUE(window->findChild<QMenu*>("AutoSelection1")->menuAction()->isVisible());
  // AutoLatest1 selects rows 0 and 2; AutoOldest1 then leaves two rows selected, row 0 not among
  // them.
  window->findChild<QAction*>("AutoLatest1")->trigger();
  EXPECT_TRUE(List().IsSelected(0));
  EXPECT_FALSE(List().IsSelected(1));
  EXPECT_TRUE(List().IsSelected(2));
  window->findChild<QAction*>("AutoOldest1")->trigger();
  EXPECT_EQ(List().SelectedCount(), 2);
  EXPECT_FALSE(List().IsSelected(0));
  window.reset();
  FillRows(find, 2);
  Open(find);
  // A plain find result hides the automatic-selection menu.
  EXPECT_FALSE(window->findChild<QMenu*>("AutoSelection1")->menuAction()->isVisible());
}

TEST_F(ListWindowTest, LocationLineFollowsTheCurrentRow) {
  AddRow(find, Row("a", "C:\\DOCS\\"));
  AddRow(find, ZipRow("m.txt", "z.zip", "C:\\ZIPS\\", 0));
  AddRow(find, Row("gone", "C:\\OLD\\", 0, 0, rkDeleted));
  Open(find);
  auto* line = window->findChild<QLabel*>("StatusLine");
  const QString c = QString::fromStdString(tree.path("c"));
  Click(0);
  EXPECT_EQ(line->text(), c + "/DOCS/");
  Click(1);
  // A zip row prefixes its folder with the archive note.
  EXPECT_EQ(line->text(), "(File in Zip-Archive) - " + c + "/ZIPS/");
  Click(2);
  // After a click on the deleted row, the line still shows the zip row's text.
  EXPECT_EQ(line->text(), "(File in Zip-Archive) - " + c + "/ZIPS/");
}

TEST_F(ListWindowTest, CommandsWithoutSelectionAskForOne) {
  FillRows(find, 2);
  Open(find);
  for (const char* name : {"Copy1", "Move1", "Delete1"}) {
    ui.ClearLog();
    // With nothing selected, each command shows one box instead of acting.
    window->findChild<QAction*>(name)->trigger();
    ASSERT_EQ(ui.Boxes().size(), 1u) << name;
    EXPECT_EQ(ui.Boxes()[0].Text, "Please select at least one file.");
  }
}

TEST_F(ListWindowTest, EntryActionsGoToTheProgramsHooks) {
  AddRow(find, Row("setup.exe", "C:\\P\\"));
  AddRow(find, Row("photo.jpg", "C:\\P\\"));
  AddRow(find, Row("gone.txt", "C:\\P\\", 0, 0, rkDeleted));
  AddRow(find, Row("notes.txt", "C:\\P\\"));
  std::vector<std::string> calls;
  gui::ListFileActions actions;
  actions.Open = [&](QWidget*, const std::string& p) { calls.push_back("open " + p); };
  actions.Start = [&](QWidget*, const std::string& p) { calls.push_back("start " + p); };
  actions.Viewer = [&](QWidget*, const std::string& p) { calls.push_back("viewer " + p); };
  actions.Preview = [&](QWidget*, const std::string& p) { calls.push_back("preview " + p); };
  actions.OpenPlaying = [&](QWidget*, const std::string& p) { calls.push_back("play " + p); };
  Open(find, actions);
  // The double-click on setup.exe goes to Start. ViewFile sends photo.jpg to Open and BrowseFile
  // sends it to Preview. The deleted row calls nothing, notes.txt goes to OpenPlaying, and the
  // Viewer hook is never called.
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, RowPoint(0));
  List().SetItemIndex(1);
  window->ViewFile();
  window->BrowseFile();
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, RowPoint(2));
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, RowPoint(3));
  EXPECT_EQ(calls, (std::vector<std::string>{"start C:\\P\\setup.exe", "open C:\\P\\photo.jpg",
                                             "preview C:\\P\\photo.jpg", "play C:\\P\\notes.txt"}));
  window.reset();
  Open(find);  // no hooks: the commands are disabled
  EXPECT_FALSE(window->findChild<QAction*>("View1")->isEnabled());
  EXPECT_FALSE(window->findChild<QAction*>("Execute1")->isEnabled());
  EXPECT_FALSE(window->findChild<QAction*>("InternalViewer1")->isEnabled());
}

TEST_F(ListWindowTest, SettingsAreStoredOnHidingAndDateFormsApply) {
  AddRow(find, Row("a", "C:\\", 2048, EncodeDateTime({2002, 11, 15, 9, 30, 0, 0})));
  Open(find);
  // Column 0 is widened before the window is hidden, so the stored block carries 222.
  List().SetColumnWidth(0, 222);
  // Queued before FileDateAndSize because its dialog's exec() blocks. The choices are day-first
  // dates, no time, the short size form, then Save.
  test::WhenModal([](QWidget* w) {
    test::Child<QRadioButton>(w, "rbDD")->setChecked(true);
    test::Child<QCheckBox>(w, "cbTime")->setChecked(false);
    test::Child<QRadioButton>(w, "rbShort")->setChecked(true);
    test::Child<QPushButton>(w, "BtnSave")->click();
  });
  window->FileDateAndSize();
  EXPECT_EQ(Cell(0, 3), "15/11/2002");
  // The short size form shows 2048 bytes as "  2.0K".
  EXPECT_EQ(Cell(0, 2), "  2.0K");
  // Hiding the window writes the settings block: date order 2, no time, size form 2, width 222.
  window->hide();
  TListDlgSettings stored;
  ASSERT_TRUE(store.Load("ListDlg1", &stored, sizeof stored));
  EXPECT_EQ(stored.DateOrder, 2);
  EXPECT_EQ(stored.ShowTime, 0);
  EXPECT_EQ(stored.SizeForm, 2);
  EXPECT_EQ(stored.Widths[0], 222u);
  window.reset();
  Open(find);  // a new window starts from the stored block
  EXPECT_EQ(List().ColumnWidth(0), 222);
  EXPECT_EQ(Cell(0, 3), "15/11/2002");
}

}  // namespace
}  // namespace nvk::test

namespace nvk::test {
namespace {

TEST_F(ListWindowTest, KeysOpenTheirCommandsAndEscapeCloses) {
  FillRows(find, 3);
  Open(find);
  // Rows are selected first, since commands with nothing selected only show a box.
  ASSERT_TRUE(List().SelectRows(0, 1));
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* dialog;
  } cases[] = {
      {Qt::Key_Delete, Qt::NoModifier, "DlgDelFiles"}, {Qt::Key_F5, Qt::NoModifier, "DlgCopyFiles"},
      {Qt::Key_F6, Qt::NoModifier, "DlgMoveFiles"},    {Qt::Key_F8, Qt::NoModifier, "DlgDelFiles"},
      {Qt::Key_F12, Qt::NoModifier, "DlgSaveList"},
  };
  for (const Case& c : cases) {
    // Offscreen, the window is not made active again when a dialog closes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    List().setFocus();
    QString opened;
    WhenModal([&](QWidget* w) {
      opened = w->objectName();
      // Rejecting at once returns control to the loop for the next key.
      static_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(&List(), static_cast<Qt::Key>(c.key), c.mods);
    EXPECT_EQ(opened, c.dialog) << c.key;
  }
  EXPECT_TRUE(window->isVisible());
  // Escape hides the list window itself.
  QTest::keyClick(&List(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace nvk::test

namespace nvk::test {
namespace {

TEST_F(ListWindowTest, TextLinesAreDrawnAcrossTheRowAndWidenTheList) {
  TText& text = Own<TText>();
  // The text row is 7 characters of line prefix plus 110 'w's, 117 characters in all.
  const std::string longLine = "    7: " + std::string(110, 'w');
  auto add = [&](std::uint8_t kind, const std::string& line) {
    TTextResultRec r{};
    r.Kind = kind;
    r.Name = "a.txt";
    r.Folder = "C:\\";
    r.Line = line;
    // Only matching text lines get clRed; the file row is black.
    r.Colour = kind == rkTextLine ? clRed : clBlack;
    ASSERT_TRUE(text.TextList().Add(&r));
  };
  add(rkFile, "");
  add(rkTextLine, longLine);
  Open(text);
  // Text results keep the horizontal scroll bar on.
  EXPECT_EQ(List().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QPixmap canvas(10, 10);
  QPainter painter(&canvas);
  bool drawDefault = true;
  // On the text-line row OnDrawItem paints the whole row itself and clears drawDefault.
  List().OnDrawItem(painter, drawDefault, 1, QRect(0, 0, 10, 10));
  EXPECT_FALSE(drawDefault);
  drawDefault = true;
  List().OnDrawItem(painter, drawDefault, 0, QRect(0, 0, 10, 10));
  EXPECT_TRUE(drawDefault);  // the file row is painted cell by cell
  QApplication::processEvents();
  const int lineWidth = painter.fontMetrics().horizontalAdvance(QString::fromStdString(longLine));
  // The list is at least as wide as the long line in the painter's font, so the line can be
  // scrolled into view.
  EXPECT_GE(List().TotalWidth(), lineWidth);
  // Fitting the columns again keeps the line reachable.
  window->resize(window->width() + 40, window->height());
  QApplication::processEvents();
  EXPECT_GE(List().TotalWidth(), lineWidth);
}

}  // namespace
}  // namespace nvk::test
