/*
 * A modal dialog over a sync function's groups. The virtual list box asks GetItem for each cell
 * and DrawMaster for each row, and both read the row from sync_.GetRowFields. Tool buttons, menus
 * and the popup call SyncActions on the focused row or on all rows, and Apply reacts to the
 * returned decision by repainting the list or sending focus to the log-name field. Font, column
 * widths and log name are loaded from the store on construction and stored again on hide or after
 * a font choice.
 */
#include "gui/sync/sync_window.h"

#include <QContextMenuEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/fonts.h"
#include "gui/help_request.h"
#include "gui/list/list_colours.h"
#include "gui/qt_strings.h"
#include "lists/result_records.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "searches/sync_log.h"
#include "services/formatting.h"
#include "services/open_rules.h"

namespace nvk::gui {

namespace {

// The help topic shared by F1, both help menu entries and the help tool button.
constexpr char kHelpTopic[] = "Abgleich";

// Eight column definitions for the list box: ColumnAlignment reads each one's alignment through
// ParseColumn, and CellText fills the first seven by 1-based number, leaving the last one empty.
const QStringList kColumns{QStringLiteral(" Name;130;1;0"),  QStringLiteral("Sprache;90;1;0"),
                           QStringLiteral("Version;80;1;0"), QStringLiteral("Grösse  ;80;1;2"),
                           QStringLiteral("Datum;140;1;0"),  QStringLiteral("Attr.;40;1;1"),
                           QStringLiteral(" Pfad;380;1;0"),  QStringLiteral(";20;1;0")};

// The horizontal alignment of a column as its definition gives it.
Qt::Alignment ColumnAlignment(int column) {
  // column is the 0-based index into kColumns; alignment 1 centres, 2 right-aligns and anything
  // else aligns left.
  switch (ParseColumn(kColumns[column]).HAlign) {
    case 1:
      return Qt::AlignHCenter;
    case 2:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// column is 1-based, one more than the kColumns index. The size is grouped with an apostrophe, a
// zero time gives an empty cell, and numbers outside 1 to 7 give empty text.
std::string CellText(const SyncRowFields& f, int column) {
  switch (column) {
    case 1:
      return f.Name;
    case 2:
      return f.Language;
    case 3:
      return f.Version;
    case 4:
      return FormatThousands('\'', f.Size);
    case 5:
      return f.Time == 0 ? std::string() : FormatDateShort(f.Time);
    case 6:
      return AttrLetters(f.Attr);
    case 7:
      return ShownPath(f.Folder);
    default:
      return std::string();
  }
}

// Used for the log name, so blanks around the typed name do not reach the checks.
std::string Trimmed(const QString& text) {
  return text.trimmed().toStdString();
}

}  // namespace

TDlgAbgleich::TDlgAbgleich(QWidget* parent, TAbgleich& sync, RecordStore& store,
                           SyncViewers viewers)
    : QDialog(parent), sync_(sync), store_(store), viewers_(std::move(viewers)), actions_(sync) {
  setObjectName(QStringLiteral("DlgAbgleich"));
  setWindowTitle(ToQ(sync_.ListTitle));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setSizeGripEnabled(true);
  VLB = new TVListBox(this);
  VLB->setObjectName(QStringLiteral("VLB"));
  VLB->setFont(FontOrSystem("Courier New", 9, QFontDatabase::FixedFont));
  VLB->SetColumns(kColumns);
  VLB->SetExtendedSelect(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  BuildMenus();
  // setMenuBar places the menu bar above the layout's other items.
  layout->setMenuBar(menuBar_);
  BuildToolBar(layout);
  layout->addWidget(VLB, 1);
  BuildLogBar(layout);
  WireList();
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { RequestHelp(kHelpTopic); });

  // The defaults are the list box's current font and column widths, which LoadSyncSettings falls
  // back on where the store has nothing saved.
  SyncWindowDefaults defaults;
  const std::string family = VLB->font().family().toStdString();
  defaults.FontName = family.c_str();
  // Clamped to fit the signed byte field: 200 becomes 127, and the -1 that pointSize gives for a
  // pixel-sized font becomes 0.
  defaults.FontSize = static_cast<std::int8_t>(std::clamp(VLB->font().pointSize(), 0, 127));
  for (int i = 0; i < kSyncColumns; ++i)
    defaults.ColumnWidths[i] = static_cast<std::uint16_t>(VLB->ColumnWidth(i));
  settings_ = LoadSyncSettings(store_, defaults);
  ApplySettings();

  // One row per record of the sync function; the first row gets focus when there is any row at
  // all.
  VLB->SetRowCount(sync_.RecordCount());
  if (VLB->RowCount() > 0) VLB->SetItemIndex(0);
  resize(1000, 560);
}

void TDlgAbgleich::BuildMenus() {
  menuBar_ = new QMenuBar(this);
  // Adds a named action to menu. An empty key sequence leaves it without a shortcut, and slot is
  // any callable connected to triggered.
  auto add = [this](QMenu* menu, const char* name, const QString& text,
                    const QKeySequence& shortcut, auto slot) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = menuBar_->addMenu(QStringLiteral("&Datei"));
  file->setObjectName(QStringLiteral("Datei1"));
  add(file, "Anzeigen1", QStringLiteral("&Anzeigen"), Qt::Key_F3, [this] { ShowFile(); });
  file->addSeparator();
  // Closing from the menu is a reject, the same as Escape or the exit tool button.
  add(file, "Schliessen1", QStringLiteral("S&chliessen"), {}, [this] { reject(); });
  QMenu* options = menuBar_->addMenu(QStringLiteral("&Optionen"));
  options->setObjectName(QStringLiteral("Optionen1"));
  add(options, "Schrift1", QStringLiteral("&Schrift..."), Qt::CTRL | Qt::Key_S,
      [this] { ChooseFont(); });
  QMenu* help = menuBar_->addMenu(QStringLiteral("&Hilfe"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  add(help, "Uebersicht1", QStringLiteral("&Übersicht"), {}, [] { RequestHelp(kHelpTopic); });
  add(help, "Stichwort1", QStringLiteral("Nach &Stichwort suchen"), {},
      [] { RequestHelp(kHelpTopic); });
}

void TDlgAbgleich::BuildToolBar(QVBoxLayout* layout) {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("ToolBar"));
  struct Button {
    const char* name;
    QString text;
    QString hint;
    QStyle::StandardPixmap icon;  // for the buttons without a caption
    void (TDlgAbgleich::*slot)();
  };
  // SP_CustomBase serves here as the marker for a caption button; any other icon makes an
  // icon-only button whose hint is its tooltip.
  const QStyle::StandardPixmap none = QStyle::SP_CustomBase;
  const Button buttons[] = {
      {"Button2", QStringLiteral("&Gruppe abgleichen"), {}, none, &TDlgAbgleich::SyncGroup},
      {"Button3",
       QStringLiteral("A&lle Gruppen abgleichen"),
       {},
       none,
       &TDlgAbgleich::SyncAllGroups},
      {"Button4", QStringLiteral("&Masterdatei markieren"), {}, none, &TDlgAbgleich::MakeMaster},
      {"Button6", QStringLiteral("&Einschliessen"), {}, none, &TDlgAbgleich::Include},
      {"Button5", QStringLiteral("&Ausschliessen"), {}, none, &TDlgAbgleich::Exclude},
      {"BtnSelectAll",
       {},
       QStringLiteral("Selektiert alle Gruppen/Dateien"),
       QStyle::SP_DialogYesButton,
       &TDlgAbgleich::SelectAll},
      {"BtnDeselect",
       {},
       QStringLiteral("Deselektiert alle Gruppen/Dateien"),
       QStyle::SP_DialogNoButton,
       &TDlgAbgleich::DeselectAll},
      {"BtnHilfe", {}, QStringLiteral("Hilfe"), QStyle::SP_DialogHelpButton, nullptr},
      {"BtnExit",
       {},
       QStringLiteral("Zurück zum Suchparameterfenster"),
       QStyle::SP_ArrowBack,
       nullptr},
  };
  for (const Button& b : buttons) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setToolTip(b.hint);
    // A status tip is shown in the status panel by this dialog's event override.
    button->setStatusTip(b.hint);
    if (b.icon != none) {
      button->setIcon(style()->standardIcon(b.icon));
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
      button->setText(b.text);
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    bar->addWidget(button);
    // Help and exit have no member slot; they are connected by object name after the loop.
    if (b.slot)
      connect(button, &QToolButton::clicked, this, [this, slot = b.slot] { (this->*slot)(); });
  }
  // findChild looks the button up by object name, so these names must match the table above and
  // stay unique among the dialog's children.
  connect(findChild<QToolButton*>(QStringLiteral("BtnHilfe")), &QToolButton::clicked, this,
          [] { RequestHelp(kHelpTopic); });
  connect(findChild<QToolButton*>(QStringLiteral("BtnExit")), &QToolButton::clicked, this,
          &QDialog::reject);
  layout->addWidget(bar);
}

void TDlgAbgleich::BuildLogBar(QVBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Protokoll:"), this);
  label->setObjectName(QStringLiteral("LblProt"));
  EProt = new QLineEdit(this);
  EProt->setObjectName(QStringLiteral("EProt"));
  label->setBuddy(EProt);
  auto* browse = new QToolButton(this);
  browse->setObjectName(QStringLiteral("BtnProt"));
  browse->setText(QStringLiteral("..."));
  connect(browse, &QToolButton::clicked, this, &TDlgAbgleich::ChooseLogFile);
  auto* show = new QPushButton(QStringLiteral("Anzeigen"), this);
  show->setObjectName(QStringLiteral("Button1"));
  // Not auto-default, so Enter in the log field does not open the log.
  show->setAutoDefault(false);
  connect(show, &QPushButton::clicked, this, &TDlgAbgleich::ShowLog);
  StatusPanel = new QLabel(this);
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  StatusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusPanel->setTextFormat(Qt::PlainText);
  row->addWidget(label);
  // The log field and the status panel share the spare width in the ratio 2 to 3.
  row->addWidget(EProt, 2);
  row->addWidget(browse);
  row->addWidget(show);
  row->addWidget(StatusPanel, 3);
  layout->addLayout(row);
}

void TDlgAbgleich::WireList() {
  // The list box calls back for each cell to get its text and colours, and for each row before
  // default drawing; both callbacks read the row's fields from the sync function.
  VLB->OnGetItem = [this](std::int32_t row, int column, int state, VlbCell& cell) {
    GetItem(row, column, state, cell);
  };
  VLB->OnDrawItem = [this](QPainter& p, bool& drawDefault, std::int32_t row, const QRect& r) {
    DrawMaster(p, drawDefault, row, r);
  };
  // The window keeps its own states; the list's selection stays unused.
  VLB->OnIsProtected = [](std::int32_t) { return true; };
  VLB->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(VLB, &QWidget::customContextMenuRequested, this, &TDlgAbgleich::ShowPopup);
}

void TDlgAbgleich::ApplySettings() {
  // An empty saved name means no font was stored, so the constructor's font stays; in FontStyle,
  // bit 1 is bold and bit 2 is italic.
  if (!settings_.FontName.view().empty()) {
    QFont f = FontOrSystem(settings_.FontName.str(), settings_.FontSize, QFontDatabase::FixedFont);
    f.setBold(settings_.FontStyle & 1);
    f.setItalic(settings_.FontStyle & 2);
    VLB->setFont(f);
  }
  for (int i = 0; i < kSyncColumns; ++i) {
    const int width = SyncColumnWidth(settings_, i);
    // A width of zero or less in the settings leaves that column as it is.
    if (width > 0) VLB->SetColumnWidth(i, width);
  }
  EProt->setText(ToQ(ShownPath(settings_.LogName.str())));
}

void TDlgAbgleich::StoreSettings() {
  const QFont f = VLB->font();
  // Truncated to the record's limits: 40 characters for the font family here, and 255 for the log
  // name below.
  settings_.FontName = f.family().toStdString().substr(0, 40);
  settings_.FontSize = static_cast<std::int8_t>(std::clamp(f.pointSize(), 0, 127));
  // Uses the same two bits ApplySettings reads back, so bold plus italic gives 3.
  settings_.FontStyle = static_cast<std::uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0));
  for (int i = 0; i < kSyncColumns; ++i)
    settings_.ColumnWidths[i] = static_cast<std::uint32_t>(VLB->ColumnWidth(i));
  settings_.LogName = LogText().substr(0, 255);
  (void)StoreSyncSettings(store_, settings_);
}

std::string TDlgAbgleich::LogText() const {
  return Trimmed(EProt->text());
}

void TDlgAbgleich::GetItem(std::int32_t row, int column, int state, VlbCell& cell) {
  // The focused row takes the configured selection colour and other rows the list's base colour;
  // the background is set even when the row cannot be read.
  cell.Background = (state & kVlbFocused) ? EngineColour(settings_.SelectedColour)
                                          : VLB->palette().color(QPalette::Base);
  SyncRowFields f;
  if (!sync_.GetRowFields(row, f)) {
    cell.Text.clear();
    return;
  }
  // The text takes the row's own colour from the sync function.
  cell.Colour = EngineColour(f.Colour);
  cell.Text = ToQ(CellText(f, column));
}

void TDlgAbgleich::DrawMaster(QPainter& painter, bool& drawDefault, std::int32_t row,
                              const QRect& rect) {
  SyncRowFields f;
  // Only master rows are drawn here, in bold; for all other rows drawDefault stays true and the
  // list draws them itself.
  if (!sync_.GetRowFields(row, f) || !f.Master) return;
  drawDefault = false;
  QFont bold = VLB->font();
  bold.setBold(true);
  painter.setFont(bold);
  // The focused state is worked out here because this path bypasses the list's own drawing.
  const int state = row == VLB->ItemIndex() ? kVlbFocused : 0;
  int x = rect.left();
  for (int c = 0; c < VLB->ColumnCount(); ++c) {
    const int width = VLB->ColumnWidth(c);
    const QRect cellRect(x, rect.top(), width, rect.height());
    // x advances before the width check, so a zero-width column still leaves the later columns in
    // their places.
    x += width;
    if (width <= 0) continue;
    VlbCell cell;
    // GetItem counts columns from 1, so the kColumns index c becomes c + 1, while ColumnAlignment
    // below takes c itself.
    GetItem(row, c + 1, state, cell);
    painter.fillRect(cellRect, cell.Background);
    painter.setPen(cell.Colour);
    painter.drawText(cellRect.adjusted(2, 0, -2, 0),
                     ColumnAlignment(c) | Qt::AlignVCenter | Qt::TextSingleLine, cell.Text);
  }
  // The columns may end before the row does.
  if (x < rect.right())
    painter.fillRect(QRect(x, rect.top(), rect.right() - x + 1, rect.height()),
                     VLB->palette().color(QPalette::Base));
}

// The menu opens at pos mapped through the list's viewport; its entries act on the focused row,
// like the matching tool buttons.
void TDlgAbgleich::ShowPopup(const QPoint& pos) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("PopupMenu1"));
  auto add = [this, &menu](const char* name, const QString& text, void (TDlgAbgleich::*slot)()) {
    QAction* a = menu.addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
  };
  add("PopMaster1", QStringLiteral("Masterdatei markieren"), &TDlgAbgleich::MakeMaster);
  add("PopExclude1", QStringLiteral("Ausschliessen"), &TDlgAbgleich::Exclude);
  add("PopInclude1", QStringLiteral("Einschliessen"), &TDlgAbgleich::Include);
  menu.exec(VLB->viewport()->mapToGlobal(pos));
}

