#include "core/config_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/file_io.h"
#include "services/system_folders.h"

namespace nvk {

namespace {

constexpr std::uint32_t kDirSize = sizeof(TIniDir);

// A read that ends early is as bad as a failed one: the record would be half old.
bool ReadAll(int fd, void* buf, std::size_t size, std::int64_t offset) {
  return ReadFullAt(fd, buf, size, offset) == static_cast<std::ptrdiff_t>(size);
}

std::string_view CutKey(std::string_view key) {
  return key.substr(0, kIniKeyLength);
}

TIniDir EmptyDirectory() {
  TIniDir dir;
  dir.NextFree = kDirSize;
  return dir;
}

}  // namespace

TIni::TIni(std::string_view fileName, IniAccess access)
    : path_(GetDataFolder() + std::string(fileName)) {
  if (access == IniAccess::ReadOnly)
    OpenReadOnly();
  else
    OpenOrCreate();
}

void TIni::OpenReadOnly() {
  readOnly_ = true;
  fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ >= 0) ReadDirectory();
}

TIni::~TIni() {
  Close();
}

void TIni::OpenOrCreate() {
  fd_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // Settings can still be read from a file we may not write.
    fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    readOnly_ = fd_ >= 0;
  }
  if (fd_ >= 0) {
    ReadDirectory();
    return;
  }
  if (errno != ENOENT) return;
  // Exclusive: an existing file is never truncated.
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  dir_ = EmptyDirectory();
  fileSize_ = 0;
  WriteDirectory();
}

// Slots that a damaged directory cannot vouch for are treated as free.
void TIni::ReadDirectory() {
  struct stat st {};
  fileSize_ = fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  if (fileSize_ < kDirSize || !ReadAll(fd_, &dir_, kDirSize, 0)) {
    // Too short to hold a directory: nothing in it can be trusted, so start afresh.
    dir_ = EmptyDirectory();
    if (!readOnly_) WriteDirectory();
    return;
  }
  std::uint64_t nextFree = dir_.NextFree;
  if (nextFree < kDirSize || nextFree > fileSize_) {
    nextFree = std::min<std::uint64_t>(fileSize_, std::numeric_limits<std::uint32_t>::max());
    dir_.NextFree = static_cast<std::uint32_t>(nextFree);
  }
  for (int i = 0; i < kIniSlots; ++i) {
    if (dir_.Used[i] == 0) continue;
    const PStr<kIniKeyLength> key = dir_.Keys[i];
    const std::uint32_t offset = dir_.Offsets[i];
    bool trusted = dir_.Used[i] == 1 && key.len <= kIniKeyLength && offset >= kDirSize &&
                   offset <= dir_.NextFree;
    for (int j = 0; trusted && j < i; ++j) {
      const std::uint32_t other = dir_.Offsets[j];
      if (dir_.Used[j] == 1 && other == offset) trusted = false;
    }
    if (!trusted) dir_.Used[i] = 0;
  }
}

std::optional<int> TIni::FindSlot(std::string_view key) const {
  for (int i = 0; i < kIniSlots; ++i) {
    const PStr<kIniKeyLength> slotKey = dir_.Keys[i];
    if (dir_.Used[i] == 1 && slotKey.view() == key) return i;
  }
  return std::nullopt;
}

// The room of a record: up to the next record in the file, or the next free offset after
// the last. It is the record's size unless a damaged directory lost a neighbour; reading or
// writing within it never touches another record.
std::size_t TIni::RecordSize(int slot) const {
  const std::uint32_t offset = dir_.Offsets[slot];
  std::uint32_t end = dir_.NextFree;
  for (int i = 0; i < kIniSlots; ++i) {
    const std::uint32_t other = dir_.Offsets[i];
    if (i != slot && dir_.Used[i] == 1 && other > offset && other < end) end = other;
  }
  return end - offset;
}

bool TIni::WriteDirectory() {
  if (fd_ < 0 || readOnly_) return false;
  return WriteAllAt(fd_, &dir_, kDirSize, 0);
}

bool TIni::Load(std::string_view key, void* buf, std::size_t size) {
  if (fd_ < 0) return false;
  std::optional<int> slot = FindSlot(CutKey(key));
  if (!slot || size > RecordSize(*slot)) return false;
  return ReadAll(fd_, buf, size, dir_.Offsets[*slot]);
}

bool TIni::Store(std::string_view key, const void* buf, std::size_t size) {
  if (fd_ < 0 || readOnly_) return false;
  key = CutKey(key);
  if (std::optional<int> slot = FindSlot(key)) {
    if (size > RecordSize(*slot)) return false;
    return WriteAllAt(fd_, buf, size, dir_.Offsets[*slot]);
  }
  int slot = 0;
  while (slot < kIniSlots && dir_.Used[slot] != 0) ++slot;
  if (slot == kIniSlots) return false;
  const std::uint64_t offset = dir_.NextFree;
  if (offset + size > std::numeric_limits<std::uint32_t>::max()) return false;
  // The record goes first: a directory never points at bytes that were not written.
  if (!WriteAllAt(fd_, buf, size, offset)) return false;
  dir_.Used[slot] = 1;
  dir_.Keys[slot] = key;
  dir_.Offsets[slot] = static_cast<std::uint32_t>(offset);
  dir_.NextFree = static_cast<std::uint32_t>(offset + size);
  // Written now, so a run that ends without Close keeps its new records.
  WriteDirectory();
  return true;
}

void TIni::Close() {
  if (fd_ < 0) return;
  WriteDirectory();
  close(fd_);
  fd_ = -1;
}

}  // namespace nvk
