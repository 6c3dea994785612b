/*
 * Implements the row-count-only list box as a scroll area with a header view above its viewport.
 * The vertical scroll bar counts rows and the horizontal one counts pixels. Painting asks the
 * owner for each visible cell through OnGetItem. Column widths live in columns_ and are mirrored
 * to the header sections; settingWidths_ keeps OnHeaderChanged from firing for widths set by code.
 * The selection lives in selections_, whose protect and notify callbacks the constructor links to
 * the owner's handlers.
 */
#include "gui/list/vlist_box.h"

#include <QAbstractTableModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace nvk::gui {

// A missing, non-numeric or negative width keeps the default of 64. A missing vertical part
// defaults to 1, but a present, empty one reads as 0. Both alignments are clamped to 0..2.
// Example: "Name;120;;2" gives width 120, VAlign 0 and HAlign 2; "Size;abc" gives width 64, VAlign
// 1 and HAlign 0.
VlbColumn ParseColumn(const QString& definition) {
  const QStringList parts = definition.split(QLatin1Char(';'));
  VlbColumn c;
  c.Caption = parts.value(0);
  bool ok = false;
  int width = parts.value(1).toInt(&ok);
  if (ok && width >= 0) c.Width = width;
  c.VAlign = std::clamp(parts.value(2, QStringLiteral("1")).toInt(), 0, 2);
  c.HAlign = std::clamp(parts.value(3).toInt(), 0, 2);
  return c;
}

namespace {

// 2 is right and 1 is centre; every other value, including 0, is left.
Qt::Alignment HorizontalAlignment(int halign) {
  return halign == 2 ? Qt::AlignRight : (halign == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
}

}  // namespace

// The header's captions; the model has no rows.
class VlbHeaderModel : public QAbstractTableModel {
 public:
  // Keeps a reference to the box's live column vector, so Reset must be called after that vector
  // changes for the header to see the new section count.
  explicit VlbHeaderModel(const std::vector<VlbColumn>& columns, QObject* parent)
      : QAbstractTableModel(parent), columns_(columns) {}
  int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
  // A valid parent gets no columns, as a flat table model requires.
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(columns_.size()))
      return {};
    const VlbColumn& c = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return c.Caption;
    if (role == Qt::TextAlignmentRole)
      return QVariant::fromValue(HorizontalAlignment(c.HAlign) | Qt::AlignVCenter);
    return {};
  }
  // An empty reset is enough to make the header read columnCount and the captions again.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const std::vector<VlbColumn>& columns_;
};

// columns_ is declared before headerModel_, so the vector exists when the model takes its
// reference. The top viewport margin leaves room for the header, which PlaceHeader positions
// there. A vertical step is one row; a horizontal step is 8 pixels.
TVListBox::TVListBox(QWidget* parent)
    : QAbstractScrollArea(parent),
      header_(new QHeaderView(Qt::Horizontal, this)),
      headerModel_(new VlbHeaderModel(columns_, this)) {
  header_->setModel(headerModel_);
  header_->setSectionsClickable(true);
  header_->setSectionResizeMode(QHeaderView::Interactive);
  header_->setStretchLastSection(false);
  header_->setMinimumSectionSize(0);
  header_->setHighlightSections(false);
  header_->setFixedHeight(20);
  setViewportMargins(0, header_->height(), 0, 0);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(8);
  connect(header_, &QHeaderView::sectionClicked, this, [this](int section) {
    if (OnHeaderSectionClick) OnHeaderSectionClick(section);
  });
  connect(header_, &QHeaderView::sectionResized, this, &TVListBox::OnSectionResized);
  // A row counts as protected only when OnIsProtected is set and returns true for it.
  selections_.SetProtect([this](std::int32_t row) { return OnIsProtected && OnIsProtected(row); });
  selections_.SetNotify([this](std::int32_t row, bool selected) {
    if (selected && OnSelect) OnSelect(row);
    if (!selected && OnDeSelect) OnDeSelect(row);
  });
}

TVListBox::~TVListBox() = default;

