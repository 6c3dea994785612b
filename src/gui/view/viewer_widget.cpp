/*
 * Draws a ViewDocument as text lines or 16-byte hex rows, reading only the bytes of the rows on
 * screen. Every position (top_, caret_, anchor_) is a byte offset. RowStart, NextRow and PrevRow
 * step between rows in either mode: they ask the document for line starts in text mode and use
 * fixed 16-byte arithmetic in hex mode. SetTop clamps the first row to LastPageTop and pushes it
 * to the scroll bars through SyncScrollBars, whose syncing_ flag keeps the value handlers from
 * feeding it back. Key and mouse input go through MoveCaret, which scrolls with EnsureCaretVisible
 * and emits SelectionChanged.
 */
#include "gui/view/viewer_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "gui/fonts.h"

namespace nvk::gui {

namespace {

constexpr int kHexBytes = 16;
constexpr int kHexOffsetChars = 10;
// Hex row layout in character cells: 10 offset digits, two blanks, 16 bytes of "XX " (48 cells),
// one more blank, then the characters from cell 61.
constexpr int kHexCharsStart = kHexOffsetChars + 2 + kHexBytes * 3 + 1;
// The text scroll bar has at most this many steps; its value maps onto byte offsets.
constexpr std::int64_t kScrollSteps = 1 << 30;

// Control bytes would move the text around: they show as blanks.
QString Printable(const std::string& bytes) {
  // Decoding as UTF-8 first keeps multibyte characters whole. Only C0 controls and DEL are
  // blanked, so one QChar may stand for several bytes.
  QString s = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (QChar& c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
  return s;
}

QString HexChars(const std::string& bytes) {
  QString s;
  // Each byte maps to exactly one cell: printable ASCII shows as itself, and any other byte,
  // including each byte of a multibyte character, shows as '.'.
  for (unsigned char b : bytes) s += b >= 0x20 && b < 0x7f ? QChar(b) : QLatin1Char('.');
  return s;
}

}  // namespace

ViewerWidget::ViewerWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName("FV1");
  setFocusPolicy(Qt::StrongFocus);
  font_ = FontOrSystem("Fixedsys", 10, QFontDatabase::FixedFont);
  viewport()->setFont(font_);
  viewport()->setCursor(Qt::IBeamCursor);
  // Text mode maps the scroll value proportionally onto a byte offset and snaps it to the start of
  // that line. Example: a 1000-byte file has 1000 steps, so value 500 lands on offset 500 and then
  // on its line's start.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (syncing_) return;
    if (hexMode_) {
      // In hex mode one scroll step is one 16-byte row.
      SetTop(static_cast<std::int64_t>(value) * kHexBytes);
      return;
    }
    const std::int64_t size = doc_.Size();
    const std::int64_t steps = std::min(size, kScrollSteps);
    if (steps <= 0) return;
    std::int64_t target = doc_.LineStartOf(size * value / steps);
    // A small step must still move by a line when the snap lands on the same one.
    const std::int64_t shown =
        static_cast<std::int64_t>(top_ * steps / std::max<std::int64_t>(size, 1));
    // Example: with top_ at 300 in a 1000-byte file, the bar shows 300. Value 301 snaps back to
    // line start 300, so the view moves to the next line instead.
    if (value > shown && target <= top_) target = NextRow(top_);
    if (value < shown && target >= top_) target = PrevRow(top_);
    SetTop(target);
  });
  // The horizontal bar counts byte columns in text mode; the view repaints from the new hScroll_.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    hScroll_ = value;
    viewport()->update();
  });
}

bool ViewerWidget::OpenFile(const std::string& linuxPath) {
  fileName_ = linuxPath;
  const bool ok = doc_.Open(linuxPath);
  // The cached last-page top belongs to the previous file, so it is invalidated.
  lastPageTop_ = -1;
  // Positions are reset whether or not Open succeeded; paintEvent draws nothing while the document
  // is not open.
  top_ = hScroll_ = caret_ = anchor_ = 0;
  SyncScrollBars();
  viewport()->update();
  emit SelectionChanged();
  return ok;
}

