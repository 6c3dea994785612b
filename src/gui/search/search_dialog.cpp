/*
 * Shows a search function's parameters on an easy page (tab 0) and an extended page (tab 1), and
 * moves values between the widgets and the engine's page inputs. Prepare refreshes the drive map,
 * has func load its parameters and fills both pages through ShowBlocks. Search, SaveParams and
 * LoadParams dereference func_ and store_, so Prepare must run first. ReadPages collects both
 * pages into SearchPages and turns folder edits into engine folders. Search hands them to func's
 * ReadDialog, shows the normalised values and then either closes with kDialogOk or shows the
 * message and selects the field the decision names.
 */
#include "gui/search/search_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/help_request.h"
#include "gui/qt_strings.h"
#include "gui/search/folder_paths.h"
#include "gui/search/param_load_dialog.h"
#include "gui/search/param_save_dialog.h"
#include "gui/shell/main_window_windows.h"
#include "platform/date_time.h"
#include "platform/drive_map.h"
#include "services/drive_table.h"
#include "services/messages.h"

namespace nvk::gui {

namespace {

// A stored folder lies under every checked drive: it reads as one Linux path only when a
// single drive is checked; otherwise the edit shows it relative to the drive roots.
char OnlyChecked(const DriveBoxes& boxes) {
  char only = 0;
  for (int i = 0; i < 26; ++i) {
    // A caption of 0 marks a slot with no drive, so it is skipped whether or not Checked is set.
    if (boxes.Caption[i] == 0 || !boxes.Checked[i]) continue;
    // A second checked drive gives 0: with C and D checked the result is 0, with only C checked it
    // is 'C'.
    if (only != 0) return 0;
    only = boxes.Caption[i];
  }
  return only;
}

// The date field shows "dd/mm/yyyy"; the engine counts its positions without separators.
// How long opening the dialog waits for the mount table.
constexpr int kDriveMapWaitMs = 250;

// Inserts one step after the day and one after the month: engine positions 0,1,2,3,4..7 map to
// field positions 0,1,3,4,6..9.
int DateFieldPosition(int enginePos) {
  return enginePos + (enginePos >= 2 ? 1 : 0) + (enginePos >= 4 ? 1 : 0);
}

}  // namespace

TDlgSearch::TDlgSearch(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgSearch");
  setWindowTitle("Search Parameters");
  pickFolder_ = [](QWidget* p, const QString& start) {
    return QFileDialog::getExistingDirectory(p, "Select folder", start);
  };
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->addWidget(BuildToolBar());
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  // The tab order fixes the indexes that EasyActive, ShowBlocks and ReadPages rely on: 0 is the
  // easy page and 1 the extended page.
  pages_->addTab(BuildEasyPage(), ToQ(kEasyPageCaption));
  pages_->addTab(BuildExtendedPage(), ToQ(kExtendedPageCaption));
  auto* body = new QVBoxLayout;
  body->setContentsMargins(6, 0, 6, 0);
  body->addWidget(pages_);
  col->addLayout(body, 1);
  status_ = new QLabel(this);
  status_->setObjectName("PStatus1");
  status_->setFrameShape(QFrame::StyledPanel);
  // One text line plus padding keeps the panel's height when Prepare clears the hint.
  status_->setMinimumHeight(status_->fontMetrics().height() + 6);
  col->addWidget(status_);
  ConnectRules();
  connect(pages_, &QTabWidget::currentChanged, this, &TDlgSearch::PageChanged);
}

void TDlgSearch::Prepare(TFunc& func, bool showBack, RecordStore& store) {
  func_ = &func;
  store_ = &store;
  // New drives show up; a mount that does not answer at once leaves the map as it was.
  (void)RefreshDriveMap(kDriveMapWaitMs);
  // The drive table is built from the refreshed map before the parameters are loaded and shown.
  BuildDriveTable();
  func.LoadParameters(store, Now());
  setWindowTitle(ToQ(func.DialogTitle));
  back_->setVisible(showBack);
  // Only the function with id DOUBLE shows the no-extension boxes, on both pages.
  const bool byName = func.FuncId == "DOUBLE";
  easyNoExt_->setVisible(byName);
  extNoExt_->setVisible(byName);
  ShowBlocks();
  status_->clear();
  // Typing starts in the page's first field.
  QLineEdit* first = EasyActive() ? fName_ : include_.Edit;
  first->setFocus();
  first->selectAll();
}

int TDlgSearch::Run(TFunc& func, bool showBack, RecordStore& store) {
  Prepare(func, showBack, store);
  return exec();
}

void TDlgSearch::ShowBlocks() {
  const EasyPageInput easy = ShowEasyPage(func_->Params.Easy);
  FillEasy(easy);
  const ExtendedPageInput ext = ShowExtendedPage(func_->Params.Ext);
  FillExtended(ext);
  const bool easyActive = func_->Params.EasyPageActive();
  pages_->setCurrentIndex(easyActive ? 0 : 1);
  // Uses the same encoding as PageChanged: 1 for the easy page and 0 for the extended page.
  func_->EasyMode = easyActive ? 1 : 0;
}

// ---- moving values between the controls and the engine's page inputs ----

DriveBoxes TDlgSearch::ReadDrives(const DriveGroup& group) {
  DriveBoxes boxes;
  for (std::size_t i = 0; i < 26; ++i) {
    const QCheckBox* cb = group.Boxes[i];
    // A hidden or captionless box leaves Caption 0 in its slot, which OnlyChecked and ShowDrives
    // read as no drive.
    if (cb->isHidden() || cb->text().isEmpty()) continue;
    boxes.Caption[i] = static_cast<char>(cb->text().at(0).toLatin1());
    boxes.Checked[i] = cb->isChecked();
  }
  return boxes;
}

void TDlgSearch::ShowDrives(DriveGroup& group, const DriveBoxes& boxes) {
  for (std::size_t i = 0; i < 26; ++i) {
    QCheckBox* cb = group.Boxes[i];
    const char letter = boxes.Caption[i];
    cb->setText(letter ? QString(QChar::fromLatin1(letter)) : QString());
    // A slot without a caption is hidden and unchecked, even if Checked is set for it.
    cb->setChecked(letter != 0 && boxes.Checked[i]);
    cb->setHidden(letter == 0);
  }
}

void TDlgSearch::FillEasy(const EasyPageInput& page) {
  fName_->setText(ToQ(page.FName));
  ShowDrives(easyDrives_, page.Drives);
  easyFolder_.On->setChecked(page.PathOn);
  easyFolder_.Sub->setChecked(page.SubFolders);
  easyFolder_.Edit->setText(ToQ(ShownFolder(page.EEPath, OnlyChecked(page.Drives))));
  easyNoExt_->setChecked(page.NoExtension);
}

void TDlgSearch::FillExtended(const ExtendedPageInput& page) {
  const char drive = OnlyChecked(page.Drives);
  include_.Edit->setText(ToQ(page.FSearch));
  include_.Entries = page.LBSearch;
  // The entries are kept sorted, in the same order the list widget shows them.
  std::sort(include_.Entries.begin(), include_.Entries.end());
  ShowList(include_);
  exclude_.Edit->setText(ToQ(page.FSearchNot));
  exclude_.Entries = page.LBSearchNot;
  std::sort(exclude_.Entries.begin(), exclude_.Entries.end());
  ShowList(exclude_);
  ShowDrives(extDrives_, page.Drives);
  searchFolder_.On->setChecked(page.PathOn);
  searchFolder_.Sub->setChecked(page.SubFolders);
  searchFolder_.Edit->setText(ToQ(ShownFolder(page.EPath, drive)));
  excludeFolder_.On->setChecked(page.PathNotOn);
  excludeFolder_.Sub->setChecked(page.SubFoldersNot);
  excludeFolder_.Edit->setText(ToQ(ShownFolder(page.EPathNot, drive)));
  attrArchive_->setChecked(page.AttrArchive);
  attrReadOnly_->setChecked(page.AttrReadOnly);
  attrSystem_->setChecked(page.AttrSystem);
  attrHidden_->setChecked(page.AttrHidden);
  sizeOn_->setChecked(page.SizeOn);
  // SizeMode and DateMode index three-element arrays, so they must be 0 to 2.
  sizeModes_[page.SizeMode]->setChecked(true);
  size_->setText(ToQ(page.ESize));
  dateOn_->setChecked(page.DateOn);
  dateModes_[page.DateMode]->setChecked(true);
  SetDateText(page.Date);
  extNoExt_->setChecked(page.NoExtension);
  // Runs after every field is set, so the bold state reflects the whole page.
  UpdateBold();
}

void TDlgSearch::SetDateText(const std::string& digits) {
  std::string d = digits;
  // Pads with spaces or truncates to eight digits: "12032024" becomes "12/03/2024" and "1203"
  // becomes "12/03/    ".
  d.resize(8, ' ');
  date_->setText(ToQ(d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4)));
}

