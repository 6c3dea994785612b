/*
 * Saves the parameters of a search window to a file and loads them into another window, driving
 * the parameter-file dialogs through the fixture's modal hook. AnswerWith queues the reply before
 * the click that opens the dialog, because the dialog blocks until it is answered. The store in
 * memory records what the dialogs keep, such as recent names and the last folder. Bad names and
 * bad files are each checked for the single message they raise and for the dialog staying open
 * with focus on the name.
 */
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>

#include "core/file_dialog_state.h"
#include "core/file_search.h"
#include "gui/search/param_load_dialog.h"
#include "gui/search/param_save_dialog.h"
#include "gui/search/search_dialog.h"
#include "gui/search_fixture.h"
#include "gui/shell/main_window_windows.h"
#include "platform/paths.h"
#include "searches/double_search.h"

namespace nvk {
namespace {

using gui::TDlgSearch;
using test::Checked;
using test::Child;
using test::Click;
using test::Text;
using test::Type;

// AnswerWith must be called before each click that opens a parameter-file dialog, since the hook
// answers only the next modal window.
class ParamFileTest : public test::SearchWindowTest {
 protected:
  // Answers the next parameter-file dialog with name, then presses its first button.
  void AnswerWith(const QString& name, int* result = nullptr) {
    test::WhenModal([name, result](QWidget* w) {
      auto* combo = Child<QComboBox>(w, "EFile");
      ASSERT_NE(combo, nullptr);
      combo->setEditText(name);
      Click(w, "BitBtn1");
      // The result is read right after the click: an accepted name gives kDialogOk, while a
      // refused one leaves the dialog open with result 0.
      if (result) *result = static_cast<QDialog*>(w)->result();
      // A refused name leaves the dialog open: close it so the test goes on.
      if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
  }
  QString Path(const char* rel) { return QString::fromStdString(tree.path(rel)); }
};

TEST_F(ParamFileTest, ParametersSavedFromOneSearchLoadIntoAnother) {
  TFind find;
  TDlgSearch dlg;
  dlg.Prepare(find, false, store);
  dlg.show();
  // Page 1 holds the extended fields; switching back to page 0 before saving shows that loading
  // also selects page 0.
  Child<QTabWidget>(&dlg, "PageControl1")->setCurrentIndex(1);
  Type(&dlg, "FSearch", "*.log");
  Click(&dlg, "SBtnIn1");
  Click(&dlg, "SpeedButton1");
  Type(&dlg, "EPath", Path("d/Data"));
  Type(&dlg, "ESize", "4096");
  Child<QCheckBox>(&dlg, "CBHidden")->setChecked(true);
  Child<QTabWidget>(&dlg, "PageControl1")->setCurrentIndex(0);
  Type(&dlg, "FName", "notes");

  int saved = -1;
  AnswerWith(Path("c/Docs/mine.par"), &saved);
  Click(&dlg, "SpeedButton5");
  EXPECT_EQ(saved, gui::kDialogOk) << LastMessage();
  // The saved file has a fixed size, which the next test copies so that a file of the right size
  // but wrong content is still refused.
  EXPECT_EQ(QFile(Path("c/Docs/mine.par")).size(), 10042);
  // Saving normalises the name field like a search does: "notes" becomes "*NOTES*".
  EXPECT_EQ(Text(&dlg, "FName"), "*NOTES*") << "saving reads the pages as searching does";
  EXPECT_EQ(store.records.count("FFEasyPar"), 0u) << "saving stores no search parameters";
  EXPECT_EQ(store.records.count("SaveParams"), 1u);

  TDouble dbl;
  TDlgSearch other;
  other.Prepare(dbl, false, store);
  other.show();
  int loaded = -1;
  AnswerWith(Path("c/Docs/mine.par"), &loaded);
  Click(&other, "SpeedButton6");
  ASSERT_EQ(loaded, gui::kDialogOk) << LastMessage();
  EXPECT_EQ(Text(&other, "FName"), "*NOTES*");
  EXPECT_EQ(Child<QTabWidget>(&other, "PageControl1")->currentIndex(), 0);
  auto* list = Child<QListWidget>(&other, "LBSearch");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "*.LOG");
  EXPECT_EQ(Text(&other, "EPath"), Path("d/Data"));
  EXPECT_EQ(Text(&other, "ESize"), "4096");
  // CBSize and CBPath come back ticked along with CBHidden because their fields were filled before
  // saving.
  EXPECT_TRUE(Checked(&other, "CBHidden") && Checked(&other, "CBSize") &&
              Checked(&other, "CBPath"));
  EXPECT_EQ(dbl.Params.Easy.Pattern.str(), "*NOTES*");
  // Loading fills the search's parameters but writes nothing under its key in the store.
  EXPECT_EQ(store.records.count(dbl.Params.EasyKey), 0u);

  // The load dialog lists the file among its recent names next time.
  gui::TDlgSrchLoad again(&other, dbl.Params, store);
  auto* combo = Child<QComboBox>(&again, "EFile");
  EXPECT_EQ(combo->currentText(), Path("c/Docs/mine.par"));
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), Path("c/Docs/mine.par"));
}

TEST_F(ParamFileTest, LoadRefusesBadNamesAndFilesWithTheirMessages) {
  // The file has the same size as a real parameter file but is filled with 'x', so it is refused
  // by its content and not by its size.
  QFile notParams(Path("c/list.nvl"));
  ASSERT_TRUE(notParams.open(QIODevice::WriteOnly));
  notParams.write(QByteArray(10042, 'x'));
  notParams.close();
  struct Case {
    QString typed;
    std::string message;
    QString left;  // what the field holds afterwards
  } cases[] = {
      {"   ", GetMsg(33), ""},
      {Path("c/PRN"), GetMsg(49), Path("c/PRN")},
      {Path("c/missing.par"), GetMsg(32), Path("c/missing.par")},
      {Path("c/list.nvl"), GetMsg(50), Path("c/list.nvl")},
  };
  TFind find;
  // A byte copy of the easy block, compared with memcmp at the end to prove that no refused load
  // changed any field.
  const TEasyBlock before = find.Params.Easy;
  for (const Case& c : cases) {
    gui::TDlgSrchLoad dlg(nullptr, find.Params, store);
    dlg.show();
    auto* combo = Child<QComboBox>(&dlg, "EFile");
    combo->setEditText(c.typed);
    const std::size_t shown = ui.Boxes().size();
    Click(&dlg, "BitBtn1");
    EXPECT_EQ(dlg.result(), 0) << c.typed.toStdString();
    ASSERT_EQ(ui.Boxes().size(), shown + 1) << c.typed.toStdString();
    EXPECT_EQ(LastMessage(), c.message) << c.typed.toStdString();
    EXPECT_EQ(combo->currentText(), c.left);
    // The combo box or its inner line edit may hold focus, so either counts.
    EXPECT_TRUE(dlg.focusWidget() == combo || dlg.focusWidget() == combo->lineEdit())
        << c.typed.toStdString();
  }
  EXPECT_EQ(std::memcmp(&before, &find.Params.Easy, sizeof before), 0);
  EXPECT_EQ(store.records.count("LoadParams"), 0u);
}

TEST_F(ParamFileTest, ABareNameLiesInTheLastFolderAndAFileOnNoDriveIsRefused) {
  TSaveParamsState state{};
  // LastFolder needs the drive-letter form with a trailing backslash, as EngineFileName expects.
  state.LastFolder = *ToWinPath(tree.path("d/Data")) + "\\";
  ASSERT_TRUE(StoreState(store, state));
  TFind find;
  TDlgSearch dlg;
  dlg.Prepare(find, false, store);
  AnswerWith("bare.par");
  Click(&dlg, "SpeedButton5");
  EXPECT_TRUE(QFile::exists(Path("d/Data/bare.par"))) << LastMessage();

  // The result is reused for two refusals: a folder that does not exist on C, then a path on no
  // drive, whose message quotes the typed path.
  int result = -1;
  AnswerWith(Path("c/no such folder/x.par"), &result);
  Click(&dlg, "SpeedButton5");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(LastMessage(), GetMsg(32));

  AnswerWith("/nowhere/else.par", &result);
  Click(&dlg, "SpeedButton5");
  EXPECT_EQ(result, 0);
  EXPECT_NE(LastMessage().find("/nowhere/else.par"), std::string::npos) << LastMessage();
}

}  // namespace
}  // namespace nvk
