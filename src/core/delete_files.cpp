/*
 * Deletes the selected rows of a result list, to the trash or with unlink. DeleteFiles resets
 * UserAbort, shows TMsg1 and passes each selected row, in list order, to one Deletion object,
 * which asks, clears attributes, deletes and marks rows; a row answering Stop ends the loop. The
 * totals are shown and added to func's deleted totals only when at least one file was deleted.
 * OpenDeleteDialog and AttributeQuestion take their settings from Options.
 */
#include "core/delete_files.h"

#include <unistd.h>

#include <optional>

#include "core/file_operation.h"
#include "core/options_record.h"
#include "platform/file_attributes.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"
#include "services/trash.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

constexpr const char* kTitle = "Delete?";

enum class Step { Next, Stop };

class Deletion {
 public:
  Deletion(const DeleteChoices& choices, TFunc& func, ListBoxView& view)
      : choices_(choices), func_(func), view_(view) {}

  // Rows without a record or without a Linux path are skipped.
  Step Row(std::int32_t index) {
    Ui().ProcessEvents();
    if (UserAbort) return Step::Stop;
    std::optional<RecordFields> row = FileRow(func_, index);
    if (!row) return Step::Next;
    const std::string path = JoinPath(row->Folder, row->Name);
    msg_.SetLine2(ShownPath(path));
    std::optional<std::string> linux = ToLinuxPath(path);
    if (!linux) return Step::Next;

    if (choices_.Ask) {
      MsgResult answer = Ask(path, kTitle);
      // Yes goes on, No skips only this file, any other answer stops the run.
      if (answer != MsgResult::Yes) return answer == MsgResult::No ? Step::Next : Step::Stop;
    }
    bool cleared = false;
    // The attribute question is asked as well, even after a Yes to the general one.
    std::string question =
        AttributeQuestion(row->Attr, Options.ConfirmReadOnly != 0, Options.ConfirmSystem != 0);
    if (!question.empty()) {
      MsgResult answer = Ask(path, question);
      if (answer != MsgResult::Yes) return answer == MsgResult::No ? Step::Next : Step::Stop;
    }
    // Read-only and system files are cleared whether or not a question was asked; a file whose
    // attributes cannot be cleared is skipped.
    if (row->Attr & (faReadOnly | faSysFile)) {
      if (!SetFileAttributes(*linux, faArchive)) return Step::Next;
      cleared = true;
    }
    Ui().ProcessEvents();
    if (UserAbort) return Step::Stop;

    bool deleted = choices_.RecycleBin ? RecycleFile(*linux) : unlink(linux->c_str()) == 0;
    // The outcome is judged by whether the path still exists, not by the delete call, so a file
    // gone despite a failed call is still marked but not counted.
    if (PathExists(*linux)) {
      // Refused: the file keeps the read-only attribute it had.
      if (cleared && (row->Attr & faReadOnly)) SetFileAttributes(*linux, row->Attr);
      return Step::Next;
    }
    func_.MarkDeleted(index);
    view_.SetSelected(index, false);
    ++marked_;
    if (deleted) {
      ++count_;
      size_ += row->Size;
      msg_.SetLine3(GetMsg(13) + " " + std::to_string(count_));
    }
    return Step::Next;
  }

  std::int32_t Count() const { return count_; }
  std::int64_t Size() const { return size_; }
  std::int32_t Marked() const { return marked_; }

 private:
  // The progress message is hidden during the question and shown again only for Yes or No, since
  // other answers end the run.
  MsgResult Ask(const std::string& path, std::string_view question) {
    msg_.Hide();
    MsgResult answer = Ui().AskYesNoFile(kTitle, ShownPath(path), question);
    if (answer == MsgResult::Yes || answer == MsgResult::No) msg_.Show();
    return answer;
  }

  const DeleteChoices& choices_;
  TFunc& func_;
  ListBoxView& view_;
  TMsg1 msg_;
  std::int32_t count_ = 0;
  std::int64_t size_ = 0;
  std::int32_t marked_ = 0;
};

}  // namespace

DeleteDialogState OpenDeleteDialog(const ListBoxView& view) {
  return {SelectedCountText(view), Options.ConfirmDelete != 0, Options.UseRecycleBin != 0};
}

// The first test comes down to both attributes set with either option on; e.g. a read-only system
// file with only askSystem still gets the combined question.
std::string AttributeQuestion(std::uint16_t attr, bool askReadOnly, bool askSystem) {
  const bool readOnly = attr & faReadOnly, system = attr & faSysFile;
  if ((askReadOnly && readOnly && system) || (askSystem && system && readOnly))
    return "is a read-only system-file.\n\rDelete?";
  if (askReadOnly && readOnly) return "is a read-only file.\n\rDelete?";
  if (askSystem && system) return "is a system-file.\n\rDelete?";
  return {};
}

DeleteOutcome DeleteFiles(const DeleteChoices& choices, TFunc& func, ListBoxView& view) {
  UserAbort = false;
  TMsg1 msg;
  msg.SetLines("Deleting Files...", " ", " ");
  msg.Show();
  Deletion deletion(choices, func, view);
  for (std::int32_t index : SelectedRows(view, func.RecordCount()))
    if (deletion.Row(index) == Step::Stop) break;
  msg.Hide();

  DeleteOutcome outcome;
  outcome.Count = deletion.Count();
  outcome.Size = deletion.Size();
  // Rows of files that vanished anyway are marked too, uncounted, and need a redraw as well.
  outcome.Redraw = deletion.Marked() > 0;
  if (outcome.Count > 0) {
    Ui().MessageBox(
        MsgKind::Plain,
        GetMsg(13) + " " + std::to_string(outcome.Count) + " - " + FormatSize(false, outcome.Size),
        MsgButtons::Ok);
    func.AddDeleted(outcome.Count, outcome.Size);
  }
  return outcome;
}

}  // namespace nvk
