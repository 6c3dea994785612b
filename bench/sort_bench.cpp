// Sorts a file of 657-byte records with the merge sorter and through a list manager.
//   sort_bench gen FILE N     write N records with random 8-byte keys
//   sort_bench fix IN OUT     sort IN into OUT with TFixRecSort (stable)
//   sort_bench vlm IN         add IN's records to a TVLM, sync, sort it with SortMerge
//   sort_bench check FILE N   check that FILE holds N records in key order
// Every mode prints its wall and CPU time and the process's peak resident memory.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "lists/fix_rec_sort.h"
#include "lists/list_manager.h"
#include "lists/result_records.h"

namespace {

constexpr std::uint16_t kRec = sizeof(nvk::TResultRec);
constexpr std::size_t kBlockRecs = 8192;

int CompareKeys(const void* a, const void* b) {
  int c = std::memcmp(a, b, 8);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

double CpuSeconds(const rusage& ru) {
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Prints wall time, CPU time since the last report and peak resident memory.
void Report(const char* what, double seconds) {
  static double cpuBefore = 0;
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  double cpu = CpuSeconds(ru);
  std::printf("%-22s %8.3f s wall %8.3f s cpu   peak RSS %7.1f MB\n", what, seconds,
              cpu - cpuBefore, static_cast<double>(ru.ru_maxrss) / 1024.0);
  cpuBefore = cpu;
}

int Gen(const char* file, long n) {
  std::FILE* f = std::fopen(file, "wb");
  if (!f) return 1;
  std::mt19937_64 rng(4711);
  std::vector<std::uint8_t> block(kBlockRecs * kRec);
  for (long done = 0; done < n;) {
    std::size_t k = std::min<long>(kBlockRecs, n - done);
    for (std::size_t i = 0; i < k; ++i) {
      std::uint8_t* rec = block.data() + i * kRec;
      std::uint64_t key = rng();
      std::memcpy(rec, &key, 8);
      std::memset(rec + 8, static_cast<int>(key & 0xFF), kRec - 8);
    }
    if (std::fwrite(block.data(), kRec, k, f) != k) return 1;
    done += static_cast<long>(k);
  }
  return std::fclose(f) == 0 ? 0 : 1;
}

int Check(const char* file, long n) {
  std::FILE* f = std::fopen(file, "rb");
  if (!f) return 1;
  std::vector<std::uint8_t> block(kBlockRecs * kRec), prev(kRec, 0);
  long count = 0;
  bool ok = true;
  for (std::size_t k; (k = std::fread(block.data(), kRec, kBlockRecs, f)) > 0;) {
    for (std::size_t i = 0; i < k; ++i, ++count) {
      const std::uint8_t* rec = block.data() + i * kRec;
      if (count > 0 && CompareKeys(prev.data(), rec) > 0) ok = false;
      std::memcpy(prev.data(), rec, kRec);
    }
  }
  std::fclose(f);
  std::printf("%ld records, %s\n", count, ok && count == n ? "in order" : "NOT IN ORDER");
  return ok && count == n ? 0 : 1;
}

int Fix(const char* in, const char* out) {
  auto t = Clock::now();
  nvk::TFixRecSort sorter(kRec);
  sorter.Option = nvk::TFixRecSort::kStableSort;
  if (!sorter.Sort(in, out, CompareKeys)) {
    std::fprintf(stderr, "%s\n", sorter.Error().c_str());
    return 1;
  }
  Report("TFixRecSort", Since(t));
  std::printf("runs %d, run %lld bytes, merge buffer %lld bytes\n", sorter.RunCount(),
              static_cast<long long>(sorter.Plan().RunBytes),
              static_cast<long long>(sorter.Plan().MergeBufBytes));
  return 0;
}

int Vlm(const char* in) {
  nvk::TVLM list(kRec, 5000);
  std::FILE* f = std::fopen(in, "rb");
  if (!list.Ready() || !f) return 1;
  auto t = Clock::now();
  std::vector<std::uint8_t> block(kBlockRecs * kRec);
  for (std::size_t k; (k = std::fread(block.data(), kRec, kBlockRecs, f)) > 0;)
    for (std::size_t i = 0; i < k; ++i)
      if (!list.Add(block.data() + i * kRec)) return 1;
  std::fclose(f);
  Report("TVLM Add", Since(t));
  // The sort is timed from a written-back swap file, as the merge sorter's input is.
  t = Clock::now();
  sync();
  Report("sync after Add", Since(t));
  t = Clock::now();
  if (!list.SortMerge(CompareKeys)) {
    std::fprintf(stderr, "%s\n", list.SortError().c_str());
    return 1;
  }
  Report("TVLM SortMerge", Since(t));
  std::vector<std::uint8_t> prev(kRec);
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const void* rec = list.Get(i);
    if (!rec || (i > 0 && CompareKeys(prev.data(), rec) > 0)) {
      std::printf("record %d out of order\n", i);
      return 1;
    }
    std::memcpy(prev.data(), rec, kRec);
  }
  std::printf("%d records in order\n", list.Count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "gen" && argc == 4) return Gen(argv[2], std::atol(argv[3]));
  if (mode == "check" && argc == 4) return Check(argv[2], std::atol(argv[3]));
  if (mode == "fix" && argc == 4) return Fix(argv[2], argv[3]);
  if (mode == "vlm" && argc == 3) return Vlm(argv[2]);
  std::fprintf(stderr, "usage: sort_bench gen FILE N | check FILE N | fix IN OUT | vlm IN\n");
  return 2;
}
