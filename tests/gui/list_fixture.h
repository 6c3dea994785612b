// A result-list window over a small mapped tree, for the list window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "core/file_search.h"
#include "core/memory_store.h"
#include "gui/list/result_list_window.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/list_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk::test {

class ListWindowTest : public ::testing::Test {
 protected:
  // Options and message settings go back to defaults before each test, and only C is mapped, to
  // the tree's c folder.
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    drives = std::make_unique<DriveEnv>("C=" + tree.folder("c"), tree.folder("data"));
  }
  void TearDown() override { window.reset(); }

  // The window on f, shown offscreen.
  gui::TDlgList& Open(TFunc& f, const gui::ListFileActions& actions = {}) {
    // Processing events after show lets the offscreen window lay out before tests query rows or
    // positions.
    window = std::make_unique<gui::TDlgList>(nullptr, f, store, actions);
    window->show();
    QApplication::processEvents();
    return *window;
  }
  gui::TVListBox& List() { return *window->List(); }
  // A search function of another kind that outlives the window showing it.
  template <class F>
  F& Own() {
    // Stored in owned, so the object lives as long as the fixture rather than the window.
    owned.push_back(std::make_unique<F>());
    return static_cast<F&>(*owned.back());
  }

  // The text of a cell as the window supplies it (column from 1).
  QString Cell(std::int32_t row, int column, int state = 0) {
    // Asks the list for a cell the way drawing does; state 0 means neither selected nor focused.
    gui::VlbCell cell;
    List().OnGetItem(row, column, state, cell);
    return cell.Text;
  }
  QColor Background(std::int32_t row) {
    gui::VlbCell cell;
    // Builds the state from the real selection and focus so the background is the one actually
    // drawn.
    int state = (List().IsSelected(row) ? gui::kVlbSelected : 0) |
                (List().ItemIndex() == row ? gui::kVlbFocused : 0);
    List().OnGetItem(row, 1, state, cell);
    return cell.Background;
  }
  QPoint RowPoint(std::int32_t row) {
    // Centre of the row in viewport coordinates: with row 5, top row 3 and height 20, y = 2 × 20 +
    // 10 = 50. x = 20 falls in the first column.
    return QPoint(20, (row - List().TopRow()) * List().RowHeight() + List().RowHeight() / 2);
  }
  void Click(std::int32_t row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, mods, RowPoint(row));
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(&List(), static_cast<Qt::Key>(key), mods);
  }
  // Fills f with n plain file rows named F0, F1, ...
  static void FillRows(TFunc& f, int n) {
    // The day cycles through 1 to 28 so every date is valid, and each row's size equals its index.
    for (int i = 0; i < n; ++i)
      AddRow(f, Row("F" + std::to_string(i), "C:\\DIR\\", i, MayDay(1 + i % 28)));
  }
  // Writes the file under c/ and returns a matching row with a backslash folder: "src/one.txt"
  // gives name "one.txt" in "C:\src\", and a bare name gets "C:\".
  TResultRec FileOnDisk(const std::string& rel, const std::string& content,
                        std::int32_t group = -1) {
    tree.file("c/" + rel, content);
    const std::size_t slash = rel.rfind('/');
    std::string folder = "C:\\" + (slash == std::string::npos ? "" : rel.substr(0, slash + 1));
    for (char& ch : folder)
      if (ch == '/') ch = '\\';
    return Row(slash == std::string::npos ? rel : rel.substr(slash + 1), folder,
               static_cast<std::int64_t>(content.size()), MayDay(2), rkFile, group);
  }

  TempTree tree;
  std::unique_ptr<DriveEnv> drives;
  ScriptedUi ui;
  MemoryStore store;
  TFind find;
  std::vector<std::unique_ptr<TFunc>> owned;
  // Declared last, so it is destroyed before find and owned, which it shows.
  std::unique_ptr<gui::TDlgList> window;
};

}  // namespace nvk::test
