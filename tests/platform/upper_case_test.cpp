#include "platform/upper_case.h"

#include <gtest/gtest.h>

namespace nvk {
namespace {

TEST(UpperCase, AsciiAndLatin1Letters) {
  EXPECT_EQ(CharUpperA("abc-XYZ_09"), "ABC-XYZ_09");
  // Latin-1 small letters U+00E0..U+00FE become capitals, except the division sign.
  EXPECT_EQ(CharUpperA("\xE0\xE9\xF6\xFE"), "\xC0\xC9\xD6\xDE");
  EXPECT_EQ(CharUpperA("\xF7\xFF\xDF\xB5"), "\xF7\xFF\xDF\xB5");
  std::string buf = "ab\0cd";
  buf.assign("ab\0cd", 5);
  CharUpperBuffA(buf.data(), 4);
  EXPECT_EQ(buf, std::string("AB\0Cd", 5));
}

TEST(UpperCase, CompareUpperOrdersByCapitalBytes) {
  EXPECT_EQ(CompareUpper("abc", "ABC"), 0);
  EXPECT_LT(CompareUpper("ab", "ABC"), 0);
  EXPECT_LT(CompareUpper("Z", "_"), 0);  // 'Z' 0x5A before '_' 0x5F; 'z' would be after
  EXPECT_GT(CompareUpper("\xE9", "z"), 0);
}

}  // namespace
}  // namespace nvk