// The model is reset before the sections are resized, so the header already has the new sections.
// settingWidths_ lets OnSectionResized store each width without reporting it through
// OnHeaderChanged.
void TVListBox::SetColumns(const QStringList& definitions) {
  columns_.clear();
  for (const QString& d : definitions) columns_.push_back(ParseColumn(d));
  headerModel_->Reset();
  settingWidths_ = true;
  for (int i = 0; i < ColumnCount(); ++i)
    header_->resizeSection(i, columns_[static_cast<std::size_t>(i)].Width);
  settingWidths_ = false;
  UpdateScrollBars();
  viewport()->update();
}

int TVListBox::ColumnWidth(int column) const {
  if (column < 0 || column >= ColumnCount()) return 0;
  return columns_[static_cast<std::size_t>(column)].Width;
}

// A negative width is stored and applied as 0, which hides the column when it is painted.
void TVListBox::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= ColumnCount()) return;
  columns_[static_cast<std::size_t>(column)].Width = std::max(0, width);
  settingWidths_ = true;
  header_->resizeSection(column, std::max(0, width));
  settingWidths_ = false;
  UpdateScrollBars();
  viewport()->update();
}

int TVListBox::TotalWidth() const {
  int total = 0;
  for (const VlbColumn& c : columns_) total += c.Width;
  return total;
}

// Runs for user drags and for code resizes alike; only user drags, with settingWidths_ false,
// reach OnHeaderChanged.
void TVListBox::OnSectionResized(int section, int, int newSize) {
  if (section < 0 || section >= ColumnCount()) return;
  columns_[static_cast<std::size_t>(section)].Width = newSize;
  UpdateScrollBars();
  viewport()->update();
  if (!settingWidths_ && OnHeaderChanged) OnHeaderChanged();
}

// Selections past the new end are dropped, and a focus or anchor row past it is reset. Example:
// with 10 rows and the focus on row 7, SetRowCount(5) sets the focus to -1.
void TVListBox::SetRowCount(std::int32_t rows) {
  rowCount_ = std::max<std::int32_t>(0, rows);
  selections_.Truncate(rowCount_);
  if (current_ >= rowCount_) current_ = -1;
  if (anchor_ >= rowCount_) anchor_ = -1;
  UpdateScrollBars();
  viewport()->update();
}

int TVListBox::RowHeight() const {
  return fontMetrics().height() + 2;
}

// At least 1, even when the viewport is shorter than one row, so page and range arithmetic never
// works with 0.
int TVListBox::VisibleRows() const {
  return std::max(1, viewport()->height() / std::max(1, RowHeight()));
}

std::int32_t TVListBox::TopRow() const {
  return verticalScrollBar()->value();
}

void TVListBox::SetTopRow(std::int32_t row) {
  verticalScrollBar()->setValue(row);
}

// An out-of-range row clears the focus. A row below the view becomes its last visible row.
// Example: with 10 visible rows and the top at 0, row 15 sets the top to 6.
void TVListBox::SetItemIndex(std::int32_t row) {
  if (row < -1 || row >= rowCount_) row = -1;
  current_ = row;
  if (row >= 0) {
    if (row < TopRow())
      SetTopRow(row);
    else if (row >= TopRow() + VisibleRows())
      SetTopRow(row - VisibleRows() + 1);
  }
  viewport()->update();
}

