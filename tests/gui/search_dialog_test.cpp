/*
 * Exercises TDlgSearch control by control through object names. It covers the drive boxes on the
 * easy page (D1..D26) and the extended page (DE1..DE26), the include and exclude pattern lists,
 * the folder fields with their tick boxes, the size, date and attribute filters, the erase,
 * search, back and help buttons, and the status panel. The fixture loads a TFind and the fixture's
 * store with Prepare, then shows the dialog, and messages are read from the fixture's ui log. A
 * search either fills the function's parameters and ends with kDialogOk, or shows one message,
 * keeps the dialog open, and moves the page and focus to the failing field.
 */
#include "gui/search/search_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStatusTipEvent>
#include <QTabWidget>

#include "core/file_search.h"
#include "gui/help_request.h"
#include "gui/search/search_windows.h"
#include "gui/search_fixture.h"
#include "gui/shell/main_window_windows.h"
#include "platform/date_time.h"
#include "searches/double_search.h"

namespace nvk {
namespace {

using gui::TDlgSearch;
using test::Checked;
using test::Child;
using test::Click;
using test::Text;
using test::Type;

class SearchDialogTest : public test::SearchWindowTest {
 protected:
  // Prepare loads the function's parameters into the dialog before it is shown; showBack decides
  // whether the Back button appears.
  void Open(TFunc& f, bool showBack = false) {
    dlg.Prepare(f, showBack, store);
    dlg.show();
  }
  // Index 0 is the easy page and 1 the extended page.
  void Page(int index) { Child<QTabWidget>(&dlg, "PageControl1")->setCurrentIndex(index); }
  QStringList Entries(const char* list) {
    QStringList out;
    auto* lb = Child<QListWidget>(&dlg, list);
    for (int i = 0; i < lb->count(); ++i) out << lb->item(i)->text();
    return out;
  }
  // Returns an empty name when nothing in the dialog has focus.
  QString Focused() { return dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString(); }

