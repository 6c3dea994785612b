// The seam's windows: captions, control names, fonts and title-bar icons as the engine's
// texts expect them, and the answers each window gives.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "gui/modal.h"
#include "gui/seam/progress_form.h"
#include "gui/seam/qt_ui.h"
#include "services/progress.h"
#include "services/user_abort.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using gui::QtUi;
using test::Child;

// One row per progress window kind. It gives the object name, how many of Label1..Label4 exist,
// and whether the window has a meter, a Cancel button, a resizable frame and the close and
// minimise title-bar buttons.
struct ProgressCase {
  ProgressWindow Window;
  const char* ObjectName;
  int Lines;
  bool Meter;
  bool Cancel;
  bool Sizeable;
  bool TitleIcons;
};

TEST(SeamWindows, ProgressWindowsHaveTheirLinesMeterCancelAndFrame) {
  QtUi ui;
  const ProgressCase cases[] = {
      {ProgressWindow::Progress, "Progress", 3, false, true, false, true},
      {ProgressWindow::Progr2, "Progr2", 1, false, false, false, false},
      {ProgressWindow::Progr3, "Progr3", 3, true, true, true, true},
      {ProgressWindow::TextProgr, "DlgTextProgr", 4, true, true, false, true},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.ObjectName);
    QWidget& w = ui.Window(c.Window);
    EXPECT_EQ(w.objectName(), c.ObjectName);
    EXPECT_EQ(w.windowTitle(), "Norvalek");
    // All four label names are probed, so a window must lack the labels beyond its count, not
    // merely have the first ones. For example, Progr2 with one line must have Label1 and no other.
    for (int line = 1; line <= 4; ++line) {
      const std::string name = "Label" + std::to_string(line);
      EXPECT_EQ(Child<QLabel>(&w, name.c_str()) != nullptr, line <= c.Lines) << name;
    }
    EXPECT_TRUE(Child<QLabel>(&w, "Label1")->font().bold());
    EXPECT_EQ(Child<QProgressBar>(&w, "ProgrBar") != nullptr, c.Meter);
    auto* cancel = Child<QPushButton>(&w, "BitBtn1");
    ASSERT_EQ(cancel != nullptr, c.Cancel);
    if (cancel) {
      EXPECT_EQ(cancel->text(), "&Cancel");
    }
    // A fixed-size frame has equal minimum and maximum sizes; only Progr3 may be resized.
    EXPECT_EQ(w.minimumSize() != w.maximumSize(), c.Sizeable);
    // The close and minimise buttons are expected together; Progr2 has neither.
    EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowCloseButtonHint), c.TitleIcons);
    EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.TitleIcons);
  }
}

TEST(SeamWindows, ProgressLinesShowLinuxPathsAndTheMeterItsPercent) {
  test::TempTree tree;
  test::DriveEnv drives("C=" + tree.folder("c"));
  QtUi ui;
  ui.SetLabel(ProgressWindow::Progr3, 2, "C:\\DOCS\\REPORT.TXT");
  ui.SetLabel(ProgressWindow::Progr3, 3, "Found files: 12");
  ui.SetMeter(ProgressWindow::Progr3, 42);
  QWidget& w = ui.Window(ProgressWindow::Progr3);
  EXPECT_EQ(Child<QLabel>(&w, "Label2")->text().toStdString(), tree.path("c") + "/DOCS/REPORT.TXT");
  EXPECT_EQ(Child<QLabel>(&w, "Label3")->text(), "Found files: 12");
  auto* meter = Child<QProgressBar>(&w, "ProgrBar");
  EXPECT_EQ(meter->value(), 42);
  // The meter shows its value as percent text, so 42 gives "42%".
  EXPECT_EQ(meter->text(), "42%");
  ui.HideMeter(ProgressWindow::Progr3);
  // The window is shown after the meter is hidden so the visibility checks reflect the meter
  // itself, not an unshown parent.
  ui.ShowWindow(ProgressWindow::Progr3);
  EXPECT_FALSE(meter->isVisible());
  ui.ShowMeter(ProgressWindow::Progr3);
  EXPECT_TRUE(meter->isVisible());
  ui.HideWindow(ProgressWindow::Progr3);
}