void ViewerWidget::SetHexMode(bool on) {
  if (hexMode_ == on) return;
  hexMode_ = on;
  hScroll_ = 0;
  // top_ is realigned to a row of the new mode, because a text line start need not be a multiple
  // of 16 and a hex row may start mid-line.
  top_ = RowStart(top_);
  SyncScrollBars();
  EnsureCaretVisible();
  viewport()->update();
}

void ViewerWidget::SetFixedFont(const QFont& font, const QColor& color) {
  font_ = font;
  color_ = color;
  viewport()->setFont(font_);
  SyncScrollBars();
  viewport()->update();
}

int ViewerWidget::RowHeight() const {
  return QFontMetrics(font_).height();
}

int ViewerWidget::CharWidth() const {
  // The width of 'M' serves as the cell width. It is never 0, since VisibleColumns and OffsetAt
  // divide by it.
  return std::max(1, QFontMetrics(font_).horizontalAdvance(QLatin1Char('M')));
}

int ViewerWidget::VisibleRows() const {
  return std::max(1, viewport()->height() / RowHeight());
}

int ViewerWidget::VisibleColumns() const {
  return std::max(1, viewport()->width() / CharWidth());
}

std::int64_t ViewerWidget::RowStart(std::int64_t offset) const {
  if (hexMode_) {
    // Offsets at or past the end belong to the last row, and the offset > 0 test keeps an empty
    // file at row 0. Example: size 40 and offset 40 give 39, then row 32.
    if (offset >= doc_.Size() && offset > 0) offset = doc_.Size() - 1;
    return offset - offset % kHexBytes;
  }
  // In text mode an offset at or past the end maps to the last line's start.
  if (offset >= doc_.Size()) return doc_.LastLineStart();
  return doc_.LineStartOf(offset);
}

std::int64_t ViewerWidget::NextRow(std::int64_t rowStart) const {
  // Capped at Size(), so the step after the last hex row returns the size itself; callers stop
  // when the next row reaches it.
  if (hexMode_) return std::min(rowStart + kHexBytes, doc_.Size());
  return doc_.NextLineStart(rowStart);
}

std::int64_t ViewerWidget::PrevRow(std::int64_t rowStart) const {
  if (rowStart <= 0) return 0;
  if (hexMode_) return std::max<std::int64_t>(0, rowStart - kHexBytes);
  return doc_.LineStartOf(rowStart - 1);
}

std::int64_t ViewerWidget::RowEnd(std::int64_t rowStart) const {
  // The last byte of a hex row, capped at Size(). Example: row 32 ends at 47, so Up and Down keep
  // the column only within the row's 16 bytes.
  if (hexMode_) return std::min(rowStart + kHexBytes - 1, doc_.Size());
  return doc_.LineTextEnd(rowStart);
}

std::string ViewerWidget::SelectedText() const {
  const std::int64_t n = SelectionEnd() - SelectionStart();
  // Empty when nothing is selected or the selection is above kCopyLimit, so a huge selection is
  // never read into memory.
  if (n <= 0 || n > kCopyLimit) return {};
  return doc_.Read(SelectionStart(), static_cast<std::size_t>(n));
}

void ViewerWidget::Select(std::int64_t anchor, std::int64_t caret) {
  // Both ends are clamped to 0..Size(), so callers may pass offsets beyond the end.
  anchor_ = std::clamp<std::int64_t>(anchor, 0, doc_.Size());
  caret_ = std::clamp<std::int64_t>(caret, 0, doc_.Size());
  EnsureCaretVisible();
  viewport()->update();
  emit SelectionChanged();
}

void ViewerWidget::SelectAll() {
  // Unlike Select, this does not scroll to the caret at the end of the file.
  anchor_ = 0;
  caret_ = doc_.Size();
  viewport()->update();
  emit SelectionChanged();
}

