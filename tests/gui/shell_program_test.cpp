/*
 * Drives the shell's search cycles with scripted fake windows, then checks which windows opened,
 * in what order, and what state the program kept. FakeWindows builds a MainWindowWindows whose
 * callbacks record each opening in `seen` and take their answers from per-window queues. The
 * fixture builds a temporary drive tree and points XDG_CONFIG_HOME into it, so the WIN.INI the
 * program touches lives in that tree; TearDown puts the variable back. Start links `fake.main` and
 * `fake.store` to the new program before Program::Start. Each test then clicks buttons and
 * compares the recorded sequence, the run log and the functions the program holds.
 */
#include "gui/shell/program.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <memory>

#include "core/config_store.h"
#include "core/options.h"
#include "gui/help_request.h"
#include "gui/hints.h"
#include "gui/modal.h"
#include "gui/shell/help_window.h"
#include "services/messages.h"
#include "services/user_abort.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::kDialogBack;
using gui::kDialogCancel;
using gui::kDialogOk;

// Windows that answer from a script and note what they saw.
struct FakeWindows {
  // One answer is consumed each time the search or text dialog opens; once a queue is empty, Next
  // answers kDialogCancel, which is how most tests end a cycle.
  std::deque<int> searchAnswers, textAnswers;
  QStringList seen;  // what opened, in order; "main-visible" when the main window showed
  // Left null, Note skips the visibility check; Start sets it so an entry without a following
  // "main-visible" shows the main window was hidden at that moment.
  QWidget* main = nullptr;
  // Both the search dialog and the result list overwrite it, so after a cycle it holds the
  // function the shell handed to the last of them.
  TFunc* lastFunc = nullptr;
  // Left null, an OK answer in the search dialog loads and reads no parameters, and the function
  // runs with whatever it already holds.
  RecordStore* store = nullptr;

  void Note(const QString& what) {
    seen << what;
    if (main && main->isVisible()) seen << "main-visible";
  }

  // For example, {kDialogOk, kDialogCancel} yields OK on the first call, Cancel on the second and
  // Cancel on every call after that.
  static int Next(std::deque<int>& answers) {
    if (answers.empty()) return kDialogCancel;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }

  gui::MainWindowWindows Make() {
    gui::MainWindowWindows w;
    // The `back` flag records whether the shell asked for a Back button; it does so only in the
    // text cycle, where the entry becomes "search+back".
    w.SearchDialog = [this](QWidget*, TFunc& f, bool back) {
      Note(back ? "search+back" : "search");
      lastFunc = &f;
      const int answer = Next(searchAnswers);
      // On OK, the callback fills the function the way a real dialog would: stored parameters
      // first, then the mask "*.txt" on the easy page, read back from both pages. The run that
      // follows therefore matches both .txt files of the tree.
      if (answer == kDialogOk && store) {
        f.LoadParameters(*store, 46000);  // as the dialog does when it opens
        EasyPageInput easy = ShowEasyPage(f.Params.Easy);
        easy.FName = "*.txt";
        ExtendedPageInput ext = ShowExtendedPage(f.Params.Ext);
        EXPECT_TRUE(f.ReadDialog(easy, ext, true, *store).Ok);
      }
      return answer;
    };
    // The search word is always "needle" before the queued answer is returned, so any text run
    // looks for the word that only c/a.txt contains.
    w.TextDialog = [this](QWidget*, TText& t) {
      Note("text");
      TextDialogInput in = ShowTextDialog(t.TextPar);
      in.SText = "needle";
      EXPECT_TRUE(ReadTextDialog(in, t.TextPar).Ok);
      return Next(textAnswers);
    };
    // The callback returns nothing; the shell then goes back to the dialog that started the cycle.
    w.ResultList = [this](QWidget*, TFunc& f) {
      Note("list");
      lastFunc = &f;
    };
    return w;
  }
};

class ShellProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Options and message settings are global, so each test starts from their defaults rather than
    // from what an earlier test left.
    ResetOptions();
    ResetMsgSet();
    // Both files match "*.txt", one of them in a subfolder, which is why a file search over drive
    // C records 2 rows.
    tree.file("c/a.txt", "a needle here");
    tree.file("c/sub/b.txt", "none");
    drives = std::make_unique<test::DriveEnv>("C=" + tree.path("c"), tree.folder("data"));
    // WIN.INI lies in the "Windows folder", under the configuration home.
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) oldXdg_ = v, hadXdg_ = true;
    // The last argument 1 overwrites any existing value; the old one was saved just above so
    // TearDown can restore it.
    setenv("XDG_CONFIG_HOME", tree.folder("config").c_str(), 1);
  }
  void TearDown() override {
    // Hints are global too, and OptionsAreStoredAndReadBackAtTheNextStart switches them off.
    gui::SetHintsShown(true);
    ResetOptions();
    if (hadXdg_)
      setenv("XDG_CONFIG_HOME", oldXdg_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  // `fake.main` and `fake.store` must point at this program before Program::Start. A cycle can
  // start from that call, as with the "Text" argument, and the callbacks need both.
  std::unique_ptr<gui::Program> Start(std::vector<std::string> args = {}) {
    auto program = std::make_unique<gui::Program>(args);
    fake.main = &program->MainForm();
    fake.store = &program->Store();
    program->Start(fake.Make());
    return program;
  }

  static QPushButton* Button(gui::Program& p, const char* name) {
    return test::Child<QPushButton>(&p.MainForm(), name);
  }

  test::TempTree tree;
  std::unique_ptr<test::DriveEnv> drives;
  test::ScriptedUi ui;
  FakeWindows fake;

 private:
  std::string oldXdg_;
  bool hadXdg_ = false;
};

// The main window hides while the cycle's windows are open and is shown again once the cycle ends.
TEST_F(ShellProgram, TheMainWindowHidesDuringASearchCycleAndComesBack) {
  auto program = Start();
  ASSERT_TRUE(program->MainForm().isVisible());
  // The first answer (OK) runs the search and shows the list; the shell then reopens the search
  // dialog, and Cancel ends the cycle.
  fake.searchAnswers = {kDialogOk, kDialogCancel};
  Button(*program, "Search")->click();

  // The entries contain no "main-visible", so the main window was hidden each time a window
  // opened.
  EXPECT_EQ(fake.seen, (QStringList{"search", "list", "search"}));
  EXPECT_TRUE(program->MainForm().isVisible());
  TFind* find = program->Functions().Find.get();
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(fake.lastFunc, find);
  EXPECT_EQ(CurrentFunc, find);
  EXPECT_EQ(find->RecordCount(), 2);
  // The run log holds exactly one start and one end, so the cycle ran the search once.
  EXPECT_EQ(ui.LogOf("run "), (std::vector<std::string>{"run started", "run ended"}));

  // The next cycle of the same search keeps its function, parameters and list.
  fake.seen.clear();
  // searchAnswers is empty now, so the dialog is cancelled at once; the function and its 2 records
  // from the first cycle must survive this.
  Button(*program, "Search")->click();
  EXPECT_EQ(fake.seen, (QStringList{"search"}));
  EXPECT_EQ(program->Functions().Find.get(), find);
  EXPECT_EQ(find->RecordCount(), 2);
}

TEST_F(ShellProgram, EachSearchCommandRunsItsOwnFunction) {
  auto program = Start();
  // Each case pairs a button with the accessor for the function that button should create and hand
  // to the search dialog.
  struct Case {
    const char* Button;
    std::function<TFunc*(gui::SearchFunctions&)> Func;
  } cases[] = {
      {"Same", [](gui::SearchFunctions& f) -> TFunc* { return f.Same.get(); }},
      {"Double", [](gui::SearchFunctions& f) -> TFunc* { return f.Double.get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    fake.seen.clear();
    Button(*program, c.Button)->click();
    EXPECT_EQ(fake.seen, (QStringList{"search"}));
    // The pointer is read after the click because the function exists only once its command has
    // run.
    ASSERT_NE(c.Func(program->Functions()), nullptr);
    EXPECT_EQ(fake.lastFunc, c.Func(program->Functions()));
    EXPECT_TRUE(program->MainForm().isVisible());
  }
}

TEST_F(ShellProgram, OnlySearchRunsAWindowClosedAnyOtherWayEndsTheCycle) {
  auto program = Start();
  fake.searchAnswers = {0};  // closed without an answer of its own
  Button(*program, "Search")->click();
  EXPECT_EQ(fake.seen, (QStringList{"search"}));
  // No "run " lines were logged, so an answer that is neither OK nor Back started no search.
  EXPECT_TRUE(ui.LogOf("run ").empty());
}

TEST_F(ShellProgram, BackInTheTextCycleReturnsToTheTextDialog) {
  auto program = Start();
  // Text, Back, text again, run, text, search cancelled.
  fake.textAnswers = {kDialogOk, kDialogOk, kDialogOk};
  fake.searchAnswers = {kDialogBack, kDialogOk, kDialogCancel};
  Button(*program, "Text")->click();
  EXPECT_EQ(fake.seen, (QStringList{"text", "search+back", "text", "search+back", "list", "text",
                                    "search+back"}));
  EXPECT_EQ(fake.lastFunc, program->Functions().Text.get());
  EXPECT_EQ(ui.LogOf("run "), (std::vector<std::string>{"run started", "run ended"}));
  EXPECT_TRUE(program->MainForm().isVisible());

  // Cancel in the text dialog ends the cycle at once.
  fake.seen.clear();
  // A Cancel from the text dialog leaves the search dialog unopened, so `seen` holds only "text".
  fake.textAnswers = {kDialogCancel};
  Button(*program, "Text")->click();
  EXPECT_EQ(fake.seen, (QStringList{"text"}));
  EXPECT_TRUE(program->MainForm().isVisible());
}

TEST_F(ShellProgram, ACycleStartsNoOtherWhileItRuns) {
  auto program = Start();
  gui::MainWindowWindows w = fake.Make();
  int nested = 0;
  // `nested` counts openings of the search dialog; on the first one this callback clicks Text
  // while the search cycle is still inside its dialog.
  w.SearchDialog = [&](QWidget*, TFunc&, bool) {
    ++nested;
    // The start-up timer, say, asks for the text search meanwhile.
    if (nested == 1) Button(*program, "Text")->click();
    return kDialogCancel;
  };
  // Program::Start is called a second time with the altered windows; the test relies on this set
  // replacing the one passed by the fixture's Start.
  program->Start(std::move(w));
  Button(*program, "Search")->click();
  EXPECT_EQ(nested, 1);
  // The Text function was never created, so the click made during the running cycle started
  // nothing.
  EXPECT_EQ(program->Functions().Text, nullptr);
  EXPECT_TRUE(program->MainForm().isVisible());
}

TEST_F(ShellProgram, TheArgumentTextStartsTheTextCycleInAnyCase) {
  // Only the first argument counts, compared as a whole word in any letter case: "TeXt" starts the
  // cycle, "texts" does not, and an empty list does not.
  struct Case {
    std::vector<std::string> Args;
    bool Starts;
  } cases[] = {
      {{"text"}, true},  {{"TeXt", "more"}, true}, {{}, false},
      {{"find"}, false}, {{"texts"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args.empty() ? "none" : c.Args.front());
    EXPECT_EQ(gui::ArgsStartText(c.Args), c.Starts);
  }

  // The text cycle starts after Start returns, so the test waits up to 5 s for the first window.
  // The text queue is empty, so that window is cancelled and `seen` holds only "text".
  auto program = Start({"Text"});
  EXPECT_TRUE(program->StartsTextSearch());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.seen.isEmpty(); }, 5000));
  EXPECT_EQ(fake.seen, (QStringList{"text"}));
  EXPECT_TRUE(program->MainForm().isVisible());
}

TEST_F(ShellProgram, CommandsWhoseWindowsAreMissingStayDisabled) {
  // With no windows supplied, every command that needs a window is disabled, while Options,
  // BitBtn1 and the About action remain enabled.
  gui::Program program({});
  program.Start({});
  for (const char* name : {"Search", "Text", "Same", "Double", "List", "Disks"})
    EXPECT_FALSE(Button(program, name)->isEnabled()) << name;
  for (const char* name : {"Options", "BitBtn1"})
    EXPECT_TRUE(Button(program, name)->isEnabled()) << name;
  EXPECT_FALSE(program.MainForm().findChild<QAction*>("Abgleich1")->isEnabled());
  EXPECT_TRUE(program.MainForm().findChild<QAction*>("About1")->isEnabled());
}

TEST_F(ShellProgram, SynchronisationLoadListAndDiskOverviewReachTheirWindows) {
  gui::Program program({});
  gui::MainWindowWindows w = fake.Make();
  QStringList seen;
  // Synchronisation goes through the search dialog with the Sync function; SyncWindow is only set
  // to make the command enabled, and nothing here opens it.
  w.SyncWindow = [&](QWidget*, TAbgleich&) { seen << "sync"; };
  w.LoadList = [&](QWidget* parent, gui::SearchFunctions& functions) {
    seen << "load";
    // The load-list window gets the main form as parent and the program's own SearchFunctions, so
    // a loaded list lands in the functions the shell uses.
    EXPECT_EQ(parent, &program.MainForm());
    EXPECT_EQ(&functions, &program.Functions());
  };
  w.DiskOverview = [&](QWidget*) { seen << "disks"; };
  fake.main = &program.MainForm();
  program.Start(std::move(w));

  QAction* sync = program.MainForm().findChild<QAction*>("Abgleich1");
  ASSERT_TRUE(sync->isEnabled());
  sync->trigger();
  EXPECT_EQ(fake.lastFunc, program.Functions().Sync.get());
  EXPECT_EQ(fake.seen, (QStringList{"search"}));
  Button(program, "List")->click();
  Button(program, "Disks")->click();
  // Disks is clicked twice to show that every click reaches the overview again.
  Button(program, "Disks")->click();
  EXPECT_EQ(seen, (QStringList{"load", "disks", "disks"}));
}

TEST_F(ShellProgram, OptionsAreStoredAndReadBackAtTheNextStart) {
  {
    auto program = Start();
    EXPECT_TRUE(gui::HintsShown());
    // The handler is registered before the click because the options dialog is modal and the click
    // returns only after the handler has closed it.
    test::WhenModal([](QWidget* w) {
      test::Child<QCheckBox>(w, "CBDelete")->setChecked(false);
      // The click toggles mouse help, which is on at start because hints are shown, so hints end
      // up off.
      test::Child<QCheckBox>(w, "CBMouseHelp")->click();
      test::Child<QPushButton>(w, "BitBtn1")->click();
    });
    Button(*program, "Options")->click();
    EXPECT_EQ(Options.ConfirmDelete, 0);
    EXPECT_FALSE(gui::HintsShown());
  }
  // The store's directory is written at the end; a new start reads the record back.
  ResetOptions();
  // Globals are reset before the second start, so any non-default value seen afterwards can only
  // have come from the stored record.
  gui::SetHintsShown(true);
  {
    gui::Program program({});
    EXPECT_EQ(Options.ConfirmDelete, 0);
    EXPECT_EQ(Options.ShowHints, 0);
    EXPECT_EQ(Options.UseRecycleBin, 1);
    EXPECT_FALSE(gui::HintsShown());
    EXPECT_FALSE(ui.HintsShown());
  }
  TIni ini;
  TOptionsRec rec;
  // The record is also read straight from the store under kOptionsKey, independent of the
  // program's own loading.
  ASSERT_TRUE(ini.Load(kOptionsKey, &rec, sizeof rec));
  EXPECT_EQ(rec.ConfirmDelete, 0);
}

TEST_F(ShellProgram, AStartWithoutConfigurationTakesTheDefaultsAndErasesOurWinIniSection) {
  // The program's own section sits between two other sections, so the check below shows that only
  // that section is removed and the others keep their order.
  tree.file("config/norvalek/WIN.INI", "[windows]\nload=\n[Norvalek]\nLeft=10\n[fonts]\nx=1\n");
  // Non-default values are set before construction to show that a start without configuration
  // resets them.
  Options.ConfirmAbort = 0;
  UserAbort = true;
  gui::Program program({});
  EXPECT_EQ(Options.ConfirmAbort, 1);
  EXPECT_EQ(Options.ShowHints, 1);
  EXPECT_TRUE(gui::HintsShown());
  EXPECT_FALSE(UserAbort);
  EXPECT_EQ(tree.read("config/norvalek/WIN.INI"), "[windows]\nload=\n[fonts]\nx=1\n");
  // The constructor alone loads options and cleans WIN.INI; the main window stays hidden until
  // Start.
  EXPECT_FALSE(program.MainForm().isVisible());  // shown by Start
}

TEST_F(ShellProgram, HelpOpensTheTopicAWindowAsksFor) {
  gui::Program program({});
  program.Start({});
  // Each case is one way of asking for help and the topic the help window must then show; an
  // unknown topic name falls back to "intro".
  struct Case {
    std::function<void()> Ask;
    std::string Topic;
  } cases[] = {
      {[] { gui::RequestHelp("options"); }, "options"},
      {[] { gui::RequestHelpContext(15); }, "Easy"},
      {[] { gui::RequestHelpContext(16); }, "Extend"},
      {[] { gui::RequestHelpContext(6); }, "Diskoverview"},
      {[] { gui::RequestHelp("no such topic"); }, "intro"},
      {[&] { program.MainForm().findChild<QAction*>("Help2")->trigger(); }, "intro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Topic);
    c.Ask();
    ASSERT_NE(program.Help(), nullptr);
    EXPECT_TRUE(program.Help()->isVisible());
    EXPECT_EQ(program.Help()->CurrentTopic(), c.Topic);
  }
}

// A help request made inside a modal dialog opens the help window as a separate window owned by
// that dialog.
TEST_F(ShellProgram, HelpAskedFromAModalWindowStaysUsableBesideIt) {
  gui::Program program({});
  program.Start({});
  QWidget* owner = nullptr;
  test::WhenModal([&](QWidget* w) {
    gui::RequestHelp("options");
    owner = program.Help()->parentWidget();
    EXPECT_EQ(owner, w);
    EXPECT_TRUE(program.Help()->isWindow());
    // BitBtn2 closes the options dialog, and the help window it owns goes with it.
    test::Child<QPushButton>(w, "BitBtn2")->click();
  });
  Button(program, "Options")->click();
  EXPECT_NE(owner, nullptr);
  // The dialog is gone and took the window with it; the next request makes a new one.
  gui::RequestHelp("list");
  // The next request builds a new help window with no parent, showing the requested topic.
  ASSERT_NE(program.Help(), nullptr);
  EXPECT_EQ(program.Help()->parentWidget(), nullptr);
  EXPECT_EQ(program.Help()->CurrentTopic(), "list");
}

}  // namespace
}  // namespace nvk
