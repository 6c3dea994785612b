/*
 * Turns listed entries and file paths into the size, date and attribute data used by the walker's
 * records and the overwrite question, using stat and lseek.
 */
#include "services/file_info_routines.h"

#include <sys/stat.h>
#include <unistd.h>

#include "services/formatting.h"

namespace nvk {

void FillFileInfo(TFileInfo& info, const DirEntry& entry) {
  info.Name = entry.Name;
  info.Size = entry.Size;
  // A zero or negative date is stored as 0.
  info.Date = entry.Date > 0 ? entry.Date : 0;
  info.Attr = entry.Attr;
  info.InZip = 0;
  info.ZipEntry = TZipEntryRec{};
}

std::int64_t GetFileSize64(const std::string& linuxPath) {
  struct stat st {};
  if (stat(linuxPath.c_str(), &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::int64_t FileSizeOfHandle(int fd) {
  off_t here = lseek(fd, 0, SEEK_CUR);
  if (here < 0) return -1;
  off_t end = lseek(fd, 0, SEEK_END);
  // The original offset is restored, so the caller's next read continues where it left off.
  lseek(fd, here, SEEK_SET);
  return end < 0 ? -1 : static_cast<std::int64_t>(end);
}

std::string MyGetFileInfoStr(const std::string& linuxPath) {
  DirEntry entry;
  if (!StatPath(linuxPath, entry)) return "* interner Fehler in MyGetFileInfoStr.... *";
  return FormatSize(false, entry.Size) + " - " + FormatDateShort(entry.Date);
}

}  // namespace nvk
