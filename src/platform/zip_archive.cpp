/*
 * Lists and extracts members of zip archives through libzip. TmyArchiveHdl walks the entries:
 * FindFirst opens the archive, and FindFirst and FindNext both fill entry_ through MakeCurrent.
 * Each entry gets its trimmed last name component, size, DOS-style time, attributes, and its
 * member index as EntryInfo. FindEnd, also run by the destructor, discards the handle. Extract
 * opens its own handle, and ZipMemberPaths keeps one open archive to turn an index back into a
 * full member path. All of these open archives through OpenArchive, which refuses anything but a
 * regular file.
 */
#include "platform/zip_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/date_time.h"
#include "platform/file_io.h"

namespace nvk {

namespace {

// Only regular files: a FIFO or device named *.zip must never block a walk.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

zip_t* OpenArchive(const std::string& path) {
  if (!IsRegularFile(path)) return nullptr;
  int error = 0;
  // ZIP_CHECKCONS has libzip check the archive's consistency on open; the error code is dropped
  // and only null reports failure.
  return zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
}

bool IsBlank(char c) {
  // Space and all control characters count as blanks.
  return static_cast<unsigned char>(c) <= 32;
}

// libzip gives the DOS time as local time; pack it again so that the usual rules apply.
double ZipTime(time_t t) {
  struct tm lt {};
  // DOS dates cannot hold years before 1980, so those times give 0.
  if (!localtime_r(&t, &lt) || lt.tm_year < 80) return 0;
  // Packs year-1980, month, day, hour, minute and seconds/2 into the DOS bit fields (25, 21, 16,
  // 11, 5, 0), so odd seconds round down.
  std::uint32_t dos =
      static_cast<std::uint32_t>(lt.tm_year - 80) << 25 |
      static_cast<std::uint32_t>(lt.tm_mon + 1) << 21 |
      static_cast<std::uint32_t>(lt.tm_mday) << 16 | static_cast<std::uint32_t>(lt.tm_hour) << 11 |
      static_cast<std::uint32_t>(lt.tm_min) << 5 | static_cast<std::uint32_t>(lt.tm_sec / 2);
  return DosDateTimeToDateTime(dos);
}

std::uint16_t ZipAttributes(zip_t* za, zip_uint64_t index, const std::string& memberPath) {
  // A trailing slash marks a folder member.
  const bool folder = !memberPath.empty() && memberPath.back() == '/';
  zip_uint8_t opsys = 0;
  zip_uint32_t external = 0;
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &external) == 0 &&
      (opsys == ZIP_OPSYS_DOS || opsys == ZIP_OPSYS_WINDOWS_NTFS || opsys == ZIP_OPSYS_VFAT)) {
    // DOS-family hosts keep the DOS attribute byte in the low 8 bits; entries from other hosts get
    // Archive, or Directory for folders.
    std::uint16_t attr = external & 0xFF;
    return folder ? attr | faDirectory : attr;
  }
  return folder ? faDirectory : faArchive;
}

}  // namespace

std::string ZipEntryName(const std::string& memberPath) {
  std::size_t cut = memberPath.find_last_of("/\\:");
  std::string name = cut == std::string::npos ? memberPath : memberPath.substr(cut + 1);
  std::size_t b = 0, e = name.size();
  while (b < e && IsBlank(name[b])) ++b;
  while (e > b && IsBlank(name[e - 1])) --e;
  return name.substr(b, e - b);
}

TmyArchiveHdl::TmyArchiveHdl(std::string linuxPath) : path_(std::move(linuxPath)) {}

TmyArchiveHdl::~TmyArchiveHdl() {
  FindEnd();
}

bool TmyArchiveHdl::FindFirst() {
  FindEnd();
  archive_ = OpenArchive(path_);
  if (!archive_) return false;
  count_ = zip_get_num_entries(archive_, 0);
  next_ = 0;
  // An archive with no listable entry ends the walk at once and frees its handle.
  if (MakeCurrent()) return true;
  FindEnd();
  return false;
}

