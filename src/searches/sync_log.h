// The synchronisation log ("Protokoll"): checking the name the user entered and appending
// lines to the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nvk {

inline constexpr char kDefaultLogName[] = "Protokoll.txt";

// What the log-name edit should do after a check.
enum class LogNameEdit {
  Keep,           // the name is valid
  EmptyAndFocus,  // no name: the edit is emptied and focused
  Focus,          // an invalid name: the edit is focused
};

struct LogNameCheck {
  bool Ok = false;
  std::string Name;  // the trimmed name when valid
  LogNameEdit Edit = LogNameEdit::Keep;
};

// Trims the text; an empty one gives message 57, a reserved device name message 49.
LogNameCheck CheckLogName(std::string_view text);

// The Linux path of a log name: "C:\DIR\LOG.TXT" on its drive; a name without a drive is
// taken inside the data folder. Empty when the drive is not mapped.
std::string LogFilePath(std::string_view logName);

// Appends text and a line break to the log; message 58 and false when the file can
// neither be opened for appending nor created.
[[nodiscard]] bool WriteLogLine(std::string_view logName, std::string_view text);

// "Anzeigen": the Linux path of the log to show, or message 58 and nothing when the file
// does not exist.
std::optional<std::string> LogToShow(std::string_view logName);

}  // namespace nvk
