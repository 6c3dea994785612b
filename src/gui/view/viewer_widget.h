// FV1: the viewer control. Shows a file of any size as text lines or hex rows, reading
// only what is on screen; caret and selection are byte offsets into the file.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <cstdint>
#include <string>

#include "services/view_document.h"

namespace nvk::gui {

// Search option bits.
inline constexpr int kSearchBackward = 2;
inline constexpr int kSearchMatchCase = 4;
// More than this is not put on the clipboard.
inline constexpr std::int64_t kCopyLimit = 64LL * 1024 * 1024;

enum class CopyResult { Copied, NothingSelected, TooLarge };

class ViewerWidget : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ViewerWidget(QWidget* parent = nullptr);

  // Opens linuxPath from its start; false (and nothing shown) when it cannot be read.
  bool OpenFile(const std::string& linuxPath);
  const std::string& FileName() const { return fileName_; }
  bool IsOpen() const { return doc_.IsOpen(); }
  ViewDocument& Document() { return doc_; }

  bool HexMode() const { return hexMode_; }
  void SetHexMode(bool on);
  const QFont& FixedFont() const { return font_; }
  const QColor& FontColor() const { return color_; }
  void SetFixedFont(const QFont& font, const QColor& color);

  // Selection from anchor to caret (either order).
  std::int64_t Caret() const { return caret_; }
  bool HasSelection() const { return anchor_ != caret_; }
  std::int64_t SelectionStart() const { return std::min(anchor_, caret_); }
  std::int64_t SelectionEnd() const { return std::max(anchor_, caret_); }
  std::string SelectedText() const;
  void Select(std::int64_t anchor, std::int64_t caret);
  void SelectAll();
  CopyResult CopySelection();
  // Line (from 0) and column (bytes) of the caret.
  std::int64_t CaretLine();
  std::int64_t CaretColumn() const;

  // From the caret; the occurrence is selected and scrolled into view.
  bool Search(const std::string& text, int options);
  // Places the caret on line (from 0; the last line beyond the end) and selects it from
  // column 0 to column lastColumn (cut at the line's end).
  void SelectLine(std::int64_t line, std::int64_t lastColumn);

  // The first offset drawn (a line start, or a row of 16 bytes in hex mode).
  std::int64_t TopOffset() const { return top_; }
  void ScrollToEnd();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 signals:
  void SelectionChanged();

 private:
  int RowHeight() const;
  int CharWidth() const;
  int VisibleRows() const;
  int VisibleColumns() const;
  std::int64_t RowStart(std::int64_t offset) const;
  std::int64_t NextRow(std::int64_t rowStart) const;
  std::int64_t PrevRow(std::int64_t rowStart) const;
  std::int64_t RowEnd(std::int64_t rowStart) const;
  void MoveCaret(std::int64_t to, bool extend);
  void EnsureCaretVisible();
  void SetTop(std::int64_t top);
  // The top row that shows the end of the file on a full page.
  std::int64_t LastPageTop() const;
  void SyncScrollBars();
  std::int64_t OffsetAt(QPoint pos);
  void PaintText(QPainter& p);
  void PaintHex(QPainter& p);

  ViewDocument doc_;
  std::string fileName_;
  bool hexMode_ = false;
  QFont font_;
  QColor color_ = Qt::black;
  std::int64_t top_ = 0;
  std::int64_t hScroll_ = 0;  // first byte column shown in text mode
  std::int64_t caret_ = 0;
  std::int64_t anchor_ = 0;
  bool syncing_ = false;
  // LastPageTop for a page height and mode: finding it may scan far back in a file
  // with long lines, so it is kept.
  mutable std::int64_t lastPageTop_ = -1;
  mutable int lastPageRows_ = 0;
  mutable bool lastPageHex_ = false;
};

}  // namespace nvk::gui