bool TmyArchiveHdl::FindNext() {
  return archive_ && MakeCurrent();
}

void TmyArchiveHdl::FindEnd() {
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  count_ = next_ = 0;
}

bool TmyArchiveHdl::MakeCurrent() {
  while (next_ < count_) {
    const zip_uint64_t index = static_cast<zip_uint64_t>(next_++);
    zip_stat_t st;
    zip_stat_init(&st);
    // Entries that libzip cannot stat, or that have no name, are skipped without ending the walk.
    if (zip_stat_index(archive_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
    const std::string memberPath = st.name;
    entry_ = TZipEntryRec{};
    entry_.EntryName = ZipEntryName(memberPath);
    if (st.valid & ZIP_STAT_SIZE)
      entry_.EntrySize = static_cast<std::int64_t>(
          std::min<zip_uint64_t>(st.size, std::numeric_limits<std::int64_t>::max()));
    if (st.valid & ZIP_STAT_MTIME) entry_.EntryTime = ZipTime(st.mtime);
    entry_.EntryAttr = ZipAttributes(archive_, index, memberPath);
    // The index is what Extract and ZipMemberPaths::PathOf later take as id.
    entry_.EntryInfo = static_cast<std::uint32_t>(index);
    return true;
  }
  return false;
}

ZipMemberPaths::~ZipMemberPaths() {
  if (archive_) zip_discard(archive_);
}

std::string ZipMemberPaths::PathOf(const std::string& linuxArchive, std::uint32_t id,
                                   std::string_view name) {
  // The handle is reopened only when the path changes, so lookups in the same archive share it.
  if (!archive_ || linuxArchive != path_) {
    if (archive_) zip_discard(archive_);
    archive_ = OpenArchive(linuxArchive);
    path_ = linuxArchive;
  }
  if (!archive_) return {};
  const char* member = zip_get_name(archive_, id, 0);
  // Returns empty unless the member at id still has the expected entry name.
  if (!member || ZipEntryName(member) != name) return {};
  return member;
}

bool TmyArchiveHdl::IsArchive(const std::string& linuxPath) {
  zip_t* za = OpenArchive(linuxPath);
  if (!za) return false;
  zip_discard(za);
  return true;
}

namespace {

// Copies the member to fd; reads at most one byte beyond the declared size.
bool CopyMember(zip_t* za, zip_uint64_t index, int fd) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
  zip_file_t* zf = zip_fopen_index(za, index, 0);
  if (!zf) return false;
  const zip_uint64_t declared = st.size;
  zip_uint64_t total = 0;
  bool ok = true;
  static constexpr zip_uint64_t kChunk = 64 * 1024;
  // A 64 KiB buffer on the stack.
  char buf[kChunk];
  for (;;) {
    // Asks for one byte beyond the declared size to catch a member that inflates further: with
    // declared 10 and total 10, want is 1, and any data then makes total 11 > 10.
    const zip_uint64_t want = std::min(kChunk, declared + 1 - total);
    const zip_int64_t n = zip_fread(zf, buf, want);
    if (n < 0) ok = false;
    if (n <= 0) break;
    total += static_cast<zip_uint64_t>(n);
    if (total > declared || !WriteAll(fd, buf, static_cast<std::size_t>(n))) {
      ok = false;
      break;
    }
  }
  zip_fclose(zf);
  // A member shorter than declared fails too.
  return ok && total == declared;
}

}  // namespace

bool TmyArchiveHdl::Extract(std::uint32_t id, const std::string& linuxDest) {
  zip_t* za = OpenArchive(path_);
  if (!za) return false;
  bool ok = false;
  if (static_cast<std::int64_t>(id) < zip_get_num_entries(za, 0)) {
    const int fd =
        open(linuxDest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ok = CopyMember(za, id, fd);
      // No partial member is left behind.
      if (!ok && ftruncate(fd, 0) != 0) ok = false;
      if (close(fd) != 0) ok = false;
    }
  }
  zip_discard(za);
  return ok;
}

}  // namespace nvk
