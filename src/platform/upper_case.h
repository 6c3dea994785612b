// Upper case of UTF-8 text: a..z, and every other letter whose Unicode simple capital has the
// same UTF-8 length (é -> É, ж -> Ж, ω -> Ω). Letters whose capital is longer or shorter
// (ß, ı) and bytes that are not valid UTF-8 stay as they are, so the byte length never
// changes and no character is damaged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nvk {

// In place; the byte length never changes. A character cut off at the end of the buffer is
// left as it is.
void CharUpperBuffA(char* text, std::size_t length);
std::string CharUpperA(std::string_view text);
// Compares the upper-cased bytes of a and b (unsigned, byte by byte, a shorter prefix first)
// without building copies: <0, 0 or >0.
int CompareUpper(std::string_view a, std::string_view b);
// True when every byte is ASCII: such text upper-cases byte by byte.
bool IsAscii(std::string_view text);

}  // namespace nvk
