// Small records and file helpers shared by the tests of the lists.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace nvk::test {

// A test record of any size: key, sequence number, then filler derived from both,
// so that a record cut or mixed with another is noticed.
using Bytes = std::vector<std::uint8_t>;

inline std::uint8_t FillerOf(std::uint32_t key, std::uint32_t seq) {
  return static_cast<std::uint8_t>(seq * 31 + key);
}

inline Bytes MakeRec(std::uint32_t key, std::uint32_t seq, std::uint16_t size) {
  Bytes rec(size, FillerOf(key, seq));
  std::memcpy(rec.data(), &key, 4);
  std::memcpy(rec.data() + 4, &seq, 4);
  return rec;
}

inline std::uint32_t KeyOf(const void* rec) {
  std::uint32_t key;
  std::memcpy(&key, rec, 4);
  return key;
}

inline std::uint32_t SeqOf(const void* rec) {
  std::uint32_t seq;
  std::memcpy(&seq, static_cast<const std::uint8_t*>(rec) + 4, 4);
  return seq;
}

inline bool Intact(const void* rec, std::uint16_t size) {
  const auto* p = static_cast<const std::uint8_t*>(rec);
  const std::uint8_t fill = FillerOf(KeyOf(rec), SeqOf(rec));
  for (std::uint16_t i = 8; i < size; ++i)
    if (p[i] != fill) return false;
  return true;
}

// Comparisons by key only, so that equal keys show whether order is kept.
inline int CompareKeys(const void* a, const void* b) {
  std::uint32_t ka = KeyOf(a), kb = KeyOf(b);
  return ka < kb ? -1 : ka > kb ? 1 : 0;
}
inline bool KeyLess(const void* a, const void* b) {
  return KeyOf(a) < KeyOf(b);
}

using KeySeq = std::pair<std::uint32_t, std::uint32_t>;

// Writes records with the given keys, numbered 0, 1, 2, ... in file order.
inline void WriteRecords(const std::string& path, const std::vector<std::uint32_t>& keys,
                         std::uint16_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    Bytes rec = MakeRec(keys[i], i, size);
    out.write(reinterpret_cast<const char*>(rec.data()), size);
  }
}

inline Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The (key, sequence) pairs of a record file; a damaged record gives (0, ~0).
inline std::vector<KeySeq> ReadRecords(const std::string& path, std::uint16_t size) {
  Bytes all = ReadFile(path);
  std::vector<KeySeq> out;
  for (std::size_t p = 0; p + size <= all.size(); p += size) {
    const std::uint8_t* rec = all.data() + p;
    out.push_back(Intact(rec, size) ? KeySeq{KeyOf(rec), SeqOf(rec)} : KeySeq{0, ~0u});
  }
  return out;
}

// What a stable sort by key makes of records numbered in input order.
inline std::vector<KeySeq> StableByKey(const std::vector<std::uint32_t>& keys) {
  std::vector<KeySeq> out;
  for (std::uint32_t i = 0; i < keys.size(); ++i) out.emplace_back(keys[i], i);
  std::stable_sort(out.begin(), out.end(),
                   [](const KeySeq& a, const KeySeq& b) { return a.first < b.first; });
  return out;
}

// Pseudo-random keys below limit, the same on every run.
inline std::vector<std::uint32_t> SomeKeys(std::size_t n, std::uint32_t limit,
                                           std::uint32_t seed = 1) {
  std::vector<std::uint32_t> keys(n);
  std::uint32_t x = seed;
  for (auto& k : keys) {
    x = x * 1103515245u + 12345u;
    k = (x >> 8) % limit;
  }
  return keys;
}

// Points TMPDIR at a folder for the life of the object.
class TempDirEnv {
 public:
  explicit TempDirEnv(const std::string& folder) {
    if (const char* old = std::getenv("TMPDIR")) {
      had_ = true;
      old_ = old;
    }
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TempDirEnv() {
    if (had_)
      ::setenv("TMPDIR", old_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  TempDirEnv(const TempDirEnv&) = delete;
  TempDirEnv& operator=(const TempDirEnv&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

// Files of this process cannot grow past limit bytes while the object lives; a write
// beyond it fails with EFBIG instead of raising SIGXFSZ. Stands in for a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = limit;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
  bool ok_;
};

}  // namespace nvk::test
