/*
 * Builds and runs the modal result-list window over a search function's records. The TVListBox
 * asks for cell texts and custom drawing through callbacks set in WireList. GetItem and DrawItem
 * read rows from func_, with Fields caching one row's fields. Settings are loaded from the store
 * at construction and applied to the list box, then written back when the font, colours or
 * selection mode change and whenever the window hides. The widths of columns 4 and 5 are refitted
 * on show, resize and header changes, and when a text line is wider than all columns.
 */
#include "gui/list/result_list_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "core/list_file_format.h"
#include "gui/fonts.h"
#include "gui/help_request.h"
#include "gui/list/list_colours.h"
#include "gui/list/list_entry_paths.h"
#include "gui/qt_strings.h"
#include "platform/paths.h"
#include "services/open_rules.h"

namespace nvk::gui {

namespace {

// Each entry is a column title followed by three semicolon-separated numbers for SetColumns; the
// sixth column has no title.
const QStringList kColumns{QStringLiteral(" Name;180;1;0"),   QStringLiteral("Size;100;1;2"),
                           QStringLiteral("Date;125;1;2"),    QStringLiteral("Attr.;45;1;1"),
                           QStringLiteral(" Folder;210;1;0"), QStringLiteral(";117;1;0")};

}  // namespace

TDlgList::TDlgList(QWidget* parent, TFunc& func, RecordStore& store, const ListFileActions& actions)
    : QDialog(parent), func_(func), store_(store), actions_(actions) {
  setObjectName(QStringLiteral("DlgList"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setSizeGripEnabled(true);
  VLB = new TVListBox(this);
  VLB->setObjectName(QStringLiteral("VLB"));
  // The design font of the list; a stored font replaces it.
  VLB->setFont(FontOrSystem("MS Sans Serif", 8, QFontDatabase::GeneralFont));
  VLB->SetColumns(kColumns);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  // Menus must exist before the tool bar, because BuildToolBar finds the menu actions by object
  // name; BuildPanels appends to the layout made here.
  BuildMenus();
  layout->setMenuBar(menuBar_);
  BuildToolBar();
  layout->addWidget(ToolBar);
  layout->addWidget(VLB, 1);
  BuildPanels();
  WireList();
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { RequestHelp("list"); });

  // Creating: the stored settings, else the defaults.
  const ListSettingsLoad loaded = LoadListSettings(store_);
  // Settings are applied before the list is filled, so the stored font and column widths are in
  // place for the first layout.
  settings_ = loaded.Settings;
  ApplySettings();
  selectedTimer_.setSingleShot(true);
  connect(&selectedTimer_, &QTimer::timeout, this, &TDlgList::UpdateSelectedPanel);
  resize(800, 520);

  // Showing: the list of the search function.
  func_.ListBoxRef = VLB;
  VLB->ClearSelection();
  setWindowTitle(ToQ(func_.ListTitle));
  VLB->SetRowCount(func_.RecordCount());
  // Invert is offered only up to kMaxInvertRows rows, the same limit that InvertSelection checks.
  const bool invertOffered = func_.RecordCount() <= kMaxInvertRows;
  InvertButton->setVisible(invertOffered);
  InvertAction->setEnabled(invertOffered);
  // Only text-search lists always show a horizontal scroll bar, and automatic selection appears
  // only for the two duplicate searches.
  VLB->SetAlwaysHScrollbar(func_.FuncId == kKindText);
  AutoMenu->menuAction()->setVisible(func_.FuncId == kKindDouble || func_.FuncId == kKindSame);
  RefreshPanels();
  FitListColumns();
}

// The pointer is cleared only if it is still this window's, so a window opened later on the same
// function keeps its own pointer.
TDlgList::~TDlgList() {
  // The search function outlives the window: it must not keep a pointer to the list box.
  if (func_.ListBoxRef == VLB) func_.ListBoxRef = nullptr;
}

// Creates a named menu action whose hint serves as both status tip and tool tip, with an optional
// shortcut, and connects it to a member function. The returned action can then be enabled, checked
// or mirrored on the tool bar.
QAction* TDlgList::AddCommand(QMenu* menu, const char* name, const QString& text,
                              const QString& hint, const QKeySequence& shortcut,
                              void (TDlgList::*slot)()) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  a->setStatusTip(hint);
  a->setToolTip(hint);
  if (!shortcut.isEmpty()) {
    a->setShortcut(shortcut);
    // The window holds the action too, so its key works wherever the focus is in it.
    addAction(a);
  }
  connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
  return a;
}

void TDlgList::BuildMenus() {
  menuBar_ = new QMenuBar(this);
  QMenu* file = menuBar_->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  AddCommand(file, "Copy1", tr("&Copy..."), tr("Copy selected files"), Qt::Key_F5,
             &TDlgList::CopyFiles);
  AddCommand(file, "Move1", tr("&Move..."), tr("Move selected files"), Qt::Key_F6,
             &TDlgList::MoveFiles);
  AddCommand(file, "Delete1", tr("&Delete..."), tr("Delete selected files"), Qt::Key_F8,
             &TDlgList::DeleteFiles);
  file->addSeparator();
  QAction* view =
      AddCommand(file, "View1", tr("&View"), tr("View file"), Qt::Key_F3, &TDlgList::ViewFile);
  QAction* browse = AddCommand(file, "InternalViewer1", tr("Internal file viewer"),
                               tr("Show file in the internal viewer"), {}, &TDlgList::BrowseFile);
  QAction* exec = AddCommand(file, "Execute1", tr("E&xecute..."), tr("Execute file"), {},
                             &TDlgList::ExecuteFile);
  // Commands whose operation was not provided stay disabled; the tool bar copies this state when
  // it is built.
  view->setEnabled(bool(actions_.Open));
  browse->setEnabled(actions_.Viewer || actions_.Preview);
  exec->setEnabled(bool(actions_.Start));
  file->addSeparator();
  AddCommand(file, "Save1", tr("&Save..."), tr("Save list"), Qt::Key_F12, &TDlgList::SaveList);
  AddCommand(file, "Print1", tr("&Print..."), tr("Print list"), Qt::SHIFT | Qt::Key_F12,
             &TDlgList::PrintList);
  file->addSeparator();
  AddCommand(file, "Close1", tr("C&lose"), tr("Return to search parameter window"), {},
             &TDlgList::reject);

  QMenu* select = menuBar_->addMenu(tr("S&elect"));
  select->setObjectName(QStringLiteral("Select1"));
  AddCommand(select, "SelectAll1", tr("&All"), tr("Select all files"), Qt::CTRL | Qt::Key_F7,
             &TDlgList::SelectAll);
  AddCommand(select, "SelectNone1", tr("&None"), tr("Deselect all files"), Qt::CTRL | Qt::Key_F8,
             &TDlgList::SelectNone);
  InvertAction = AddCommand(select, "Invert1", tr("&Invert selection"), tr("Invert selection"),
                            Qt::CTRL | Qt::Key_F9, &TDlgList::InvertSelection);

  AutoMenu = menuBar_->addMenu(tr("&Automatic Selection"));
  AutoMenu->setObjectName(QStringLiteral("AutoSelection1"));
  QAction* latest = AutoMenu->addAction(tr("For each group all but the latest file"));
  latest->setObjectName(QStringLiteral("AutoLatest1"));
  connect(latest, &QAction::triggered, this, [this] { AutoSelect(true); });
  QAction* oldest = AutoMenu->addAction(tr("For each group all but the oldest file"));
  oldest->setObjectName(QStringLiteral("AutoOldest1"));
  connect(oldest, &QAction::triggered, this, [this] { AutoSelect(false); });

  QMenu* options = menuBar_->addMenu(tr("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  AddCommand(options, "Font1", tr("&Font..."), tr("Font of the list"), {}, &TDlgList::ChooseFont);
  AddCommand(options, "SelColour1", tr("Selection &colour..."), tr("Colour of selected rows"), {},
             &TDlgList::ChooseSelectionColour);
  AddCommand(options, "LineColour1", tr("Colour of current line..."),
             tr("Colour of the current line"), {}, &TDlgList::ChooseLineColour);
  WindowsSelAction =
      AddCommand(options, "WindowsSelection1", tr("Windows-like selection"),
                 tr("Select with Shift and Ctrl"), {}, &TDlgList::ToggleWindowsSelection);
  WindowsSelAction->setCheckable(true);
  AddCommand(options, "FileDateSize1", tr("File date && size..."),
             tr("How file dates and sizes are shown"), {}, &TDlgList::FileDateAndSize);

  QMenu* help = menuBar_->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  QAction* helpItem = help->addAction(tr("&Help"));
  helpItem->setObjectName(QStringLiteral("HelpItem1"));
  connect(helpItem, &QAction::triggered, this, [] { RequestHelp("list"); });
}

// Each tool button is a new action that triggers the menu action of the same command, copying its
// hints and enabled state at build time only. That is why the constructor sets InvertButton and
// InvertAction separately.
void TDlgList::BuildToolBar() {
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setIconSize(QSize(20, 20));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  struct Button {
    const char* name;
    const char* action;
    QString text;
  };
  const Button buttons[] = {
      {"BtnCopy", "Copy1", tr("Copy")},          {"BtnMove", "Move1", tr("Move")},
      {"BtnDel", "Delete1", tr("Delete")},       {"BtnView", "View1", tr("View")},
      {"BtnExecute", "Execute1", tr("Execute")}, {"BtnPrint", "Print1", tr("Print")},
      {"BtnSave", "Save1", tr("Save")},          {"BtnSelAll", "SelectAll1", tr("All")},
      {"BtnSelNone", "SelectNone1", tr("None")}, {"BtnInvert", "Invert1", tr("Invert")},
      {"BtnHelp", "HelpItem1", tr("Help")},      {"BtnReturn", "Close1", tr("Return")},
  };
  for (const Button& b : buttons) {
    // The menu actions must already exist here, which is why BuildMenus runs first.
    QAction* menuAction = findChild<QAction*>(QString::fromLatin1(b.action));
    QAction* a = ToolBar->addAction(b.text);
    a->setObjectName(QString::fromLatin1(b.name));
    a->setToolTip(menuAction->toolTip());
    a->setStatusTip(menuAction->statusTip());
    a->setEnabled(menuAction->isEnabled());
    connect(a, &QAction::triggered, menuAction, &QAction::trigger);
    // The Invert button is kept so that the constructor can hide it for long lists.
    if (QByteArray(b.name) == "BtnInvert") InvertButton = a;
  }
  // Help's menu item has no hint of its own.
  findChild<QAction*>(QStringLiteral("BtnHelp"))->setToolTip(tr("Help"));
}

// Adds five sunken labels below the list: the summary and deleted texts on one row, the second and
// selection texts on the next, and the status line at the bottom. Plain text format keeps file
// names from being read as markup.
void TDlgList::BuildPanels() {
  auto make = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  SummaryPanel = make("SummaryPanel");
  DeletedPanel = make("DeletedPanel");
  DeletedPanel->setStyleSheet(QStringLiteral("color: #800000"));
  SecondPanel = make("SecondPanel");
  SelectedPanel = make("SelectedPanel");
  StatusLine = make("StatusLine");
  auto* top = new QHBoxLayout;
  top->addWidget(SummaryPanel, 1);
  top->addWidget(DeletedPanel, 1);
  auto* second = new QHBoxLayout;
  second->addWidget(SecondPanel, 1);
  second->addWidget(SelectedPanel, 1);
  // The constructor set a QVBoxLayout on the window before calling this, so the cast matches it.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->addLayout(top);
  layout->addLayout(second);
  layout->addWidget(StatusLine);
}

void TDlgList::WireList() {
  VLB->OnGetItem = [this](std::int32_t row, int column, int state, VlbCell& cell) {
    GetItem(row, column, state, cell);
  };
  VLB->OnDrawItem = [this](QPainter& p, bool& drawDefault, std::int32_t row, const QRect& r) {
    DrawItem(p, drawDefault, row, r);
  };
  VLB->OnIsProtected = [this](std::int32_t row) { return func_.IsMarked(row); };
  // Selection changes only schedule the panel update; the zero-length single-shot timer merges
  // many changes into one update.
  VLB->OnSelect = [this](std::int32_t) { ScheduleSelectedPanel(); };
  VLB->OnDeSelect = [this](std::int32_t) { ScheduleSelectedPanel(); };
  VLB->OnHeaderSectionClick = [this](int section) { HeaderClicked(section); };
  VLB->OnHeaderChanged = [this] { FitListColumns(); };
  VLB->OnResize = [this] { FitListColumns(); };
  VLB->OnClick = [this](std::int32_t) { ShowLocation(); };
  VLB->OnKeyUp = [this](QKeyEvent*) { ShowLocation(); };
  // The action is chosen by row kind and the entry's own name. Open uses OpenPlaying when it is
  // set, else Open.
  VLB->OnDblClick = [this](std::int32_t row) {
    RecordFields f;
    if (!func_.GetRecordFields(row, f)) return;
    const DoubleClickAction action = DoubleClickFor(func_.GetKind(row), EntryRuleName(f));
    if (action == DoubleClickAction::Start) CallAction(actions_.Start, row);
    if (action == DoubleClickAction::Open)
      CallAction(actions_.OpenPlaying ? actions_.OpenPlaying : actions_.Open, row);
  };
  // An unmodified Delete key deletes the selected files and returns true for that key; every other
  // key returns false.
  VLB->OnKeyDown = [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
      DeleteFiles();
      return true;
    }
    return false;
  };
}

// An empty stored font name keeps the design font. FontStyle bits are 1 bold, 2 italic, 4
// underline and 8 strike-out, the same bits StoreSettings writes. Only the low 16 bits of each
// stored width are used, so 0x000100B4 gives 180.
void TDlgList::ApplySettings() {
  if (!settings_.FontName.view().empty()) {
    QFont f = FontOrSystem(settings_.FontName.str(), settings_.FontSize, QFontDatabase::FixedFont);
    f.setBold(settings_.FontStyle & 1);
    f.setItalic(settings_.FontStyle & 2);
    f.setUnderline(settings_.FontStyle & 4);
    f.setStrikeOut(settings_.FontStyle & 8);
    VLB->setFont(f);
  }
  VLB->SetExtendedSelect(settings_.ExtendedSelect != 0);
  WindowsSelAction->setChecked(settings_.ExtendedSelect != 0);
  for (int i = 0; i < kListColumns; ++i)
    VLB->SetColumnWidth(i,
                        static_cast<int>(settings_.Widths[static_cast<std::size_t>(i)] & 0xFFFF));
}

// The family is cut to 40 characters and the point size clamped to 0..127 to fit the int8 field.
// pointSize() is -1 for a pixel-sized font, which stores 0.
void TDlgList::StoreSettings() {
  const QFont f = VLB->font();
  settings_.FontName = f.family().toStdString().substr(0, 40);
  settings_.FontSize = static_cast<std::int8_t>(std::clamp(f.pointSize(), 0, 127));
  settings_.FontStyle =
      static_cast<std::uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) |
                                (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
  for (int i = 0; i < kListColumns; ++i)
    settings_.Widths[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(VLB->ColumnWidth(i));
  (void)StoreListSettings(store_, settings_);
}

// DateOrder 2, a non-zero ShowTime and SizeForm 2 each switch one cell format on; any other value
// leaves it off.
CellForms TDlgList::Forms() const {
  return CellForms{settings_.DateOrder == 2, settings_.ShowTime != 0, settings_.SizeForm == 2};
}

// Caches one row's fields, so the calls for each column of a row fetch it once. A row without
// fields gives empty fields, and Folder is stored already converted by ShownPath. Code that
// changes rows resets fieldsRow_ to -1.
const RecordFields& TDlgList::Fields(std::int32_t row) {
  if (row != fieldsRow_) {
    if (!func_.GetRecordFields(row, fields_)) fields_ = RecordFields{};
    fields_.Folder = ShownPath(fields_.Folder);
    fieldsRow_ = row;
  }
  return fields_;
}

// A row that is both selected and focused gets the colour FocusedSelectedColour derives from both
// settings. Otherwise it gets the selection colour, then the line colour, then the palette's base.
QColor TDlgList::RowBackground(std::int32_t, int state) const {
  const bool selected = state & kVlbSelected, focused = state & kVlbFocused;
  if (selected && focused)
    return EngineColour(FocusedSelectedColour(settings_.SelColour, settings_.LineColour));
  if (selected) return EngineColour(settings_.SelColour);
  if (focused) return EngineColour(settings_.LineColour);
  return VLB->palette().color(QPalette::Base);
}

void TDlgList::GetItem(std::int32_t row, int column, int state, VlbCell& cell) {
  cell.Background = RowBackground(row, state);
  const std::uint8_t kind = func_.GetKind(row);
  // Only file, deleted, folder and zip-member rows have cell text; other kinds get empty text.
  if (kind != rkFile && kind != rkDeleted && kind != rkFolder && kind != rkZipMember) {
    cell.Text.clear();
    return;
  }
  const RecordFields& f = Fields(row);
  cell.Colour = EngineColour(f.Colour);
  cell.Text = ToQ(CellText(f, kind, column, Forms()));
}

void TDlgList::DrawItem(QPainter& painter, bool& drawDefault, std::int32_t row, const QRect& rect) {
  // Text-line rows are painted whole here instead of per cell, and other kinds keep the default
  // drawing. Their background depends only on focus, never on selection.
  if (func_.GetKind(row) != rkTextLine) return;
  drawDefault = false;
  const int state = (row == VLB->ItemIndex() ? kVlbFocused : 0);
  const FormattedRow line = func_.FormatRecord(row);
  painter.fillRect(rect, RowBackground(row, state));
  painter.setPen(EngineColour(line.Colour));
  const QString text = ToQ(line.Text);
  // The measured width is 4 pixels over the text, which covers the 2-pixel left inset.
  const int width = painter.fontMetrics().horizontalAdvance(text) + 4;
  painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  // A line wider than all columns widens the folder column, so the scroll bar reaches it.
  if (width > widestLine_) {
    widestLine_ = width;
    // The refit is posted rather than run at once, because it changes column widths while the list
    // is painting.
    if (width > VLB->TotalWidth()) QTimer::singleShot(0, this, [this] { FitListColumns(); });
  }
}

// Resets the fields cache and refills every panel; the deleted panel stays blank when DeletedCount
// is zero.
void TDlgList::RefreshPanels() {
  fieldsRow_ = -1;
  SummaryPanel->setText(ToQ(func_.SummaryText()));
  DeletedPanel->setText(func_.DeletedCount > 0 ? ToQ(func_.DeletedText()) : QString());
  SecondPanel->setText(ToQ(func_.SecondText()));
  UpdateSelectedPanel();
}

void TDlgList::ScheduleSelectedPanel() {
  // While bulk_ is set, Bulk updates the panel itself once the command ends.
  if (!bulk_) selectedTimer_.start(0);
}

void TDlgList::UpdateSelectedPanel() {
  SelectedPanel->setText(ToQ(func_.SelectedText()));
}

// Shows the current row's location in the status line; when LocationLine gives nothing, the old
// text stays.
void TDlgList::ShowLocation() {
  const std::int32_t row = VLB->ItemIndex();
  if (row < 0) return;
  const std::uint8_t kind = func_.GetKind(row);
  const std::optional<std::string> line = LocationLine(kind, Fields(row).Folder);
  if (line) StatusLine->setText(ToQ(*line));
}

// FitColumns adjusts the width array to the viewport, but only columns 4 and 5 are written back.
void TDlgList::FitListColumns() {
  std::array<int, kListColumns> widths{};
  for (int i = 0; i < kListColumns; ++i) widths[static_cast<std::size_t>(i)] = VLB->ColumnWidth(i);
  FitColumns(widths, VLB->viewport()->width());
  int total = 0;
  for (int w : widths) total += w;
  // The folder column takes any shortfall against the widest text line, so widths summing to 700
  // with a 900-pixel line make column 4 200 pixels wider.
  if (total < widestLine_) widths[4] += widestLine_ - total;
  VLB->SetColumnWidth(4, widths[4]);
  VLB->SetColumnWidth(5, widths[5]);
}

void TDlgList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shown_) {
    // The first row is current and on top once the list has its size.
    shown_ = true;
    // Only when nothing is current yet.
    if (VLB->RowCount() > 0 && VLB->ItemIndex() < 0) VLB->SetItemIndex(0);
    VLB->SetTopRow(0);
  }
  FitListColumns();
  VLB->setFocus();
}

void TDlgList::hideEvent(QHideEvent* event) {
  // Settings, including column widths, are saved each time the window hides, which includes
  // closing it.
  StoreSettings();
  QDialog::hideEvent(event);
}

void TDlgList::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitListColumns();
}

// Status tips from the menu and tool actions go to the status line instead of the dialog's default
// handling, and returning true marks them handled.
bool TDlgList::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    StatusLine->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

}  // namespace nvk::gui