  TFind find;
  TDlgSearch dlg;
};

TEST_F(SearchDialogTest, DriveBoxesShowOnlyExistingDrivesPackedFromTheFirst) {
  Open(find);
  for (const char* prefix : {"D", "DE"}) {
    QStringList captions;
    for (int i = 1; i <= 26; ++i) {
      auto* cb = Child<QCheckBox>(&dlg, (prefix + std::to_string(i)).c_str());
      ASSERT_NE(cb, nullptr);
      if (!cb->isHidden()) captions << cb->text();
    }
    // Hidden boxes are skipped, so the captions are the environment's drives packed into the first
    // boxes with no gaps: A, C, D and E in boxes 1 to 4.
    EXPECT_EQ(captions, QStringList({"A", "C", "D", "E"})) << prefix;
  }
  // The defaults leave out the removable drive.
  EXPECT_FALSE(Checked(&dlg, "D1"));
  EXPECT_TRUE(Checked(&dlg, "D2") && Checked(&dlg, "D3") && Checked(&dlg, "D4"));
}

TEST_F(SearchDialogTest, ADriveThatCameSinceTheLastOpeningGetsItsBox) {
  Open(find);
  EXPECT_TRUE(Child<QCheckBox>(&dlg, "D5")->isHidden());
  const std::string drives = std::getenv("NVK_DRIVES");
  // A removable drive F is appended to the drive list. Reopening must rebuild the boxes so that F
  // fills box 5.
  setenv("NVK_DRIVES", (drives + ";F=" + tree.path("f") + ":removable").c_str(), 1);
  Open(find);
  EXPECT_FALSE(Child<QCheckBox>(&dlg, "D5")->isHidden());
  EXPECT_EQ(Child<QCheckBox>(&dlg, "D5")->text(), "F");
}

TEST_F(SearchDialogTest, DriveButtonsSelectTheFixedDrivesOrNone) {
  Open(find);
  Click(&dlg, "SpeedButton1");  // extended page: none
  for (const char* box : {"DE1", "DE2", "DE3", "DE4"}) EXPECT_FALSE(Checked(&dlg, box)) << box;
  Child<QCheckBox>(&dlg, "DE1")->setChecked(true);
  Click(&dlg, "SpeedButton2");  // fixed drives; the removable one stays as it was
  for (const char* box : {"DE1", "DE2", "DE3", "DE4"}) EXPECT_TRUE(Checked(&dlg, box)) << box;
  // SpeedButton4 clears the easy page's drives only.
  Click(&dlg, "SpeedButton4");
  for (const char* box : {"D1", "D2", "D3", "D4"}) EXPECT_FALSE(Checked(&dlg, box)) << box;
  EXPECT_TRUE(Checked(&dlg, "DE2")) << "the other page keeps its drives";
}

TEST_F(SearchDialogTest, IncludeListReplacesALoneCatchAllAndIgnoresDuplicates) {
  Open(find);
  Page(1);
  // A lone '*' is stored as typed, and the next pattern replaces it rather than joining it.
  // Patterns are stored upper-case.
  Type(&dlg, "FSearch", "*");
  Click(&dlg, "SBtnIn1");
  EXPECT_EQ(Entries("LBSearch"), QStringList({"*"}));
  Type(&dlg, "FSearch", "*.txt");
  // Alt+Insert in the field adds the pattern like the add button and leaves the stored form
  // selected in the field.
  QTest::keyClick(Child<QLineEdit>(&dlg, "FSearch"), Qt::Key_Insert, Qt::AltModifier);
  EXPECT_EQ(Entries("LBSearch"), QStringList({"*.TXT"}));
  EXPECT_EQ(Child<QLineEdit>(&dlg, "FSearch")->selectedText(), "*.TXT");
  Type(&dlg, "FSearch", "*.doc");
  Click(&dlg, "SBtnIn1");
  // The second click adds "*.DOC" again and is ignored without a message; "*.DOC" ends up before
  // "*.TXT".
  Click(&dlg, "SBtnIn1");
  EXPECT_EQ(Entries("LBSearch"), QStringList({"*.DOC", "*.TXT"}));
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(SearchDialogTest, ExcludeListRefusesPatternsThatExcludeEverything) {
  Open(find);
  Page(1);
  Type(&dlg, "FSearch", "*.BAK");
  Click(&dlg, "SBtnIn1");
  // Patterns matching every name ("**", "*.*", "*") draw GetMsg(60). "*.bak", the same pattern as
  // the include list's "*.BAK", draws GetMsg(0). "A*.*" and "~*" are accepted upper-cased.
  struct Case {
    const char* typed;
    std::string message;  // empty: accepted
  } cases[] = {
      {"**", GetMsg(60)}, {"*.*", GetMsg(60)},  {"*", GetMsg(60)},
      {"A*.*", ""},       {"*.bak", GetMsg(0)}, {"~*", ""},
  };
  for (const Case& c : cases) {
    ui.ClearLog();
    // Boxes() keeps counting across cases, so the count is taken before each try and compared
    // after it.
    const std::size_t before = ui.Boxes().size();
    Type(&dlg, "FSearchNot", c.typed);
    QTest::keyClick(Child<QLineEdit>(&dlg, "FSearchNot"), Qt::Key_Insert, Qt::AltModifier);
    if (c.message.empty()) {
      EXPECT_EQ(ui.Boxes().size(), before) << c.typed;
      EXPECT_TRUE(Entries("LBSearchNot").contains(QString(c.typed).toUpper())) << c.typed;
    } else {
      EXPECT_EQ(LastMessage(), c.message) << c.typed;
    }
  }
  EXPECT_EQ(Entries("LBSearchNot"), QStringList({"A*.*", "~*"}));
}

TEST_F(SearchDialogTest, ListsHoldAtMostTwentyEntriesAndDeleteRemovesTheSelection) {
  Open(find);
  Page(1);
  // Twenty patterns, *.X00 to *.X19, fill the list. The 21st, *.Y, is refused with GetMsg(2) and
  // the list stays at 20.
  for (int i = 0; i < 20; ++i) {
    Type(&dlg, "FSearch", QString("*.X%1").arg(i, 2, 10, QChar('0')));
    Click(&dlg, "SBtnIn1");
  }
  EXPECT_TRUE(ui.Boxes().empty());
  Type(&dlg, "FSearch", "*.Y");
  Click(&dlg, "SBtnIn1");
  EXPECT_EQ(LastMessage(), GetMsg(2));
  EXPECT_EQ(Entries("LBSearch").size(), 20);

  auto* lb = Child<QListWidget>(&dlg, "LBSearch");
  lb->item(0)->setSelected(true);
  lb->item(19)->setSelected(true);
  // Delete removes every selected entry, here the first and the last, leaving 18.
  QTest::keyClick(lb, Qt::Key_Delete);
  EXPECT_EQ(Entries("LBSearch").size(), 18);
  EXPECT_FALSE(Entries("LBSearch").contains("*.X00"));
  EXPECT_FALSE(Entries("LBSearch").contains("*.X19"));
  Click(&dlg, "SBtnEmpty1");
  EXPECT_TRUE(Entries("LBSearch").isEmpty());
}

TEST_F(SearchDialogTest, TypingAFolderTicksItsBoxesAndEmptyingItUnticksThem) {
  Open(find);
  const struct {
    const char *edit, *on, *sub;
  } rows[] = {{"EEPath", "ECBPath", "ECBSub"},
              {"EPath", "CBPath", "CBSub"},
              {"EPathNot", "CBPathNot", "CBSubNot"}};
  for (const auto& r : rows) {
    // Typing a folder ticks both the folder box and its sub-folders box. Text of a single space
    // counts as empty and unticks both.
    Type(&dlg, r.edit, "/x");
    EXPECT_TRUE(Checked(&dlg, r.on) && Checked(&dlg, r.sub)) << r.edit;
    Type(&dlg, r.edit, " ");
    EXPECT_FALSE(Checked(&dlg, r.on) || Checked(&dlg, r.sub)) << r.edit;
    // Ticking the folder box by hand ticks its sub-folders box too.
    Click(&dlg, r.on);
    EXPECT_TRUE(Checked(&dlg, r.sub)) << r.on;
  }
}

TEST_F(SearchDialogTest, SizeAndDateFiltersTickThemselvesAndShowTheirCaptionsBold) {
  Open(find);
  Page(1);
  auto* sizeGroup = Child<QWidget>(&dlg, "GBSize");
  EXPECT_FALSE(Checked(&dlg, "CBSize"));
  // A filter group's caption turns bold while its filter is on, and the edit inside keeps normal
  // weight.
  EXPECT_FALSE(sizeGroup->font().bold());
  Type(&dlg, "ESize", "1x0");  // the field takes digits only
  EXPECT_EQ(Text(&dlg, "ESize"), "10");
  EXPECT_TRUE(Checked(&dlg, "CBSize"));
  EXPECT_TRUE(sizeGroup->font().bold());
  EXPECT_FALSE(Child<QWidget>(&dlg, "ESize")->font().bold());

  // Choosing a date comparison ticks the date filter, as typing a size ticks the size filter.
  Click(&dlg, "RB2Smaller");
  EXPECT_TRUE(Checked(&dlg, "CBDate"));
  EXPECT_TRUE(Child<QWidget>(&dlg, "GBDate")->font().bold());

  auto* hidden = Child<QCheckBox>(&dlg, "CBHidden");
  // An attribute box is bold only while ticked.
  hidden->click();
  EXPECT_TRUE(hidden->font().bold());
  hidden->click();
  EXPECT_FALSE(hidden->font().bold());
}

TEST_F(SearchDialogTest, EraseAllEntriesClearsTheActivePageOnly) {
  Open(find);
  Type(&dlg, "FName", "report");
  Type(&dlg, "EEPath", "/somewhere");
  Page(1);
  Type(&dlg, "FSearch", "*.TXT");
  Click(&dlg, "SBtnIn1");
  Type(&dlg, "ESize", "10");
  Type(&dlg, "EPath", "/other");
  Child<QCheckBox>(&dlg, "CBArchive")->setChecked(true);

  // SpeedButton7 clears the active page only: the lists, edits, filters and extended drives. The
  // date field is reset to today instead of being emptied.
  Click(&dlg, "SpeedButton7");
  EXPECT_TRUE(Entries("LBSearch").isEmpty());
  EXPECT_EQ(Text(&dlg, "FSearch"), "");
  EXPECT_EQ(Text(&dlg, "ESize"), "");
  EXPECT_EQ(Text(&dlg, "EPath"), "");
  EXPECT_FALSE(Checked(&dlg, "CBSize") || Checked(&dlg, "CBArchive") || Checked(&dlg, "CBPath"));
  EXPECT_FALSE(Checked(&dlg, "DE2"));
  // The slashes are stripped because DateFieldText gives the date without them.
  EXPECT_EQ(Text(&dlg, "Date").remove('/'), QString::fromStdString(DateFieldText(Now())));
  // The easy page is as it was.
  EXPECT_EQ(Text(&dlg, "FName"), "REPORT");
  EXPECT_EQ(Text(&dlg, "EEPath"), "/somewhere");
  EXPECT_TRUE(Checked(&dlg, "ECBPath") && Checked(&dlg, "D2"));

  Page(0);
  Click(&dlg, "SpeedButton7");
  EXPECT_EQ(Text(&dlg, "FName"), "");
  EXPECT_FALSE(Checked(&dlg, "ECBPath") || Checked(&dlg, "D2"));
  Page(1);
  // Clearing the easy page leaves the extended page's date at today.
  EXPECT_EQ(Text(&dlg, "Date").remove('/'), QString::fromStdString(DateFieldText(Now())));
}

TEST_F(SearchDialogTest, SearchTakesTheEasyPageWithALinuxFolder) {
  Open(find);
  Type(&dlg, "FName", "report");
  Click(&dlg, "SpeedButton4");
  // The folder is a Linux path under D with a trailing slash, typed after SpeedButton4 unticked
  // every easy drive. The search ticks D from the path and stores the path relative to D's root as
  // "Data", dropping the slash, while 'report' becomes "*REPORT*".
  Type(&dlg, "EEPath", QString::fromStdString(tree.path("d/Data/")));
  Click(&dlg, "BtnSearch");
  EXPECT_EQ(dlg.result(), gui::kDialogOk);
  EXPECT_TRUE(ui.Boxes().empty()) << LastMessage();
  EXPECT_EQ(find.EasyMode, 1);
  EXPECT_EQ(find.Params.Easy.Pattern.str(), "*REPORT*");
  EXPECT_EQ(find.Params.Easy.Path.str(), "Data") << "the case typed is kept";
  EXPECT_TRUE(DriveSelected(find.Params.Easy.Drives, 'D'));
  EXPECT_FALSE(DriveSelected(find.Params.Easy.Drives, 'C'));
  // The easy parameters are saved to the store as one FFEasyPar record.
  EXPECT_EQ(store.records.count("FFEasyPar"), 1u);
  // The dialog shows what it will search.
  EXPECT_EQ(Text(&dlg, "FName"), "*REPORT*");
  EXPECT_EQ(Text(&dlg, "EEPath"), QString::fromStdString(tree.path("d/Data")));
  EXPECT_TRUE(Checked(&dlg, "D3"));

  // Opened again, the dialog shows the parameters just used.
  TDlgSearch again;
  again.Prepare(find, false, store);
  EXPECT_EQ(Text(&again, "FName"), "*REPORT*");
  EXPECT_EQ(Text(&again, "EEPath"), QString::fromStdString(tree.path("d/Data")));
}

TEST_F(SearchDialogTest, AFolderUnderSeveralCheckedDrivesShowsRelativeToTheirRoots) {
  Open(find);  // C, D and E are checked
  Type(&dlg, "EEPath", QString::fromStdString(tree.path("d/Data/Sub")));
  Click(&dlg, "BtnSearch");
  ASSERT_EQ(dlg.result(), gui::kDialogOk) << LastMessage();
  // The folder is stored relative to its drive root with backslashes, Data\Sub, while the field
  // shows it with slashes.
  EXPECT_EQ(find.Params.Easy.Path.str(), "Data\\Sub");
  EXPECT_EQ(Text(&dlg, "EEPath"), "Data/Sub");
  // Typed relative, it is taken relative to every checked drive.
  Type(&dlg, "EEPath", "Other/Sub");
  Click(&dlg, "BtnSearch");
  EXPECT_EQ(find.Params.Easy.Path.str(), "Other\\Sub");
}

TEST_F(SearchDialogTest, AFolderOnNoDriveIsRefusedWhereItWasTyped) {
  Open(find);
  Page(1);
  Type(&dlg, "EPathNot", "/nowhere/at/all");
  Page(0);
  Click(&dlg, "BtnSearch");
  // A result of 0 means the dialog has not closed.
  EXPECT_EQ(dlg.result(), 0);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_NE(LastMessage().find("/nowhere/at/all"), std::string::npos) << LastMessage();
  // Focus and page move to the field that failed, even though the search was started from the easy
  // page.
  EXPECT_EQ(Focused(), "EPathNot");
  EXPECT_EQ(Child<QTabWidget>(&dlg, "PageControl1")->currentIndex(), 1);
}

TEST_F(SearchDialogTest, EachFailingCheckShowsItsMessageAndFocus) {
  struct Case {
    const char* name;
    int page;
    std::function<void(QWidget*)> set;
    std::string message;
    QString focus;   // empty: no control asked for
    QString select;  // the text selected in the focused edit
  };
  const QString c = QString::fromStdString(tree.path("c"));
  // Each case breaks one check on the given page of a fresh dialog. The dialog must stay open with
  // exactly one new message and focus on the named control, with the faulty part of a date
  // selected, for example "13" for month 13.
  const Case cases[] = {
      {"easy folder empty", 0, [](QWidget* d) { Click(d, "ECBPath"); }, GetMsg(17), "EEPath", ""},
      {"easy no drive", 0, [](QWidget* d) { Click(d, "SpeedButton4"); }, GetMsg(19), "", ""},
      {"size blank", 1,
       [](QWidget* d) {
         Click(d, "CBSize");
         Child<QLineEdit>(d, "ESize")->clear();
       },
       GetMsg(46), "", ""},
      {"smaller than 0", 1,
       [](QWidget* d) {
         Type(d, "ESize", "0");
         Click(d, "RB1Smaller");
       },
       GetMsg(45), "", ""},
      {"size too large", 1, [](QWidget* d) { Type(d, "ESize", "9999999999"); },
       "'9999999999' is too large: a file size can be at most 2147483647 bytes.", "ESize", ""},
      {"date short", 1,
       [](QWidget* d) {
         Click(d, "CBDate");
         Child<QLineEdit>(d, "Date")->setText("12/05/");
       },
       GetMsg(28), "Date", "1"},
      {"month 13", 1,
       [](QWidget* d) {
         Click(d, "CBDate");
         Child<QLineEdit>(d, "Date")->setText("01/13/2000");
       },
       GetMsg(28), "Date", "13"},
      {"day 32", 1,
       [](QWidget* d) {
         Click(d, "CBDate");
         Child<QLineEdit>(d, "Date")->setText("32/01/2000");
       },
       GetMsg(28), "Date", "32"},
      {"same folders", 1,
       [c](QWidget* d) {
         // The two folders differ only by a trailing slash and count as the same folder.
         Type(d, "EPath", c + "/Docs");
         Type(d, "EPathNot", c + "/Docs/");
       },
       GetMsg(51), "EPath", ""},
      {"search folder empty", 1, [](QWidget* d) { Click(d, "CBPath"); }, GetMsg(17), "EPath", ""},
      {"exclude folder empty", 1, [](QWidget* d) { Click(d, "CBPathNot"); }, GetMsg(17), "EPathNot",
       ""},
      {"extended no drive", 1, [](QWidget* d) { Click(d, "SpeedButton1"); }, GetMsg(19), "", ""},
  };
  for (const Case& k : cases) {
    TFind f;
    TDlgSearch d;
    d.Prepare(f, false, store);
    d.show();
    Child<QTabWidget>(&d, "PageControl1")->setCurrentIndex(k.page);
    // Focus goes to the dialog itself so the focus check sees the move made by the search, not a
    // leftover from setup.
    d.setFocus();
    k.set(&d);
    ui.ClearLog();
    const std::size_t before = ui.Boxes().size();
    Click(&d, "BtnSearch");
    EXPECT_EQ(d.result(), 0) << k.name << ": the dialog stays open";
    ASSERT_EQ(ui.Boxes().size(), before + 1) << k.name;
    EXPECT_EQ(LastMessage(), k.message) << k.name;
    if (!k.focus.isEmpty()) {
      ASSERT_NE(d.focusWidget(), nullptr) << k.name;
      EXPECT_EQ(d.focusWidget()->objectName(), k.focus) << k.name;
      if (!k.select.isEmpty()) {
        EXPECT_EQ(Child<QLineEdit>(&d, k.focus.toLatin1().constData())->selectedText(), k.select)
            << k.name;
      }
    }
  }
}

TEST_F(SearchDialogTest, ADateCheckOfTheOtherPageShowsThatPage) {
  Open(find);
  Page(1);
  Click(&dlg, "CBDate");
  Child<QLineEdit>(&dlg, "Date")->setText("01/13/2000");
  Page(0);
  Click(&dlg, "BtnSearch");
  EXPECT_EQ(LastMessage(), GetMsg(28));
  EXPECT_EQ(Focused(), "Date");
  EXPECT_EQ(Child<QTabWidget>(&dlg, "PageControl1")->currentIndex(), 1);
}

TEST_F(SearchDialogTest, ThePageDecidesEasyModeAndTheExtendedPageIsRemembered) {
  Open(find);
  Page(1);
  // Switching pages sets EasyMode at once, before any search: 0 for the extended page and 1 for
  // the easy page.
  EXPECT_EQ(find.EasyMode, 0);
  Page(0);
  EXPECT_EQ(find.EasyMode, 1);
  Page(1);
  Type(&dlg, "FSearch", "*.md");
  Click(&dlg, "BtnSearch");
  ASSERT_EQ(dlg.result(), gui::kDialogOk) << LastMessage();
  EXPECT_EQ(find.EasyMode, 0);
  // The typed "*.md" is taken upper-case into SearchList because the extended page was active, and
  // a new dialog reopens on that page.
  EXPECT_EQ(find.Params.Ext.SearchList[0].str(), "*.MD");
  TDlgSearch again;
  again.Prepare(find, false, store);
  EXPECT_EQ(Child<QTabWidget>(&again, "PageControl1")->currentIndex(), 1);
}

TEST_F(SearchDialogTest, ToolBarAndCaptionFollowTheFunction) {
  TDouble dbl;
  // With showBack set, a TDouble shows Back and both file-ending boxes and takes its caption from
  // DialogTitle; Back ends the dialog with kDialogBack.
  Open(dbl, true);
  EXPECT_EQ(dlg.windowTitle().toStdString(), dbl.DialogTitle);
  EXPECT_FALSE(Child<QWidget>(&dlg, "Back")->isHidden());
  EXPECT_FALSE(Child<QWidget>(&dlg, "ECBNotFileEnding")->isHidden());
  EXPECT_FALSE(Child<QWidget>(&dlg, "CBNotFileEnding")->isHidden());
  Click(&dlg, "Back");
  EXPECT_EQ(dlg.result(), gui::kDialogBack);

  Open(find);
  EXPECT_EQ(dlg.windowTitle(), "Search Files");
  EXPECT_TRUE(Child<QWidget>(&dlg, "Back")->isHidden());
  EXPECT_TRUE(Child<QWidget>(&dlg, "ECBNotFileEnding")->isHidden());
  EXPECT_TRUE(Child<QWidget>(&dlg, "CBNotFileEnding")->isHidden());
  // Escape ends the dialog with kDialogCancel.
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_EQ(dlg.result(), gui::kDialogCancel);
}

TEST_F(SearchDialogTest, FolderPickerStartsOnTheFirstCheckedDriveOrInTheTypedFolder) {
  Open(find);
  QStringList starts;
  QString answer;
  // The picker is replaced by a recorder of the start folders it receives, and it returns whatever
  // answer holds at the time.
  dlg.SetFolderPicker([&](QWidget*, const QString& start) {
    starts << start;
    return answer;
  });
  Click(&dlg, "OvcAttachedButton3");  // C is the first checked drive
  Click(&dlg, "SpeedButton4");
  Click(&dlg, "OvcAttachedButton3");  // none checked: C again
  Child<QCheckBox>(&dlg, "D3")->setChecked(true);
  Type(&dlg, "EEPath", "Data");
  Child<QCheckBox>(&dlg, "ECBPath")->setChecked(false);
  Child<QCheckBox>(&dlg, "ECBSub")->setChecked(false);
  answer = QString::fromStdString(tree.path("d/Data"));
  // With D ticked and "Data" typed, the picker starts in <d>/Data because that folder exists on D.
  // Its answer fills the field and ticks both folder boxes again.
  Click(&dlg, "OvcAttachedButton3");  // the typed folder exists on D
  const QString c = QString::fromStdString(tree.path("c"));
  EXPECT_EQ(starts, QStringList({c, c, QString::fromStdString(tree.path("d/Data"))}));
  EXPECT_EQ(Text(&dlg, "EEPath"), answer);
  EXPECT_TRUE(Checked(&dlg, "ECBPath") && Checked(&dlg, "ECBSub"));
}

TEST_F(SearchDialogTest, HelpAsksForTheTopicAndContextOfThePage) {
  std::vector<std::string> topics;
  std::vector<int> contexts;
  gui::SetHelpHandler(
      {[&](const std::string& t) { topics.push_back(t); }, [&](int c) { contexts.push_back(c); }});
  Open(find);
  Page(0);
  // On each page the button and F1 give one topic and one context: "Easy" and 15 on page 0,
  // "Extend" and 16 on page 1.
  Click(&dlg, "BtnHilfe");
  QTest::keyClick(Child<QLineEdit>(&dlg, "FName"), Qt::Key_F1);
  Page(1);
  Click(&dlg, "BtnHilfe");
  QTest::keyClick(Child<QLineEdit>(&dlg, "FSearch"), Qt::Key_F1);
  // The handler is reset because its lambdas capture this test's locals.
  gui::SetHelpHandler({});
  EXPECT_EQ(topics, (std::vector<std::string>{"Easy", "Extend"}));
  EXPECT_EQ(contexts, (std::vector<int>{15, 16}));
}

TEST_F(SearchDialogTest, HintsShowInTheStatusPanel) {
  Open(find);
  const struct {
    const char* control;
    QString hint;
  } cases[] = {{"BtnFine", "Close window"},
               {"SpeedButton5", "Save Search Parameters"},
               {"SpeedButton6", "Load Search Parameters"},
               {"SpeedButton3", "Selects all drives except for floppy- and CD-ROM drives"}};
  for (const auto& c : cases) {
    auto* w = Child<QWidget>(&dlg, c.control);
    // Each control's own status tip is sent to it, and the dialog must show that text in its
    // PStatus1 label.
    QStatusTipEvent tip(w->statusTip());
    QApplication::sendEvent(w, &tip);
    EXPECT_EQ(Child<QLabel>(&dlg, "PStatus1")->text(), c.hint) << c.control;
  }
}

TEST_F(SearchDialogTest, TheEntryPointReusesOneDialogPerParent) {
  QWidget parent;
  for (int i = 0; i < 2; ++i) {
    // BtnFine closes each call's dialog, and ShowSearchDialog reports that as kDialogCancel.
    test::WhenModal([](QWidget* w) { Click(w, "BtnFine"); });
    EXPECT_EQ(gui::ShowSearchDialog(&parent, find, false, store), gui::kDialogCancel);
  }
  // Both calls used the same parent, so exactly one TDlgSearch child exists.
  EXPECT_EQ(parent.findChildren<TDlgSearch*>().size(), 1);
}

}  // namespace
}  // namespace nvk
