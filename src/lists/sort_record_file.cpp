/*
 * Sorts a file of fixed-size records by reading it whole into memory, stable-sorting an index of
 * record numbers with the caller's less, and writing the records in that order to a new file in
 * the same folder. The new file takes the old one's permission bits and replaces it by rename only
 * after every byte is written and its descriptor is closed. Any failure on the way unlinks the new
 * file and returns the errno value.
 */
#include "lists/sort_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <numeric>
#include <vector>

#include "lists/record_io.h"

namespace nvk {
namespace {

// Buffer size of the record writer: each block written is up to 4 MiB.
constexpr std::int64_t kWriteChunk = 4 << 20;

// Creates an empty file next to path, for the sorted copy.
UniqueFd CreateSibling(const std::string& path, std::string& siblingName) {
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  // mkostemp replaces the six X with a unique suffix and opens the file; being in the same folder
  // keeps the later rename on one file system.
  siblingName = folder + "/NVKXXXXXX";
  return UniqueFd(::mkostemp(siblingName.data(), O_CLOEXEC));
}

// Writes the records in the given order in large blocks.
bool WriteInOrder(int fd, const std::uint8_t* recs, const std::vector<std::size_t>& order,
                  std::uint16_t r) {
  RecordWriter writer(fd, r, kWriteChunk);
  for (std::size_t i : order)
    if (!writer.Put(recs + i * r)) return false;
  return writer.Flush();
}

}  // namespace

int SortRecordFile(const std::string& fileName, std::uint16_t r, const RecordLess& less) {
  UniqueFd in(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!in.Valid() || ::fstat(in.Get(), &st) != 0) return errno;
  // A zero record size, or a size such as 10 bytes with r = 4, would leave a partial record, so
  // nothing is sorted.
  if (r == 0 || st.st_size % r != 0) return EINVAL;

  const auto bytes = static_cast<std::size_t>(st.st_size);
  // At least one byte is asked for, so an empty file still gets a buffer and sorts to an empty
  // file.
  auto recs = TryAlloc(std::max<std::size_t>(bytes, 1));
  if (!recs) return ENOMEM;
  std::int64_t got = ReadFullAt(in.Get(), recs.get(), bytes, 0);
  if (got < 0) return errno;
  if (static_cast<std::size_t>(got) != bytes) return EIO;  // the file shrank while we read
  in.Reset();

  std::vector<std::size_t> order;
  try {
    order.resize(bytes / r);
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  std::iota(order.begin(), order.end(), std::size_t{0});
  const std::uint8_t* base = recs.get();
  // Sorting indices instead of records moves only size_t values; stable_sort keeps equal records
  // in their file order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return less(base + a * r, base + b * r); });

  std::string sortedName;
  UniqueFd out = CreateSibling(fileName, sortedName);
  if (!out.Valid()) return errno;
  if (::fchmod(out.Get(), st.st_mode & 07777) != 0 || !WriteInOrder(out.Get(), base, order, r) ||
      !out.Reset() || ::rename(sortedName.c_str(), fileName.c_str()) != 0) {
    // Falls back to EIO when the failed step left errno at zero.
    int err = errno ? errno : EIO;
    ::unlink(sortedName.c_str());
    return err;
  }
  return 0;
}

}  // namespace nvk
