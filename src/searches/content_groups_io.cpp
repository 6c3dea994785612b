/*
 * Supplies the file reading behind the content classes. It provides a buffer allocated at
 * shrinking sizes, a streaming 64-bit hash fed in whole 8-byte words with a carry for leftover
 * bytes, and two readers that accept only regular files of the expected size. HashFile streams a
 * prefix through one buffer. SameContent reads both files chunk by chunk into the two halves of
 * the buffer and stops at the first difference. Both give up on any short read.
 */
#include "searches/content_groups_io.h"
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace nvk {

namespace {

constexpr std::uint64_t kMul1 = 0x87C37B91114253D5ull;
constexpr std::uint64_t kMul2 = 0x4CF5AD432745937Full;

std::uint64_t Rotl(std::uint64_t v, int r) {
  return (v << r) | (v >> (64 - r));
}

std::uint64_t Avalanche(std::uint64_t k) {
  k ^= k >> 33;
  k *= 0xFF51AFD7ED558CCDull;
  k ^= k >> 33;
  k *= 0xC4CEB9FE1A85EC53ull;
  k ^= k >> 33;
  return k;
}

std::uint64_t LoadWord(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// A regular file of exactly size bytes, opened for a sequential read; invalid otherwise.
UniqueFd OpenSized(const std::string& path, std::int64_t size) {
  UniqueFd fd = OpenRegularFile(path, O_RDONLY);
  if (!fd.Valid()) return fd;
  struct stat st {};
  // A file whose size has changed since it was listed counts as unreadable.
  if (fstat(fd.Get(), &st) != 0 || st.st_size != size) return UniqueFd();
  (void)posix_fadvise(fd.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  return fd;
}

}  // namespace

// The sizes tried are 245760, 122880 and 61440 bytes. half_ is set only on success, so Half()
// stays 0 after a failure, and both readers then return false.
bool CompareBuffer::Allocate() {
  std::size_t size = kFirstTry;
  for (int attempt = 0; attempt < 3; ++attempt, size /= 2) {
    data_.reset(new (std::nothrow) char[size]);
    if (data_) {
      half_ = size / 2;
      return true;
    }
  }
  half_ = 0;
  return false;
}

void ContentHasher::Mix(std::uint64_t word) {
  state_ ^= Rotl(word * kMul1, 31) * kMul2;
  state_ = Rotl(state_, 27) * 5 + 0x52DCE729;
}

void ContentHasher::Update(const char* data, std::size_t len) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  total_ += len;
  // A partial word left by the previous call is topped up first, so words are mixed at the same
  // byte offsets however the input is split.
  while (carryLen_ > 0 && carryLen_ < 8 && len > 0) {
    carry_[carryLen_++] = *p++;
    --len;
  }
  if (carryLen_ == 8) {
    Mix(LoadWord(carry_));
    carryLen_ = 0;
  }
  for (; len >= 8; len -= 8, p += 8) Mix(LoadWord(p));
  std::memcpy(carry_ + carryLen_, p, len);
  carryLen_ += len;
}

std::uint64_t ContentHasher::Finish() const {
  std::uint64_t tail = 0;
  // The 0 to 7 leftover bytes and the byte total enter only here, so inputs that differ only by
  // trailing zero bytes still hash apart.
  std::memcpy(&tail, carry_, carryLen_);
  return Avalanche(state_ ^ Avalanche(tail ^ (total_ * kMul2)));
}

std::optional<std::uint64_t> HashFile(const std::string& linuxPath, std::int64_t size,
                                      std::int64_t limit, char* buf, std::size_t bufSize) {
  const UniqueFd fd = OpenSized(linuxPath, size);
  if (!fd.Valid() || bufSize == 0) return std::nullopt;
  ContentHasher hasher;
  // Only limit bytes are hashed from a longer file. For example, a 10000-byte file with limit 4096
  // is read as one 4096-byte chunk whenever bufSize is at least 4096.
  std::int64_t remaining = limit < size ? limit : size;
  while (remaining > 0) {
    const std::size_t chunk = remaining < static_cast<std::int64_t>(bufSize)
                                  ? static_cast<std::size_t>(remaining)
                                  : bufSize;
    if (ReadFull(fd.Get(), buf, chunk) != static_cast<std::ptrdiff_t>(chunk)) return std::nullopt;
    hasher.Update(buf, chunk);
    remaining -= static_cast<std::int64_t>(chunk);
  }
  return hasher.Finish();
}

bool SameContent(const std::string& a, const std::string& b, std::int64_t size,
                 const CompareBuffer& buffer) {
  const UniqueFd fa = OpenSized(a, size);
  if (!fa.Valid()) return false;
  const UniqueFd fb = OpenSized(b, size);
  if (!fb.Valid() || buffer.Half() == 0) return false;
  std::int64_t remaining = size;
  while (remaining > 0) {
    const std::size_t chunk = remaining < static_cast<std::int64_t>(buffer.Half())
                                  ? static_cast<std::size_t>(remaining)
                                  : buffer.Half();
    if (ReadFull(fa.Get(), buffer.First(), chunk) != static_cast<std::ptrdiff_t>(chunk))
      return false;
    if (ReadFull(fb.Get(), buffer.Second(), chunk) != static_cast<std::ptrdiff_t>(chunk))
      return false;
    if (std::memcmp(buffer.First(), buffer.Second(), chunk) != 0) return false;
    remaining -= static_cast<std::int64_t>(chunk);
  }
  return true;
}

}  // namespace nvk
