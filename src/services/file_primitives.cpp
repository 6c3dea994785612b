#include "services/file_primitives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "platform/file_io.h"
#include "platform/ui_seam.h"

namespace nvk {

namespace {

constexpr std::size_t kCopyBuffer = 49152;

int WriteStatus(int err) {
  return (err == ENOSPC || err == EDQUOT || err == EFBIG) ? kCopyNoSpace : kCopyWriteFailed;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new hidden file beside dst, created exclusively; its path goes to tmpPath.
int CreateTempBeside(const std::string& dst, std::string& tmpPath) {
  std::string pattern = FolderOf(dst) + "/.nvk-copy-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  tmpPath = name.data();
  return fd;
}

// Copies to the end of the source; a read error is never taken for its end.
int CopyContent(int in, int out, char* buf) {
  for (;;) {
    Ui().ProcessEvents();
    const std::ptrdiff_t n = ReadFull(in, buf, kCopyBuffer);
    if (n < 0) return kCopyReadFailed;
    if (n == 0) return kCopyOk;
    if (!WriteAll(out, buf, static_cast<std::size_t>(n))) return WriteStatus(errno);
  }
}

// Gives the copy the source's permissions and modification time and flushes it.
int FinishCopy(int out, const struct stat& src) {
  if (fchmod(out, src.st_mode & 07777) != 0) return kCopyWriteFailed;
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1] = src.st_mtim;
  if (futimens(out, times) != 0) return kCopyWriteFailed;
  if (fsync(out) != 0) return WriteStatus(errno);
  return kCopyOk;
}

int PutInPlace(const std::string& tmp, const std::string& dst, CopyMode mode) {
  if (mode == CopyMode::Replace)
    return std::rename(tmp.c_str(), dst.c_str()) == 0 ? kCopyOk : kCopyCannotCreate;
  if (renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0)
    return kCopyOk;
  if (errno != EINVAL && errno != ENOSYS) return kCopyCannotCreate;
  // File systems without the no-replace rename: a hard link fails as well on an existing name.
  if (::link(tmp.c_str(), dst.c_str()) != 0) return kCopyCannotCreate;
  ::unlink(tmp.c_str());
  return kCopyOk;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int CopyFileData(const std::string& srcLinux, const std::string& dstLinux, CopyMode mode) {
  const UniqueFd in = OpenRegularFile(srcLinux, O_RDONLY | O_NOCTTY);
  struct stat src {};
  if (!in.Valid() || fstat(in.Get(), &src) != 0) return kCopySourceFailed;
  if (SameFile(srcLinux, dstLinux)) return kCopySameFile;
  if (IsFolder(dstLinux)) return kCopyCannotCreate;
  if (mode == CopyMode::NoReplace && access(dstLinux.c_str(), F_OK) == 0) return kCopyCannotCreate;

  std::string tmp;
  UniqueFd out(CreateTempBeside(dstLinux, tmp));
  if (!out.Valid()) return kCopyCannotCreate;
  std::unique_ptr<char[]> buf(new (std::nothrow) char[kCopyBuffer]);
  int status = buf ? CopyContent(in.Get(), out.Get(), buf.get()) : kCopyNoMemory;
  if (status == kCopyOk) status = FinishCopy(out.Get(), src);
  // Closed now, so that a late write error is seen.
  if (!out.Reset() && status == kCopyOk) status = WriteStatus(errno);
  if (status == kCopyOk) status = PutInPlace(tmp, dstLinux, mode);
  if (status != kCopyOk) ::unlink(tmp.c_str());
  return status;
}

int MoveFileData(const std::string& srcLinux, const std::string& dstLinux, const MoveCalls& calls) {
  auto renameFn = calls.Rename ? calls.Rename : &std::rename;
  auto unlinkFn = calls.Unlink ? calls.Unlink : &::unlink;

  struct stat src {};
  if (stat(srcLinux.c_str(), &src) != 0 || !S_ISREG(src.st_mode)) return kCopySourceFailed;
  // rename(2) between two names of one file "succeeds" and leaves both: refuse it.
  if (SameFile(srcLinux, dstLinux)) return kCopySameFile;
  if (renameFn(srcLinux.c_str(), dstLinux.c_str()) == 0) return kCopyOk;
  if (errno != EXDEV) return kCopyCannotCreate;

  if (int status = CopyFileData(srcLinux, dstLinux, CopyMode::Replace)) return status;
  struct stat copy {};
  if (stat(dstLinux.c_str(), &copy) != 0 || stat(srcLinux.c_str(), &src) != 0 ||
      copy.st_size != src.st_size)
    return kCopyCheckFailed;  // both stay: the user still has the source
  return unlinkFn(srcLinux.c_str()) == 0 ? kCopyOk : kMoveSourceKept;
}

}  // namespace nvk