CopyResult ViewerWidget::CopySelection() {
  if (!HasSelection()) return CopyResult::NothingSelected;
  // The size is checked before reading, so TooLarge is reported instead of SelectedText's empty
  // result being copied.
  if (SelectionEnd() - SelectionStart() > kCopyLimit) return CopyResult::TooLarge;
  const std::string bytes = SelectedText();
  QApplication::clipboard()->setText(
      QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return CopyResult::Copied;
}

std::int64_t ViewerWidget::CaretLine() {
  return doc_.LineNumberOf(caret_);
}

std::int64_t ViewerWidget::CaretColumn() const {
  return caret_ - RowStart(caret_);
}

bool ViewerWidget::Search(const std::string& text, int options) {
  if (!doc_.IsOpen() || text.empty()) return false;
  // Backward searches start at the selection start. Forward ones start one byte past it, so a
  // repeated search does not find the selected match again, or start at the caret when nothing is
  // selected.
  const FindCase matchCase = options & kSearchMatchCase ? FindCase::Match : FindCase::Ignore;
  std::int64_t at = -1;
  if (options & kSearchBackward)
    at = doc_.Find(text, SelectionStart(), FindDirection::Backward, matchCase);
  else
    at = doc_.Find(text, HasSelection() ? SelectionStart() + 1 : caret_, FindDirection::Forward,
                   matchCase);
  if (at < 0) return false;
  Select(at, at + static_cast<std::int64_t>(text.size()));
  return true;
}

void ViewerWidget::SelectLine(std::int64_t line, std::int64_t lastColumn) {
  const std::int64_t start = doc_.LineStartByNumber(line);
  // The selection stops at the line's text end or after lastColumn bytes, whichever comes first.
  const std::int64_t end = std::min(doc_.LineTextEnd(start), start + lastColumn);
  Select(start, end);
}

void ViewerWidget::ScrollToEnd() {
  SetTop(LastPageTop());
}

std::int64_t ViewerWidget::LastPageTop() const {
  // The cached value is reused only for the same visible row count and mode, so a resize that
  // changes the row count recomputes it.
  if (lastPageTop_ >= 0 && lastPageRows_ == VisibleRows() && lastPageHex_ == hexMode_)
    return lastPageTop_;
  std::int64_t top = RowStart(doc_.Size());
  // Steps back VisibleRows()-1 rows from the last row, so that row ends up at the bottom. Example:
  // 5 visible rows in hex mode with the last row at 160 give top 96.
  for (int i = 1; i < VisibleRows() && top > 0; ++i) top = PrevRow(top);
  lastPageTop_ = top;
  lastPageRows_ = VisibleRows();
  lastPageHex_ = hexMode_;
  return top;
}

void ViewerWidget::MoveCaret(std::int64_t to, bool extend) {
  caret_ = std::clamp<std::int64_t>(to, 0, doc_.Size());
  // Without extend the anchor follows the caret, which drops any selection.
  if (!extend) anchor_ = caret_;
  EnsureCaretVisible();
  viewport()->update();
  emit SelectionChanged();
}

void ViewerWidget::EnsureCaretVisible() {
  const std::int64_t row = RowStart(caret_);
  if (row < top_) {
    SetTop(row);
  } else {
    // Counts rows from top_ down to the caret's row, stopping after a screenful; reaching
    // VisibleRows() means the caret is below the view.
    std::int64_t r = top_;
    int n = 0;
    while (r < row && n < VisibleRows()) {
      const std::int64_t next = NextRow(r);
      // A row that does not advance, at the end of the file, ends the count.
      if (next <= r) break;
      r = next;
      ++n;
    }
    if (n >= VisibleRows()) {
      std::int64_t top = row;
      // The caret's row becomes the bottom row of the view.
      for (int i = 1; i < VisibleRows(); ++i) top = PrevRow(top);
      SetTop(top);
    }
  }
  if (!hexMode_) {
    const std::int64_t column = caret_ - row;
    const std::int64_t columns = VisibleColumns();
    std::int64_t h = hScroll_;
    // Horizontal scrolling keeps an 8-column margin. Example: 80 columns, hScroll_ 0 and caret
    // column 100 give 100 >= 80, so h becomes 100-80+8 = 28.
    if (column < h) h = std::max<std::int64_t>(0, column - 8);
    if (column >= h + columns) h = column - columns + 8;
    if (h != hScroll_) {
      hScroll_ = h;
      SyncScrollBars();
    }
  }
}

void ViewerWidget::SetTop(std::int64_t top) {
  // LastPageTop is the upper bound, so the view never scrolls past a full last page.
  top_ = std::clamp<std::int64_t>(top, 0, LastPageTop());
  SyncScrollBars();
  viewport()->update();
}

void ViewerWidget::SyncScrollBars() {
  // syncing_ keeps the valueChanged handlers from turning these updates into SetTop calls.
  syncing_ = true;
  const std::int64_t size = doc_.Size();
  QScrollBar* v = verticalScrollBar();
  if (hexMode_) {
    const std::int64_t rows = (size + kHexBytes - 1) / kHexBytes;
    // The hex range is the number of rows below a full page, clamped to int. Example: 1000 bytes
    // give 63 rows, and with 20 visible rows the range is 0..43.
    v->setRange(0, static_cast<int>(std::clamp<std::int64_t>(rows - VisibleRows(), 0, INT32_MAX)));
    v->setPageStep(VisibleRows());
    v->setSingleStep(1);
    v->setValue(static_cast<int>(std::min<std::int64_t>(top_ / kHexBytes, INT32_MAX)));
    horizontalScrollBar()->setRange(0, 0);
  } else {
    // Text mode has one step per byte up to kScrollSteps, so larger files share several bytes per
    // step. A page is 1/50 of the range, and a single step is about 80 bytes' worth.
    const std::int64_t steps = std::min(size, kScrollSteps);
    v->setRange(0, static_cast<int>(steps));
    v->setPageStep(static_cast<int>(std::max<std::int64_t>(1, steps / 50)));
    v->setSingleStep(std::max(1, static_cast<int>(steps / std::max<std::int64_t>(size / 80, 1))));
    v->setValue(size > 0 ? static_cast<int>(top_ * steps / size) : 0);
    // The horizontal range is at least 4096 columns and grows to hold hScroll_, since line lengths
    // are not measured.
    horizontalScrollBar()->setRange(0, static_cast<int>(std::max<std::int64_t>(hScroll_, 4096)));
    horizontalScrollBar()->setPageStep(VisibleColumns());
    horizontalScrollBar()->setValue(static_cast<int>(hScroll_));
  }
  syncing_ = false;
}

void ViewerWidget::scrollContentsBy(int, int) {
  // The scroll bars' value handlers move the view.
}

void ViewerWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A selection made before the window had its size may have scrolled it sideways.
  if (hScroll_ > 0 && caret_ - RowStart(caret_) < VisibleColumns()) hScroll_ = 0;
  SyncScrollBars();
}

