// The synchronisation window on groups walked from trees made here, driven by its controls.
#include "gui/sync/sync_window.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/memory_store.h"
#include "gui/help_request.h"
#include "gui/modal.h"
#include "gui/search_fixture.h"
#include "gui/shell/program.h"
#include "gui/shell/program_windows.h"
#include "platform/date_time.h"
#include "searches/sync_fixture.h"
#include "searches/sync_settings.h"
#include "services/messages.h"
#include "services/user_abort.h"

namespace nvk {
namespace {

// All five files are dated kOld, then r/a.txt is moved to kNewer.
constexpr std::int64_t kOld = 1700000000;    // 14/11/2023 22:13 UTC
constexpr std::int64_t kNewer = 1710000000;  // 09/03/2024 16:00 UTC

// tree, func, drives, ui, RunSync and Rows used below are inherited members.
class SyncWindowTest : public ::testing::Test, protected test::SyncFixture {
 protected:
  void TearDown() override {
    // The window goes first, before anything else the fixture tears down. UserAbort is cleared, so
    // a cancelled copy does not carry into the next test.
    window.reset();
    UserAbort = false;
  }

  // Group 1: x/b.txt (master), y/b.txt; separator; group 2: r/a.txt (master, newest),
  // p/a.txt, q/a.txt.
  void TwoGroups() {
    // Group 1's x/b.txt is larger than y/b.txt ("111" against "22"). In group 2, r/a.txt is both
    // the largest and, after the touch below, the newest.
    for (auto [rel, content] : {std::pair{"x/b.txt", "111"},
                                {"y/b.txt", "22"},
                                {"r/a.txt", "BBBBBB"},
                                {"p/a.txt", "AAAA"},
                                {"q/a.txt", "CCCC"}}) {
      tree.file(std::string("c/") + rel, content);
      tree.touch(std::string("c/") + rel, kOld);
    }
    tree.touch("c/r/a.txt", kNewer);
    RunSync("*.TXT");
  }

