/*
 * Copies or moves the selected rows of a result list into one destination folder. TransferFiles
 * trims and checks the typed destination, ends it with a backslash and has CheckDestFolder approve
 * it. It then hands each selected row, in list order, to one Transfer object under a TMsg1
 * progress message; a row answering Stop ends the loop. Transfer keeps the running count and byte
 * total. Last, a summary is shown and the destination is stored as a DestinationBlock under
 * DestinationKey, which OpenTransferDialog loads the next time.
 */
#include "core/copy_files.h"

#include <optional>
#include <vector>

#include "core/file_operation.h"
#include "platform/byte_strings.h"
#include "platform/file_attributes.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/check_dest_folder.h"
#include "services/file_info_routines.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/path_routines.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

using DestinationBlock = PStr<201>;
// Load and Store move exactly this many bytes, so the block's size is part of the stored record.
static_assert(sizeof(DestinationBlock) == 202);

constexpr std::size_t kMaxDestination = 200;  // a record's folder field

struct Texts {
  const char* Activity;
  const char* Done;
  const char* Failed;
};

// Any kind other than Copy gets the move texts.
Texts TextsOf(TransferKind kind) {
  if (kind == TransferKind::Copy) return {"Copying Files...", "Copied Files: ", "Cannot copy it!"};
  return {"Moving Files...", "Moved Files: ", "Cannot move it!"};
}

// Only spaces are stripped, not tabs; a text of spaces alone gives an empty string, e.g. "  D:\X
// " gives "D:\X".
std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

enum class Step { Next, Stop };

// One selected row: the overwrite question, the copy or move, and its failure handling.
class Transfer {
 public:
  Transfer(TransferKind kind, const std::string& dest, bool ask, TFunc& func,
           const MoveCalls& calls)
      : kind_(kind), texts_(TextsOf(kind)), dest_(dest), ask_(ask), func_(func), calls_(calls) {}

  // Next goes on to the following row and Stop ends the whole run; a row without a record is
  // skipped uncounted.
  Step Row(std::int32_t index) {
    Ui().ProcessEvents();
    std::optional<RecordFields> row = FileRow(func_, index);
    if (!row) return Step::Next;
    const std::string source = JoinPath(row->Folder, row->Name);
    msg_.SetLine2(ShownPath(source));
    Ui().ProcessEvents();
    if (UserAbort) return Step::Stop;

    const std::string target = dest_ + row->Name;
    std::optional<std::string> from = ToLinuxPath(source), to = ToLinuxPath(target);
    // A target that is the source, by name or on disk, is skipped silently and not counted.
    if (target == source || (from && to && SameFile(*from, *to))) return Step::Next;
    // Existence is known only when the target maps to a Linux path; otherwise the file is not
    // asked about.
    bool exists = to && PathExists(*to);
    if (exists && ask_) {
      msg_.Hide();
      MsgResult answer = Ui().AskOverwrite(
          "Overwrite?", row->Name, "Already exists in the destination folder.\rOverwrite?",
          from ? MyGetFileInfoStr(*from) : "", MyGetFileInfoStr(*to));
      // Any answer but Yes or No, such as Cancel, stops the run with the progress message still
      // hidden.
      if (answer != MsgResult::Yes && answer != MsgResult::No) return Step::Stop;
      msg_.Show();
      if (answer == MsgResult::No) return Step::Next;
    }
    return Finish(index, *row, source, Run(from, to, exists));
  }

  std::int32_t Count() const { return count_; }
  std::int64_t Size() const { return size_; }

 private:
  // Gives a status code; a source or target without a Linux path fails without touching the disk.
  int Run(const std::optional<std::string>& from, const std::optional<std::string>& to,
          bool exists) {
    if (!from) return kCopySourceFailed;
    if (!to) return kCopyCannotCreate;
    // A read-only target may be overwritten; it keeps its attribute if nothing replaced it.
    DirEntry old;
    // The read-only attribute is cleared only on an existing target that has it, by setting
    // faArchive in its place.
    bool cleared = exists && StatPath(*to, old) && (old.Attr & faReadOnly) &&
                   SetFileAttributes(*to, faArchive);
    int status = kind_ == TransferKind::Copy ? CopyFileData(*from, *to, CopyMode::Replace)
                                             : MoveFileData(*from, *to, calls_);
    // kMoveSourceKept means the target was written, so only other failures get the old attributes
    // back.
    if (cleared && status != kCopyOk && status != kMoveSourceKept) SetFileAttributes(*to, old.Attr);
    return status;
  }

