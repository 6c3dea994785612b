// The actions of the synchronisation window as engine code: include, exclude, make master,
// select and deselect all, and overwriting the included rows of one or all groups from
// their master, with the log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "searches/sync_function.h"
#include "searches/sync_log.h"

namespace nvk {

// What the window does after a synchronisation request.
struct SyncDecision {
  bool Refresh = false;                  // redraw the list and focus it
  LogNameEdit Edit = LogNameEdit::Keep;  // what the log-name edit needs
};

class SyncActions {
 public:
  explicit SyncActions(TAbgleich& func) : func_(func) {}

  // Row actions on the list's current row; a separator row is left alone.
  void Include(std::int32_t row);
  void Exclude(std::int32_t row);
  void MakeMaster(std::int32_t row);
  void SelectAll();
  void DeselectAll();

  // "Gruppe abgleichen" on the group of row, with the text of the log-name edit.
  SyncDecision SyncGroup(std::int32_t row, std::string_view logText);
  // "Alle Gruppen abgleichen".
  SyncDecision SyncAllGroups(std::string_view logText);
  // Overwrites the included rows first+1..last from the master at first; the number
  // overwritten. A vanished master, a failed copy or a log that cannot be written leaves
  // the rows as they are and is reported.
  std::int32_t SyncRows(std::int32_t first, std::int32_t last);

  // The log file in use ("Protokoll.txt" until a checked name replaces it).
  std::string LogName = kDefaultLogName;
  // The date and time written to the log; replaceable for tests.
  std::function<double()> Clock;

 private:
  bool IsSeparator(std::int32_t row);
  void SetAll(std::uint8_t state);
  bool Log(std::string_view text) { return WriteLogLine(LogName, text); }
  std::string Stamp() const;
  bool TakeLogName(std::string_view logText, SyncDecision& decision);

  TAbgleich& func_;
};

}  // namespace nvk
