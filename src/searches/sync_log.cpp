/*
 * Checks log names and maps them to the Linux file that gets appended or shown. CheckLogName trims
 * the text, rejects empty and reserved device names, and tells the edit what to do. WriteLogLine
 * and LogToShow both go through LogFilePath, so they reach the same file. Each write opens the
 * file, appends one line and closes it again.
 */
#include "searches/sync_log.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/paths.h"
#include "platform/upper_case.h"
#include "services/messages.h"
#include "services/system_folders.h"
#include "services/wild_match.h"

namespace nvk {

namespace {

std::string_view Trimmed(std::string_view text) {
  // Only spaces are trimmed: "  a b  " becomes "a b", and tabs stay.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string_view FileNamePart(std::string_view path) {
  // "DIR\PRN.TXT" gives "PRN.TXT", and "C:LOG" gives "LOG".
  const std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

LogNameCheck CheckLogName(std::string_view text) {
  LogNameCheck check;
  const std::string_view name = Trimmed(text);
  if (name.empty()) {
    InfoMsg(57);
    check.Edit = LogNameEdit::EmptyAndFocus;
    return check;
  }
  // The edit shows capitals on the original platform; names are tested as such.
  if (IsReservedName(CharUpperA(FileNamePart(name)))) {
    ErrorMsg(49);
    check.Edit = LogNameEdit::Focus;
    return check;
  }
  check.Ok = true;
  check.Name = name;
  return check;
}

std::string LogFilePath(std::string_view logName) {
  // A bare name lies in the data folder, beside the configuration.
  if (std::optional<std::string> path = OwnFilePath(logName)) return *path;
  // A drive name that OwnFilePath did not map gives an empty path, which the callers report as
  // message 58. Backslashes become slashes below.
  if (HasDriveLetter(logName)) return std::string();
  std::string path = GetDataFolder();
  for (char c : logName) path += c == '\\' ? '/' : c;
  return path;
}

bool WriteLogLine(std::string_view logName, std::string_view text) {
  const std::string path = LogFilePath(logName);
  // Mode "a" creates a missing file and appends to an existing one.
  std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  if (!f) {
    ErrorMsg(58);
    return false;
  }
  const bool written =
      std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fputc('\n', f) != EOF;
  // The close result counts too, since buffered data is written out on close.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    ErrorMsg(58);
    return false;
  }
  return true;
}

std::optional<std::string> LogToShow(std::string_view logName) {
  const std::string path = LogFilePath(logName);
  struct stat st {};
  // The log must exist as a regular file; a directory of that name is rejected.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    ErrorMsg(58);
    return std::nullopt;
  }
  return path;
}

}  // namespace nvk