void ViewerWidget::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), palette().base());
  p.setFont(font_);
  if (!doc_.IsOpen()) return;
  if (hexMode_)
    PaintHex(p);
  else
    PaintText(p);
}

void ViewerWidget::PaintText(QPainter& p) {
  const QFontMetrics fm(font_);
  // One extra row covers a partly visible last line.
  const int rows = VisibleRows() + 1;
  const std::int64_t size = doc_.Size();
  // Reads up to four bytes per visible cell, plus four cells, so characters of up to four UTF-8
  // bytes can still fill the width.
  const std::size_t columns = static_cast<std::size_t>(VisibleColumns()) + 4;
  std::int64_t row = top_;
  for (int i = 0; i < rows; ++i) {
    const std::int64_t end = doc_.LineTextEnd(row);
    const std::int64_t next = doc_.NextLineStart(row);
    // from is the first byte shown after horizontal scrolling, which counts bytes, not characters.
    const std::int64_t from = row + hScroll_;
    const std::string bytes =
        from < end ? doc_.Read(from, std::min<std::size_t>(static_cast<std::size_t>(end - from),
                                                           columns * 4))
                   : std::string();
    const int y = i * RowHeight();
    // Gives the pixel x of an offset on this row as the width of the printable text before it,
    // clamped to the bytes read.
    auto xOf = [&](std::int64_t offset) {
      const auto k = static_cast<std::size_t>(
          std::clamp<std::int64_t>(offset - from, 0, static_cast<std::int64_t>(bytes.size())));
      return fm.horizontalAdvance(Printable(bytes.substr(0, k)));
    };
    p.setPen(color_);
    p.drawText(0, y + fm.ascent(), Printable(bytes));
    const std::int64_t a = std::max(SelectionStart(), from);
    // The selection is clipped to this row with next rather than end as its limit, so a selection
    // running through the line break covers it.
    const std::int64_t b = std::min(SelectionEnd(), next);
    if (HasSelection() && a < b) {
      const int x1 = xOf(a);
      int x2 = xOf(std::min(b, end));
      if (b > end) x2 += CharWidth();  // the line break is selected too
      p.fillRect(QRect(x1, y, x2 - x1, RowHeight()), palette().highlight());
      p.setPen(palette().highlightedText().color());
      const auto k1 = static_cast<std::size_t>(std::max<std::int64_t>(a - from, 0));
      const auto k2 = static_cast<std::size_t>(std::clamp<std::int64_t>(
          std::min(b, end) - from, 0, static_cast<std::int64_t>(bytes.size())));
      if (k1 < k2) p.drawText(x1, y + fm.ascent(), Printable(bytes.substr(k1, k2 - k1)));
    }
    // The caret belongs to a row from its start up to the next row, or to the last row when it is
    // at the file's end.
    const bool caretHere = caret_ >= row && (caret_ < next || next >= size);
    if (hasFocus() && caretHere && caret_ >= from) {
      p.setPen(color_);
      const int x = xOf(caret_);
      p.drawLine(x, y, x, y + RowHeight() - 1);
    }
    // Stops after the last line, or when the document does not advance.
    if (next >= size || next <= row) break;
    row = next;
  }
}

