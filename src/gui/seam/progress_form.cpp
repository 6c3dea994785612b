/*
 * Builds each progress window from a ProgressFormShape: up to four numbered lines, an optional
 * 0..100 meter and an optional Cancel button, stacked in one column. The shape also picks the
 * title-bar flags and whether the width is fixed; the width starts at sixty average characters
 * either way. SetLine, Line and the meter calls do nothing for parts the shape left out. Closing
 * only hides the window and reports it through CloseProgressWindow, and the first show centres it
 * on the primary screen.
 */
#include "gui/seam/progress_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/seam/wrap_label.h"
#include "services/progress.h"

namespace nvk::gui {

namespace {

// CustomizeWindowHint with only the title hint leaves a bare title bar; the shape's icons add the
// system menu and the minimise and close boxes.
Qt::WindowFlags FlagsOf(const ProgressFormShape& shape) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (shape.TitleIcons)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  return flags;
}

QLabel* MakeLine(int line, QWidget* parent) {
  // Line 2 holds the current file or folder: two lines, wrapped anywhere. The lines change
  // at every turn of a run, so their size never depends on their text.
  auto* label = new WrapLabel(line == 2 ? 2 : 1, parent);
  label->setObjectName(QStringLiteral("Label%1").arg(line));
  label->setAlignment(Qt::AlignCenter);
  if (line == 1) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }
  return label;
}

QProgressBar* MakeMeter(QWidget* parent) {
  auto* meter = new QProgressBar(parent);
  meter->setObjectName(QStringLiteral("ProgrBar"));
  meter->setRange(0, 100);
  meter->setValue(0);
  meter->setTextVisible(true);
  meter->setFormat(QStringLiteral("%p%"));
  meter->setAlignment(Qt::AlignCenter);
  QPalette blue = meter->palette();
  blue.setColor(QPalette::Highlight, QColor(0, 0, 255));
  meter->setPalette(blue);
  // A hidden meter keeps its room, so the window does not jump.
  QSizePolicy policy = meter->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  meter->setSizePolicy(policy);
  return meter;
}

}  // namespace

ProgressForm::ProgressForm(ProgressWindow window, const ProgressFormShape& shape)
    : QWidget(nullptr, FlagsOf(shape)), window_(window) {
  setWindowTitle(QStringLiteral("Norvalek"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  // The line count is clamped, so a shape asking for 0 lines still gets Label1 and one asking for
  // 9 gets four; lines_ entries past the count stay null.
  for (int line = 1; line <= std::clamp(shape.Lines, 1, 4); ++line) {
    lines_[line - 1] = MakeLine(line, this);
    column->addWidget(lines_[line - 1]);
  }
  if (shape.Meter) {
    meter_ = MakeMeter(this);
    column->addWidget(meter_);
  }
  if (shape.Cancel) {
    cancel_ = new QPushButton(tr("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn1"));
    cancel_->setDefault(true);
    // Cancel only calls ConfirmAbort; it does nothing to the window itself.
    connect(cancel_, &QPushButton::clicked, this, [] { ConfirmAbort(); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel_);
    row->addStretch();
    column->addLayout(row);
  }
  // Sixty average characters: a fixed window keeps exactly that width, while a sizeable one starts
  // there and may shrink to half of it.
  const int width = fontMetrics().averageCharWidth() * 60;
  if (shape.Sizeable) {
    setMinimumWidth(width / 2);
    // The height comes from sizeHint, so it can only be measured after every widget is in the
    // layout.
    resize(width, sizeHint().height());
  } else {
    setFixedSize(width, sizeHint().height());
  }
}

void ProgressForm::SetLine(int line, const QString& text) {
  // Calls for a line the shape did not create are ignored, whether the number is out of range or
  // the entry is null.
  if (line < 1 || line > 4 || !lines_[line - 1]) return;
  lines_[line - 1]->setText(text);
}

QString ProgressForm::Line(int line) const {
  if (line < 1 || line > 4 || !lines_[line - 1]) return {};
  return lines_[line - 1]->text();
}

void ProgressForm::SetMeterShown(bool shown) {
  if (meter_) meter_->setVisible(shown);
}

void ProgressForm::SetMeter(int percent) {
  if (meter_) meter_->setValue(std::clamp(percent, 0, 100));
}

void ProgressForm::RestoreFromMinimised() {
  // Clears only the minimised bit, so a maximised or full-screen state is kept.
  setWindowState(windowState() & ~Qt::WindowMinimized);
}

void ProgressForm::closeEvent(QCloseEvent* event) {
  // The close box hides the window; only Cancel stops the run.
  event->ignore();
  // The engine is told which window closed by the id the form was built with.
  CloseProgressWindow(window_);
  hide();
}

void ProgressForm::showEvent(QShowEvent* event) {
  // placed_ limits centring to the first show, so a window the user has moved keeps its place when
  // shown again.
  if (!placed_) CentreOnScreen();
  placed_ = true;
  QWidget::showEvent(event);
}

void ProgressForm::CentreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // frameGeometry includes the title bar, so the whole window is centred and not just its
  // contents.
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace nvk::gui