std::optional<SearchPages> TDlgSearch::ReadPages() {
  SearchPages p;
  p.EasyActive = EasyActive();
  // A folder that lies on no drive cannot be searched: say so where it was typed.
  auto folder = [this](FolderRow& row, std::string& out) {
    const std::optional<std::string> engine = EngineFolder(ToStd(row.Edit->text()));
    if (!engine) {
      ErrorText(NoDriveText(ToStd(row.Edit->text())));
      pages_->setCurrentWidget(pages_->widget(&row == &easyFolder_ ? 0 : 1));
      row.Edit->setFocus();
      row.Edit->selectAll();
      return false;
    }
    out = *engine;
    return true;
  };

  EasyPageInput& e = p.Easy;
  e.FName = ToStd(fName_->text());
  e.Drives = ReadDrives(easyDrives_);
  e.PathOn = easyFolder_.On->isChecked();
  e.SubFolders = easyFolder_.Sub->isChecked();
  e.NoExtension = easyNoExt_->isChecked();
  // The first folder that fails stops reading, in the order easy folder, search folder, exclude
  // folder.
  if (!folder(easyFolder_, e.EEPath)) return std::nullopt;

  ExtendedPageInput& x = p.Ext;
  x.FSearch = ToStd(include_.Edit->text());
  x.LBSearch = include_.Entries;
  x.FSearchNot = ToStd(exclude_.Edit->text());
  x.LBSearchNot = exclude_.Entries;
  x.Drives = ReadDrives(extDrives_);
  x.PathOn = searchFolder_.On->isChecked();
  x.SubFolders = searchFolder_.Sub->isChecked();
  if (!folder(searchFolder_, x.EPath)) return std::nullopt;
  x.PathNotOn = excludeFolder_.On->isChecked();
  x.SubFoldersNot = excludeFolder_.Sub->isChecked();
  if (!folder(excludeFolder_, x.EPathNot)) return std::nullopt;
  x.AttrArchive = attrArchive_->isChecked();
  x.AttrReadOnly = attrReadOnly_->isChecked();
  x.AttrSystem = attrSystem_->isChecked();
  x.AttrHidden = attrHidden_->isChecked();
  x.SizeOn = sizeOn_->isChecked();
  x.DateOn = dateOn_->isChecked();
  // If no radio button is checked, the mode keeps the value ExtendedPageInput starts with.
  for (TCompMode m : {cmSmaller, cmEqual, cmGreater}) {
    if (sizeModes_[m]->isChecked()) x.SizeMode = m;
    if (dateModes_[m]->isChecked()) x.DateMode = m;
  }
  x.ESize = ToStd(size_->text());
  x.Date = ToStd(date_->text());
  x.NoExtension = extNoExt_->isChecked();
  return p;
}

