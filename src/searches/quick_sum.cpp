#include "searches/quick_sum.h"

#include <unistd.h>

#include "searches/content_groups_io.h"

namespace nvk {

std::uint32_t QuickSum(const std::string& linuxPath) {
  const int fd = OpenRegularFile(linuxPath);
  if (fd < 0) return 0;
  unsigned char buf[kQuickSumBytes];
  std::size_t got = 0;
  while (got < sizeof buf) {
    const ssize_t n = read(fd, buf + got, sizeof buf - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < got; ++i) sum += buf[i];
  return sum;
}

}  // namespace nvk
