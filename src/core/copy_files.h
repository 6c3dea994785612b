// Copying and moving the selected files of a result list: the dialogs' logic and the one
// procedure both share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/list_box_view.h"
#include "core/record_store.h"
#include "core/search_function.h"
#include "services/file_primitives.h"

namespace nvk {

enum class TransferKind { Copy, Move };

// The remembered destination: "CopyFiles1" or "MoveFiles1".
std::string_view DestinationKey(TransferKind kind);

// What TDlgCopyFiles and TDlgMoveFiles show when they open.
struct TransferDialogState {
  std::string EPath;   // the remembered destination, empty when there is none
  std::string NumSel;  // "1'234"
  bool Ask = true;     // CBAsk
};
TransferDialogState OpenTransferDialog(TransferKind kind, const ListBoxView& view,
                                       RecordStore& store);

// What the dialog does after its action button.
struct TransferOutcome {
  bool FocusPath = false;    // no destination given: the focus goes back to EPath
  bool Refused = false;      // the destination was refused; nothing was done
  std::int32_t Count = 0;    // files copied or moved
  std::int64_t Size = 0;     // their bytes
  bool CloseDialog = false;  // at least one file was done
  bool Redraw = false;       // moved entries now name the destination
};

// BtnCopy and BtnMove. ePath is the text of EPath and gets the normalised destination
// ("D:\BACKUP\") back. ask is CBAsk. Works through the selected rows in list order under
// TMsg1, asks through the UI seam, renames moved entries through func, shows the summary
// and remembers the destination in store. calls reaches MoveFileData (tests).
TransferOutcome TransferFiles(TransferKind kind, std::string& ePath, bool ask, TFunc& func,
                              const ListBoxView& view, RecordStore& store,
                              const MoveCalls& calls = {});

}  // namespace nvk
