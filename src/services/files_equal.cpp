/*
 * Compares two files chunk by chunk through caller-supplied buffers. FilesEqual opens both as
 * regular files, and CompareOpen reads the first file's length from both, stopping at the first
 * mismatch or short read.
 */
#include "services/files_equal.h"
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace nvk {

namespace {

bool CompareOpen(int fd1, int fd2, char* buf1, std::size_t bufSize, char* buf2) {
  struct stat st {};
  if (fstat(fd1, &st) != 0 || bufSize == 0) return false;
  // Only the first file's size drives the loop, so a longer second file with the same leading
  // bytes compares equal, and an empty first file equals any file that opens.
  std::int64_t remaining = st.st_size;
  while (remaining > 0) {
    // With a size of 10000 and bufSize 4096, the chunks are 4096, 4096 and 1808.
    std::size_t chunk = remaining >= static_cast<std::int64_t>(bufSize)
                            ? bufSize
                            : static_cast<std::size_t>(remaining);
    const std::ptrdiff_t n1 = ReadFull(fd1, buf1, chunk);
    const std::ptrdiff_t n2 = ReadFull(fd2, buf2, chunk);
    // A short or failed read of either file ends the comparison as unequal.
    if (n1 != static_cast<std::ptrdiff_t>(chunk) || n2 != n1) return false;
    if (std::memcmp(buf1, buf2, chunk) != 0) return false;
    remaining -= static_cast<std::int64_t>(chunk);
  }
  return true;
}

}  // namespace

bool FilesEqual(const std::string& first, const std::string& second, char* buf1,
                std::size_t bufSize, char* buf2) {
  const UniqueFd fd1 = OpenRegularFile(first, O_RDONLY);
  if (!fd1.Valid()) return false;
  const UniqueFd fd2 = OpenRegularFile(second, O_RDONLY);
  if (!fd2.Valid()) return false;
  return CompareOpen(fd1.Get(), fd2.Get(), buf1, bufSize, buf2);
}

}  // namespace nvk
