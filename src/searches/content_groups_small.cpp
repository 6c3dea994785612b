#include "searches/content_groups_small.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "searches/quick_sum.h"

namespace nvk {

namespace {

// Reads up to len bytes, going on after short reads; the count read.
std::size_t ReadUpTo(int fd, char* buf, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = read(fd, buf + done, len - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::uint32_t SumOf(const char* data, std::size_t len) {
  std::uint32_t sum = 0;
  const std::size_t n = std::min(len, kQuickSumBytes);
  for (std::size_t i = 0; i < n; ++i) sum += static_cast<unsigned char>(data[i]);
  return sum;
}

// Reads one file into buf (size bytes): true when it is a regular file of exactly size
// bytes. The quick sum is taken from the file as it is, whatever its size.
bool ReadWhole(const std::string& path, std::size_t size, char* buf, std::uint32_t& quickSum) {
  quickSum = 0;
  // O_NONBLOCK keeps a FIFO from blocking the open; S_ISREG keeps it from being read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  const bool sized = st.st_size == static_cast<off_t>(size);
  if (!sized) {
    char head[kQuickSumBytes];
    quickSum = SumOf(head, ReadUpTo(fd, head, sizeof head));
    close(fd);
    return false;
  }
  const std::size_t got = ReadUpTo(fd, buf, size);
  close(fd);
  quickSum = SumOf(buf, got);
  return got == size;
}

}  // namespace

std::optional<SmallClasses> SmallContentClasses(const std::vector<std::string>& paths,
                                                std::int64_t size, std::string& store,
                                                const ContentProgress& progress) {
  const auto len = static_cast<std::size_t>(size);
  store.resize(paths.size() * len);
  SmallClasses out;
  out.Classes.assign(paths.size(), -1);
  out.QuickSums.assign(paths.size(), 0);
  // Classes by a hash of the content; each entry's members are the first file of each
  // distinct content with that hash.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;
  int next = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!progress(i)) return std::nullopt;
    char* data = store.data() + i * len;
    if (!ReadWhole(paths[i], len, data, out.QuickSums[i])) {
      out.Classes[i] = next++;
      continue;
    }
    ContentHasher hasher;
    hasher.Update(data, len);
    std::vector<std::size_t>& firsts = byHash[hasher.Finish()];
    for (std::size_t f : firsts) {
      if (std::memcmp(store.data() + f * len, data, len) == 0) {
        out.Classes[i] = out.Classes[f];
        break;
      }
    }
    if (out.Classes[i] < 0) {
      out.Classes[i] = next++;
      firsts.push_back(i);
    }
  }
  return out;
}

}  // namespace nvk
