// Upper case of the system: a..z and the Latin-1 letters U+00E0..U+00FE (not U+00F7).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nvk {

// In place; the byte length never changes.
void CharUpperBuffA(char* text, std::size_t length);
std::string CharUpperA(std::string_view text);
// Compares the upper-cased bytes of a and b (unsigned, byte by byte, a shorter prefix first)
// without building copies: <0, 0 or >0.
int CompareUpper(std::string_view a, std::string_view b);

}  // namespace nvk
