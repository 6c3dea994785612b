// Small files of one size: each is read once, in walk order, for its quick sum and a hash of
// its bytes; only files alike in hash are read again and compared byte by byte.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "searches/content_groups.h"

namespace nvk {

// What the first read of a small file found.
struct SmallDigest {
  bool Whole = false;          // the file held exactly the bytes expected
  std::uint64_t Hash = 0;      // of those bytes
  std::uint32_t QuickSum = 0;  // of its first 5120 bytes
};

// Reads the file opened as fd, expected to be size bytes long, into buf, which holds size + 1
// bytes: the extra byte tells a longer file without asking for its size. True when exactly
// size bytes came.
bool ReadExpected(int fd, char* buf, std::size_t size);

// Opens name beside the folder behind folderFd (AT_FDCWD and a path: the path) and reads it as
// ReadExpected does; false when it cannot be opened or holds other than size bytes.
bool ReadExpectedAt(int folderFd, const char* name, char* buf, std::size_t size);

// The digest of the bytes read by a ReadExpected that returned whole.
SmallDigest DigestOf(const char* data, std::size_t size, bool whole);

// Reads file index of the class again into buf (size + 1 bytes); true when it still holds
// exactly size bytes.
using SmallReread = std::function<bool(std::size_t index, char* buf)>;

// Class numbers of files of one size from their digests: equal numbers for equal bytes, a
// file not read whole alone. A file alone with its hash needs no second read; the others are
// read again and compared with the first file of each content seen with that hash. Nothing
// when progress (called before each second read) said stop.
std::optional<std::vector<int>> SmallContentClasses(const std::vector<SmallDigest>& digests,
                                                    std::size_t size, const SmallReread& reread,
                                                    const ContentProgress& progress);

}  // namespace nvk
