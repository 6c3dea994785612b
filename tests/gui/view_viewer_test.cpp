/*
 * Tests the file viewer window TDlgView, together with its ViewerWidget and the shared
 * ViewerSearchState. Open writes a file and shows it in a new window. AnswerFind and the
 * go-to-line handlers fill in and confirm the modal dialogs that FindText and GotoLine open.
 * Further tests cover reuse of a single window by ShowFileViewer, settings saved to the store on
 * close and restored by the next window, the clipboard size limit and scrolling through long
 * files. kText's offsets are what the search cases rely on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/memory_store.h"
#include "gui/modal.h"
#include "gui/view/file_viewer.h"
#include "gui/view/view_windows.h"
#include "gui/view/viewer_widget.h"
#include "searches/text_search.h"
#include "services/messages.h"
#include "services/viewer_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::TDlgView;

// Lines start at offsets 0, 10, 25 and 43; "ALPHA" lies at 15 and the last "alpha" at 25 + 6 = 31.
constexpr const char* kText = "alpha one\nbeta ALPHA two\ngamma alpha three\nlast line\n";

class FileViewerWindow : public ::testing::Test {
 protected:
  std::unique_ptr<TDlgView> Open(const std::string& content = kText) {
    // search_ is passed to each window, so find text and options outlive a single window.
    auto w = std::make_unique<TDlgView>(nullptr, store_, search_);
    w->ShowFile(tree_.file("doc.txt", content));
    return w;
  }
  static QAction* Action(QWidget* w, const char* name) { return w->findChild<QAction*>(name); }
  // Answers the find dialog with text and options.
  static void AnswerFind(const char* text, bool backward, bool matchCase) {
    test::WhenModal([=](QWidget* d) {
      test::Child<QLineEdit>(d, "EText")->setText(text);
      test::Child<QRadioButton>(d, backward ? "RBBack" : "RBFor")->setChecked(true);
      test::Child<QCheckBox>(d, "CBCase")->setChecked(matchCase);
      test::Child<QPushButton>(d, "BtnSearch")->click();
      // Cancel is clicked only if the search left the dialog open, as it does when the text is
      // rejected.
      if (d->isVisible()) test::Child<QPushButton>(d, "BtnCancel")->click();
    });
  }
  static std::string Selected(TDlgView& w) { return w.Viewer().SelectedText(); }

  test::TempTree tree_;
  test::MemoryStore store_;
  gui::ViewerSearchState search_;
  test::ScriptedUi ui_;
};

TEST_F(FileViewerWindow, FindsForwardBackwardAndRepeats) {
  auto w = Open();
  EXPECT_FALSE(Action(w.get(), "Repeat1")->isEnabled());
  AnswerFind("alpha", false, false);
  w->FindText();
  EXPECT_EQ(w->Viewer().SelectionStart(), 0);
  EXPECT_TRUE(Action(w.get(), "Repeat1")->isEnabled());
  w->RepeatSearch();
  // A repeat continues from the current selection with the stored options.
  EXPECT_EQ(w->Viewer().SelectionStart(), 15);  // "ALPHA": case ignored
  EXPECT_EQ(Selected(*w), "ALPHA");
  w->RepeatSearch();
  EXPECT_EQ(w->Viewer().SelectionStart(), 31);
  AnswerFind("alpha", true, true);
  w->FindText();
  // Searching backward from 31 with case matching passes "ALPHA" at 15 and stops at 0.
  EXPECT_EQ(w->Viewer().SelectionStart(), 0);  // backward with case skips "ALPHA"
  EXPECT_TRUE(ui_.Boxes().empty());
  w->RepeatSearch();
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].Text, "Text not found.");
  // A miss reports "Text not found." and leaves the selection where it was.
  EXPECT_EQ(w->Viewer().SelectionStart(), 0);  // nothing else changed
}

TEST_F(FileViewerWindow, FindDialogRefusesEmptyTextAndReportsMisses) {
  auto w = Open();
  AnswerFind("", false, false);
  w->FindText();
  AnswerFind("delta", false, false);
  w->FindText();
  ASSERT_EQ(ui_.Boxes().size(), 2u);
  // The empty-text warning comes first, from the dialog staying open; the miss comes second.
  EXPECT_EQ(ui_.Boxes()[0].Text, GetMsg(48));
  EXPECT_EQ(ui_.Boxes()[1].Text, "Text not found.");
  // The searched text is kept even when nothing was found.
  EXPECT_EQ(search_.Text, "delta");
}

TEST_F(FileViewerWindow, AfterATextSearchTheFindDialogOffersItsText) {
  auto w = Open();
  search_.Text = "typed in the viewer";
  TText text;
  text.TextPar.TextMode = 1;
  // The text buffer is filled through TextLength with no terminator; only the first 5 bytes are
  // set.
  std::memcpy(text.TextPar.Text, "gamma", 5);
  text.TextPar.TextLength = 5;
  QString offered[2];
  for (int round = 0; round < 2; ++round) {
    // CurrentFunc is global, so it is saved and restored around each round; in the second round it
    // no longer points at the text search.
    TFunc* saved = CurrentFunc;
    if (round == 0) CurrentFunc = &text;
    test::WhenModal([&](QWidget* d) {
      offered[round] = test::Child<QLineEdit>(d, "EText")->text();
      test::Child<QPushButton>(d, "BtnCancel")->click();
    });
    w->FindText();
    CurrentFunc = saved;
  }
  // While a text search is current, its text is offered ahead of the viewer's last search text.
  EXPECT_EQ(offered[0], "gamma");
  EXPECT_EQ(offered[1], "typed in the viewer");
}

TEST_F(FileViewerWindow, GoToLineSelectsTheLine) {
  auto w = Open();
  struct Case {
    const char* typed;
    const char* line;
  } cases[] = {{"0", "alpha one"},
               {"", "alpha one"},
               {"2", "beta ALPHA two"},
               {"4", "last line"},
               {"9999999", "last line"}};
  for (const Case& c : cases) {
    test::WhenModal([&](QWidget* d) {
      test::Child<QLineEdit>(d, "ELine")->setText(c.typed);
      test::Child<QPushButton>(d, "BtnOk")->click();
    });
    w->GotoLine();
    EXPECT_EQ(Selected(*w), c.line) << c.typed;
  }
}

TEST_F(FileViewerWindow, ReusedWindowKeepsHexModeAndTellsWhenAFileCannotBeOpened) {
  const std::string a = tree_.file("a.txt", "first file\n");
  const std::string b = tree_.file("b.bin", std::string("\x00\x01\x02", 3));
  gui::ShowFileViewer(nullptr, a, store_);
  // Collects every visible viewer, so the test can check that only one exists.
  auto viewers = [] {
    std::vector<TDlgView*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<TDlgView*>(w); v && v->isVisible()) found.push_back(v);
    return found;
  };
  ASSERT_EQ(viewers().size(), 1u);
  TDlgView* first = viewers()[0];
  first->ToggleHexMode();
  gui::ShowFileViewer(nullptr, b, store_);
  ASSERT_EQ(viewers().size(), 1u);
  // The second call reuses the same window and keeps the hex mode the user turned on.
  EXPECT_EQ(viewers()[0], first);
  EXPECT_TRUE(first->Viewer().HexMode());
  EXPECT_EQ(first->windowTitle().toStdString(), b);
  gui::ShowFileViewer(nullptr, tree_.path("missing.txt"), store_);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].Text, GetMsg(32));
  // A file that cannot be opened is reported with a box, yet the title already shows that path.
  EXPECT_EQ(first->windowTitle().toStdString(), tree_.path("missing.txt"));
  first->close();
  // Closes and destroys the viewer that ShowFileViewer created, so it does not outlast the test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FileViewerWindow, ClosingStoresSettingsThatTheNextWindowRestores) {
  {
    auto w = Open();
    // The store starts empty, so the viewer starts with defaults.
    EXPECT_FALSE(w->Viewer().HexMode());  // first run: the control's defaults
    QFont font = w->Viewer().FixedFont();
    font.setPointSize(14);
    font.setItalic(true);
    w->Viewer().SetFixedFont(font, QColor(0, 0, 255));
    w->ToggleHexMode();
    w->resize(500, 300);
    w->move(40, 30);
    // The window is closed inside its own scope; closing is when the settings are written.
    w->close();
  }
  TFileViewSettings s;
  ASSERT_TRUE(store_.Load(kFileViewKey, &s, sizeof s));
  EXPECT_EQ(s.FontSize, 14);
  EXPECT_EQ(s.FontStyle, kFontItalic);
  // The colour is stored with blue in the top byte: QColor(0, 0, 255) becomes 0xFF0000.
  EXPECT_EQ(s.FontColor, 0xFF0000u);
  EXPECT_EQ(s.HexMode, 1);
  EXPECT_EQ(s.Width, 500);
  EXPECT_EQ(s.Left, 40);
  auto again = Open();
  EXPECT_TRUE(again->Viewer().HexMode());
  EXPECT_TRUE(Action(again.get(), "Hex1")->isChecked());
  EXPECT_EQ(again->Viewer().FixedFont().pointSize(), 14);
  EXPECT_TRUE(again->Viewer().FixedFont().italic());
  EXPECT_EQ(again->Viewer().FontColor(), QColor(0, 0, 255));
  // A new window restores hex mode, the menu check, the font, its colour and the size.
  EXPECT_EQ(again->size(), QSize(500, 300));
}

TEST_F(FileViewerWindow, APlaceOnAScreenThatIsGoneIsNotRestored) {
  TFileViewSettings s;
  s.FontName = "Fixedsys";
  s.Width = 420;
  s.Height = 280;
  // A position far off any screen is dropped while the stored size is still used.
  s.Left = -20000;
  s.Top = -20000;
  store_.Store(kFileViewKey, &s, sizeof s);
  auto w = Open();
  EXPECT_EQ(w->size(), QSize(420, 280));
  EXPECT_NE(w->x(), -20000);
}

TEST_F(FileViewerWindow, CopiesTheSelectionButRefusesMoreThanTheLimit) {
  auto w = Open();
  EXPECT_FALSE(Action(w.get(), "Copy1")->isEnabled());
  w->Viewer().SelectAll();
  EXPECT_TRUE(Action(w.get(), "Copy1")->isEnabled());
  w->CopyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kText);

  const std::string big = tree_.file("big.bin");
  // truncate makes a sparse file one byte over kCopyLimit, large but quick to create.
  ASSERT_EQ(truncate(big.c_str(), gui::kCopyLimit + 1), 0);  // sparse
  w->ShowFile(big);
  w->Viewer().SelectAll();
  w->CopyToClipboard();
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].Text.find("64 MiB"), std::string::npos);
  // The refused copy leaves the earlier clipboard text unchanged, and the box names the limit as
  // 64 MiB.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kText);
}

TEST_F(FileViewerWindow, JumpsToTheEndOfALongFileAndFindsBackwardFromThere) {
  std::string text;
  // 20000 lines "row 0" to "row 19999", large enough to need scrolling.
  for (int i = 0; i < 20000; ++i) text += "row " + std::to_string(i) + "\n";
  auto w = Open(text);
  w->Viewer().resize(400, 300);
  QTest::keyClick(&w->Viewer(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(w->Viewer().Caret(), w->Viewer().Document().Size());
  // After Ctrl+End, the top of the view lies within the last 400 bytes of the file.
  EXPECT_GT(w->Viewer().TopOffset(), w->Viewer().Document().Size() - 400);
  EXPECT_TRUE(w->Viewer().Search("row 1999", gui::kSearchBackward));
  EXPECT_EQ(Selected(*w), "row 1999");
  // Backward from the end, the first hit is the line "row 19999", which starts with "row 1999";
  // its zero-based line number is 19999.
  EXPECT_EQ(w->Viewer().CaretLine(), 19999);
}

TEST_F(FileViewerWindow, TheScrollBarsEndShowsAFullLastPage) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
  for (bool hex : {false, true}) {
    auto w = Open(text);
    w->resize(400, 300);
    w->show();
    gui::ViewerWidget& v = w->Viewer();
    v.SetHexMode(hex);
    // Rows that fit in the viewport in the fixed font, which is what the last page holds.
    const int rows = v.viewport()->height() / QFontMetrics(v.FixedFont()).height();
    QScrollBar* bar = v.verticalScrollBar();
    bar->setValue(bar->maximum());
    const std::int64_t expected = hex ? (v.Document().Size() + 15) / 16 * 16 - rows * 16
                                      : v.Document().LineStartByNumber(200 - rows);
    EXPECT_EQ(v.TopOffset(), expected) << hex;
    bar->setValue(0);
    EXPECT_EQ(v.TopOffset(), 0) << hex;
  }
}

}  // namespace
}  // namespace nvk