TEST(SeamWindows, AMinimisedProgressWindowShowsTheFileInItsTitle) {
  test::TempTree tree;
  test::DriveEnv drives("C=" + tree.folder("c"));
  QtUi ui;
  // SetUi routes TMsg1 calls to this local seam; it is reset to null at the end because ui dies
  // with the test.
  SetUi(&ui);
  TMsg1 msg;
  msg.SetLines("Searching...", " ", " ");
  msg.Show();
  QWidget& w = ui.Window(ProgressWindow::Progress);
  w.showMinimized();
  ASSERT_TRUE(w.isMinimized());
  // While minimised, the title takes the current file, as AbbrevCaption makes it from the file's
  // Linux path.
  msg.SetLine2("C:\\ARCHIVE\\2023\\REPORT-MARCH.TXT");
  EXPECT_EQ(w.windowTitle().toStdString(),
            AbbrevCaption(tree.path("c") + "/ARCHIVE/2023/REPORT-MARCH.TXT"));
  msg.Show();  // restored, and titled again
  EXPECT_FALSE(w.isMinimized());
  EXPECT_EQ(w.windowTitle(), "Norvalek");
  msg.Hide();
  SetUi(nullptr);
}

TEST(SeamWindows, TheTextSearchWindowIsMadeOnceAndComesBackBlank) {
  QtUi ui;
  SetUi(&ui);
  QWidget* first = nullptr;
  // Each run uses a fresh TMsg4. The seam must hand back the same window object both times, hidden
  // and with all four labels empty, so nothing from the first run shows in the second.
  for (int run = 0; run < 2; ++run) {
    TMsg4 msg;
    QWidget& w = ui.Window(ProgressWindow::TextProgr);
    if (!first) first = &w;
    EXPECT_EQ(&w, first);
    EXPECT_FALSE(w.isVisible());
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
      EXPECT_EQ(Child<QLabel>(&w, label)->text(), "") << label;
    msg.Show();
    msg.SetLine1("Searching 'invoice'");
    msg.SetLine4("/home/ana/big.mbox");
    msg.ShowBar();
    // A percent above 100 is clamped, so 180 sets the meter to 100.
    msg.SetPercent(180);
    EXPECT_EQ(Child<QProgressBar>(&ui.Window(ProgressWindow::TextProgr), "ProgrBar")->value(), 100);
    EXPECT_TRUE(w.isVisible());
  }
  // Once the last TMsg4 has gone out of scope the window is hidden again.
  EXPECT_FALSE(first->isVisible());
  SetUi(nullptr);
}

TEST(SeamWindows, ClosingAProgressWindowHidesItWithoutStoppingTheRun) {
  QtUi ui;
  SetUi(&ui);
  // UserAbort is cleared first so that the final check shows closing did not set it.
  UserAbort = false;
  QWidget& w = ui.Window(ProgressWindow::Progress);
  ui.ShowWindow(ProgressWindow::Progress);
  // The window must be exposed before its native window handle can be closed the way the title-bar
  // close box does.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.windowHandle()->close();  // the title bar's close box
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(UserAbort);
  SetUi(nullptr);
}