// Only the name, drives and folder edits are rewritten; every other control keeps what the user
// typed.
void TDlgSearch::WriteBack(const SearchPages& p) {
  fName_->setText(ToQ(p.Easy.FName));
  ShowDrives(easyDrives_, p.Easy.Drives);
  easyFolder_.Edit->setText(ToQ(ShownFolder(p.Easy.EEPath, OnlyChecked(p.Easy.Drives))));
  ShowDrives(extDrives_, p.Ext.Drives);
  const char drive = OnlyChecked(p.Ext.Drives);
  searchFolder_.Edit->setText(ToQ(ShownFolder(p.Ext.EPath, drive)));
  excludeFolder_.Edit->setText(ToQ(ShownFolder(p.Ext.EPathNot, drive)));
}

// ---- the tool bar ----

bool TDlgSearch::EasyActive() const {
  return pages_->currentIndex() == 0;
}

void TDlgSearch::PageChanged() {
  // func_ stays null until Prepare, so page changes before then are ignored.
  if (func_) func_->EasyMode = EasyActive() ? 1 : 0;
}

void TDlgSearch::Search() {
  std::optional<SearchPages> p = ReadPages();
  if (!p) return;
  const ParamDecision d = func_->ReadDialog(p->Easy, p->Ext, p->EasyActive, *store_);
  // Shown before the decision is checked, so a refused search still displays the normalised
  // values.
  WriteBack(*p);
  if (d.Ok) {
    done(kDialogOk);
    return;
  }
  ApplyDecision(d);
}

