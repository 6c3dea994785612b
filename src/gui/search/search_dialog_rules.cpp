// What TDlgSearch does as the user types and clicks: ticking, bold captions, list editing,
// drive buttons and folder pickers.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "core/search_params_lists.h"
#include "gui/qt_strings.h"
#include "gui/search/folder_paths.h"
#include "gui/search/search_dialog.h"
#include "platform/paths.h"
#include "services/drive_table.h"
#include "services/messages.h"

namespace nvk::gui {

namespace {

// Returns early when the weight already matches, so UpdateBold can call this for every widget on
// each toggle and only changed widgets get a new font.
void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  if (f.bold() == bold) return;
  f.setBold(bold);
  w->setFont(f);
}

// A filter box follows its field: ticked when something is typed, unticked when emptied.
void FollowText(QCheckBox* on, QCheckBox* sub, const QString& text) {
  // A field holding only blanks counts as empty. The boxes change only when the tick and the text
  // disagree: typing "x" into a field whose box is unticked ticks it (and its sub box), and
  // further typing changes nothing.
  const bool empty = TrimBlanks(ToStd(text)).empty();
  if (!on->isChecked() && !empty) {
    on->setChecked(true);
    if (sub) sub->setChecked(true);
  } else if (on->isChecked() && empty) {
    on->setChecked(false);
    if (sub) sub->setChecked(false);
  }
}

}  // namespace

// The easy page's folder picker reads the easy drive boxes; the search and exclude folder pickers
// both read the extended page's drive boxes.
void TDlgSearch::ConnectRules() {
  ConnectFolderRow(easyFolder_);
  ConnectFolderRow(searchFolder_);
  ConnectFolderRow(excludeFolder_);
  connect(easyFolder_.Browse, &QToolButton::clicked, this,
          [this] { PickFolder(easyFolder_, easyDrives_); });
  connect(searchFolder_.Browse, &QToolButton::clicked, this,
          [this] { PickFolder(searchFolder_, extDrives_); });
  connect(excludeFolder_.Browse, &QToolButton::clicked, this,
          [this] { PickFolder(excludeFolder_, extDrives_); });

  // textEdited fires only for the user's own edits, so filling the fields from code with setText
  // does not tick or untick the boxes.
  connect(size_, &QLineEdit::textEdited, this,
          [this](const QString& t) { FollowText(sizeOn_, nullptr, t); });
  connect(date_, &QLineEdit::textEdited, this, [this](const QString& t) {
    // The mask's separators alone count as empty.
    FollowText(dateOn_, nullptr, QString(t).remove('/'));
  });
  // Three modes in each group; clicking any one of them switches that filter on.
  for (std::size_t m = 0; m < 3; ++m) {
    connect(sizeModes_[m], &QRadioButton::clicked, this, [this] { sizeOn_->setChecked(true); });
    connect(dateModes_[m], &QRadioButton::clicked, this, [this] { dateOn_->setChecked(true); });
  }
  // toggled also fires for changes made from code, such as the ticks set by FollowText, so the
  // bold captions follow every change.
  for (QCheckBox* cb : {attrArchive_, attrReadOnly_, attrSystem_, attrHidden_, sizeOn_, dateOn_})
    connect(cb, &QCheckBox::toggled, this, &TDlgSearch::UpdateBold);
}

// The lambdas hold row by reference, so the FolderRow must live as long as the connections do.
// Ticking the row's box also ticks its sub box; unticking leaves the sub box alone.
void TDlgSearch::ConnectFolderRow(FolderRow& row) {
  connect(row.Edit, &QLineEdit::textEdited, this,
          [&row](const QString& t) { FollowText(row.On, row.Sub, t); });
  connect(row.On, &QCheckBox::clicked, this, [&row](bool checked) {
    if (checked && !row.Sub->isChecked()) row.Sub->setChecked(true);
  });
}