// With no focused row the action is skipped, but the list is still repainted and gets the focus
// back.
void TDlgAbgleich::RowAction(void (SyncActions::*action)(std::int32_t)) {
  const std::int32_t row = VLB->ItemIndex();
  if (row >= 0) (actions_.*action)(row);
  VLB->Invalidate();
  VLB->setFocus();
}

void TDlgAbgleich::MakeMaster() {
  RowAction(&SyncActions::MakeMaster);
}

void TDlgAbgleich::Include() {
  RowAction(&SyncActions::Include);
}

void TDlgAbgleich::Exclude() {
  RowAction(&SyncActions::Exclude);
}

void TDlgAbgleich::SelectAll() {
  actions_.SelectAll();
  VLB->Invalidate();
  VLB->setFocus();
}

void TDlgAbgleich::DeselectAll() {
  actions_.DeselectAll();
  VLB->Invalidate();
  VLB->setFocus();
}

void TDlgAbgleich::Apply(const SyncDecision& decision) {
  // EmptyAndFocus clears the log field first; any edit other than Keep then moves focus to the log
  // field and leaves the list unrepainted.
  if (decision.Edit == LogNameEdit::EmptyAndFocus) EProt->clear();
  if (decision.Edit != LogNameEdit::Keep) {
    EProt->setFocus();
    return;
  }
  VLB->Invalidate();
  VLB->setFocus();
}