TEST(SeamWindows, YesNo2HasNoIconsGivesNoTheFocusAndAnswersOnlyYesWithTrue) {
  QtUi ui;
  struct Case {
    const char* Button;  // nullptr: Escape
    bool Answer;
  };
  // Yes answers true; No and Escape both answer false.
  for (const Case& c : {Case{"BtnYes", true}, Case{"BtnNo", false}, Case{nullptr, false}}) {
    QString title, text, focused;
    bool icons = true;
    test::WhenModal([&](QWidget* w) {
      title = w->windowTitle();
      text = Child<QLabel>(w, "Msg")->text();
      focused = w->focusWidget() ? w->focusWidget()->objectName() : "";
      icons = w->windowFlags().testFlag(Qt::WindowCloseButtonHint);
      if (c.Button)
        Child<QPushButton>(w, c.Button)->click();
      else
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The text uses '\r' as a line break, which the window shows as '\n'.
    EXPECT_EQ(ui.AskYesNo2("Gruppe abgleichen", "Dateiabgleich\rdurchführen?"), c.Answer);
    EXPECT_EQ(title, "Gruppe abgleichen");
    EXPECT_EQ(text, QString::fromUtf8("Dateiabgleich\ndurchführen?"));
    // Whatever the answer, No holds the focus when the window opens.
    EXPECT_EQ(focused, "BtnNo");
    EXPECT_FALSE(icons);
  }
}

TEST(SeamWindows, YesNoShowsTheFileAsALinuxPathAndTheQuestionInBold) {
  test::TempTree tree;
  test::DriveEnv drives("C=" + tree.folder("c"));
  QtUi ui;
  struct Case {
    const char* Button;
    MsgResult Answer;
  };
  // A null button means the window is closed without a button, which answers Cancel just as the
  // Cancel button does.
  for (const Case& c : {Case{"BtnYes", MsgResult::Yes}, Case{"BtnNo", MsgResult::No},
                        Case{"BtnCancel", MsgResult::Cancel}, Case{nullptr, MsgResult::Cancel}}) {
    QString title, file, question;
    bool bold = false;
    test::WhenModal([&](QWidget* w) {
      title = w->windowTitle();
      file = Child<QLabel>(w, "FileName")->text();
      question = Child<QLabel>(w, "Meldung")->text();
      bold = Child<QLabel>(w, "Meldung")->font().bold();
      EXPECT_EQ(Child<QPushButton>(w, "BtnCancel")->text(), "&Cancel");
      if (c.Button)
        Child<QPushButton>(w, c.Button)->click();
      else
        w->close();
    });
    // The file is given as a drive path and shown as its Linux path. The question's "\n\r" pair
    // collapses to one newline, giving "is a read-only file.\nDelete?".
    EXPECT_EQ(ui.AskYesNoFile("Delete?", "C:\\A\\B.TXT", "is a read-only file.\n\rDelete?"),
              c.Answer);
    EXPECT_EQ(title, "Delete?");
    EXPECT_EQ(file.toStdString(), tree.path("c") + "/A/B.TXT");
    EXPECT_EQ(question, "is a read-only file.\nDelete?");
    EXPECT_TRUE(bold);
  }
}

TEST(SeamWindows, OverwriteShowsBothFilesDetailsUnderTheirCaptions) {
  QtUi ui;
  QString title, name, question, label1, label2, from, to;
  test::WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    name = Child<QLabel>(w, "fileName")->text();
    question = Child<QLabel>(w, "Meldung")->text();
    label1 = Child<QLabel>(w, "Label1")->text();
    label2 = Child<QLabel>(w, "Label2")->text();
    from = Child<QLabel>(w, "fromFile")->text();
    to = Child<QLabel>(w, "toFile")->text();
    EXPECT_TRUE(Child<QLabel>(w, "Meldung")->font().bold());
    Child<QPushButton>(w, "BtnNo")->click();
  });
  // The two detail strings are shown as given under the fixed captions of Label1 and Label2, and
  // the '\r' in the question becomes '\n'.
  EXPECT_EQ(ui.AskOverwrite("Overwrite?", "REPORT.TXT",
                            "Already exists in the destination folder.\rOverwrite?",
                            "12'345 Bytes  01/02/2024 10:00", "99 Bytes  03/04/2020 08:30"),
            MsgResult::No);
  EXPECT_EQ(title, "Overwrite?");
  EXPECT_EQ(name, "REPORT.TXT");
  EXPECT_EQ(question, "Already exists in the destination folder.\nOverwrite?");
  EXPECT_EQ(label1, "File details in source directory");
  EXPECT_EQ(label2, "File details in target directory");
  EXPECT_EQ(from, "12'345 Bytes  01/02/2024 10:00");
  EXPECT_EQ(to, "99 Bytes  03/04/2020 08:30");
}

