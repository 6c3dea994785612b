// The commands of the result-list window.
#include <QColorDialog>
#include <QFontDialog>

#include "core/copy_files.h"
#include "core/file_operation.h"
#include "core/list_auto_select.h"
#include "gui/list/copy_files_dialog.h"
#include "gui/list/delete_files_dialog.h"
#include "gui/list/file_date_size_dialog.h"
#include "gui/list/list_colours.h"
#include "gui/list/list_entry_paths.h"
#include "gui/list/list_printer.h"
#include "gui/list/result_list_window.h"
#include "gui/list/save_list_dialog.h"
#include "services/messages.h"
#include "services/open_rules.h"
#include "services/progress.h"

namespace nvk::gui {

// Runs a selection command, showing progress message 20 only when patience is asked for. bulk_
// keeps per-row select events from scheduling panel updates. The panel is then updated and the
// list repainted once afterwards.
template <class F>
void TDlgList::Bulk(bool patience, F&& command) {
  TMsg2 progress;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  bulk_ = true;
  command();
  bulk_ = false;
  if (patience) progress.Hide();
  UpdateSelectedPanel();
  VLB->Invalidate();
}

bool TDlgList::RequireSelection() {
  if (VLB->SelectedCount() > 0) return true;
  InfoMsg(31);
  return false;
}

void TDlgList::CopyFiles() {
  if (!RequireSelection()) return;
  // The panels are refreshed after the dialog closes, whatever it did.
  TDlgCopyFiles dialog(this, func_, *VLB, store_);
  dialog.exec();
  RefreshPanels();
}

void TDlgList::MoveFiles() {
  if (!RequireSelection()) return;
  TDlgMoveFiles dialog(this, func_, *VLB, store_);
  dialog.exec();
  RefreshPanels();
  VLB->Invalidate();
}

void TDlgList::DeleteFiles() {
  if (!RequireSelection()) return;
  TDlgDelFiles dialog(this, func_, *VLB);
  dialog.exec();
  RefreshPanels();
  VLB->Invalidate();
}

void TDlgList::CallAction(const std::function<void(QWidget*, const std::string&)>& action,
                          std::int32_t row) {
  RecordFields f;
  // Nothing happens when no operation is installed, no row is current, or the row has no fields.
  if (!action || row < 0 || !func_.GetRecordFields(row, f)) return;
  const std::optional<std::string> path = EntryActionPath(f);
  // Only a zip member can fail here, when its archive path cannot be converted or the member
  // cannot be extracted.
  if (!path) {
    ErrorText("The archive member " + EntryRuleName(f) + " cannot be read.");
    return;
  }
  action(this, *path);
}

void TDlgList::ViewFile() {
  CallAction(actions_.Open, VLB->ItemIndex());
}

void TDlgList::ExecuteFile() {
  CallAction(actions_.Start, VLB->ItemIndex());
}

void TDlgList::BrowseFile() {
  const std::int32_t row = VLB->ItemIndex();
  RecordFields f;
  if (row < 0 || !func_.GetRecordFields(row, f)) return;
  // The rule is looked up by row kind and the entry's own name, so a zip member is judged by its
  // own extension, not its archive's.
  const BrowseAction action = BrowseFor(func_.GetKind(row), EntryRuleName(f));
  if (action == BrowseAction::Picture) CallAction(actions_.Preview, row);
  if (action == BrowseAction::Viewer) CallAction(actions_.Viewer, row);
}

void TDlgList::SaveList() {
  TDlgSaveList dialog(this, func_, store_);
  dialog.exec();
}

void TDlgList::PrintList() {
  PrintResultList(this, func_);
}

void TDlgList::SelectAll() {
  Bulk(SelectAllNeedsPatience(VLB->RowCount()), [this] { (void)VLB->SelectAll(); });
}

void TDlgList::SelectNone() {
  Bulk(SelectNoneNeedsPatience(VLB->SelectedCount()), [this] { VLB->ClearSelection(); });
}

void TDlgList::InvertSelection() {
  // Lists longer than kMaxInvertRows have no invert; the constructor also hides its button and
  // disables the action.
  if (VLB->RowCount() > kMaxInvertRows) return;
  Bulk(InvertNeedsPatience(VLB->RowCount()), [this] { (void)VLB->InvertSelection(); });
}

void TDlgList::AutoSelect(bool keepLatest) {
  // The selection is rebuilt from scratch: it is cleared first, then each row AutoSelectRows
  // returns is selected on its own.
  Bulk(false, [this, keepLatest] {
    VLB->ClearSelection();
    for (std::int32_t row : AutoSelectRows(func_, keepLatest ? AutoKeep::Latest : AutoKeep::Oldest))
      (void)VLB->SelectRows(row, 1);
  });
}

void TDlgList::HeaderClicked(int section) {
  // Only an actual sort moves rows, so only then are the fields cache and the selection reset.
  if (SortByColumn(func_, section, directions_) != ColumnSort::Sorted) return;
  fieldsRow_ = -1;
  Bulk(false, [this] { VLB->ClearSelection(); });
}

void TDlgList::ChooseFont() {
  bool ok = false;
  const QFont font =
      QFontDialog::getFont(&ok, VLB->font(), this, tr("Font"), QFontDialog::MonospacedFonts);
  if (!ok) return;
  VLB->setFont(font);
  VLB->SetRowCount(VLB->RowCount());
  StoreSettings();
}

void TDlgList::ChooseSelectionColour() {
  // Settings keep colours as 0x00BBGGRR, hence the conversions both ways. A cancelled dialog gives
  // an invalid colour and changes nothing.
  const QColor c = QColorDialog::getColor(EngineColour(settings_.SelColour), this);
  if (!c.isValid()) return;
  settings_.SelColour = ColourValue(c);
  StoreSettings();
  VLB->Invalidate();
}

void TDlgList::ChooseLineColour() {
  const QColor c = QColorDialog::getColor(EngineColour(settings_.LineColour), this);
  if (!c.isValid()) return;
  settings_.LineColour = ColourValue(c);
  StoreSettings();
  VLB->Invalidate();
}

void TDlgList::ToggleWindowsSelection() {
  // Flips between 0 and 1 and keeps the menu check, the list box mode and the stored settings in
  // step.
  settings_.ExtendedSelect = settings_.ExtendedSelect ? 0 : 1;
  WindowsSelAction->setChecked(settings_.ExtendedSelect != 0);
  VLB->SetExtendedSelect(settings_.ExtendedSelect != 0);
  StoreSettings();
}

void TDlgList::FileDateAndSize() {
  TfrmFileDateSize dialog(this, settings_);
  // Only an accepted dialog is stored; the list is repainted in either case.
  if (dialog.exec() == QDialog::Accepted) StoreSettings();
  VLB->Invalidate();
}

}  // namespace nvk::gui
