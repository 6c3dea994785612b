// Reading regular files for the content comparison: a hash of their bytes and a
// byte-for-byte comparison of two files of one size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace nvk {

// The comparison buffer of one run: two halves of equal size, one per file compared.
class CompareBuffer {
 public:
  static constexpr std::size_t kFirstTry = 245760;

  // Up to three tries, halving after each failed allocation; false when all failed.
  [[nodiscard]] bool Allocate();
  void Release() { data_.reset(); }
  char* First() const { return data_.get(); }
  char* Second() const { return data_.get() + half_; }
  std::size_t Half() const { return half_; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t half_ = 0;
};

// A streaming 64-bit hash; the result does not depend on how the bytes are split.
class ContentHasher {
 public:
  void Update(const char* data, std::size_t len);
  std::uint64_t Finish() const;

 private:
  void Mix(std::uint64_t word);

  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
  std::uint64_t total_ = 0;
  unsigned char carry_[8] = {};
  std::size_t carryLen_ = 0;
};

// Hash of the first min(limit, size) bytes of a regular file that is exactly size bytes
// long; nothing when it cannot be opened, is no regular file, has another size or fails
// to read.
std::optional<std::uint64_t> HashFile(const std::string& linuxPath, std::int64_t size,
                                      std::int64_t limit, char* buf, std::size_t bufSize);

// True when both regular files are exactly size bytes long and hold the same bytes.
bool SameContent(const std::string& a, const std::string& b, std::int64_t size,
                 const CompareBuffer& buffer);

}  // namespace nvk
