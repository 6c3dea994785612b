#include "searches/content_groups_small.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "searches/quick_sum.h"

namespace nvk {

bool ReadExpected(int fd, char* buf, std::size_t size) {
  const std::size_t want = size + 1;
  std::size_t done = 0;
  while (done < want) {
    const std::size_t asked = want - done;
    const ssize_t n = read(fd, buf + done, asked);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
    // A regular file reads short only at its end: no second call to find it.
    if (static_cast<std::size_t>(n) < asked) break;
  }
  return done == size;
}

bool ReadExpectedAt(int folderFd, const char* name, char* buf, std::size_t size) {
  // O_NONBLOCK keeps a FIFO put in the file's place from blocking the open or the read.
  const int fd = openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool whole = ReadExpected(fd, buf, size);
  close(fd);
  return whole;
}

SmallDigest DigestOf(const char* data, std::size_t size, bool whole) {
  SmallDigest d;
  d.Whole = whole;
  if (!whole) return d;
  ContentHasher hasher;
  hasher.Update(data, size);
  d.Hash = hasher.Finish();
  const std::size_t n = std::min(size, kQuickSumBytes);
  for (std::size_t i = 0; i < n; ++i) d.QuickSum += static_cast<unsigned char>(data[i]);
  return d;
}

std::optional<std::vector<int>> SmallContentClasses(const std::vector<SmallDigest>& digests,
                                                    std::size_t size, const SmallReread& reread,
                                                    const ContentProgress& progress) {
  std::vector<int> classes(digests.size(), -1);
  std::unordered_map<std::uint64_t, std::size_t> members;  // files per hash
  for (const SmallDigest& d : digests) {
    if (d.Whole) ++members[d.Hash];
  }
  // Per hash with several files: the first file of each distinct content, its bytes in store.
  std::unordered_map<std::uint64_t, std::vector<std::pair<std::size_t, std::size_t>>> firsts;
  std::string store, buf(size + 1, '\0');
  int next = 0;
  for (std::size_t i = 0; i < digests.size(); ++i) {
    const SmallDigest& d = digests[i];
    if (!d.Whole || members[d.Hash] < 2) {
      classes[i] = next++;
      continue;
    }
    if (!progress(i)) return std::nullopt;
    if (!reread(i, buf.data())) {
      classes[i] = next++;
      continue;
    }
    auto& seen = firsts[d.Hash];
    for (const auto& [f, at] : seen) {
      if (std::memcmp(store.data() + at, buf.data(), size) == 0) {
        classes[i] = classes[f];
        break;
      }
    }
    if (classes[i] < 0) {
      classes[i] = next++;
      seen.emplace_back(i, store.size());
      store.append(buf.data(), size);
    }
  }
  return classes;
}

}  // namespace nvk
