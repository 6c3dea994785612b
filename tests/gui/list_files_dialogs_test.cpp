/*
 * Tests the save-list and load-list dialogs of the result-list window. Each test queues a
 * WhenModal callback that fills in the dialog and presses its buttons. It then triggers the action
 * and checks the file written, the message boxes logged by the scripted UI, and the state kept in
 * the store. The round-trip test saves a list as text and in the program's own format, then loads
 * the latter, where a nested callback catches the list window that opens.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "core/file_dialog_state.h"
#include "gui/list/list_windows.h"
#include "list_fixture.h"
#include "modal.h"
#include "searches/double_search.h"

namespace nvk::test {
namespace {

class ListFilesDialogsTest : public ListWindowTest {
 protected:
  // Loading a list sets CurrentFunc to a search object owned by the test, so it is cleared once
  // that object is gone.
  void TearDown() override {
    ListWindowTest::TearDown();
    CurrentFunc = nullptr;
  }
  // Queues answers for the next save dialog. If the dialog is still visible after Save because the
  // name was refused, Cancel closes it so SaveList can return.
  void AnswerSave(const std::string& name, const char* format, const QString& delim = ";") {
    WhenModal([=](QWidget* w) {
      Child<QComboBox>(w, "EFile")->setEditText(QString::fromStdString(name));
      Child<QRadioButton>(w, format)->click();
      Child<QLineEdit>(w, "eDelim")->setText(delim);
      Child<QPushButton>(w, "BtnSave")->click();
      if (w->isVisible()) Child<QPushButton>(w, "BtnCancel")->click();
    });
  }
  // Splits a tree file into lines, dropping a trailing CR so CRLF and LF output compare alike.
  std::vector<std::string> Lines(const std::string& rel) {
    std::vector<std::string> out;
    std::istringstream in(tree.read(rel));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(ListFilesDialogsTest, SaveAsTextThenInOwnFormatAndLoadItBack) {
  AddRow(find, Row("report.txt", "C:\\DOCS\\", 1234, MayDay(2)));
  AddRow(find, Row("gone.txt", "C:\\DOCS\\", 5, MayDay(2), rkDeleted));
  // Totals are set by hand: 1234 + 5 = 1239 bytes over two rows.
  find.FoundCount = 2;
  find.FoundSize = 1239;
  Open(find);
  tree.folder("c/lists");

  AnswerSave(tree.path("c/lists/out.txt"), "RBText");
  window->SaveList();
  const std::vector<std::string> text = Lines("c/lists/out.txt");
  ASSERT_GE(text.size(), 15u);
  EXPECT_EQ(text[3], "Norvalek 2.80");
  EXPECT_EQ(text[6], "Found Files");
  EXPECT_EQ(text[10],
            " report.txt  ;       1'234;02/05/2024 12:00;A   ;" + tree.path("c") + "/DOCS/");
  // A deleted row is marked by a leading '-'.
  EXPECT_EQ(text[11].substr(0, 9), "-gone.txt");

  AnswerSave(tree.path("c/lists/out.nvk"), "RBLDFormat");
  window->SaveList();
  TSaveListState state = LoadSaveListState(store);
  EXPECT_EQ(state.OwnFormat, 1);
  // The window is destroyed before loading, so the load dialog is opened without it.
  window.reset();

  gui::SearchFunctions functions;
  int shownRows = -1;
  QString shownTitle;
  WhenModal([&](QWidget* load) {
    Child<QComboBox>(load, "EFile")
        ->setEditText(QString::fromStdString(tree.path("c/lists/out.nvk")));
    // Loading opens a list window modally. The inner callback records it and rejects it so
    // ShowLoadList can return.
    WhenModal([&](QWidget* list) {
      auto* vlb = Child<gui::TVListBox>(list, "VLB");
      // -2 means a window opened without a VLB child, unlike the initial -1, which means no list
      // window opened at all.
      shownRows = vlb ? vlb->RowCount() : -2;
      shownTitle = list->windowTitle();
      static_cast<QDialog*>(list)->reject();
    });
    Child<QPushButton>(load, "BtnLoad")->click();
  });
  gui::ShowLoadList(nullptr, functions, store, {});
  EXPECT_EQ(shownRows, 2);
  EXPECT_EQ(shownTitle, "Found Files");
  ASSERT_TRUE(functions.Find);  // the loaded list went to the file search
  EXPECT_EQ(functions.Find->RecordCount(), 2);
  EXPECT_EQ(functions.Find->GetKind(1), rkDeleted);
  EXPECT_EQ(CurrentFunc, functions.Find.get());
  TLoadListState loadState = LoadLoadListState(store);
  EXPECT_EQ(loadState.LastName.str(), tree.path("c/lists/out.nvk"));
}

TEST_F(ListFilesDialogsTest, SaveDialogRulesAndMessages) {
  FillRows(find, 2);
  Open(find);
  struct Case {
    std::string name;
    const char* message;
  } cases[] = {
      {"   ", "Please enter the file name."},
      {tree.path("c/LPT1.TXT"), "The entered file name is invalid."},
  };
  // The log is cleared for each case so it sees only its own message box.
  for (const Case& c : cases) {
    ui.ClearLog();
    AnswerSave(c.name, "RBText");
    window->SaveList();
    ASSERT_EQ(ui.Boxes().size(), 1u) << c.name;
    EXPECT_EQ(ui.Boxes()[0].Text, c.message);
  }
  // Own format: overwrite only; text: append enabled and chosen.
  bool appendEnabled = true, overwrite = false, appendAfterText = false;
  // Choosing own format must disable Append and select Overwrite, and switching back to text must
  // re-enable and select Append.
  WhenModal([&](QWidget* w) {
    Child<QRadioButton>(w, "RBLDFormat")->click();
    appendEnabled = Child<QRadioButton>(w, "RBAppend")->isEnabled();
    overwrite = Child<QRadioButton>(w, "RBOverwrite")->isChecked();
    Child<QRadioButton>(w, "RBText")->click();
    appendAfterText = Child<QRadioButton>(w, "RBAppend")->isChecked();
    Child<QPushButton>(w, "BtnCancel")->click();
  });
  window->SaveList();
  EXPECT_FALSE(appendEnabled);
  EXPECT_TRUE(overwrite);
  EXPECT_TRUE(appendAfterText);
}

TEST_F(ListFilesDialogsTest, LoadDialogOffersOnlyListsWithRows) {
  gui::SearchFunctions functions;
  functions.Find = std::make_unique<TFind>();
  AddRow(*functions.Find, Row("a", "C:\\"));
  // A double search exists but holds no rows, so its button stays disabled like the absent
  // same-files list.
  functions.Double = std::make_unique<TDouble>();
  // Each flag starts at the opposite of the expected value, so a callback that never ran fails the
  // checks.
  bool search = false, dbl = true, same = true;
  WhenModal([&](QWidget* w) {
    search = Child<QPushButton>(w, "BtnSearch")->isEnabled();
    dbl = Child<QPushButton>(w, "BtnDouble")->isEnabled();
    same = Child<QPushButton>(w, "BtnSame")->isEnabled();
    Child<QPushButton>(w, "BtnClose")->click();
  });
  gui::ShowLoadList(nullptr, functions, store, {});
  EXPECT_TRUE(search);
  EXPECT_FALSE(dbl);
  EXPECT_FALSE(same);

  // This file is not a saved list. Loading it must show the format error and leave the existing
  // Find rows unchanged.
  tree.file("c/bad.nvk", "Norvalek but not a list");
  WhenModal([&](QWidget* w) {
    Child<QComboBox>(w, "EFile")->setEditText(QString::fromStdString(tree.path("c/bad.nvk")));
    Child<QPushButton>(w, "BtnLoad")->click();
    Child<QPushButton>(w, "BtnClose")->click();
  });
  gui::ShowLoadList(nullptr, functions, store, {});
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "List is not in Norvalek-Format.");
  EXPECT_EQ(functions.Find->RecordCount(), 1);
}

}  // namespace
}  // namespace nvk::test