TEST(SeamWindows, ContinueIsTrueOnlyForContinue) {
  QtUi ui;
  struct Case {
    const char* Button;
    bool Answer;
  };
  // Only Continue answers true; Cancel and Escape both answer false.
  for (const Case& c :
       {Case{"BtnContinue", true}, Case{"BtnCancel", false}, Case{nullptr, false}}) {
    QString msg2, continueText;
    bool icons = true;
    test::WhenModal([&](QWidget* w) {
      msg2 = Child<QLabel>(w, "Msg2")->text();
      continueText = Child<QPushButton>(w, "BtnContinue")->text();
      icons = w->windowFlags().testFlag(Qt::WindowCloseButtonHint);
      EXPECT_TRUE(Child<QLabel>(w, "Msg2")->font().bold());
      EXPECT_TRUE(Child<QLabel>(w, "Msg1") != nullptr);
      if (c.Button)
        Child<QPushButton>(w, c.Button)->click();
      else
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The failure text lands in the bold Msg2 label; Msg1 is only checked to exist.
    EXPECT_EQ(ui.AskContinue("/srv/a.txt", "Cannot copy it!"), c.Answer);
    EXPECT_EQ(msg2, "Cannot copy it!");
    EXPECT_EQ(continueText, "Co&ntinue");
    EXPECT_FALSE(icons);
  }
}

TEST(SeamWindows, MessageBoxesCarryTheKindsTitleAndIconAndEscapeGivesTheSafeAnswer) {
  QtUi ui;
  struct Case {
    MsgKind Kind;
    MsgButtons Buttons;
    const char* Title;
    QMessageBox::Icon Icon;
    MsgResult Escape;
  };
  // Each kind gets its own title and icon. Escape answers Ok when Ok is the only button, Cancel
  // where a Cancel button exists, and No for Yes/No.
  const Case cases[] = {
      {MsgKind::Plain, MsgButtons::Ok, "Norvalek", QMessageBox::NoIcon, MsgResult::Ok},
      {MsgKind::Error, MsgButtons::Ok, "Error", QMessageBox::Critical, MsgResult::Ok},
      {MsgKind::Information, MsgButtons::OkCancel, "Information", QMessageBox::Information,
       MsgResult::Cancel},
      {MsgKind::Warning, MsgButtons::YesNo, "Warning", QMessageBox::Warning, MsgResult::No},
      {MsgKind::Question, MsgButtons::YesNoCancel, "Confirm", QMessageBox::Question,
       MsgResult::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    test::WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    // The '\r' in the text becomes '\n' in the box.
    EXPECT_EQ(ui.MessageBox(c.Kind, "Text not found!\rSorry...", c.Buttons), c.Escape);
    EXPECT_EQ(title, c.Title);
    EXPECT_EQ(icon, c.Icon);
    EXPECT_EQ(text, "Text not found!\nSorry...");
  }
}

TEST(SeamWindows, MessageBoxButtonsGiveTheirAnswers) {
  QtUi ui;
  struct Case {
    MsgButtons Buttons;
    QMessageBox::StandardButton Press;
    MsgResult Answer;
  };
  const Case cases[] = {
      {MsgButtons::OkCancel, QMessageBox::Ok, MsgResult::Ok},
      {MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
      {MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No},
  };
  for (const Case& c : cases) {
    // Each case clicks one of the box's standard buttons, which must map to the MsgResult of the
    // same name.
    test::WhenModal([&](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(c.Press)->click(); });
    EXPECT_EQ(ui.MessageBox(MsgKind::Question, "Go on?", c.Buttons), c.Answer);
  }
}

}  // namespace
}  // namespace nvk
