/*
 * Shows every drive in a table that no row can be selected in, fed by DriveTableModel, with check
 * boxes that choose which drive kinds are listed and a timer that can refresh the list each
 * minute. The constructor builds the controls, loads the saved check-box states and then collects
 * the drives once. RefreshDrives asks CollectDrives through the time-limited queries, replaces the
 * model rows and hides each check box whose drive kind is absent. A header click sorts the model's
 * vector in place through the shared DriveSortFlags and then resets the model. Settings are stored
 * once, in done or else in the destructor, and closed_ keeps them from being stored twice.
 */
#include "gui/disks/disk_overview.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/help_request.h"
#include "services/messages.h"
#include "services/progress.h"

namespace nvk::gui {

namespace {

// Interval of the "Refresh every minute" timer, one minute in milliseconds.
constexpr int kRefreshMs = 60000;
// A drive that does not answer within this time is shown as not ready.
constexpr std::chrono::milliseconds kDriveTimeLimit{500};
// Help context number sent when F1 is pressed.
constexpr int kHelpContext = 6;

// One table column: header text, fixed width in pixels and horizontal text alignment.
struct ColumnDef {
  const char* Title;
  int Width;
  Qt::Alignment Align;
};
// data, headerData and BuildControls index this table directly by column number.
constexpr ColumnDef kColumns[kDiskColumns] = {
    {"Disk", 50, Qt::AlignHCenter},    {" Type", 100, Qt::AlignLeft},
    {"Capacity", 120, Qt::AlignRight}, {"Free Space", 110, Qt::AlignRight},
    {"  Label", 48, Qt::AlignLeft},
};

}  // namespace

// The vector is replaced between begin and end of a model reset, so attached views drop their old
// indexes before the rows change.
void DriveTableModel::SetDrives(std::vector<TDriveInfo> drives) {
  beginResetModel();
  drives_ = std::move(drives);
  endResetModel();
}

// A reset with no change to the data, used after the vector returned by Drives has been sorted in
// place.
void DriveTableModel::Refresh() {
  beginResetModel();
  endResetModel();
}

// A flat table: only the invisible root has rows.
int DriveTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(drives_.size());
}

int DriveTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kDiskColumns;
}

// Rows past the end give an empty value. Only column 3 (Free Space) turns red, and only when
// FreeSpaceLow holds; every other cell is black.
QVariant DriveTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TDriveInfo& drive = drives_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(DriveCellText(drive, index.column()));
    case Qt::ForegroundRole:
      if (index.column() == 3 && FreeSpaceLow(drive)) return QColor(Qt::red);
      return QColor(Qt::black);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(kColumns[index.column()].Align | Qt::AlignVCenter);
    default:
      return {};
  }
}

// Only horizontal sections inside the column range get text and alignment.
QVariant DriveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kDiskColumns) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kColumns[section].Title);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(kColumns[section].Align | Qt::AlignVCenter);
  return {};
}

// Enabled but neither selectable nor editable.
Qt::ItemFlags DriveTableModel::flags(const QModelIndex&) const {
  return Qt::ItemIsEnabled;  // every row is protected
}

TDlgDiskOver::TDlgDiskOver(QWidget* parent, RecordStore& store, DriveSortFlags& sortFlags,
                           DriveQuery query)
    : QDialog(parent),
      store_(store),
      sortFlags_(sortFlags),
      queries_(std::move(query), kDriveTimeLimit) {
  setObjectName("TDlgDiskOver");
  setWindowTitle("Disk Overview");
  setModal(false);
  // LoadSettings runs before RefreshDrives, so the first collection already uses the saved
  // check-box states.
  BuildControls();
  LoadSettings();
  RefreshDrives();
}

// Covers a dialog destroyed without done having run; otherwise done has already stored the
// settings.
TDlgDiskOver::~TDlgDiskOver() {
  if (!closed_) StoreSettings();
}