// Each attribute box is bold while ticked; the size and date groups show their titles in bold
// while their filter is on.
void TDlgSearch::UpdateBold() {
  for (QCheckBox* cb : {attrArchive_, attrReadOnly_, attrSystem_, attrHidden_})
    SetBold(cb, cb->isChecked());
  SetBold(sizeGroup_, sizeOn_->isChecked());
  SetBold(dateGroup_, dateOn_->isChecked());
}

// ---- pattern lists ----

void TDlgSearch::AddInclude() {
  // AddIncludePattern checks and adds the text. The list is redrawn only when something was added,
  // and a negative Message means there is nothing to report.
  const ListEditResult r = AddIncludePattern(include_.Entries, ToStd(include_.Edit->text()));
  if (r.Added) ShowList(include_);
  if (r.SelectEditText) include_.Edit->selectAll();
  if (r.Message >= 0) ErrorMsg(r.Message);
}

void TDlgSearch::AddExclude() {
  // The include entries are passed in as well, so the new exclude pattern is checked against them.
  const ListEditResult r =
      AddExcludePattern(exclude_.Entries, include_.Entries, ToStd(exclude_.Edit->text()));
  if (r.Added) ShowList(exclude_);
  if (r.SelectEditText) exclude_.Edit->selectAll();
  if (r.Message >= 0) ErrorMsg(r.Message);
}

// Row indexes equal indexes into Entries because ShowList adds the entries in order, one row each.
void TDlgSearch::RemoveSelected(PatternList& list) {
  std::vector<int> rows;
  for (const QModelIndex& index : list.List->selectionModel()->selectedRows())
    rows.push_back(index.row());
  RemoveEntries(list.Entries, rows);
  ShowList(list);
}

void TDlgSearch::EmptyList(PatternList& list) {
  list.Entries.clear();
  ShowList(list);
}

// Rebuilds the widget from Entries in order, which keeps row i showing Entries[i].
void TDlgSearch::ShowList(PatternList& list) {
  list.List->clear();
  for (const std::string& entry : list.Entries) list.List->addItem(ToQ(entry));
}

// ---- drives ----

void TDlgSearch::CheckDefaultDrives(DriveGroup& group) {
  // Only the boxes whose caption is set (those with a drive) are changed; the others keep their
  // tick.
  DriveBoxes boxes = ReadDrives(group);
  CheckDefaultDriveBoxes(boxes);
  for (std::size_t i = 0; i < 26; ++i)
    if (boxes.Caption[i] != 0) group.Boxes[i]->setChecked(boxes.Checked[i]);
}

void TDlgSearch::UncheckDrives(DriveGroup& group) {
  for (QCheckBox* cb : group.Boxes) cb->setChecked(false);
}

void TDlgSearch::PickFolder(FolderRow& row, DriveGroup& group) {
  // The picker starts at the root of the first checked drive (C when none is)...
  const DriveBoxes boxes = ReadDrives(group);
  // Without any checked drive the root of C is used.
  char letter = 'C';
  for (std::size_t i = 0; i < 26; ++i)
    if (boxes.Caption[i] != 0 && boxes.Checked[i]) {
      letter = boxes.Caption[i];
      break;
    }
  // When the drive has no Linux path, the picker starts in the home folder.
  const std::string root =
      ToLinuxPath(std::string{letter, ':', '\\'}).value_or(ToStd(QDir::homePath()));
  // ...or in the folder already typed, when that folder is there.
  std::string start = root;
  std::string typed = TrimBlanks(ToStd(row.Edit->text()));
  while (!typed.empty() && (typed.back() == '.' || typed.back() == '/')) typed.pop_back();
  if (!typed.empty()) {
    // A relative name is joined under the root; when the root is "/" the join gives "/docs" for
    // "docs" rather than "//docs".
    const std::string candidate = typed[0] == '/' ? typed : (root == "/" ? "" : root) + "/" + typed;
    if (FolderAnswers(candidate)) start = candidate;
  }
  const QString chosen = pickFolder_(this, ToQ(start));
  // An empty result means the picker was cancelled, and the row is left as it was.
  if (chosen.isEmpty()) return;
  row.Edit->setText(chosen);
  row.On->setChecked(true);
  row.Sub->setChecked(true);
}

}  // namespace nvk::gui
