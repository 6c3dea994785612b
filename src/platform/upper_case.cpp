#include "platform/upper_case.h"

#include <array>

namespace nvk {

namespace {

// One table for every byte: built once, used on every name of every walk.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') u = static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) u = static_cast<unsigned char>(c - 32);
    t[static_cast<std::size_t>(c)] = u;
  }
  return t;
}

constexpr std::array<unsigned char, 256> UpperTable = MakeUpperTable();

}  // namespace

void CharUpperBuffA(char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    text[i] = static_cast<char>(UpperTable[static_cast<unsigned char>(text[i])]);
}

std::string CharUpperA(std::string_view text) {
  std::string out(text);
  CharUpperBuffA(out.data(), out.size());
  return out;
}

int CompareUpper(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    int ca = UpperTable[static_cast<unsigned char>(a[i])];
    int cb = UpperTable[static_cast<unsigned char>(b[i])];
    if (ca != cb) return ca - cb;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace nvk