  // Lack of space stops the run with message 41; other failures ask whether to go on. A success
  // adds the row's size, and a move renames the entry so its row names the destination.
  Step Finish(std::int32_t index, const RecordFields& row, const std::string& source, int status) {
    if (status == kCopyNoSpace) {
      ErrorMsg(41);
      return Step::Stop;
    }
    if (status != kCopyOk) {
      const char* why = status == kMoveSourceKept ? "Cannot delete source file!" : texts_.Failed;
      return AskContinue(ShownPath(source), why) ? Step::Next : Step::Stop;
    }
    ++count_;
    size_ += row.Size;
    if (kind_ == TransferKind::Move) func_.Rename(index, dest_, row.Name);
    msg_.SetLine3(texts_.Done + std::to_string(count_));
    Ui().ProcessEvents();
    return Step::Next;
  }

  TransferKind kind_;
  Texts texts_;
  const std::string& dest_;
  bool ask_;
  TFunc& func_;
  const MoveCalls& calls_;
  TMsg1 msg_;
  std::int32_t count_ = 0;
  std::int64_t size_ = 0;
};

}  // namespace

std::string_view DestinationKey(TransferKind kind) {
  return kind == TransferKind::Copy ? "CopyFiles1" : "MoveFiles1";
}

TransferDialogState OpenTransferDialog(TransferKind kind, const ListBoxView& view,
                                       RecordStore& store) {
  TransferDialogState state;
  DestinationBlock block;
  // Without a stored block, EPath stays empty.
  if (store.Load(DestinationKey(kind), &block, sizeof block)) state.EPath = block.str();
  state.NumSel = SelectedCountText(view);
  return state;
}

TransferOutcome TransferFiles(TransferKind kind, std::string& ePath, bool ask, TFunc& func,
                              const ListBoxView& view, RecordStore& store, const MoveCalls& calls) {
  TransferOutcome outcome;
  std::string dest = Trimmed(ePath);
  TrimPathEnd(dest, dest.size());
  if (dest.empty()) {
    InfoMsg(39);
    outcome.FocusPath = true;
    return outcome;
  }
  // With its backslash the folder must fit a record's folder field: a cut one could name
  // another folder.
  if (dest.size() >= kMaxDestination) {
    ErrorText("The destination folder name is too long.");
    outcome.FocusPath = true;
    return outcome;
  }
  // The length check above leaves at most 199 characters, so the backslash always fits within 200.
  AddBackslash(dest, kMaxDestination);
  ePath = dest;
  if (!CheckDestFolder(dest)) {
    outcome.Refused = true;
    return outcome;
  }

  const Texts texts = TextsOf(kind);
  // Reset here, so an abort from an earlier run does not stop this one.
  UserAbort = false;
  TMsg1 msg;
  msg.SetLines(texts.Activity, " ", " ");
  msg.Show();
  Ui().ProcessEvents();
  Transfer transfer(kind, dest, ask, func, calls);
  for (std::int32_t index : SelectedRows(view, func.RecordCount()))
    if (transfer.Row(index) == Step::Stop) break;
  msg.Hide();

  outcome.Count = transfer.Count();
  outcome.Size = transfer.Size();
  // The summary is shown even when no file was done.
  Ui().MessageBox(
      MsgKind::Plain,
      texts.Done + std::to_string(outcome.Count) + " - " + FormatSize(false, outcome.Size),
      MsgButtons::Ok);
  // The normalised destination is remembered even when nothing was done; a failed Store is
  // ignored.
  DestinationBlock block(ePath);
  store.Store(DestinationKey(kind), &block, sizeof block);
  outcome.CloseDialog = outcome.Count > 0;
  outcome.Redraw = kind == TransferKind::Move && outcome.Count > 0;
  return outcome;
}

}  // namespace nvk
