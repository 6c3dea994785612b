/*
 * Drives the text-search dialog through its defaults, its digit-only line counts, its refusal of
 * bad texts and its hand-over of hex codes to the search. Open must run before any check, since
 * Prepare loads the search's parameters and the store into the controls. A refused text keeps the
 * dialog open, shows one message and selects the offending character. Continue stores the
 * parameters and fills the search. Cancel and Escape leave both untouched.
 */
#include <QCheckBox>
#include <QRadioButton>

#include "gui/search/search_windows.h"
#include "gui/search/text_dialog.h"
#include "gui/search_fixture.h"
#include "gui/shell/main_window_windows.h"
#include "searches/text_search.h"

namespace nvk {
namespace {

using gui::TDlgText;
using test::Checked;
using test::Child;
using test::Click;
using test::Text;
using test::Type;

// Each test gets a new search and dialog; Prepare reads the search and the store into the controls
// before showing.
class TextDialogTest : public test::SearchWindowTest {
 protected:
  void Open() {
    dlg.Prepare(text, store);
    dlg.show();
  }
  TText text;
  TDlgText dlg;
};

TEST_F(TextDialogTest, ShowsTheDefaultsOfANewTextSearch) {
  Open();
  EXPECT_EQ(Text(&dlg, "SText"), "");
  EXPECT_TRUE(Checked(&dlg, "RBText"));
  EXPECT_TRUE(Checked(&dlg, "CBLine"));
  EXPECT_FALSE(Checked(&dlg, "CBBefore") || Checked(&dlg, "CBAfter") || Checked(&dlg, "CBCase"));
  EXPECT_EQ(Text(&dlg, "EBefore"), "2");
  EXPECT_EQ(Text(&dlg, "EAfter"), "2");
  EXPECT_EQ(dlg.windowTitle(), "Search Text");
}

TEST_F(TextDialogTest, TypingALineCountTicksItsBox) {
  Open();
  Type(&dlg, "EBefore", "5");
  EXPECT_TRUE(Checked(&dlg, "CBBefore"));
  EXPECT_FALSE(Checked(&dlg, "CBAfter"));
  Child<QLineEdit>(&dlg, "EAfter")->clear();
  // EAfter accepts digits only, so "x" types nothing and its box stays unticked; "0" still ticks
  // it.
  QTest::keyClicks(Child<QLineEdit>(&dlg, "EAfter"), "x");  // not a digit: nothing typed
  EXPECT_FALSE(Checked(&dlg, "CBAfter"));
  EXPECT_EQ(Text(&dlg, "EAfter"), "");
  Type(&dlg, "EAfter", "0");
  EXPECT_TRUE(Checked(&dlg, "CBAfter"));
}

TEST_F(TextDialogTest, BadTextsKeepTheDialogOpenWithTheBadCharacterSelected) {
  // selStart is a position in the text as typed, so leading blanks count: in "  4x" the 'x' is at
  // 3.
  struct Case {
    QString typed;
    bool hex;
    std::string message;
    int selStart;  // -1: nothing selected
    QString selected;
  } cases[] = {
      {"", false, GetMsg(22), -1, ""},     {"   ", true, GetMsg(22), -1, ""},
      {"41 42", true, GetMsg(23), 2, " "}, {"4G", true, GetMsg(23), 1, "G"},
      {"  4x", true, GetMsg(23), 3, "x"},  {"41é2", true, GetMsg(23), 2, "é"},
      {"414", true, GetMsg(24), -1, ""},
  };
  Open();
  for (const Case& c : cases) {
    Child<QRadioButton>(&dlg, c.hex ? "RBHex" : "RBText")->setChecked(true);
    Child<QLineEdit>(&dlg, "SText")->setText(c.typed);
    // Deselecting first means any selection seen afterwards was made by the dialog.
    Child<QLineEdit>(&dlg, "SText")->deselect();
    const std::size_t before = ui.Boxes().size();
    Click(&dlg, "BitBtn1");
    EXPECT_EQ(dlg.result(), 0) << c.typed.toStdString();
    ASSERT_EQ(ui.Boxes().size(), before + 1) << c.typed.toStdString();
    EXPECT_EQ(LastMessage(), c.message) << c.typed.toStdString();
    EXPECT_EQ(dlg.focusWidget()->objectName(), "SText");
    auto* e = Child<QLineEdit>(&dlg, "SText");
    EXPECT_EQ(e->selectionStart(), c.selStart) << c.typed.toStdString();
    EXPECT_EQ(e->selectedText(), c.selected) << c.typed.toStdString();
  }
  EXPECT_TRUE(store.records.empty()) << "nothing is stored while the text is refused";
}

TEST_F(TextDialogTest, ContinueHandsHexCodesToTheTextSearch) {
  Open();
  Child<QRadioButton>(&dlg, "RBHex")->setChecked(true);
  // Hex "4142" becomes the two bytes 0x41 and 0x42, which read as "AB".
  Type(&dlg, "SText", "4142");
  Click(&dlg, "CBWord");
  Click(&dlg, "BitBtn1");
  EXPECT_EQ(dlg.result(), gui::kDialogOk);
  EXPECT_EQ(std::string(TextToFind(text.TextPar)), "AB");
  EXPECT_EQ(text.TextPar.WholeWords, 1);
  // Continue stores under "TextPar1", so a second dialog prepared from the same store shows the
  // hex text and hex mode again.
  EXPECT_EQ(store.records.count("TextPar1"), 1u);

  // The next opening shows the hex codes as typed.
  TDlgText again;
  again.Prepare(text, store);
  EXPECT_EQ(Text(&again, "SText"), "4142");
  EXPECT_TRUE(Checked(&again, "RBHex"));
}

TEST_F(TextDialogTest, CancelAndEscapeLeaveTheParametersAlone) {
  QWidget parent;
  test::WhenModal([](QWidget* w) {
    Child<QLineEdit>(w, "SText")->setText("changed");
    Click(w, "BtnCancel");
  });
  // ShowTextDialog reuses a single dialog under the parent, so two calls leave one TDlgText child,
  // and neither cancel reaches the search (TextLength stays 0).
  EXPECT_EQ(gui::ShowTextDialog(&parent, text, store), gui::kDialogCancel);
  test::WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_EQ(gui::ShowTextDialog(&parent, text, store), gui::kDialogCancel);
  EXPECT_EQ(text.TextPar.TextLength, 0);
  EXPECT_EQ(parent.findChildren<TDlgText*>().size(), 1);
}

}  // namespace
}  // namespace nvk