void ViewerWidget::PaintHex(QPainter& p) {
  const QFontMetrics fm(font_);
  const int cw = CharWidth();
  const int rows = VisibleRows() + 1;
  for (int i = 0; i < rows; ++i) {
    // Hex rows are fixed 16-byte steps from top_, which RowStart keeps aligned.
    const std::int64_t row = top_ + static_cast<std::int64_t>(i) * kHexBytes;
    if (row >= doc_.Size()) break;
    const std::string bytes = doc_.Read(row, kHexBytes);
    const int y = i * RowHeight();
    const int base = y + fm.ascent();
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      const std::int64_t at = row + static_cast<std::int64_t>(k);
      const bool selected = at >= SelectionStart() && at < SelectionEnd();
      if (selected) {
        p.fillRect(
            QRect((kHexOffsetChars + 2 + static_cast<int>(k) * 3) * cw, y, 2 * cw, RowHeight()),
            palette().highlight());
        p.fillRect(QRect((kHexCharsStart + static_cast<int>(k)) * cw, y, cw, RowHeight()),
                   palette().highlight());
      }
      p.setPen(selected ? palette().highlightedText().color() : color_);
      // Each byte is drawn one cell at a time in both columns, over the highlight when selected.
      p.drawText((kHexOffsetChars + 2 + static_cast<int>(k) * 3) * cw, base,
                 QString("%1")
                     .arg(static_cast<unsigned char>(bytes[k]), 2, 16, QLatin1Char('0'))
                     .toUpper());
      p.drawText((kHexCharsStart + static_cast<int>(k)) * cw, base, HexChars(bytes.substr(k, 1)));
    }
    p.setPen(color_);
    // The offset column is 10 upper-case hex digits.
    p.drawText(0, base, QString("%1").arg(row, kHexOffsetChars, 16, QLatin1Char('0')).toUpper());
    if (hasFocus() && caret_ >= row && caret_ < row + kHexBytes) {
      // The hex caret sits before the byte's two hex digits.
      const int x = (kHexOffsetChars + 2 + static_cast<int>(caret_ - row) * 3) * cw;
      p.drawLine(x, y, x, y + RowHeight() - 1);
    }
  }
}

