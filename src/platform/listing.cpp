/*
 * Lists a Linux folder through a descriptor it keeps open: raw getdents64 blocks are read, each
 * entry is described with statx relative to that descriptor, and the result is sorted by
 * upper-cased name. ListFolder starts from a path, and ListSubFolder opens a name beside a parent
 * listing's kept descriptor, refusing links and other file systems, so a walk never resolves a
 * whole path twice. Entries may be listed by name alone (DataLater) and filled in later by
 * FetchFileData or FetchOpenFileData, which use the same Describe and Apply steps. FolderChain
 * keeps O_PATH descriptors for the prefixes of the last folder asked for, so the next folder is
 * opened from its nearest kept ancestor.
 */
#include "platform/listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/date_time.h"
#include "platform/file_info.h"
#include "platform/upper_case.h"

namespace nvk {

namespace {

// Names longer than this are counted in FolderListing::Skipped instead of being listed (see
// NameFits).
constexpr std::size_t MaxNameBytes = 200;
// Only type, mode, size and mtime are asked for, and Apply reads nothing else.
constexpr unsigned StatxWanted = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME;

// A folder gets faDirectory, a regular file faArchive, and anything else (device, fifo, socket,
// unresolved link) faSysFile.
std::uint16_t AttrOf(std::string_view name, unsigned mode) {
  std::uint16_t attr = 0;
  if (S_ISDIR(mode))
    attr |= faDirectory;
  else if (S_ISREG(mode))
    attr |= faArchive;
  else
    attr |= faSysFile;
  // Read-only means the owner's write bit is clear, whoever runs the program.
  if (!(mode & S_IWUSR)) attr |= faReadOnly;
  // ".x" is hidden; "." (size 1) and ".." are not.
  if (name.size() > 1 && name[0] == '.' && name != "..") attr |= faHidden;
  return attr;
}

// A folder counts as a mount root when statx reports the flag and sets it; otherwise, when its
// device differs from the parent's.
bool IsMountRoot(const struct statx& st, dev_t parentDev) {
  if ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
      (st.stx_attributes & STATX_ATTR_MOUNT_ROOT))
    return true;
  // Callers that pass parentDev 0 (the Fetch functions) either refuse folders or overwrite
  // Enterable, so this outcome does not matter to them.
  return makedev(st.stx_dev_major, st.stx_dev_minor) != parentDev;
}

// Fills out from a look-up; link: the look-up followed a link to its target.
void Apply(const struct statx& st, bool link, dev_t parentDev, DirEntry& out) {
  const unsigned mode = st.stx_mode;
  out.Attr = AttrOf(out.Name, mode);
  // Folders get size 0, as DirEntry documents.
  out.Size = S_ISDIR(mode) ? 0 : static_cast<std::int64_t>(st.stx_size);
  struct timespec mtime {
    st.stx_mtime.tv_sec, st.stx_mtime.tv_nsec
  };
  out.Date = UnixToDateTime(mtime);
  // A link to a folder is listed as a folder but is never entered, so a walk cannot loop through
  // links or leave its file system.
  out.Enterable = S_ISDIR(mode) && !link && !IsMountRoot(st, parentDev);
  // A described entry is complete, so DataLater is cleared even for an entry that was prefilled by
  // name.
  out.DataLater = false;
}

// Fills out from the entry at dirFd/name: links give their target's data, a link that
// cannot be followed (dangling, looping) describes itself. False when nothing is known.
bool Describe(int dirFd, const char* name, dev_t parentDev, DirEntry& out) {
  struct statx st {};
  // AT_NO_AUTOMOUNT keeps a look-up of an automount point from triggering the mount.
  const int base = AT_NO_AUTOMOUNT;
  // The entry itself is looked at first, so that a link is recognised as one.
  if (statx(dirFd, name, base | AT_SYMLINK_NOFOLLOW, StatxWanted, &st) != 0) return false;
  bool link = S_ISLNK(st.stx_mode);
  if (link) {
    struct statx target {};
    // If the target cannot be looked up (dangling or looping link), st keeps the link's own data:
    // AttrOf then gives faSysFile, and link stays true.
    if (statx(dirFd, name, base, StatxWanted, &target) == 0) st = target;
  }
  Apply(st, link, parentDev, out);
  return true;
}

// A 201-byte name, or any name holding a backslash, is refused.
bool NameFits(const char* name, std::size_t len) {
  return len <= MaxNameBytes && std::memchr(name, '\\', len) == nullptr;
}

// Names that are equal under CompareUpper fall back to unsigned byte order, giving a fixed order:
// "README" sorts before "Readme" because 'E' (0x45) is below 'e' (0x65).
bool ListOrder(const DirEntry& a, const DirEntry& b) {
  int c = CompareUpper(a.Name, b.Name);
  if (c != 0) return c < 0;
  return std::lexicographical_compare(
      a.Name.begin(), a.Name.end(), b.Name.begin(), b.Name.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// The raw entries of getdents64, read in large blocks: no DIR stream and no copy.
struct RawDirent {
  // The layout of a getdents64 record: inode, offset, record length, type, then the NUL-terminated
  // name.
  ino64_t Ino;
  off64_t Off;
  // The byte count to the next record, including padding.
  unsigned short RecLen;
  // A DT_ value; DT_UNKNOWN takes neither Later shortcut, so such an entry is always described
  // with statx.
  unsigned char Type;
  // The start of the name; the record runs on past this array.
  char Name[1];
};

FolderListing ListOpenFolder(int fd, dev_t device, FileData files, FolderData folders) {
  FolderListing result;
  result.Status = ListStatus::Ok;
  result.Device = device;
  // The listing owns fd from here on, so it is closed with the listing on every path.
  result.Folder.Reset(fd);
  // Aligned so that the record casts below are aligned.
  alignas(RawDirent) char buffer[32 * 1024];
  for (;;) {
    const long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    // A read error part-way through drops the entries gathered so far, so a caller never sees half
    // a listing.
    if (got < 0) {
      result.Status = ListStatus::NotReadable;
      result.Entries.clear();
      break;
    }
    if (got == 0) break;
    for (long at = 0; at < got;) {
      const auto* e = reinterpret_cast<const RawDirent*>(buffer + at);
      // Advanced before any continue, so skipped records are stepped over too.
      at += e->RecLen;
      const char* name = e->Name;
      std::size_t len = std::strlen(name);
      if (name[0] == '.' && (len == 1 || (len == 2 && name[1] == '.'))) continue;
      if (!NameFits(name, len)) {
        ++result.Skipped;
        continue;
      }
      DirEntry& entry = result.Entries.emplace_back();
      entry.Name.assign(name, len);
      if (files == FileData::Later && e->Type == DT_REG) {
        // Prefilled as a writable regular file: faArchive plus the hidden bit; the read-only bit
        // waits for the fetch.
        entry.Attr = AttrOf(entry.Name, S_IFREG | S_IWUSR);
        entry.DataLater = true;
        continue;
      }
      if (folders == FolderData::Later && e->Type == DT_DIR) {
        entry.Attr = AttrOf(entry.Name, S_IFDIR | S_IWUSR);
        // Enterable is provisional; ListSubFolder refuses a link or a mount point when it opens
        // the folder.
        entry.Enterable = true;
        entry.DataLater = true;
        continue;
      }
      // An entry removed between the listing and its stat is left out.
      if (!Describe(fd, name, device, entry)) result.Entries.pop_back();
    }
  }
  // Sorted only after every block is read, since getdents64 returns entries in the file system's
  // own order.
  std::sort(result.Entries.begin(), result.Entries.end(), ListOrder);
  return result;
}

// ELOOP (from O_NOFOLLOW) and EXDEV (from the mount check) count as Missing, like ENOENT and
// ENOTDIR: there is no plain folder there. Any other error, such as EACCES, is NotReadable.
ListStatus FailureStatus(int error) {
  return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EXDEV
             ? ListStatus::Missing
             : ListStatus::NotReadable;
}

int OpenFolder(const std::string& linuxFolder, FolderListing& failed) {
  // Links in the given path are followed here; O_DIRECTORY makes a file fail with ENOTDIR, which
  // gives Missing.
  int fd = open(linuxFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) failed.Status = FailureStatus(errno);
  return fd;
}

// Opens the folder name beside parentFd without following a link or entering another file
// system (EXDEV): one call where openat2 exists, a check of the opened folder where not.
int OpenSubFolder(int parentFd, const char* name, dev_t parentDev) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  open_how how{};
  how.flags = kFlags;
  // RESOLVE_NO_XDEV fails with EXDEV when a mount is crossed, and RESOLVE_NO_SYMLINKS refuses any
  // link.
  how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const long fd = syscall(SYS_openat2, parentFd, name, &how, sizeof how);
  // Only ENOSYS (no openat2) and EPERM (the call refused outright) fall back; any other error is
  // final, and errno is left for FailureStatus.
  if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<int>(fd);
  // O_NOFOLLOW refuses a link as the final component, which is the only component of name.
  UniqueFd folder(openat(parentFd, name, kFlags));
  if (!folder.Valid()) return -1;
  struct statx st {};
  // The opened folder is checked, not the name, so a swap of the name after opening cannot mislead
  // the check.
  if (statx(folder.Get(), "", AT_EMPTY_PATH, STATX_TYPE, &st) != 0) return -1;
  if (IsMountRoot(st, parentDev)) {
    // EXDEV makes FailureStatus report Missing, as openat2 would.
    errno = EXDEV;
    return -1;
  }
  // Ownership passes to the caller.
  return folder.Release();
}

}  // namespace

FolderListing ListFolder(const std::string& linuxFolder, FileData files, FolderData folders) {
  FolderListing result;
  int fd = OpenFolder(linuxFolder, result);
  if (fd < 0) return result;
  // The folder's own device becomes the parent device for its entries' Enterable and for its
  // sub-folders.
  struct stat self {};
  if (fstat(fd, &self) != 0) {
    // The descriptor is not yet owned by a listing, so it is closed here.
    close(fd);
    result.Status = ListStatus::NotReadable;
    return result;
  }
  return ListOpenFolder(fd, self.st_dev, files, folders);
}

FolderListing ListSubFolder(const FolderListing& parent, const std::string& name, FileData files,
                            FolderData folders) {
  FolderListing result;
  // The parent's device is used because a sub-folder on another device is refused anyway.
  const auto device = static_cast<dev_t>(parent.Device);
  const int fd = OpenSubFolder(parent.Folder.Get(), name.c_str(), device);
  if (fd < 0) {
    result.Status = FailureStatus(errno);
    return result;
  }
  return ListOpenFolder(fd, device, files, folders);
}

// The trailing slashes are stripped and the path is split so that the parent's device can be read:
// "/home/u/docs/" gives parent "/home/u" and name "docs", "/" gives parent "/" and name "/", and
// "file" gives parent ".".
bool StatPath(const std::string& linuxPath, DirEntry& out) {
  std::string_view path = linuxPath;
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  std::size_t slash = path.rfind('/');
  std::string parent = slash == std::string_view::npos ? "."
                       : slash == 0                    ? "/"
                                                       : std::string(path.substr(0, slash));
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (name.empty()) name = "/";
  struct stat parentSt {};
  if (stat(parent.c_str(), &parentSt) != 0) return false;
  out = DirEntry{};
  // The root gets an empty Name.
  out.Name = name == "/" ? std::string() : name;
  std::string full(path);
  // The full path is described from the working folder, and Enterable is judged against the
  // parent's device.
  return Describe(AT_FDCWD, full.c_str(), parentSt.st_dev, out);
}

bool FetchFileData(const std::string& linuxPath, DirEntry& entry) {
  DirEntry now;
  now.Name = entry.Name;
  // The device only decides whether a folder may be entered; a folder is refused anyway.
  if (!Describe(AT_FDCWD, linuxPath.c_str(), 0, now) || (now.Attr & faDirectory)) return false;
  // entry is replaced only on success, so on failure it is left unchanged.
  entry = std::move(now);
  return true;
}

bool FetchFileData(int folderFd, DirEntry& entry) {
  DirEntry now;
  now.Name = entry.Name;
  const bool folder = (entry.Attr & faDirectory) != 0;
  // The fetch fails when the kind has changed since the listing, for example when a file has been
  // replaced by a folder.
  if (!Describe(folderFd, now.Name.c_str(), 0, now) || ((now.Attr & faDirectory) != 0) != folder)
    return false;
  // Whether a folder may be entered was settled by its listing.
  now.Enterable = entry.Enterable;
  entry = std::move(now);
  return true;
}

bool FetchOpenFileData(int fd, DirEntry& entry) {
  struct statx st {};
  if (statx(fd, "", AT_EMPTY_PATH, StatxWanted, &st) != 0 || !S_ISREG(st.stx_mode)) return false;
  // Apply reads entry.Name for the hidden bit, so the caller's Name must already be set.
  Apply(st, false, 0, entry);
  return true;
}

FolderChain::~FolderChain() {
  // Each kept head is closed.
  for (const auto& head : open_) close(head.second);
}

// Each element of open_ is a descriptor for path_.substr(0, len), with the deepest last.
int FolderChain::Open(const std::string& linuxFolder) {
  const std::string& f = linuxFolder;
  // Keep the heads that are also heads of f.
  while (!open_.empty()) {
    const std::size_t len = open_.back().first;
    // A head is kept when f shares its bytes and the head ends at a component boundary. With heads
    // "/a" (2) and "/a/b" (4), asking for "/a/bc" closes "/a/b" (f[4] is 'c') but keeps "/a" (f[2]
    // is '/').
    if (f.size() >= len && f.compare(0, len, path_, 0, len) == 0 &&
        (f.size() == len || f[len] == '/' || path_[len - 1] == '/'))
      break;
    close(open_.back().second);
    open_.pop_back();
  }
  path_ = f;
  if (open_.empty()) {
    // The first head is opened by its full path, so links within it are followed.
    const int fd = open(f.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    open_.emplace_back(f.size(), fd);
    return fd;
  }
  // Below a head only real folders were entered: no step follows a link.
  for (std::size_t at = open_.back().first; at < f.size();) {
    // Repeated slashes are skipped.
    if (f[at] == '/') {
      ++at;
      continue;
    }
    std::size_t end = f.find('/', at);
    if (end == std::string::npos) end = f.size();
    const std::string step = f.substr(at, end - at);
    const int fd =
        openat(open_.back().second, step.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // On failure the heads opened so far stay, and each is still a prefix of path_.
    if (fd < 0) return -1;
    open_.emplace_back(end, fd);
    at = end;
  }
  // The deepest head is returned; the next call may close it.
  return open_.back().second;
}

}  // namespace nvk