void TDlgDiskOver::BuildControls() {
  model_ = new DriveTableModel(this);
  list_ = new QTableView(this);
  list_->setObjectName("VLB");
  list_->setModel(model_);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setFocusPolicy(Qt::StrongFocus);
  list_->setShowGrid(false);
  list_->verticalHeader()->hide();
  // Row height is the font height plus 4 pixels.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  QHeaderView* header = list_->horizontalHeader();
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);
  header->setFixedHeight(25);
  header->setSectionsClickable(true);
  header->setStretchLastSection(true);
  // Every column keeps its width from kColumns; the last one also stretches to fill the view.
  for (int c = 0; c < kDiskColumns; ++c) {
    header->setSectionResizeMode(c, QHeaderView::Fixed);
    header->resizeSection(c, kColumns[c].Width);
  }
  connect(header, &QHeaderView::sectionClicked, this, &TDlgDiskOver::SortByColumn);

  auto* refresh = new QPushButton("&Refresh", this);
  refresh->setObjectName("BitBtn2");
  auto* close = new QPushButton("C&lose", this);
  close->setObjectName("BitBtn1");
  close->setDefault(true);
  auto* help = new QPushButton("&Help", this);
  help->setObjectName("BtnHelp");
  floppy_ = new QCheckBox("Show Flopp&y Drives", this);
  floppy_->setObjectName("CBFloppy");
  cdrom_ = new QCheckBox("Show CD-R&oms", this);
  cdrom_->setObjectName("CBCDRom");
  net_ = new QCheckBox("Show &Network-Drives", this);
  net_->setObjectName("CBNet");
  autoUpdate_ = new QCheckBox("Refresh every &minute", this);
  autoUpdate_->setObjectName("CBAutoUpdate");
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(kRefreshMs);

  connect(refresh, &QPushButton::clicked, this, [this] { RefreshDrives(); });
  // Close rejects, which goes through done and therefore stops the timer and stores the settings.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { RequestHelp("Diskoverview"); });
  // clicked fires only on user action, so setChecked in LoadSettings starts no refresh through
  // these.
  for (QCheckBox* box : {floppy_, cdrom_, net_})
    connect(box, &QCheckBox::clicked, this, [this] { RefreshDrives(); });
  connect(autoUpdate_, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      timer_->start();
    else
      timer_->stop();
  });
  // Timer refreshes pass RefreshBy::Timer and so show no wait message.
  connect(timer_, &QTimer::timeout, this, [this] { RefreshDrives(RefreshBy::Timer); });

  auto* boxes = new QVBoxLayout;
  for (QCheckBox* box : {floppy_, cdrom_, net_, autoUpdate_}) boxes->addWidget(box);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {refresh, close, help}) buttons->addWidget(b);
  buttons->addStretch();
  auto* bar = new QHBoxLayout;
  bar->addLayout(boxes);
  bar->addStretch();
  bar->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(bar);
  resize(520, 380);
}

// A failed load falls back to default settings. The timer is started or stopped explicitly because
// toggled fires only when the state changes, so an already unchecked box would emit no signal.
void TDlgDiskOver::LoadSettings() {
  settingUp_ = true;
  TDiskOverSettings settings;
  if (!store_.Load(kDiskOverKey, &settings, sizeof settings)) settings = TDiskOverSettings{};
  floppy_->setChecked(settings.ShowRemovable != 0);
  cdrom_->setChecked(settings.ShowCDROM != 0);
  net_->setChecked(settings.ShowNetwork != 0);
  autoUpdate_->setChecked(settings.AutoUpdate != 0);
  if (settings.AutoUpdate)
    timer_->start();
  else
    timer_->stop();
  settingUp_ = false;
}

// The result of storing is ignored.
void TDlgDiskOver::StoreSettings() {
  TDiskOverSettings settings;
  settings.ShowRemovable = floppy_->isChecked();
  settings.ShowCDROM = cdrom_->isChecked();
  settings.ShowNetwork = net_->isChecked();
  settings.AutoUpdate = autoUpdate_->isChecked();
  (void)store_.Store(kDiskOverKey, &settings, sizeof settings);
}

// Returns at once while LoadSettings is filling the check boxes. Only the three show flags are
// passed to CollectDrives; each check box is then shown only when a drive of its kind exists.
void TDlgDiskOver::RefreshDrives(RefreshBy by) {
  if (settingUp_) return;
  TMsg2 wait;
  if (by == RefreshBy::User) {
    wait.Show();
    wait.SetText(GetMsg(20));
  }
  TDiskOverSettings shown;
  shown.ShowRemovable = floppy_->isChecked();
  shown.ShowCDROM = cdrom_->isChecked();
  shown.ShowNetwork = net_->isChecked();
  DriveOverview overview = CollectDrives(shown, queries_);
  model_->SetDrives(std::move(overview.Drives));
  floppy_->setVisible(overview.HasRemovable);
  cdrom_->setVisible(overview.HasCDROM);
  net_->setVisible(overview.HasNetwork);
  if (by == RefreshBy::User) wait.Hide();
}

const std::vector<TDriveInfo>& TDlgDiskOver::Drives() const {
  return model_->Drives();
}

// Sorts the model's own vector through the shared flags, then resets the model so the view
// repaints in the new order.
void TDlgDiskOver::SortByColumn(int column) {
  sortFlags_.SortByColumn(model_->Drives(), column);
  model_->Refresh();
}

// F1 asks for help by context number; every other key gets the dialog's default handling.
void TDlgDiskOver::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    RequestHelpContext(kHelpContext);
    return;
  }
  QDialog::keyPressEvent(event);
}

// Stopping the timer first means no refresh fires after closing. closed_ is set before the base
// call, so the destructor stores nothing more and ShowDiskOverview builds a new window rather than
// reusing this one.
void TDlgDiskOver::done(int result) {
  timer_->stop();
  if (!closed_) StoreSettings();
  closed_ = true;
  QDialog::done(result);
}

}  // namespace nvk::gui