  gui::TDlgAbgleich& Open() {
    gui::SyncViewers viewers;
    // The callbacks only record the paths, so tests can check what would have been viewed or
    // previewed without opening anything.
    viewers.Viewer = [this](QWidget*, const std::string& path) { shownInViewer.push_back(path); };
    viewers.Preview = [this](QWidget*, const std::string& path) { previewed.push_back(path); };
    window = std::make_unique<gui::TDlgAbgleich>(nullptr, func, store, viewers);
    // A fixed clock, so log headers read "05/03/2024 - 9:07" whenever the test runs.
    window->Actions().Clock = [] { return EncodeDateTime({2024, 3, 5, 9, 7}); };
    window->show();
    QApplication::processEvents();
    // Clearing after show drops any boxes the window raised while opening.
    ui.ClearLog();
    return *window;
  }
  gui::TVListBox& List() { return *window->List(); }
  QLineEdit& LogEdit() { return *test::Child<QLineEdit>(window.get(), "EProt"); }
  void Press(const char* name) {
    auto* button = test::Child<QAbstractButton>(window.get(), name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  // Clicks the middle of the row relative to the top visible row. For example, row 4 with TopRow 0
  // and RowHeight 18 clicks y = 4*18 + 9 = 81.
  void Click(std::int32_t row) {
    const int h = List().RowHeight();
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, (row - List().TopRow()) * h + h / 2));
  }
  // Opens the list's pop-up menu and picks the item with that object name; the texts
  // of all items are kept in popupTexts.
  void PopUp(const char* item) {
    // The first attempt is queued before the signal is emitted and runs from the event loop. If no
    // menu is active yet, it retries every millisecond, up to 2000 times, then gives up silently.
    auto pick = std::make_shared<std::function<void(int)>>();
    // The timers own the function; it holds itself weakly, or it would never be freed.
    std::weak_ptr<std::function<void(int)>> self = pick;
    *pick = [this, item, self](int left) {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) {
        if (auto again = self.lock(); again && left > 0)
          QTimer::singleShot(1, [again, left] { (*again)(left - 1); });
        return;
      }
      // Texts are captured before any item runs. The item is found by object name, not by its
      // visible text.
      popupTexts.clear();
      for (QAction* a : menu->actions()) popupTexts << a->text();
      if (QAction* a = menu->findChild<QAction*>(item)) a->trigger();
      menu->close();
    };
    QTimer::singleShot(0, [pick] { (*pick)(2000); });
    emit List().customContextMenuRequested(QPoint(10, 10));
  }
  gui::VlbCell Cell(std::int32_t row, int column) {
    gui::VlbCell cell;
    // Asks for a cell the way painting does, passing the focused flag only for the current row, so
    // Background shows the current-row highlight.
    List().OnGetItem(row, column, List().ItemIndex() == row ? gui::kVlbFocused : 0, cell);
    return cell;
  }
  QString Text(std::int32_t row, int column) { return Cell(row, column).Text; }
  // One character per record: '-' for kind 1, the separators, and otherwise the kind digit. The
  // tests read 0 as included, 4 as excluded and 5 as overwritten. For example, "44-404" means only
  // row 4 of the second group is included.
  std::string States() {
    std::string s;
    for (std::int32_t i = 0; i < func.RecordCount(); ++i)
      s += func.GetKind(i) == 1 ? '-' : static_cast<char>('0' + func.GetKind(i));
    return s;
  }
  // Whether the list draws the row itself (in bold).
  bool DrawnBold(std::int32_t row) {
    QImage image(800, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    bool drawDefault = true;
    // OnDrawItem clears drawDefault when it paints the row itself; the tests take that as bold.
    List().OnDrawItem(painter, drawDefault, row, QRect(0, 0, 800, 20));
    return !drawDefault;
  }
  // Replaces every occurrence of drive C's folder with "$C", so expected texts do not depend on
  // the temporary path. Each search resumes where "$C" now stands.
  std::string Masked(std::string text) const {
    const std::string root = tree.path("c");
    for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at))
      text.replace(at, root.size(), "$C");
    return text;
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const test::ScriptedBox& b : ui.Boxes()) texts.push_back(Masked(b.Text));
    return texts;
  }
  std::string LogPath() { return tree.folder("logs") + "/sync.txt"; }
  std::string LogText() {
    return std::filesystem::exists(LogPath()) ? Masked(tree.read("logs/sync.txt")) : "<none>";
  }
  static std::int64_t MTime(const std::string& path) {
    struct stat st {};
    // -1 if stat fails.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : -1;
  }

  test::MemoryStore store;
  std::unique_ptr<gui::TDlgAbgleich> window;
  std::vector<std::string> shownInViewer, previewed;
  QStringList popupTexts;
};

