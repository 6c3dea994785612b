// Fixed-size string fields of records and file blocks, stored as byte images.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace nvk {

// Length-prefixed string of at most N bytes: one length byte, then N bytes.
template <std::size_t N>
struct [[gnu::packed]] PStr {
  static_assert(N <= 255);
  std::uint8_t len = 0;
  char data[N] = {};

  PStr() = default;
  PStr(std::string_view s) { assign(s); }  // NOLINT: implicit by design

  // Cuts to N bytes, as assigning to a short string does.
  void assign(std::string_view s) {
    len = static_cast<std::uint8_t>(std::min(s.size(), N));
    std::memcpy(data, s.data(), len);
  }
  PStr& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  // Adds what still fits.
  void append(std::string_view s) {
    const std::size_t at = std::min<std::size_t>(len, N);
    const std::size_t n = std::min(s.size(), N - at);
    std::memcpy(data + at, s.data(), n);
    len = static_cast<std::uint8_t>(at + n);
  }
  std::string_view view() const { return {data, std::min<std::size_t>(len, N)}; }
  std::string str() const { return std::string(view()); }
  bool empty() const { return len == 0; }
  static constexpr std::size_t capacity() { return N; }
};

// NUL-terminated text in a fixed array of N bytes (at most N-1 characters).
template <std::size_t N>
struct [[gnu::packed]] CStr {
  char data[N] = {};

  CStr() = default;
  CStr(std::string_view s) { assign(s); }  // NOLINT: implicit by design

  void assign(std::string_view s) {
    std::size_t n = std::min(s.size(), N - 1);
    std::memcpy(data, s.data(), n);
    std::memset(data + n, 0, N - n);
  }
  CStr& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  std::string_view view() const { return {data, strnlen(data, N)}; }
  std::string str() const { return std::string(view()); }
  bool empty() const { return data[0] == 0; }
  static constexpr std::size_t capacity() { return N - 1; }
};

static_assert(sizeof(PStr<200>) == 201);
static_assert(sizeof(PStr<255>) == 256);
static_assert(sizeof(CStr<10>) == 10);

}  // namespace nvk
