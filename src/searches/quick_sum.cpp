/*
 * Adds the first kQuickSumBytes bytes of a file as unsigned values; a shorter file sums only the
 * bytes read.
 */
#include "searches/quick_sum.h"

#include <fcntl.h>

#include "platform/file_io.h"

namespace nvk {

std::uint32_t QuickSum(const std::string& linuxPath) {
  const UniqueFd fd = OpenRegularFile(linuxPath, O_RDONLY);
  if (!fd.Valid()) return 0;
  unsigned char buf[kQuickSumBytes];
  const std::ptrdiff_t got = ReadFull(fd.Get(), buf, sizeof buf);
  std::uint32_t sum = 0;
  for (std::ptrdiff_t i = 0; i < got; ++i) sum += buf[i];
  return sum;
}

}  // namespace nvk