TEST_F(SyncWindowTest, ShowsTheGroupsInEightColumns) {
  TwoGroups();
  Open();
  EXPECT_EQ(window->windowTitle(), "Dateien abgleichen");
  // Two rows for group 1, a separator, then three for group 2.
  ASSERT_EQ(List().RowCount(), 6);
  const char* captions[] = {" Name", "Sprache", "Version", "Grösse  ",
                            "Datum", "Attr.",   " Pfad",   ""};
  // Header sections count from 0 but OnGetItem columns from 1. So cell column 4, the size, sits
  // under header section 3, "Grösse".
  ASSERT_EQ(List().ColumnCount(), 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(List().Header()->model()->headerData(i, Qt::Horizontal).toString(),
              QString::fromUtf8(captions[i]));
  // Row 3 is r/a.txt, the master of group 2: "BBBBBB" gives size 6, and kNewer gives the date
  // shown in UTC.
  EXPECT_EQ(Text(3, 1), "a.txt");
  EXPECT_EQ(Text(3, 2), "");
  EXPECT_EQ(Text(3, 3), "");
  EXPECT_EQ(Text(3, 4), "6");
  EXPECT_EQ(Text(3, 5), "09/03/2024 16:00");
  EXPECT_EQ(Text(3, 7), QString::fromStdString(tree.path("c") + "/r/"));
  EXPECT_EQ(Text(3, 8), "");
  // The separator row is blank in every column.
  for (int column = 1; column <= 8; ++column) EXPECT_EQ(Text(2, column), "") << column;
  // Excluded rows are red; the current row has the yellow background.
  EXPECT_EQ(Cell(4, 1).Colour, QColor(0xFF, 0, 0));
  EXPECT_EQ(List().ItemIndex(), 0);
  EXPECT_EQ(Cell(0, 1).Background, QColor(0xFF, 0xFF, 0));
  EXPECT_NE(Cell(1, 1).Background, QColor(0xFF, 0xFF, 0));
  // Masters are bold, the others drawn plainly.
  EXPECT_TRUE(DrawnBold(0));
  EXPECT_TRUE(DrawnBold(3));
  EXPECT_FALSE(DrawnBold(1));
  EXPECT_FALSE(DrawnBold(2));
}

TEST_F(SyncWindowTest, SizesOfThousandsUseTheApostrophe) {
  // No touch, since dates don't matter here. The larger file sorts first, and its size 1234567
  // reads 1'234'567.
  tree.file("c/n/big.txt", std::string(1234567, 'x'));
  tree.file("c/o/big.txt", std::string(1234, 'y'));
  RunSync("*.TXT");
  Open();
  EXPECT_EQ(Text(0, 4), "1'234'567");
  EXPECT_EQ(Text(1, 4), "1'234");
}

TEST_F(SyncWindowTest, AnIdenticalPairAndADifferingFileFormOneGroupOfTwo) {
  // The identical pair sorts first (larger); the differing file comes last.
  tree.file("c/d1/same.txt", "ABC");
  tree.file("c/d2/same.txt", "ABC");
  tree.file("c/d3/same.txt", "Z");
  for (const char* rel : {"c/d1/same.txt", "c/d2/same.txt", "c/d3/same.txt"}) tree.touch(rel, kOld);
  RunSync("*.TXT");
  Open();
  // Only two rows: the identical pair appears once. Which of d1 and d2 is shown is not fixed, so
  // either is accepted.
  ASSERT_EQ(List().RowCount(), 2);
  const QString root = QString::fromStdString(tree.path("c"));
  EXPECT_TRUE(Text(0, 7) == root + "/d1/" || Text(0, 7) == root + "/d2/")
      << Text(0, 7).toStdString();
  EXPECT_EQ(Text(0, 4), "3");
  EXPECT_TRUE(DrawnBold(0));
  EXPECT_EQ(Text(1, 7), root + "/d3/");
}

TEST_F(SyncWindowTest, ClicksMoveTheCurrentRowAndButtonsIncludeOrExcludeIt) {
  TwoGroups();
  Open();
  Click(4);
  EXPECT_EQ(List().ItemIndex(), 4);
  EXPECT_EQ(List().SelectedCount(), 0);  // rows are protected: no list selection
  // Steps run in order, each on the states the previous step left.
  struct Step {
    std::int32_t row;
    const char* button;
    std::string states;
  } steps[] = {
      {4, "Button6", "44-404"},                            // a member alone
      {4, "Button5", "44-444"}, {3, "Button6", "44-000"},  // the master carries its group
      {5, "Button5", "44-004"}, {3, "Button5", "44-444"},
      {2, "Button6", "44-444"},  // a separator does nothing
      {0, "Button6", "00-444"},
  };
  for (const Step& s : steps) {
    Click(s.row);
    Press(s.button);
    EXPECT_EQ(States(), s.states) << s.button << " on row " << s.row;
  }
  // Row 1 was included along with row 0 by the last step.
  EXPECT_EQ(Cell(1, 1).Colour, QColor(0, 0x80, 0));  // included: green
  // BtnDeselect excludes every member row and BtnSelectAll includes them all, while the separator
  // stays '-'.
  Press("BtnDeselect");
  EXPECT_EQ(States(), "44-444");
  Press("BtnSelectAll");
  EXPECT_EQ(States(), "00-000");
  EXPECT_EQ(List().SelectedCount(), 0);
}

// After Button4 on row 5, q/a.txt becomes the master at row 3 and r/a.txt takes row 5. Rows()
// gives group, M for a master, kind, and path in drive-letter form.
TEST_F(SyncWindowTest, MakeMasterSwapsTheRowWithItsGroupsMaster) {
  TwoGroups();
  Open();
  Click(5);
  Press("Button4");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\x\\b.txt", "1| |4|C:\\y\\b.txt", "-",
                                              "2|M|4|C:\\q\\a.txt", "2| |4|C:\\p\\a.txt",
                                              "2| |4|C:\\r\\a.txt"}));
  EXPECT_EQ(Text(3, 7), QString::fromStdString(tree.path("c") + "/q/"));
  EXPECT_TRUE(DrawnBold(3));
  EXPECT_FALSE(DrawnBold(5));
}