void TDlgSearch::ApplyDecision(const ParamDecision& d) {
  // A message number takes precedence over Text; when neither is given, no message is shown.
  if (d.Message >= 0)
    ErrorMsg(d.Message);
  else if (!d.Text.empty())
    ErrorText(d.Text);
  if (d.Focus.empty()) return;
  // Focus is an object name set when the controls were built; an unknown name just leaves focus
  // where it was.
  auto* w = findChild<QWidget*>(ToQ(d.Focus));
  if (!w) return;
  // A check of the other page shows that page, so the user sees what to mend.
  for (int i = 0; i < pages_->count(); ++i)
    if (pages_->widget(i)->isAncestorOf(w)) pages_->setCurrentIndex(i);
  w->setFocus();
  auto* edit = qobject_cast<QLineEdit*>(w);
  if (!edit || d.SelStart < 0) return;
  if (edit == date_) {
    // SelStart 2 with SelLength 2 (the month) gives start 3 and end DateFieldPosition(3)+1 = 5, so
    // the selection covers field positions 3 and 4.
    const int start = DateFieldPosition(d.SelStart);
    const int end = d.SelLength > 0 ? DateFieldPosition(d.SelStart + d.SelLength - 1) + 1 : start;
    edit->setSelection(start, end - start);
  } else {
    const std::string text = ToStd(edit->text());
    // CharOffset maps the engine's positions in the std::string text to positions in the edit.
    const int start = CharOffset(text, d.SelStart);
    edit->setSelection(start, CharOffset(text, d.SelStart + d.SelLength) - start);
  }
}

void TDlgSearch::EraseAll() {
  // Only the visible page is erased; the other page keeps its values.
  if (EasyActive()) {
    fName_->clear();
    UncheckDrives(easyDrives_);
    for (QCheckBox* cb : {easyFolder_.On, easyFolder_.Sub, easyNoExt_}) cb->setChecked(false);
    easyFolder_.Edit->clear();
    return;
  }
  include_.Edit->clear();
  exclude_.Edit->clear();
  EmptyList(include_);
  EmptyList(exclude_);
  sizeOn_->setChecked(false);
  size_->clear();
  // The date is reset to today rather than left blank, and the size and date radio buttons stay as
  // they were.
  SetDateText(DateFieldText(Now()));
  for (QCheckBox* cb : {dateOn_, attrArchive_, attrReadOnly_, attrSystem_, attrHidden_, extNoExt_,
                        searchFolder_.On, searchFolder_.Sub, excludeFolder_.On, excludeFolder_.Sub})
    cb->setChecked(false);
  UncheckDrives(extDrives_);
  searchFolder_.Edit->clear();
  excludeFolder_.Edit->clear();
}

void TDlgSearch::SaveParams() {
  // The callbacks let the save dialog read this dialog's pages and show the normalised values back
  // in them.
  TDlgSrchSave dlg(
      this, func_->Params, *store_, [this] { return ReadPages(); },
      [this](const SearchPages& p) { WriteBack(p); });
  dlg.exec();
}

void TDlgSearch::LoadParams() {
  TDlgSrchLoad dlg(this, func_->Params, *store_);
  // The load dialog writes into func_->Params, which ShowBlocks reads; a cancelled load leaves the
  // pages untouched.
  if (dlg.exec() == kDialogOk) ShowBlocks();
}

// ---- events ----

bool TDlgSearch::event(QEvent* e) {
  // The status panel is the hint line while the dialog is open.
  if (e->type() == QEvent::StatusTip) {
    // Returning true keeps QDialog from handling the tip as well.
    status_->setText(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QDialog::event(e);
}

bool TDlgSearch::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    // Only the pattern edits and lists install this filter; Alt+Insert adds the edit's entry and
    // Delete removes the list's selection.
    const bool altInsert =
        key->key() == Qt::Key_Insert && (key->modifiers() & Qt::AltModifier) != 0;
    if (altInsert && watched == include_.Edit) {
      AddInclude();
      // The key is consumed, so the edit never sees the Insert.
      return true;
    }
    if (altInsert && watched == exclude_.Edit) {
      AddExclude();
      return true;
    }
    if (key->key() == Qt::Key_Delete && watched == include_.List) {
      RemoveSelected(include_);
      return true;
    }
    if (key->key() == Qt::Key_Delete && watched == exclude_.List) {
      RemoveSelected(exclude_);
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

void TDlgSearch::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    // The help context depends on the active page.
    RequestHelpContext(EasyActive() ? 15 : 16);
    return;
  }
  QDialog::keyPressEvent(e);
}

void TDlgSearch::reject() {
  // Escape and the close button both end here with kDialogCancel.
  done(kDialogCancel);
}

}  // namespace nvk::gui
