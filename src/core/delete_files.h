// Deleting the selected files of a result list: the dialog's logic and the procedure.
#pragma once

#include <cstdint>
#include <string>

#include "core/list_box_view.h"
#include "core/search_function.h"

namespace nvk {

// What TDlgDelFiles shows when it opens; the check boxes come from the options.
struct DeleteDialogState {
  std::string NumSel;      // "1'234"
  bool Ask = true;         // CBAsk
  bool RecycleBin = true;  // CBRecycleBin
};
DeleteDialogState OpenDeleteDialog(const ListBoxView& view);

// The question asked before a read-only or system file is deleted; empty when the options
// ask nothing for these attributes.
std::string AttributeQuestion(std::uint16_t attr, bool askReadOnly, bool askSystem);

struct DeleteChoices {
  bool Ask = true;         // ask before each file
  bool RecycleBin = true;  // to the trash instead of deleting
};

struct DeleteOutcome {
  std::int32_t Count = 0;  // files deleted
  std::int64_t Size = 0;   // their bytes
  bool Redraw = false;     // rows were marked deleted, counted or not
};

// BtnDel: deletes the selected files in list order under TMsg1, asking through the UI seam
// as choices and the options say. A file gone afterwards has its row marked deleted and
// taken out of the selection; the count and bytes go to func's deleted-files totals.
DeleteOutcome DeleteFiles(const DeleteChoices& choices, TFunc& func, ListBoxView& view);

}  // namespace nvk