void TVListBox::SetAlwaysHScrollbar(bool on) {
  setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

// The count is clipped to the rows that remain. Example: with 10 rows, SelectRows(8, 5) selects
// rows 8 and 9. A first row outside the list returns false and changes nothing.
bool TVListBox::SelectRows(std::int32_t first, std::int32_t count) {
  if (first < 0 || first >= rowCount_) return false;
  count = std::min(count, rowCount_ - first);
  const bool ok = selections_.Select(first, count);
  viewport()->update();
  return ok;
}

bool TVListBox::DeselectRow(std::int32_t row) {
  const bool ok = selections_.Deselect(row);
  viewport()->update();
  return ok;
}

void TVListBox::ClearSelection() {
  selections_.Clear();
  viewport()->update();
}

bool TVListBox::SelectAll() {
  const bool ok = selections_.SelectAll(rowCount_);
  viewport()->update();
  return ok;
}

bool TVListBox::InvertSelection() {
  const bool ok = selections_.Invert(rowCount_);
  viewport()->update();
  return ok;
}

void TVListBox::Invalidate() {
  viewport()->update();
}

std::int32_t TVListBox::SelectedCount() const {
  return static_cast<std::int32_t>(selections_.Count());
}

bool TVListBox::IsSelected(std::int32_t row) const {
  return selections_.IsSelected(row);
}

// The result of the selection call is discarded.
void TVListBox::SetSelected(std::int32_t row, bool selected) {
  if (selected)
    (void)SelectRows(row, 1);
  else
    (void)DeselectRow(row);
}

// The vertical maximum is rows minus visible rows, so the last page stays full. Example: 100 rows
// with 20 visible gives 0..80. The horizontal range is the column width in pixels beyond the
// viewport.
void TVListBox::UpdateScrollBars() {
  const int visible = VisibleRows();
  verticalScrollBar()->setRange(0, std::max(0, rowCount_ - visible));
  verticalScrollBar()->setPageStep(visible);
  horizontalScrollBar()->setRange(0, std::max(0, TotalWidth() - viewport()->width()));
  horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
  PlaceHeader();
}

// The header fills the margin above the viewport at the viewport's width, and is offset by the
// horizontal scroll so its sections line up with the painted columns.
void TVListBox::PlaceHeader() {
  const QRect vp = viewport()->geometry();
  header_->setGeometry(vp.left(), vp.top() - header_->height(), vp.width(), header_->height());
  header_->setOffset(horizontalScrollBar()->value());
}

void TVListBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
  if (OnResize) OnResize();
}

// The deltas are ignored because paintEvent computes every position from the scroll bar values; a
// repaint is enough.
void TVListBox::scrollContentsBy(int, int) {
  header_->setOffset(horizontalScrollBar()->value());
  viewport()->update();
}

std::int32_t TVListBox::RowAt(int y) const {
  if (y < 0) return -1;
  // The sum is formed in 64 bits so a large top row plus the offset cannot overflow; a point below
  // the last row gives -1.
  const std::int64_t row = static_cast<std::int64_t>(TopRow()) + y / std::max(1, RowHeight());
  return row < rowCount_ ? static_cast<std::int32_t>(row) : -1;
}

void TVListBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int h = RowHeight();
  const int top = TopRow();
  // The two extra rows cover a partly visible row at the bottom of the viewport.
  const int last = std::min<std::int64_t>(
      rowCount_, static_cast<std::int64_t>(top) + viewport()->height() / h + 2);
  const int x0 = -horizontalScrollBar()->value();
  // The row rectangle reaches at least to the viewport's right edge, so a row background can fill
  // past the last column.
  const int width = std::max(TotalWidth(), viewport()->width() - x0);
  for (std::int32_t row = top; row < last; ++row) {
    const QRect rect(x0, (row - top) * h, width, h);
    // Only rows that touch the damaged area are painted.
    if (!rect.intersects(event->rect())) continue;
    PaintRow(painter, row, rect);
  }
}

