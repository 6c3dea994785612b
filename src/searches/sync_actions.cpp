/*
 * Carries out user actions on the rows of a sync result through func_: including or excluding
 * rows, choosing a group's master, and copying the master over the group's included rows. A
 * group's first row is its master and groups are separated by separator rows, with FirstOfGroup
 * and LastOfGroup giving the bounds. SyncGroup and SyncAllGroups check the log name, log a header
 * and ask before copying; SyncRows copies, logs each target and rewrites copied rows as
 * overwritten. UserAbort is cleared before copying, so a Cancel stops the run between rows.
 */
#include "searches/sync_actions.h"

#include <sys/stat.h>

#include "platform/date_time.h"
#include "platform/file_attributes.h"
#include "platform/listing.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/file_primitives.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

constexpr char kNoneOverwritten[] = "Es wurden keine Dateien überschrieben.";

bool RegularFileExists(const std::string& linuxPath) {
  struct stat st {};
  // Only an existing regular file counts; an empty path or a folder does not.
  return !linuxPath.empty() && ::stat(linuxPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The row's file as people read it, in messages and in the log.
std::string RowPathText(const TSyncRec& rec) {
  return ShownPath(rec.Folder.str() + rec.Name.str());
}

}  // namespace

bool SyncActions::IsSeparator(std::int32_t row) {
  TSyncRec rec;
  // An unreadable row counts as a separator, so SetAll skips it.
  return !func_.ReadRow(row, rec) || rec.Kind == ssSeparator;
}

void SyncActions::Include(std::int32_t row) {
  TSyncRec rec;
  if (!func_.ReadRow(row, rec) || rec.Kind == ssSeparator) return;
  // A member row is included only from excluded or overwritten; a master row always passes and
  // also includes every row up to the group's last.
  if (rec.Kind != ssExcluded && rec.Kind != ssOverwritten && !rec.Master) return;
  func_.SetState(row, ssIncluded);
  if (!rec.Master) return;
  const std::int32_t last = func_.LastOfGroup(row);
  for (std::int32_t i = row + 1; i <= last; ++i) func_.SetState(i, ssIncluded);
}

void SyncActions::Exclude(std::int32_t row) {
  TSyncRec rec;
  if (!func_.ReadRow(row, rec) || rec.Kind == ssSeparator) return;
  // A member is excluded only when included; a master excludes its whole group.
  if (rec.Kind != ssIncluded && !rec.Master) return;
  func_.SetState(row, ssExcluded);
  if (!rec.Master) return;
  const std::int32_t last = func_.LastOfGroup(row);
  for (std::int32_t i = row + 1; i <= last; ++i) func_.SetState(i, ssExcluded);
}

void SyncActions::MakeMaster(std::int32_t row) {
  TSyncRec chosen, master;
  if (!func_.ReadRow(row, chosen) || chosen.Kind == ssSeparator || chosen.Master) return;
  const std::int32_t first = func_.FirstOfGroup(row);
  if (!func_.ReadRow(first, master)) return;
  // The chosen row moves to the group's first position as master, and the old master takes the
  // chosen row's position as a member.
  chosen.Master = 1;
  master.Master = 0;
  (void)func_.WriteRow(first, chosen);
  (void)func_.WriteRow(row, master);
}

void SyncActions::SetAll(std::uint8_t state) {
  const std::int32_t count = func_.RecordCount();
  for (std::int32_t i = 0; i < count; ++i)
    if (!IsSeparator(i)) func_.SetState(i, state);
}

void SyncActions::SelectAll() {
  SetAll(ssIncluded);
}

void SyncActions::DeselectAll() {
  SetAll(ssExcluded);
}

std::string SyncActions::Stamp() const {
  // Clock, when set, is used in place of Now for the log stamp.
  return FormatDateHeader(Clock ? Clock() : Now());
}

bool SyncActions::TakeLogName(std::string_view logText, SyncDecision& decision) {
  LogNameCheck check = CheckLogName(logText);
  // The check's Edit flag reaches the caller whether or not the name is accepted.
  decision.Edit = check.Edit;
  if (!check.Ok) return false;
  LogName = check.Name;
  return true;
}

SyncDecision SyncActions::SyncGroup(std::int32_t row, std::string_view logText) {
  SyncDecision decision;
  if (IsSeparator(row)) return decision;
  const std::int32_t first = func_.FirstOfGroup(row);
  // A group whose master row is excluded, or that has no included row, is not synced; each case
  // shows its own message.
  if (func_.GetKind(first) == ssExcluded) {
    InfoMsg(53);
    return decision;
  }
  if (func_.IncludedCount(first) == 0) {
    InfoMsg(54);
    return decision;
  }
  if (!TakeLogName(logText, decision)) return decision;
  // A failed log write ends before the question, so nothing is copied without a log header.
  if (!Log("") || !Log("Gruppenabgleich " + Stamp())) return decision;
  if (!Ui().AskYesNo2("Gruppe abgleichen", GetMsg(55))) return decision;

  UserAbort = false;
  TMsg1 progress;
  progress.SetLines("Dateien werden abgeglichen...", " ", " ");
  progress.Show();
  Ui().ProcessEvents();
  const std::int32_t count = SyncRows(first, func_.LastOfGroup(first));
  progress.Hide();

  const std::string text =
      count == 0 ? kNoneOverwritten : "Anzahl überschriebene Dateien: " + std::to_string(count);
  (void)Log(text);
  Ui().MessageBox(MsgKind::Plain, text, MsgButtons::Ok);
  // Refresh is set once copying has run, even when nothing was overwritten.
  decision.Refresh = true;
  return decision;
}

SyncDecision SyncActions::SyncAllGroups(std::string_view logText) {
  SyncDecision decision;
  if (!TakeLogName(logText, decision)) return decision;
  if (!Log("") || !Log("Alle Gruppen abgleichen " + Stamp())) return decision;
  if (!Ui().AskYesNo2("Alle Gruppen abgleichen", GetMsg(56))) return decision;

  // A Cancel left over from the scan or an earlier run must not stop this one.
  UserAbort = false;
  TMsg1 progress;
  progress.SetLines("Alle Dateien werden abgeglichen...", " ", " ");
  progress.Show();
  std::int32_t total = 0;
  const std::int32_t count = func_.RecordCount();
  // After a group ending at last the next starts at last + 2: rows 0 to 3, separator 4, next group
  // at row 5.
  for (std::int32_t first = 0; first < count && !UserAbort;) {
    const std::int32_t last = func_.LastOfGroup(first);
    // A group with an excluded master is skipped but still stepped over.
    if (func_.GetKind(first) != ssExcluded) total += SyncRows(first, last);
    first = last + 2;  // past the separator
  }
  progress.Hide();

  const std::string text =
      total == 0 ? kNoneOverwritten : "Total überschriebene Dateien: " + std::to_string(total);
  (void)(Log("") && Log(text) && Log(""));
  Ui().MessageBox(MsgKind::Plain, text, MsgButtons::Ok);
  decision.Refresh = true;
  return decision;
}

std::int32_t SyncActions::SyncRows(std::int32_t first, std::int32_t last) {
  TSyncRec master;
  if (!func_.ReadRow(first, master)) return 0;
  const std::string masterPath = RowPathText(master);
  const std::string masterLinux = SyncRowPath(master);
  // A missing master copies nothing in this group; both a message and a log line say so, and 0 is
  // returned.
  if (!RegularFileExists(masterLinux)) {
    Ui().MessageBox(MsgKind::Plain,
                    "Masterdatei " + masterPath + "\r" + "wurde gelöscht oder umbenannt!",
                    MsgButtons::Ok);
    // The log says why nothing of this group was overwritten.
    (void)(Log("") && Log("Masterdatei " + masterPath + " wurde gelöscht oder umbenannt!"));
    return 0;
  }
  if (!Log("") || !Log("Masterdatei: " + masterPath)) return 0;

  TMsg1 progress;
  std::int32_t count = 0;
  // Row first is the master; only later rows in the included state are copied to.
  for (std::int32_t j = first + 1; j <= last; ++j) {
    Ui().ProcessEvents();
    if (UserAbort) break;
    TSyncRec row;
    if (!func_.ReadRow(j, row) || row.Kind != ssIncluded) continue;
    const std::string target = RowPathText(row);
    const std::string targetLinux = SyncRowPath(row);
    progress.SetLine2(target);

    // A read-only copy must be writable to be replaced; it keeps its bits if the copy fails.
    DirEntry old;
    // An existing target gets the plain archive attribute first, so a read-only copy can be
    // replaced; its old attributes return if copying fails.
    const bool existed = !targetLinux.empty() && StatPath(targetLinux, old);
    if (existed) (void)SetFileAttributes(targetLinux, faArchive);
    const int status =
        targetLinux.empty() ? kCopyCannotCreate : CopyFileData(masterLinux, targetLinux);
    if (status != kCopyOk) {
      if (existed) (void)SetFileAttributes(targetLinux, old.Attr);
      if (status == kCopyNoSpace) ErrorMsg(41);
      if (!Log("nicht kopiert nach: " + ShownPath(row.Folder.str()))) break;
      // Lack of space ends the group after its error message; other failures are logged and the
      // next row is tried.
      if (status == kCopyNoSpace) break;
      continue;
    }
    ++count;
    // The row now describes the copy: the master's data in its own folder under its own
    // name (names may differ in case, and Linux keeps them apart).
    TSyncRec copy = master;
    copy.Folder = row.Folder;
    copy.Name = row.Name;
    copy.Master = 0;
    copy.Kind = ssOverwritten;
    // The colour matches the overwritten state.
    copy.Colour = SyncStateColour(ssOverwritten);
    (void)func_.WriteRow(j, copy);
    // A failed log write stops the group; the copy just made stays counted.
    if (!Log("kopiert nach: " + ShownPath(row.Folder.str()))) break;
  }
  return count;
}

}  // namespace nvk
