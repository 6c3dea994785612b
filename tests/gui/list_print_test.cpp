/*
 * Tests printing of the found-files list. Each test fills a TFind, calls gui::PrintResultList with
 * a confirm callback, and checks three things: the returned PrintOutcome, the message boxes the
 * fixture's ui recorded, and, where a PDF was written, its text as pdftotext extracts it. SetUp
 * turns the printer on and points the output at out.pdf in the temp tree. The counter `confirmed`
 * shows whether the print dialog was reached.
 */
#include <QProcess>
#include <QRegularExpression>

#include "gui/list/list_printer.h"
#include "list_fixture.h"

namespace nvk::test {
namespace {

class ListPrintTest : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    ui.SetPrinterAvailable(true);
    pdf = tree.path("out.pdf");
  }
  // Confirms the print dialog with output to pdf.
  gui::PrintConfirm ToPdf(std::string file) {
    // The closure captures file by value, so it outlives the argument. Returning true lets
    // printing go ahead; a callback returning false ends in NotStarted, as LongListsAskFirst
    // shows.
    return [this, file](QPrinter& printer, QWidget*) {
      ++confirmed;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(file));
      return true;
    };
  }
  // The text of the PDF, one entry per line, trailing blanks removed.
  QStringList PdfLines() {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    // Waits up to 30 seconds; a timeout fails the check, but whatever output was read is still
    // returned.
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& l : lines) {
      while (l.endsWith(QLatin1Char(' ')) || l.endsWith(QLatin1Char('\f'))) l.chop(1);
      if (l.startsWith(QLatin1Char('\f'))) l.remove(0, 1);
    }
    return lines;
  }
  std::string pdf;
  int confirmed = 0;
};

TEST_F(ListPrintTest, PrintsTheListAsFixedPitchText) {
  AddRow(find, Row("report.txt", "C:\\DOCS\\", 1234, MayDay(2)));
  AddRow(find, Row("gone.txt", "C:\\DOCS\\", 5, MayDay(3), rkDeleted));
  AddRow(find, Row(" *Folder*", "C:\\DOCS\\SUB", 0, MayDay(3), rkFolder));
  // Set by hand: the folder row counts in neither total, so 1234 + 5 = 1239 bytes over 2 files.
  find.FoundCount = 2;
  find.FoundSize = 1239;
  ASSERT_EQ(gui::PrintResultList(nullptr, find, ToPdf(pdf)), gui::PrintOutcome::Printed);
  const QStringList lines = PdfLines();
  const QString c = QString::fromStdString(tree.path("c"));
  // pdftotext drops blank lines and only estimates runs of blanks: the exact layout of
  // each line is the engine's (tested there); here each printed line is compared with the
  // runs of blanks collapsed.
  QStringList text;
  for (const QString& l : lines)
    if (!l.trimmed().isEmpty()) text << l.simplified();
  ASSERT_GE(text.size(), 6);
  // The first line is the print time, so only its shape is matched.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} - \\d+:\\d\\d$"))
                  .match(text[0])
                  .hasMatch())
      << text[0].toStdString();
  EXPECT_EQ(text[1], "Norvalek for Windows 2.80");
  EXPECT_EQ(text[2], "Found Files");
  EXPECT_EQ(text[3], "-----------");
  // Sizes print with an apostrophe as the thousands mark. The deleted row is marked with a leading
  // '-', and the folder row gets no line of its own before the footer.
  EXPECT_EQ(text[4], "report.txt 1'234 02/05/2024 12:00 A " + c + "/DOCS/");
  EXPECT_EQ(text[5], "-gone.txt 5 03/05/2024 12:00 A " + c + "/DOCS/");
  EXPECT_EQ(text[6], "Files: 2 - 1239 Bytes");
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "List printed.");
}

TEST_F(ListPrintTest, LongListsAskFirst) {
  struct Case {
    int rows;
    bool asked;
  } cases[] = {{825, false}, {826, true}};
  for (const Case& c : cases) {
    TFind f;
    FillRows(f, c.rows);
    ui.ClearLog();
    confirmed = 0;
    // With the question answered No, the dialog is never reached. Without a question the callback
    // runs once and returns false. Both paths give NotStarted.
    ui.Answer(MsgResult::No);
    const gui::PrintOutcome out =
        gui::PrintResultList(nullptr, f, [&](QPrinter&, QWidget*) { return ++confirmed, false; });
    EXPECT_EQ(out, gui::PrintOutcome::NotStarted);
    EXPECT_EQ(ui.LogOf("yesno2 Cancel?: Do you really want to print the whole list?").size(),
              c.asked ? 1u : 0u)
        << c.rows;
    EXPECT_EQ(confirmed, c.asked ? 0 : 1) << c.rows;
  }
}

TEST_F(ListPrintTest, NoPrinterCancelAndAPrinterThatCannotOpen) {
  FillRows(find, 30);
  // With no printer, one box is shown and the confirm callback never runs.
  ui.SetPrinterAvailable(false);
  EXPECT_EQ(gui::PrintResultList(nullptr, find, ToPdf(pdf)), gui::PrintOutcome::NotStarted);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "It seems that you do not have a printer.");
  EXPECT_EQ(confirmed, 0);

  ui.SetPrinterAvailable(true);
  ui.ClearLog();
  // Aborting at the third drain yields Cancelled with no box, and the PDF holds the early rows
  // ("F1 ") but not later ones ("F5 ").
  ui.AbortAtDrain(3);
  EXPECT_EQ(gui::PrintResultList(nullptr, find, ToPdf(pdf)), gui::PrintOutcome::Cancelled);
  EXPECT_TRUE(ui.Boxes().empty());
  const QStringList lines = PdfLines();
  EXPECT_TRUE(lines.filter(QStringLiteral("F1 ")).size() == 1);
  EXPECT_TRUE(lines.filter(QStringLiteral("F5 ")).isEmpty());

  ui.ClearLog();
  ui.AbortAtDrain(0);
  // A target folder that does not exist makes the printer fail to open.
  EXPECT_EQ(gui::PrintResultList(nullptr, find, ToPdf(tree.path("missing/dir/out.pdf"))),
            gui::PrintOutcome::CannotOpen);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "Cannot initialise printer!");
}

}  // namespace
}  // namespace nvk::test