void TDlgAbgleich::SyncGroup() {
  const std::int32_t row = VLB->ItemIndex();
  // With no focused row there is nothing to sync, and focus returns to the list.
  if (row < 0) {
    VLB->setFocus();
    return;
  }
  Apply(actions_.SyncGroup(row, LogText()));
}

void TDlgAbgleich::SyncAllGroups() {
  // An empty list has no groups, so nothing is asked of the sync actions.
  if (VLB->RowCount() == 0) return;
  Apply(actions_.SyncAllGroups(LogText()));
}

void TDlgAbgleich::ShowFile() {
  SyncRowFields f;
  if (!sync_.GetRowFields(VLB->ItemIndex(), f)) return;
  // Folder and name are joined as stored. A picture goes to Preview with that path; anything else
  // goes to Viewer only after ToLinuxPath converts it, and nothing opens when the conversion or
  // the viewer is missing.
  const std::string winPath = f.Folder + f.Name;
  if (BrowseFor(rkFile, f.Name) == BrowseAction::Picture) {
    if (viewers_.Preview) viewers_.Preview(this, winPath);
    return;
  }
  const std::optional<std::string> linux = ToLinuxPath(winPath);
  if (linux && viewers_.Viewer) viewers_.Viewer(this, *linux);
}

void TDlgAbgleich::ChooseLogFile() {
  FileDialogSpec picker;
  picker.Title = "Protokoll";
  // Filter entries are separated by bars, each a description followed by its pattern, with text
  // files first.
  picker.Filter = "Textdateien (*.TXT)|*.TXT|Alle Dateien (*.*)|*.*";
  picker.InitialPath = "*.TXT";
  picker.DefaultExt = "TXT";
  const std::optional<std::string> chosen = Ui().SaveFileName(picker);
  // Cancelling the picker leaves the field as it is.
  if (chosen) EProt->setText(ToQ(ShownPath(*chosen)));
}