void TVListBox::PaintRow(QPainter& painter, std::int32_t row, const QRect& rect) {
  bool drawDefault = true;
  if (OnDrawItem) {
    // The painter state is saved around the owner's drawing, so its pen or clip changes do not
    // leak into the default drawing or the focus frame.
    painter.save();
    OnDrawItem(painter, drawDefault, row, rect);
    painter.restore();
  }
  const bool selected = selections_.IsSelected(row);
  const bool focused = row == current_;
  if (drawDefault) {
    const int state = (selected ? kVlbSelected : 0) | (focused ? kVlbFocused : 0);
    int x = rect.left();
    for (int c = 0; c < ColumnCount(); ++c) {
      const VlbColumn& col = columns_[static_cast<std::size_t>(c)];
      const QRect cellRect(x, rect.top(), col.Width, rect.height());
      x += col.Width;
      if (col.Width <= 0) continue;
      // The cell starts with palette colours that match the selection state; OnGetItem gets the
      // column numbered from 1 and may change the text and both colours.
      VlbCell cell{{},
                   palette().color(selected ? QPalette::HighlightedText : QPalette::Text),
                   palette().color(selected ? QPalette::Highlight : QPalette::Base)};
      if (OnGetItem) OnGetItem(row, c + 1, state, cell);
      painter.fillRect(cellRect, cell.Background);
      painter.setPen(cell.Colour);
      painter.drawText(cellRect.adjusted(2, 0, -2, 0),
                       HorizontalAlignment(col.HAlign) | Qt::AlignVCenter | Qt::TextSingleLine,
                       cell.Text);
    }
  }
  // The focus frame is drawn even when the owner painted the row itself, but only while the box
  // has focus; the focus events repaint so the frame appears or goes away.
  if (focused && hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

// In extended style, Shift with an anchor selects the whole range from the anchor and leaves the
// anchor in place. Example: anchor 3 and row 7 select rows 3 to 7 (count 5). Ctrl with a click
// toggles the row, while Ctrl with a key only moves the focus. A plain click or key selects just
// that row.
void TVListBox::MoveCurrent(std::int32_t row, Qt::KeyboardModifiers mods, bool click) {
  if (row < 0 || row >= rowCount_) return;
  const bool shift = mods & Qt::ShiftModifier;
  const bool ctrl = mods & Qt::ControlModifier;
  if (extendedSelect_) {
    if (shift && anchor_ >= 0) {
      ClearSelection();
      const std::int32_t first = std::min(anchor_, row);
      (void)SelectRows(first, std::max(anchor_, row) - first + 1);
    } else if (ctrl) {
      if (click) SetSelected(row, !IsSelected(row));
      anchor_ = row;
    } else {
      ClearSelection();
      (void)SelectRows(row, 1);
      anchor_ = row;
    }
  } else {
    // Simple style: a click toggles its row, keys only move the focus.
    if (click) SetSelected(row, !IsSelected(row));
    anchor_ = row;
  }
  SetItemIndex(row);
}

void TVListBox::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // Any button takes the focus, but only the left button moves the focus row and the selection; a
  // click below the last row does nothing more.
  if (event->button() != Qt::LeftButton) return;
  const std::int32_t row = RowAt(event->position().toPoint().y());
  if (row < 0) return;
  MoveCurrent(row, event->modifiers(), true);
  if (OnClick) OnClick(row);
}

void TVListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const std::int32_t row = RowAt(event->position().toPoint().y());
  if (row >= 0 && OnDblClick) OnDblClick(row);
}

void TVListBox::keyPressEvent(QKeyEvent* event) {
  // A true result from OnKeyDown consumes the key before any navigation.
  if (OnKeyDown && OnKeyDown(event)) return;
  // A page moves one row less than a screenful, so one row of context stays in view.
  const std::int32_t page = std::max(1, VisibleRows() - 1);
  const std::int32_t cur = current_ < 0 ? 0 : current_;
  std::int32_t target = -1;
  switch (event->key()) {
    case Qt::Key_Up:
      // With no focus row, Up and Down both go to row 0.
      target = current_ < 0 ? 0 : cur - 1;
      break;
    case Qt::Key_Down:
      target = current_ < 0 ? 0 : cur + 1;
      break;
    case Qt::Key_PageUp:
      target = cur - page;
      break;
    case Qt::Key_PageDown:
      target = cur + page;
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = rowCount_ - 1;
      break;
    // Space toggles the focus row's selection without moving the focus.
    case Qt::Key_Space:
      if (current_ >= 0) SetSelected(current_, !IsSelected(current_));
      return;
    case Qt::Key_Left:
      horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return;
    case Qt::Key_Right:
      horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // In an empty list the navigation keys do nothing. Otherwise the target is clamped. Example:
  // from row 2, PageUp with a page of 9 gives -7, clamped to 0.
  if (rowCount_ == 0) return;
  MoveCurrent(std::clamp(target, 0, rowCount_ - 1), event->modifiers(), false);
}

void TVListBox::keyReleaseEvent(QKeyEvent* event) {
  // OnKeyUp only observes; the base class always gets the release as well.
  if (OnKeyUp) OnKeyUp(event);
  QAbstractScrollArea::keyReleaseEvent(event);
}

void TVListBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void TVListBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace nvk::gui