// PopMaster1 on row 5 does what Button4 does. The include and exclude items then act on the master
// row 3, which carries its whole group.
TEST_F(SyncWindowTest, ThePopUpMenuOffersTheThreeRowActions) {
  TwoGroups();
  Open();
  Click(5);
  PopUp("PopMaster1");
  EXPECT_EQ(popupTexts, (QStringList{"Masterdatei markieren", "Ausschliessen", "Einschliessen"}));
  EXPECT_EQ(Rows()[3], "2|M|4|C:\\q\\a.txt");
  Click(3);
  PopUp("PopInclude1");
  EXPECT_EQ(States(), "44-000");
  PopUp("PopExclude1");
  EXPECT_EQ(States(), "44-444");
}

// Only group 2 is included, through its master, so group 1 stays as it was.
TEST_F(SyncWindowTest, OneGroupIsOverwrittenFromItsMasterAndTheLogShown) {
  TwoGroups();
  Open();
  LogEdit().setText(QString::fromStdString(LogPath()));
  Click(3);
  Press("Button6");
  ui.Answer(MsgResult::Yes);
  Press("Button2");

  // The members turn to 5 while the master stays 0, and both targets take the master's content and
  // date.
  EXPECT_EQ(States(), "44-055");
  EXPECT_EQ(Cell(3, 1).Colour, QColor(0, 0x80, 0));  // the master stays included
  for (std::int32_t row : {4, 5}) {
    EXPECT_EQ(Cell(row, 1).Colour, QColor(0, 0, 0xFF));  // overwritten: blue
    EXPECT_EQ(Text(row, 4), "6");
    EXPECT_EQ(Text(row, 5), "09/03/2024 16:00");
  }
  EXPECT_EQ(Text(4, 7), QString::fromStdString(tree.path("c") + "/p/"));
  EXPECT_EQ(Text(5, 7), QString::fromStdString(tree.path("c") + "/q/"));
  for (const char* rel : {"c/p/a.txt", "c/q/a.txt"}) {
    EXPECT_EQ(tree.read(rel), "BBBBBB") << rel;
    EXPECT_EQ(MTime(tree.path(rel)), kNewer) << rel;
  }
  EXPECT_EQ(tree.read("c/y/b.txt"), "22");
  EXPECT_EQ(LogText(),
            "\nGruppenabgleich 05/03/2024 - 9:07\n\nMasterdatei: $C/r/a.txt\n"
            "kopiert nach: $C/p/\nkopiert nach: $C/q/\nAnzahl überschriebene Dateien: 2\n");
  // A single box, the count of copied files.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Anzahl überschriebene Dateien: 2"}));

  Press("Button1");
  EXPECT_EQ(shownInViewer, (std::vector<std::string>{LogPath()}));
  // The group has nothing left to do.
  Press("Button2");
  EXPECT_EQ(Boxes().back(), GetMsg(54));
}