void TDlgAbgleich::ShowLog() {
  const LogNameCheck check = CheckLogName(LogText());
  if (!check.Ok) {
    // A bad name is handled like a refused sync: the check's edit decides whether the field is
    // cleared, and focus moves there.
    Apply(SyncDecision{false, check.Edit});
    return;
  }
  // The checked name is kept on actions_ before the log is looked up.
  actions_.LogName = check.Name;
  const std::optional<std::string> path = LogToShow(check.Name);
  // With no log to show, focus goes to the field so the name can be corrected.
  if (!path) {
    EProt->setFocus();
    return;
  }
  if (viewers_.Viewer) viewers_.Viewer(this, *path);
}

void TDlgAbgleich::ChooseFont() {
  bool ok = false;
  const QFont current = VLB->font();
  const QFont chosen = QFontDialog::getFont(&ok, current, this, QStringLiteral("Schrift"),
                                            QFontDialog::MonospacedFonts);
  if (!ok) return;
  // Only the face is chosen; size and style stay.
  QFont f = current;
  f.setFamily(chosen.family());
  VLB->setFont(f);
  VLB->Invalidate();
  // Saved at once, not only when the window hides.
  StoreSettings();
}

void TDlgAbgleich::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  VLB->setFocus();
}

void TDlgAbgleich::hideEvent(QHideEvent* event) {
  // Leaving the dialog, whether by accept or reject, hides it first, so font, widths and log name
  // are stored however it was closed.
  StoreSettings();
  QDialog::hideEvent(event);
}

bool TDlgAbgleich::event(QEvent* event) {
  // The tip is consumed here and shown in the panel instead of being passed on to QDialog.
  if (event->type() == QEvent::StatusTip) {
    StatusPanel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

}  // namespace nvk::gui
