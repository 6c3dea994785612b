/*
 * Tests copy, move and delete from the result-list window on real files in a temporary tree. Rows
 * are created on disk through FileOnDisk, and a WhenModal callback answers the operation dialog.
 * The scripted UI answers per-file questions in order. The tests then check the disk, the rows'
 * kinds and cells, and the logged message boxes. DataHome redirects the freedesktop trash into the
 * tree for the delete test.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "list_fixture.h"
#include "modal.h"

namespace nvk::test {
namespace {

// Points XDG_DATA_HOME into the tree, so the trash is the test's own.
class DataHome {
 public:
  // Remembers whether the variable was set, and its value, so the destructor can restore it or
  // unset it. had_ is kept apart because an empty old_ cannot tell unset from empty.
  explicit DataHome(const std::string& dir) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    had_ = std::getenv("XDG_DATA_HOME") != nullptr;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~DataHome() {
    if (had_)
      setenv("XDG_DATA_HOME", old_.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

 private:
  std::string old_;
  bool had_ = false;
};

class ListOperationsTest : public ListWindowTest {
 protected:
  // Answers the next operation dialog: destination, ask box, then the action button.
  void AnswerTransfer(const std::string& dest, bool ask, const char* button) {
    WhenModal([=](QWidget* w) {
      Child<QLineEdit>(w, "EPath")->setText(QString::fromStdString(dest));
      Child<QCheckBox>(w, "CBAsk")->setChecked(ask);
      Child<QPushButton>(w, button)->click();
      // If the dialog is still open because the destination was refused, Cancel closes it so the
      // operation returns.
      if (w->isVisible()) Child<QPushButton>(w, "BtnCancel")->click();
    });
  }
};

TEST_F(ListOperationsTest, CopyAsksPerFileBeforeOverwriting) {
  AddRow(find, FileOnDisk("src/one.txt", "new one"));
  AddRow(find, FileOnDisk("src/two.txt", "new two"));
  tree.file("c/dest/one.txt", "old one");
  tree.file("c/dest/two.txt", "old two");
  Open(find);
  window->SelectAll();
  QString numSel;
  WhenModal([&](QWidget* w) {
    numSel = Child<QLabel>(w, "NumSel")->text();
    Child<QLineEdit>(w, "EPath")->setText(QString::fromStdString(tree.path("c/dest")));
    Child<QPushButton>(w, "BtnCopy")->click();
  });
  // Yes for one.txt, then No for two.txt, so only the first is overwritten and the summary counts
  // one.
  ui.Answers({MsgResult::Yes, MsgResult::No});
  window->CopyFiles();
  EXPECT_EQ(numSel, "2");
  EXPECT_EQ(tree.read("c/dest/one.txt"), "new one");
  EXPECT_EQ(tree.read("c/dest/two.txt"), "old two");
  ASSERT_EQ(ui.LogOf("overwrite").size(), 2u);
  EXPECT_NE(ui.LogOf("overwrite")[0].find("one.txt"), std::string::npos);
  ASSERT_FALSE(ui.Boxes().empty());
  EXPECT_EQ(ui.Boxes().back().Text.rfind("Copied Files: 1", 0), 0u);
  // The destination is remembered in the engine's form and shown as a Linux path again.
  QString shown;
  WhenModal([&](QWidget* w) {
    shown = Child<QLineEdit>(w, "EPath")->text();
    Child<QPushButton>(w, "BtnCancel")->click();
  });
  window->CopyFiles();
  // The remembered destination is shown again as a tree path with a trailing slash.
  EXPECT_EQ(shown, QString::fromStdString(tree.path("c/dest") + "/"));
}

TEST_F(ListOperationsTest, DestinationOutsideEveryDriveIsRefusedClearly) {
  AddRow(find, FileOnDisk("a.txt", "x"));
  Open(find);
  window->SelectAll();
  AnswerTransfer("/nowhere/at/all", false, "BtnCopy");
  window->CopyFiles();
  ASSERT_EQ(ui.Boxes().size(), 1u);
  // The path lies under no mapped drive, so the copy is refused with one message box.
  EXPECT_NE(ui.Boxes()[0].Text.find("lies on no drive"), std::string::npos);
}

TEST_F(ListOperationsTest, MovedRowsNameTheirNewFolder) {
  AddRow(find, FileOnDisk("src/m.txt", "move me"));
  Open(find);
  window->SelectAll();
  tree.folder("c/moved");
  AnswerTransfer(tree.path("c/moved"), true, "BtnMove");
  window->MoveFiles();
  EXPECT_EQ(tree.read("c/moved/m.txt"), "move me");
  EXPECT_FALSE(std::filesystem::exists(tree.path("c/src/m.txt")));
  // Column 5 holds the folder, which must now be the move destination.
  EXPECT_EQ(Cell(0, 5), QString::fromStdString(tree.path("c/moved") + "/"));
}

TEST_F(ListOperationsTest, DeleteToTrashGreysTheRowsAndCountsThem) {
  DataHome home(tree.folder("xdg"));
  AddRow(find, FileOnDisk("d/one.txt", "1"));
  AddRow(find, FileOnDisk("d/two.txt", "22"));
  AddRow(find, FileOnDisk("d/keep.txt", "333"));
  Open(find);
  ASSERT_TRUE(List().SelectRows(0, 2));
  WhenModal([](QWidget* w) {
    Child<QCheckBox>(w, "CBAsk")->setChecked(false);
    Child<QCheckBox>(w, "CBRecycleBin")->setChecked(true);
    Child<QPushButton>(w, "BtnDel")->click();
  });
  window->DeleteFiles();
  EXPECT_FALSE(std::filesystem::exists(tree.path("c/d/one.txt")));
  // The trash keeps the file under files/ and its record as .trashinfo under info/, both below the
  // redirected data home.
  EXPECT_TRUE(std::filesystem::exists(tree.path("xdg/Trash/files/one.txt")));
  EXPECT_TRUE(std::filesystem::exists(tree.path("xdg/Trash/info/two.txt.trashinfo")));
  EXPECT_TRUE(std::filesystem::exists(tree.path("c/d/keep.txt")));
  EXPECT_EQ(find.GetKind(0), rkDeleted);
  EXPECT_EQ(find.GetKind(1), rkDeleted);
  EXPECT_EQ(find.GetKind(2), rkFile);
  EXPECT_EQ(List().SelectedCount(), 0);
  gui::VlbCell cell;
  List().OnGetItem(0, 1, 0, cell);
  EXPECT_EQ(cell.Colour, QColor(0x80, 0x80, 0x80));
  // The two deleted rows hold 1 + 2 = 3 bytes.
  EXPECT_EQ(window->findChild<QLabel*>("DeletedPanel")->text(), " Deleted files: 2 - 3 Bytes");
  // Deleted rows can no longer be selected.
  window->SelectAll();
  // Deleted rows are skipped, so selecting all picks only keep.txt.
  EXPECT_EQ(List().SelectedCount(), 1);
}

TEST_F(ListOperationsTest, DeleteAnsweringNoKeepsTheFileSelected) {
  AddRow(find, FileOnDisk("one.txt", "1"));
  AddRow(find, FileOnDisk("two.txt", "2"));
  Open(find);
  window->SelectAll();
  WhenModal([](QWidget* w) {
    Child<QCheckBox>(w, "CBAsk")->setChecked(true);
    Child<QCheckBox>(w, "CBRecycleBin")->setChecked(false);
    Child<QPushButton>(w, "BtnDel")->click();
  });
  // No for one.txt, Yes for two.txt. The declined file stays selected and the other is deleted.
  ui.Answers({MsgResult::No, MsgResult::Yes});
  window->DeleteFiles();
  EXPECT_TRUE(std::filesystem::exists(tree.path("c/one.txt")));
  EXPECT_FALSE(std::filesystem::exists(tree.path("c/two.txt")));
  EXPECT_TRUE(List().IsSelected(0));
  EXPECT_EQ(List().SelectedCount(), 1);
}

}  // namespace
}  // namespace nvk::test
