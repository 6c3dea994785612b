// TVListBox: a list control that holds no items. It knows how many rows it has, asks its
// owner for the cells of the visible rows as it paints, and keeps the selection itself as
// a table of row ranges (TSelections, the only copy of it).
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/list_box_view.h"
#include "core/selections.h"

namespace nvk::gui {

// State bits of a cell request.
inline constexpr int kVlbSelected = 1;
inline constexpr int kVlbFocused = 16;

// What the owner supplies for one cell.
struct VlbCell {
  QString Text;
  QColor Colour;      // text colour
  QColor Background;  // cell background
};

// One column from "caption;width;valign;halign".
struct VlbColumn {
  QString Caption;
  int Width = 64;
  int VAlign = 1;  // 0 top, 1 centre, 2 bottom
  int HAlign = 0;  // 0 left, 1 centre, 2 right
};
VlbColumn ParseColumn(const QString& definition);

class VlbHeaderModel;

class TVListBox : public QAbstractScrollArea, public ListBoxView {
  Q_OBJECT

 public:
  explicit TVListBox(QWidget* parent = nullptr);
  ~TVListBox() override;

  // Columns, numbered from 0 here and in header events, from 1 in cell requests.
  void SetColumns(const QStringList& definitions);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  int TotalWidth() const;
  QHeaderView* Header() const { return header_; }

  void SetRowCount(std::int32_t rows);
  std::int32_t RowCount() const { return rowCount_; }
  int RowHeight() const;
  // Whole rows the viewport shows.
  int VisibleRows() const;

  // The row with the focus, -1 for none; setting it scrolls it into view.
  std::int32_t ItemIndex() const { return current_; }
  void SetItemIndex(std::int32_t row);
  std::int32_t TopRow() const;
  void SetTopRow(std::int32_t row);

  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool on) { extendedSelect_ = on; }
  void SetAlwaysHScrollbar(bool on);

  // Selection operations; protected rows are always left out.
  bool SelectRows(std::int32_t first, std::int32_t count);
  bool DeselectRow(std::int32_t row);
  void ClearSelection();
  bool SelectAll();
  bool InvertSelection();
  const TSelections& Selections() const { return selections_; }

  void Invalidate();

  // ListBoxView
  std::int32_t SelectedCount() const override;
  bool IsSelected(std::int32_t row) const override;
  void SetSelected(std::int32_t row, bool selected) override;

  // The owner's handlers.
  std::function<void(std::int32_t row, int column, int state, VlbCell& cell)> OnGetItem;
  // Clear drawDefault after drawing the row yourself.
  std::function<void(QPainter& painter, bool& drawDefault, std::int32_t row, const QRect& rect)>
      OnDrawItem;
  std::function<bool(std::int32_t row)> OnIsProtected;
  std::function<void(std::int32_t row)> OnSelect;
  std::function<void(std::int32_t row)> OnDeSelect;
  std::function<void(int section)> OnHeaderSectionClick;
  std::function<void()> OnHeaderChanged;
  // The visible area changed size (window resized, a scroll bar came or went).
  std::function<void()> OnResize;
  std::function<void(std::int32_t row)> OnClick;
  std::function<void(std::int32_t row)> OnDblClick;
  // True when the owner handled the key.
  std::function<bool(QKeyEvent* event)> OnKeyDown;
  std::function<void(QKeyEvent* event)> OnKeyUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::int32_t RowAt(int y) const;
  void UpdateScrollBars();
  void PlaceHeader();
  void PaintRow(QPainter& painter, std::int32_t row, const QRect& rect);
  // Moves the focus as a click or key does, selecting as the selection style says.
  void MoveCurrent(std::int32_t row, Qt::KeyboardModifiers mods, bool click);
  void OnSectionResized(int section, int oldSize, int newSize);

  std::vector<VlbColumn> columns_;
  QHeaderView* header_;
  VlbHeaderModel* headerModel_;
  TSelections selections_;
  std::int32_t rowCount_ = 0;
  std::int32_t current_ = -1;
  std::int32_t anchor_ = -1;
  bool extendedSelect_ = true;
  bool settingWidths_ = false;
};

}  // namespace nvk::gui