// Group 1's master is excluded while its member is included. Button3 then copies group 2 only, and
// the read-only p/a.txt is overwritten as well.
TEST_F(SyncWindowTest, AllGroupsSkipAGroupWhoseMasterIsExcluded) {
  TwoGroups();
  ::chmod(tree.path("c/p/a.txt").c_str(), 0444);  // a read-only target is overwritten too
  Open();
  LogEdit().setText(QString::fromStdString(LogPath()));
  Press("BtnSelectAll");
  Click(0);
  Press("Button5");  // group 1 out with its master ...
  Click(1);
  Press("Button6");  // ... though its member is back in
  EXPECT_EQ(States(), "40-000");
  ui.Answer(MsgResult::Yes);
  Press("Button3");

  EXPECT_EQ(States(), "40-055");
  EXPECT_EQ(tree.read("c/y/b.txt"), "22");
  EXPECT_EQ(tree.read("c/p/a.txt"), "BBBBBB");
  EXPECT_EQ(tree.read("c/q/a.txt"), "BBBBBB");
  EXPECT_EQ(LogText(),
            "\nAlle Gruppen abgleichen 05/03/2024 - 9:07\n\nMasterdatei: $C/r/a.txt\n"
            "kopiert nach: $C/p/\nkopiert nach: $C/q/\n\nTotal überschriebene Dateien: 2\n\n");
  // Exactly one yes/no question is asked, and it is answered yes.
  EXPECT_EQ(
      ui.LogOf("yesno2"),
      (std::vector<std::string>{"yesno2 Alle Gruppen abgleichen: " + GetMsg(56) + " -> yes"}));
}

TEST_F(SyncWindowTest, CancelLeavesEveryTargetUntouchedOrAWholeCopy) {
  // A 200000-byte master and four older targets. The scripted UI cancels at its third drain, so
  // the copy stops part way.
  const std::string master(200000, 'M');
  tree.file("c/m/k.txt", master);
  tree.touch("c/m/k.txt", kNewer);
  for (const char* rel : {"c/t1/k.txt", "c/t2/k.txt", "c/t3/k.txt", "c/t4/k.txt"}) {
    tree.file(rel, std::string(rel) + " old");
    tree.touch(rel, kOld);
  }
  RunSync("*.TXT");
  Open();
  LogEdit().setText(QString::fromStdString(LogPath()));
  ASSERT_EQ(List().RowCount(), 5);
  Press("Button6");
  ui.SetDefaultAnswer(MsgResult::Yes);
  ui.CancelAtDrain(3);
  Press("Button2");

  int copied = 0, untouched = 0;
  for (std::int32_t row = 1; row < 5; ++row) {
    SyncRowFields f;
    ASSERT_TRUE(func.GetRowFields(row, f));
    // Folder is in drive-letter form, like "C:\t1\", so characters 3 and 4 give "t1".
    const std::string rel = "c/" + f.Folder.substr(3, 2) + "/k.txt";
    if (func.GetKind(row) == ssOverwritten) {
      ++copied;
      EXPECT_EQ(tree.read(rel), master) << rel;
    } else {
      ++untouched;
      EXPECT_EQ(tree.read(rel), rel + " old") << rel;
    }
  }
  // At least one target is left untouched. Each target is either the whole master or its old text,
  // never a partial copy.
  EXPECT_GT(untouched, 0);
  // The last box gives the number copied, or the text for no files overwritten.
  EXPECT_EQ(ui.Boxes().back().Text,
            copied == 0 ? std::string("Es wurden keine Dateien überschrieben.")
                        : "Anzahl überschriebene Dateien: " + std::to_string(copied));
}

// A small file system of its own that fills up; unmounted when the test ends.
struct SmallDisk {
  // Mounts only when running as root. With 64 KiB, the 300000-byte master cannot fit.
  explicit SmallDisk(const std::string& folder) : path(folder) {
    mounted = ::geteuid() == 0 && ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted) ::umount(path.c_str());
  }
  std::string path;
  bool mounted = false;
};

