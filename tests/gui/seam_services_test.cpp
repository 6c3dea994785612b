// The seam's services without a window of their own: pickers' filters and answers, the
// hint display, the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMessageBox>
#include <QStatusTipEvent>

#include "gui/modal.h"
#include "gui/seam/file_pickers.h"
#include "gui/seam/qt_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::QtUi;

// Each case pairs a Windows-style filter of description|pattern groups with the Qt name filters
// expected. Patterns joined by ';' gain both lower- and upper-case forms. A catch-all "*.*" turns
// the whole group into "*". A filter without a pattern part yields no filters at all.
TEST(SeamPickers, WindowsFiltersBecomeQtFiltersInBothCases) {
  struct Case {
    const char* Filter;
    QStringList Expected;
  };
  const Case cases[] = {
      {"Text files (*.txt)|*.TXT|All files|*.*", {"Text files (*.txt *.TXT)", "All files (*)"}},
      {"Norvalek lists|*.NVL;*.lst", {"Norvalek lists (*.nvl *.NVL *.lst *.LST)"}},
      {"Everything|*.*;*.TXT", {"Everything (*)"}},
      {"", {}},
      {"A description without patterns", {}},
  };
  // The filter text goes into the failure message so that a failing case names its input.
  for (const Case& c : cases) EXPECT_EQ(gui::NameFilters(c.Filter), c.Expected) << c.Filter;
}

TEST(SeamPickers, AChosenFileIsADrivePathWhereADriveHoldsIt) {
  test::TempTree tree;
  // C maps to the tree's folder "c", so paths under it turn into drive paths. For example,
  // <c>/Lists/../Params/a.par is normalised to C:\Params\a.par.
  test::DriveEnv drives("C=" + tree.folder("c"));
  const QString c = QString::fromStdString(tree.path("c"));
  EXPECT_EQ(gui::FileChoice(c + "/Lists/found.nvl"), "C:\\Lists\\found.nvl");
  EXPECT_EQ(gui::FileChoice(c + "/Lists/../Params/a.par"), "C:\\Params\\a.par");
  // The program's own files may lie outside every drive.
  const QString outside = QString::fromStdString(tree.folder("elsewhere")) + "/log.txt";
  // A path under no drive comes back unchanged, as the Linux path it was.
  EXPECT_EQ(gui::FileChoice(outside), outside.toStdString());
}

TEST(SeamPickers, AFolderOutsideEveryDriveIsRefusedWithAMessage) {
  test::TempTree tree;
  test::DriveEnv drives("C=" + tree.folder("c"));
  const QString inside = QString::fromStdString(tree.folder("c/Docs"));
  const QString outside = QString::fromStdString(tree.folder("elsewhere"));
  QtUi ui;
  struct Case {
    QString Folder;
    std::optional<std::string> Expected;
  };
  // The folder inside C must come back as C:\Docs with no message. The folder outside every drive
  // must give no answer and a message that names it.
  for (const Case& c : {Case{inside, "C:\\Docs"}, Case{outside, std::nullopt}}) {
    QString message;
    test::WhenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->setDirectory(c.Folder);
      // Only where a message must come: an unused answer would wait for later windows.
      if (!c.Expected)
        test::WhenModal([&](QWidget* box) {
          // The text is read before the box is accepted, so the check after PickFolder can see
          // whether it names the folder.
          message = qobject_cast<QMessageBox*>(box)->text();
          qobject_cast<QMessageBox*>(box)->accept();
        });
      static_cast<QDialog*>(dialog)->accept();  // as the Choose button does
    });
    EXPECT_EQ(ui.PickFolder("Select folder", "C:\\"), c.Expected);
    EXPECT_EQ(message.contains(c.Folder), !c.Expected.has_value()) << message.toStdString();
  }
}

// Counts the hints a control is asked to show.
struct HintCounter : QWidget {
  bool event(QEvent* e) override {
    // While hints are off, the test expects neither event to reach this handler, so the counter
    // measures what the seam lets through.
    if (e->type() == QEvent::ToolTip || e->type() == QEvent::StatusTip) ++hints;
    return QWidget::event(e);
  }
  int hints = 0;
};

TEST(SeamHints, SwitchingHintsOffSilencesToolTipsAndStatusHints) {
  QtUi ui;
  HintCounter w;
  auto ask = [&w] {
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&w, &tip);
    QStatusTipEvent status("Search for files by using various search parameters");
    QApplication::sendEvent(&w, &status);
  };
  // Each call sends one tool tip and one status tip, so the count moves by two only while hints
  // are shown: 2 after the first call, still 2 with hints off, and 4 once they are back on.
  ask();
  EXPECT_EQ(w.hints, 2);
  ui.SetShowHints(false);
  EXPECT_FALSE(ui.HintsShown());
  ask();
  EXPECT_EQ(w.hints, 2);
  ui.SetShowHints(true);
  ask();
  EXPECT_EQ(w.hints, 4);
}

TEST(SeamClipboard, TextGoesToTheDesktopsClipboardAndBack) {
  QtUi ui;
  // The text carries a non-ASCII character and a newline, and both must survive the round trip
  // unchanged.
  ui.SetClipboardText("/home/ana/Grüße.txt\n/home/ana/b.txt");
  EXPECT_EQ(ui.ClipboardText(), "/home/ana/Grüße.txt\n/home/ana/b.txt");
  EXPECT_TRUE(ui.PrinterAvailable());
}

}  // namespace
}  // namespace nvk
