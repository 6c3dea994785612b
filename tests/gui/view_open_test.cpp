/*
 * Checks how an entry in a file list is opened, browsed, double-clicked or executed: whether it
 * goes to the desktop, the built-in text viewer, the picture preview, sound playback or the
 * program-start dialog. FakeShell puts itself in as the desktop shell, so each request the code
 * makes is kept as one line in its log and can be compared. Tests set hasHandler and canStart
 * beforehand to choose what the desktop answers. Modal dialogs are driven by handlers that
 * test::WhenModal registers before the call that opens them. TearDown closes any viewer still
 * visible, so no window is left over for the next test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "core/memory_store.h"
#include "gui/modal.h"
#include "gui/view/desktop_shell.h"
#include "gui/view/file_viewer.h"
#include "gui/view/open_entry.h"
#include "gui/view/picture_preview.h"
#include "gui/view/sound_player.h"
#include "gui/view/viewer_widget.h"
#include "services/messages.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// Records what the program asks of the desktop; knows a program only when told.
class FakeShell : public gui::DesktopShell {
 public:
  // Registering in the constructor and clearing in the destructor limits the fake to one test's
  // lifetime; nothing is left pointing at a destroyed object afterwards.
  FakeShell() { gui::SetDesktopShell(this); }
  ~FakeShell() override { gui::SetDesktopShell(nullptr); }
  bool Open(const std::string& path) override {
    log.push_back("open " + path);
    // Returning false tells the caller that no desktop program handles the file, which makes it
    // fall back to its own viewers.
    return hasHandler;
  }
  bool Start(const std::string& program, const std::vector<std::string>& args,
             const std::string& folder) override {
    std::string line = "start " + program + " in " + folder;
    // Each argument is logged in brackets, so the way a parameter string was split into words can
    // be seen. For example, -v 'two words' is logged as [-v] [two words].
    for (const auto& a : args) line += " [" + a + "]";
    log.push_back(line);
    return canStart;
  }
  void PlaySound(const std::string& path) override { log.push_back("play " + path); }

  // False by default, so a test only gets desktop handling when it asks for it.
  bool hasHandler = false;
  bool canStart = true;
  std::vector<std::string> log;
};

class OpenAndStart : public ::testing::Test {
 protected:
  // Finds the file viewer by scanning visible top-level widgets, because the code under test
  // creates the viewer itself and returns no handle to it.
  static gui::TDlgView* Viewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<gui::TDlgView*>(w); v && v->isVisible()) return v;
    return nullptr;
  }
  void TearDown() override {
    if (gui::TDlgView* v = Viewer()) v->close();
    // Closing only schedules deletion; delivering the DeferredDelete events destroys the window
    // now, so Viewer() finds nothing in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  test::TempTree tree_;
  test::MemoryStore store_;
  test::ScriptedUi ui_;
  // Declared last, so it is destroyed first and the shell registration is cleared before the other
  // fixtures go away.
  FakeShell shell_;
};

TEST_F(OpenAndStart, OpenUsesTheDesktopProgramWhenThereIsOne) {
  shell_.hasHandler = true;
  const std::string doc = tree_.file("report.doc", "text");
  gui::OpenEntry(nullptr, doc, store_);
  EXPECT_EQ(shell_.log, std::vector<std::string>{"open " + doc});
  EXPECT_EQ(Viewer(), nullptr);
}

TEST_F(OpenAndStart, WithoutADesktopProgramTheViewerShowsTheFile) {
  // Maps drive C to the temporary root, so the DOS-style path below resolves to a real file there.
  test::DriveEnv env("C=" + tree_.root());
  tree_.file("DOCS/report.doc", "some text");
  gui::DoubleClickEntry(nullptr, "C:\\DOCS\\report.doc", 0, store_);
  ASSERT_NE(Viewer(), nullptr);
  EXPECT_EQ(Viewer()->windowTitle().toStdString(), tree_.path("DOCS/report.doc"));
  // Nine bytes is the length of "some text", so the whole file was loaded.
  EXPECT_EQ(Viewer()->Viewer().Document().Size(), 9);
}

TEST_F(OpenAndStart, WithoutADesktopProgramPicturesGoToThePreview) {
  QImage image(16, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const std::string jpeg = tree_.path("photo.jpg");
  ASSERT_TRUE(image.save(QString::fromStdString(jpeg), "JPEG"));
  // The first round opens, which asks the desktop first and falls back because hasHandler is
  // false; the second round browses the same file with kind 7.
  for (bool browse : {false, true}) {
    QString shown;
    test::WhenModal([&](QWidget* w) {
      shown = w->metaObject()->className();
      w->close();
    });
    if (browse)
      gui::BrowseEntry(nullptr, jpeg, 7, store_);
    else
      gui::OpenEntry(nullptr, jpeg, store_);
    EXPECT_EQ(shown, "nvk::gui::TDlgShowPic") << browse;
  }
  EXPECT_EQ(shell_.log, std::vector<std::string>{"open " + jpeg});  // browsing skips the shell
  EXPECT_EQ(Viewer(), nullptr);
}

// The shell answers here, so any fallback viewer would show up as a non-null Viewer() in other
// tests.
TEST_F(OpenAndStart, ADoubleClickedSoundPlaysAndIsThenOpened) {
  shell_.hasHandler = true;
  const std::string wav = tree_.file("ding.wav", "RIFF");
  gui::DoubleClickEntry(nullptr, wav, 0, store_);
  gui::OpenEntry(nullptr, wav, store_);  // "View" plays nothing
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"play " + wav, "open " + wav, "open " + wav}));
}

TEST_F(OpenAndStart, PlayingASoundReturnsAtOnceWithOrWithoutAnOutput) {
  std::string wav = "RIFF";
  // Writes a 32-bit value little-endian, low byte first, as the RIFF container requires.
  auto put32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  // The RIFF size is 36 header bytes after the size field plus the 800 data bytes.
  put32(36 + 800);
  wav += "WAVEfmt ";
  put32(16);
  put32(0x00010001);  // PCM, mono
  put32(8000);
  put32(8000);
  put32(0x00080001);  // block align 1, 8 bits
  wav += "data";
  put32(800);
  // 800 one-byte samples at 8000 per second last a tenth of a second; 0x80 is the midpoint of
  // unsigned 8-bit PCM.
  wav += std::string(800, '\x80');
  gui::PlayWave(tree_.file("tone.wav", wav));
  // A malformed file and a missing file must also return without blocking; the test passes as long
  // as it reaches SUCCEED.
  gui::PlayWave(tree_.file("broken.wav", "not a sound"));
  gui::PlayWave(tree_.path("missing.wav"));
  QCoreApplication::sendPostedEvents();
  SUCCEED();
}

TEST_F(OpenAndStart, RowsWithoutAFileAreIgnored) {
  const std::string doc = tree_.file("gone.txt", "x");
  // None of these row kinds causes a shell call or a viewer, from either a double-click or a
  // browse.
  for (std::uint8_t kind : {1, 2, 3, 6}) {
    gui::DoubleClickEntry(nullptr, doc, kind, store_);
    gui::BrowseEntry(nullptr, doc, kind, store_);
  }
  EXPECT_TRUE(shell_.log.empty());
  EXPECT_EQ(Viewer(), nullptr);
}

TEST_F(OpenAndStart, AProgramFileOpensTheStartDialogWithPathAndFolder) {
  const std::string exe = tree_.file("bin/setup.exe", "MZ");
  QString name, folder;
  bool paramsFocused = false;
  test::WhenModal([&](QWidget* d) {
    name = test::Child<QLineEdit>(d, "PgmName")->text();
    folder = test::Child<QLineEdit>(d, "WorkDir")->text();
    paramsFocused = d->focusWidget() == test::Child<QLineEdit>(d, "PgmParam");
    EXPECT_EQ(d->windowTitle(), "Execute");
    test::Child<QPushButton>(d, "BtnCancel")->click();
  });
  gui::DoubleClickEntry(nullptr, exe, 0, store_);
  EXPECT_EQ(name.toStdString(), exe);
  // The working folder is the executable's own folder, with a trailing slash.
  EXPECT_EQ(folder.toStdString(), tree_.path("bin") + "/");
  EXPECT_TRUE(paramsFocused);
  // Cancelling the dialog starts nothing.
  EXPECT_TRUE(shell_.log.empty());
}

TEST_F(OpenAndStart, ExecuteOnAFileThatIsNoProgramDoesNothing) {
  bool opened = false;
  test::WhenModal(
      [&](QWidget* d) {
        opened = true;
        d->close();
      },
      20);
  gui::StartEntry(nullptr, tree_.file("readme.txt", "x"), store_);
  // Events are pumped for a while so that a dialog opened later would still have been noticed.
  for (int i = 0; i < 30; ++i) QApplication::processEvents();
  EXPECT_FALSE(opened);
}

TEST_F(OpenAndStart, ExecuteWithAnEmptyNameAsksForItAndKeepsTheDialog) {
  const std::string exe = tree_.file("run.exe", "MZ");
  bool stillOpen = false;
  test::WhenModal([&](QWidget* d) {
    // A name of only spaces counts as empty.
    test::Child<QLineEdit>(d, "PgmName")->setText("   ");
    test::Child<QPushButton>(d, "BitBtn1")->click();
    stillOpen = d->isVisible();
    test::Child<QPushButton>(d, "BtnCancel")->click();
  });
  gui::StartEntry(nullptr, exe, store_);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  // The missing-name warning is the only box, and the dialog stays open so the user can enter a
  // name.
  EXPECT_EQ(ui_.Boxes()[0].Text, GetMsg(29));
}

TEST_F(OpenAndStart, AnExecutableStartsInItsFolderWithItsParameters) {
  const std::string prog = tree_.file("tools/prog", "#!/bin/sh\n");
  // The file is made executable so that it is treated as a program to start.
  chmod(prog.c_str(), 0755);
  struct Case {
    bool canStart;
    const char* params;
    std::string logged;
    std::size_t boxes;
  } cases[] = {
      {true, "-v 'two words'", "start " + prog + " in /tmp [-v] [two words]", 0},
      {false, "", "start " + prog + " in /tmp", 1},
  };
  for (const Case& c : cases) {
    shell_.canStart = c.canStart;
    shell_.log.clear();
    bool closed = false;
    test::WhenModal([&](QWidget* d) {
      // The surrounding spaces are trimmed; the log shows "in /tmp".
      test::Child<QLineEdit>(d, "WorkDir")->setText(" /tmp ");
      test::Child<QLineEdit>(d, "PgmParam")->setText(c.params);
      test::Child<QPushButton>(d, "BitBtn1")->click();
      closed = !d->isVisible();
    });
    gui::StartEntry(nullptr, prog, store_);
    EXPECT_TRUE(closed);
    // The log is cleared per case, so each case sees exactly its own start request.
    EXPECT_EQ(shell_.log, std::vector<std::string>{c.logged});
    ASSERT_EQ(ui_.Boxes().size(), c.boxes);
  }
  // Boxes accumulate across cases: none after the first, then one from the failed start. So index
  // 0 holds the start-failure message.
  EXPECT_EQ(ui_.Boxes()[0].Text, GetMsg(30));
}

}  // namespace
}  // namespace nvk