TEST_F(SyncWindowTest, AFullDestinationStopsTheGroupAndKeepsTheTarget) {
  // The small disk is drive D; the walk does not leave a drive's own file system.
  SmallDisk disk(tree.folder("d"));
  if (!disk.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root";
  tree.file("c/m/big.txt", std::string(300000, 'M'));
  tree.touch("c/m/big.txt", kNewer);
  tree.file("d/full/big.txt", "small");
  tree.touch("d/full/big.txt", kOld + 100);
  tree.file("c/z/big.txt", "tiny");
  tree.touch("c/z/big.txt", kOld);
  RunSync("*.TXT");
  // The old mapping is reset before the new one is built. The new one adds drive D, slot 3 is set
  // to D, and Execute walks again.
  drives.reset();  // the old mapping restores its predecessor when it goes
  drives = std::make_unique<test::DriveEnv>("C=" + tree.path("c") + ";D=" + tree.path("d"),
                                            tree.folder("data"));
  func.Params.Easy.Drives.Slot[3] = 'D';
  func.Execute();
  Open();
  LogEdit().setText(QString::fromStdString(LogPath()));
  // D's copy, dated kOld + 100, lists before z's copy, dated kOld.
  ASSERT_EQ(Rows(), (std::vector<std::string>{"1|M|4|C:\\m\\big.txt", "1| |4|D:\\full\\big.txt",
                                              "1| |4|C:\\z\\big.txt"}));
  Press("Button6");
  ui.Answer(MsgResult::Yes);
  Press("Button2");
  // No row turns to 5. The failure on D stops the group before z is reached.
  EXPECT_EQ(States(), "000");
  EXPECT_EQ(tree.read("d/full/big.txt"), "small");
  EXPECT_EQ(tree.read("c/z/big.txt"), "tiny");  // the rest of the group is skipped
  // Message 41 reports the failure, then the box for no files overwritten.
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{GetMsg(41), "Es wurden keine Dateien überschrieben."}));
}

// Each bad name is tried with all three buttons. Each try shows a message, leaves the edit as
// listed (blank names cleared to empty), moves focus to the edit, and copies or shows nothing.
TEST_F(SyncWindowTest, ABadLogNameStopsBeforeAnythingIsCopied) {
  TwoGroups();
  Open();
  Click(3);
  Press("Button6");
  struct Case {
    std::string typed;
    int message;
    QString left;  // the edit's text afterwards
  } cases[] = {
      {"", 57, ""},
      {"   ", 57, ""},
      {"NUL", 49, "NUL"},
      {tree.path("logs") + "/lpt1.txt", 49,
       QString::fromStdString(tree.path("logs") + "/lpt1.txt")},
  };
  for (const Case& c : cases) {
    for (const char* button : {"Button2", "Button3", "Button1"}) {
      ui.ClearLog();
      LogEdit().setText(QString::fromStdString(c.typed));
      // Focus is moved away first, so the focus check proves the window moved it back.
      List().setFocus();
      Press(button);
      ASSERT_FALSE(ui.Boxes().empty()) << c.typed << " " << button;
      EXPECT_EQ(ui.Boxes().back().Text, GetMsg(c.message)) << c.typed << " " << button;
      EXPECT_EQ(LogEdit().text(), c.left) << c.typed << " " << button;
      EXPECT_EQ(window->focusWidget(), &LogEdit()) << c.typed << " " << button;
    }
  }
  EXPECT_EQ(States(), "44-000");
  EXPECT_EQ(tree.read("c/p/a.txt"), "AAAA");
  EXPECT_TRUE(shownInViewer.empty());
}

TEST_F(SyncWindowTest, ShowingALogThatDoesNotExistSaysSo) {
  TwoGroups();
  Open();
  LogEdit().setText(QString::fromStdString(LogPath()));
  Press("Button1");
  // Message 58, with focus back in the edit for correction.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{GetMsg(58)}));
  EXPECT_EQ(window->focusWidget(), &LogEdit());
  EXPECT_TRUE(shownInViewer.empty());
}

