/*
 * Prints a result list as fixed-pitch text. PrintResultList checks for a printer, asks before long
 * lists and lets the confirm callback set up the printer. It then shows a cancellable window while
 * PrintListOn draws the head lines, one line per row and the foot lines through PageWriter. The
 * window's Cancel button and the row loop share the global UserAbort flag; events are processed
 * before each row so that a click can arrive mid-print.
 */
#include "gui/list/list_printer.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/list_print_text.h"
#include "gui/fonts.h"
#include "platform/date_time.h"
#include "platform/ui_seam.h"
#include "services/messages.h"
#include "services/user_abort.h"

namespace nvk::gui {

namespace {

// The "Printing List..." window; its Cancel sets the abort flag.
class PrintingWindow : public QDialog {
 public:
  explicit PrintingWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintingList"));
    setWindowTitle(QStringLiteral("Norvalek"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Printing List..."), this));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, [] { UserAbort = true; });
  }
};

// Writes lines top to bottom, page after page.
class PageWriter {
 public:
  PageWriter(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {
    page_ = painter_.viewport();
    lineHeight_ = painter_.fontMetrics().lineSpacing();
    y_ = 0;
  }
  void Line(const std::string& text) {
    // A new page starts only when the line would pass the page bottom and the page already holds a
    // line, so no page is ever left empty, even for a line taller than the page.
    if (y_ + lineHeight_ > page_.height() && y_ > 0) {
      printer_.newPage();
      y_ = 0;
    }
    painter_.drawText(0, y_ + painter_.fontMetrics().ascent(), QString::fromStdString(text));
    y_ += lineHeight_;
  }

 private:
  QPrinter& printer_;
  QPainter& painter_;
  QRect page_;
  int lineHeight_ = 1;
  int y_ = 0;
};

}  // namespace

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

PrintOutcome PrintListOn(QPrinter& printer, TFunc& func, double now) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    ErrorMsg(42);
    return PrintOutcome::CannotOpen;
  }
  painter.setFont(FontOrSystem("Courier New", 8, QFontDatabase::FixedFont));
  PageWriter out(printer, painter);
  // Cleared before printing so that a Cancel from an earlier run does not stop this one.
  UserAbort = false;
  for (const std::string& line : PrintHeadLines(func, now)) out.Line(line);
  const std::int32_t count = func.RecordCount();
  for (std::int32_t row = 0; row < count; ++row) {
    // Lets the Cancel click be handled between rows; the painter is ended before returning so the
    // print job is closed.
    Ui().ProcessEvents();
    if (UserAbort) {
      painter.end();
      return PrintOutcome::Cancelled;
    }
    // Rows for which PrintRowLine gives nothing add no line.
    if (std::optional<std::string> line = PrintRowLine(func, row)) out.Line(*line);
  }
  for (const std::string& line : PrintFootLines(func)) out.Line(line);
  painter.end();
  return PrintOutcome::Printed;
}

PrintOutcome PrintResultList(QWidget* parent, TFunc& func, const PrintConfirm& confirm) {
  if (!Ui().PrinterAvailable()) {
    ErrorMsg(59);
    return PrintOutcome::NotStarted;
  }
  // Lists longer than kPrintRowsUnasked need a yes to message 47 before the print dialog appears;
  // a no starts nothing.
  if (func.RecordCount() > kPrintRowsUnasked && !Ui().AskYesNo2("Cancel?", GetMsg(47)))
    return PrintOutcome::NotStarted;
  QPrinter printer;
  if (!confirm(printer, parent)) return PrintOutcome::NotStarted;
  // The window is shown rather than executed, so the print loop runs while it is up and its Cancel
  // reaches the loop through ProcessEvents.
  PrintingWindow window(parent);
  window.show();
  const PrintOutcome outcome = PrintListOn(printer, func, Now());
  window.hide();
  if (outcome == PrintOutcome::Printed) InfoText("List printed.");
  return outcome;
}

}  // namespace nvk::gui
