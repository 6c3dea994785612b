#include "platform/upper_case.h"

#include <gtest/gtest.h>

namespace nvk {
namespace {

// Letters of many scripts become capitals at the same byte length; what cannot stays.
TEST(UpperCase, Utf8LettersKeepTheirByteLength) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"abc-XYZ_09", "ABC-XYZ_09"},
      {"café crème", "CAFÉ CRÈME"},              // French
      {"grüße öl", "GRÜßE ÖL"},                  // German: ß has no capital of its length
      {"ωμέγα λόγος", "ΩΜΈΓΑ ΛΌΓΟΣ"},            // Greek
      {"москва ёж", "МОСКВА ЁЖ"},                // Cyrillic, across lead bytes D0/D1
      {"日本語テキスト", "日本語テキスト"},      // CJK: no case
      {"ｆｕｌｌ", "ＦＵＬＬ"},                  // three-byte letters
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},  // Deseret, four bytes
      {"ıi", "ıI"},                              // dotless i: its capital is one byte
      {"µ", "Μ"},                                // micro sign: capital mu, two bytes
      // Invalid UTF-8 is kept byte for byte: Latin-1 bytes, a cut character, an overlong
      // slash, a surrogate.
      {"\xE9t\xE9", "\xE9T\xE9"},
      {"a\xC3", "A\xC3"},
      {"\xC0\xAFx", "\xC0\xAFX"},
      {"\xED\xA0\x80z", "\xED\xA0\x80Z"},
  };
  for (const auto& c : cases) {
    const std::string upper = CharUpperA(c.text);
    EXPECT_EQ(upper, c.upper) << c.text;
    EXPECT_EQ(upper.size(), std::string_view(c.text).size()) << c.text;
  }
}

TEST(UpperCase, BufferStopsAtItsLength) {
  std::string buf("ab\0cd", 5);
  CharUpperBuffA(buf.data(), 4);
  EXPECT_EQ(buf, std::string("AB\0Cd", 5));
  // A character cut by the end of the buffer is left alone.
  std::string cut = "xé";
  CharUpperBuffA(cut.data(), 2);
  EXPECT_EQ(cut, "Xé");
}

TEST(UpperCase, CompareUpperOrdersByCapitalBytes) {
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      // 'Z' 0x5A comes before '_' 0x5F; 'z' would come after it.
      {"abc", "ABC", 0},
      {"ab", "ABC", -1},
      {"Z", "_", -1},
      // É is C3 89, after every ASCII byte.
      {"éa", "Éb", -1},
      {"Éb", "Ez", 1},
      {"москва", "МОСКВА", 0},
      {"xé", "xÉ", 0},
      {"\xE9", "z", 1},
      {"a\xC3", "A\xC3\xA9", -1},
      {"ß", "SS", 1},
  };
  for (const auto& c : cases) {
    const int r = CompareUpper(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    const int back = CompareUpper(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    // The same order as comparing the upper-cased copies.
    const int copies = CharUpperA(c.a).compare(CharUpperA(c.b));
    EXPECT_EQ((copies > 0) - (copies < 0), c.sign) << c.a << " vs " << c.b;
  }
}

}  // namespace
}  // namespace nvk