std::int64_t ViewerWidget::OffsetAt(QPoint pos) {
  std::int64_t row = top_;
  // Walks down one row per RowHeight of y, never past the last row.
  for (int i = 0; i < pos.y() / RowHeight(); ++i) {
    const std::int64_t next = NextRow(row);
    if (next >= doc_.Size() || next <= row) break;
    row = next;
  }
  const int column = std::max(0, pos.x() / CharWidth());
  if (hexMode_) {
    // A click in the character column or in the byte columns maps to byte k; clicks in the offset
    // column clamp to byte 0. Example: cell 21 gives (21-10-2)/3 = 3.
    int k = column >= kHexCharsStart ? column - kHexCharsStart : (column - kHexOffsetChars - 2) / 3;
    k = std::clamp(k, 0, kHexBytes - 1);
    // On a short last row k may point past the row's bytes; the result is capped at Size().
    return std::min(row + k, doc_.Size());
  }
  const std::int64_t end = doc_.LineTextEnd(row);
  const std::int64_t from = row + hScroll_;
  if (from >= end) return end;
  const std::string bytes = doc_.Read(
      from, static_cast<std::size_t>(std::min<std::int64_t>(end - from, 4 * (column + 1))));
  const QString shown = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // The first column characters are re-encoded to UTF-8 to turn a character column back into a
  // byte count. Example: "é" is one character but two bytes, so column 1 after it gives from + 2.
  const auto prefix = shown.left(column).toUtf8();
  return std::min<std::int64_t>(end, from + prefix.size());
}

void ViewerWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Shift-click extends the selection from the existing anchor.
  MoveCaret(OffsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ViewerWidget::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the left button always extends the selection.
  if (event->buttons() & Qt::LeftButton) MoveCaret(OffsetAt(event->position().toPoint()), true);
}

void ViewerWidget::keyPressEvent(QKeyEvent* event) {
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const std::int64_t row = RowStart(caret_);
  const std::int64_t column = caret_ - row;
  auto toRow = [&](std::int64_t target) {
    // Up, Down and the page keys keep the caret's byte column, cut at the target row's end.
    MoveCaret(std::min(target + column, RowEnd(target)), extend);
  };
  auto rowsDown = [&](int n) {
    std::int64_t r = row;
    for (int i = 0; i < n; ++i) {
      const std::int64_t next = NextRow(r);
      // rowsDown stops at the last row, and rowsUp stops at offset 0.
      if (next >= doc_.Size() || next <= r) break;
      r = next;
    }
    return r;
  };
  auto rowsUp = [&](int n) {
    std::int64_t r = row;
    for (int i = 0; i < n && r > 0; ++i) r = PrevRow(r);
    return r;
  };
  switch (event->key()) {
    case Qt::Key_Left:
      MoveCaret(caret_ - 1, extend);
      break;
    case Qt::Key_Right:
      MoveCaret(caret_ + 1, extend);
      break;
    case Qt::Key_Up:
      toRow(rowsUp(1));
      break;
    case Qt::Key_Down:
      toRow(rowsDown(1));
      break;
    case Qt::Key_PageUp:
      toRow(rowsUp(VisibleRows()));
      break;
    case Qt::Key_PageDown:
      toRow(rowsDown(VisibleRows()));
      break;
    case Qt::Key_Home:
      MoveCaret(ctrl ? 0 : row, extend);
      break;
    case Qt::Key_End:
      if (ctrl) {
        MoveCaret(doc_.Size(), extend);
        // Ctrl+End also scrolls to the last page.
        ScrollToEnd();
      } else {
        MoveCaret(RowEnd(row), extend);
      }
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
}

}  // namespace nvk::gui