TEST_F(SyncWindowTest, TheSaveDialogChoosesTheLogName) {
  TwoGroups();
  Open();
  // The scripted path answers the save dialog; std::nullopt below acts as cancelling it.
  ui.AnswerPath(LogPath());
  Press("BtnProt");
  EXPECT_EQ(LogEdit().text().toStdString(), LogPath());
  ui.AnswerPath(std::nullopt);
  Press("BtnProt");  // cancelled: the name stays
  EXPECT_EQ(LogEdit().text().toStdString(), LogPath());
}

TEST_F(SyncWindowTest, AnzeigenSendsPicturesToThePreviewAndOtherFilesToTheViewer) {
  for (auto [rel, content] : {std::pair{"c/p1/pic.bmp", "AA"},
                              {"c/p2/pic.bmp", "B"},
                              {"c/t1/notes.txt", "one"},
                              {"c/t2/notes.txt", "three"}}) {
    tree.file(rel, content);
    tree.touch(rel, kOld);
  }
  RunSync("*");
  Open();
  QAction* show = window->findChild<QAction*>("Anzeigen1");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->shortcut(), QKeySequence(Qt::Key_F3));
  // Rows 0 and 1 are p1 and p2 (p1 is larger) and row 2 is the separator. Row 3 is t2, the larger
  // notes file. Pictures go to the preview in drive-letter form, and other files go to the viewer
  // with the real path.
  for (std::int32_t row : {0, 2, 3}) {  // pic.bmp sorts first; row 2 is the separator
    Click(row);
    show->trigger();
  }
  EXPECT_EQ(previewed, (std::vector<std::string>{"C:\\p1\\pic.bmp"}));
  ASSERT_EQ(shownInViewer.size(), 1u);
  EXPECT_EQ(Masked(shownInViewer[0]), "$C/t2/notes.txt");
}

TEST_F(SyncWindowTest, SettingsAreLoadedOnCreationAndStoredOnHiding) {
  TwoGroups();
  TAbgleichSettings stored = LoadSyncSettings(store, SyncWindowDefaults{});
  // 0x50000 | 222 is 0x500DE, and its low 16 bits, 0x00DE, give 222.
  stored.ColumnWidths[0] = 0x50000 | 222;  // only the low 16 bits count
  stored.LogName = "/srv/logs/abgleich.txt";
  ASSERT_TRUE(StoreSyncSettings(store, stored));
  Open();
  EXPECT_EQ(List().ColumnWidth(0), 222);
  EXPECT_EQ(LogEdit().text(), "/srv/logs/abgleich.txt");

  // Surrounding spaces are trimmed when the name is stored.
  LogEdit().setText("  /srv/other.txt  ");
  List().SetColumnWidth(6, 300);
  QTest::keyClick(&List(), Qt::Key_Escape);  // Escape closes, and the settings are kept
  EXPECT_FALSE(window->isVisible());
  const TAbgleichSettings after = LoadSyncSettings(store, SyncWindowDefaults{});
  EXPECT_EQ(after.LogName.str(), "/srv/other.txt");
  EXPECT_EQ(SyncColumnWidth(after, 0), 222);
  EXPECT_EQ(SyncColumnWidth(after, 6), 300);
}

TEST_F(SyncWindowTest, TheHelpButtonAndF1AskForTheSyncTopic) {
  TwoGroups();
  Open();
  std::vector<std::string> topics;
  // The help handler is replaced only for these two requests and cleared before the checks.
  gui::SetHelpHandler({[&](const std::string& t) { topics.push_back(t); }, {}});
  Press("BtnHilfe");
  window->findChild<QAction*>("Uebersicht1")->trigger();
  gui::SetHelpHandler({});
  EXPECT_EQ(topics, (std::vector<std::string>{"Abgleich", "Abgleich"}));
  EXPECT_EQ(test::Child<QToolButton>(window.get(), "BtnExit")->toolTip(),
            "Zurück zum Suchparameterfenster");
  Press("BtnExit");
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace nvk
