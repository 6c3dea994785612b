#include "platform/upper_case.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/upper_case_table.h"

namespace nvk {

namespace {

constexpr unsigned char AsciiUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

// Two-byte characters (U+0080..U+07FF) are the common case beyond ASCII: one direct table.
constexpr std::uint32_t kTwoByteEnd = 0x800;

constexpr std::array<std::uint16_t, kTwoByteEnd> MakeTwoByteTable() {
  std::array<std::uint16_t, kTwoByteEnd> t{};
  for (std::uint32_t c = 0; c < kTwoByteEnd; ++c) t[c] = static_cast<std::uint16_t>(c);
  for (const UpperPair& p : kUpperPairs)
    if (p.Small < kTwoByteEnd) t[p.Small] = static_cast<std::uint16_t>(p.Capital);
  return t;
}

constexpr std::array<std::uint16_t, kTwoByteEnd> kTwoByte = MakeTwoByteTable();

std::uint32_t UpperOf(std::uint32_t c) {
  if (c < kTwoByteEnd) return kTwoByte[c];
  const auto* end = std::end(kUpperPairs);
  const auto* it =
      std::lower_bound(std::begin(kUpperPairs), end, c,
                       [](const UpperPair& p, std::uint32_t v) { return p.Small < v; });
  return it != end && it->Small == c ? it->Capital : c;
}

bool IsTail(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character at p (2..4 bytes) and its code point; 0 when the
// bytes there are no valid character (a stray byte, an overlong form, a surrogate, a cut).
int Decode(const unsigned char* p, std::size_t left, std::uint32_t& c) {
  const unsigned char b = p[0];
  if (b >= 0xC2 && b <= 0xDF) {
    if (left < 2 || !IsTail(p[1])) return 0;
    c = (b & 0x1Fu) << 6 | (p[1] & 0x3Fu);
    return 2;
  }
  if (b >= 0xE0 && b <= 0xEF) {
    if (left < 3 || !IsTail(p[1]) || !IsTail(p[2])) return 0;
    if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F)) return 0;
    c = (b & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (left < 4 || !IsTail(p[1]) || !IsTail(p[2]) || !IsTail(p[3])) return 0;
    if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F)) return 0;
    c = (b & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
    return 4;
  }
  return 0;
}

// Writes c in n bytes; the table keeps every capital at its small letter's length.
void Encode(std::uint32_t c, int n, unsigned char* p) {
  switch (n) {
    case 2:
      p[0] = static_cast<unsigned char>(0xC0 | c >> 6);
      p[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      break;
    case 3:
      p[0] = static_cast<unsigned char>(0xE0 | c >> 12);
      p[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
      p[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      break;
    default:
      p[0] = static_cast<unsigned char>(0xF0 | c >> 18);
      p[1] = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
      p[2] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
      p[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      break;
  }
}

// Upper-cases the character at p (at least one byte) into out; its length in bytes.
int UpperChar(const unsigned char* p, std::size_t left, unsigned char* out) {
  if (p[0] < 0x80) {
    out[0] = AsciiUpper(p[0]);
    return 1;
  }
  std::uint32_t c = 0;
  const int n = Decode(p, left, c);
  if (n == 0) {
    out[0] = p[0];
    return 1;
  }
  Encode(UpperOf(c), n, out);
  return n;
}

// The bytes of the upper-cased text, one at a time.
class UpperBytes {
 public:
  UpperBytes(std::string_view text, std::size_t from)
      : p_(reinterpret_cast<const unsigned char*>(text.data())), size_(text.size()), pos_(from) {}
  bool Next(unsigned char& out) {
    if (at_ == count_) {
      if (pos_ >= size_) return false;
      count_ = UpperChar(p_ + pos_, size_ - pos_, bytes_);
      pos_ += static_cast<std::size_t>(count_);
      at_ = 0;
    }
    out = bytes_[at_++];
    return true;
  }

 private:
  const unsigned char* p_;
  std::size_t size_, pos_;
  unsigned char bytes_[4] = {};
  int count_ = 0, at_ = 0;
};

}  // namespace

void CharUpperBuffA(char* text, std::size_t length) {
  auto* p = reinterpret_cast<unsigned char*>(text);
  for (std::size_t i = 0; i < length;) {
    if (p[i] < 0x80) {
      p[i] = AsciiUpper(p[i]);
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(UpperChar(p + i, length - i, p + i));
  }
}

std::string CharUpperA(std::string_view text) {
  std::string out(text);
  CharUpperBuffA(out.data(), out.size());
  return out;
}

int CompareUpper(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  // Names are mostly ASCII: byte by byte until either side leaves it.
  for (; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if ((ca | cb) >= 0x80) break;
    if (AsciiUpper(ca) != AsciiUpper(cb)) return AsciiUpper(ca) - AsciiUpper(cb);
  }
  if (i == n) return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
  // The same ASCII bytes lie before i on both sides, so both upper-case on from there.
  UpperBytes ua(a, i), ub(b, i);
  for (;;) {
    unsigned char ca = 0, cb = 0;
    const bool moreA = ua.Next(ca), moreB = ub.Next(cb);
    if (!moreA || !moreB) return moreA ? 1 : moreB ? -1 : 0;
    if (ca != cb) return ca - cb;
  }
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace nvk
