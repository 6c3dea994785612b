/*
 * Checks wildcard matching, where "?" is any single character and "*" is any run and letter case
 * counts, in both the C-string and std::string forms. It compares a table of cases, a recursive
 * reference on random input and a long pathological case, and also checks the reserved device-name
 * patterns.
 */
#include "services/wild_match.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace nvk {
namespace {

// The definition as written: each "*" tries every split of the name.
bool RecursiveMatch(const char* p, const char* n) {
  // Each "*" first tries matching nothing, then consumes one more name character and retries. Once
  // the name is used up, only trailing stars may remain.
  while (*n) {
    if (*p == '*') {
      if (RecursiveMatch(p + 1, n)) return true;
      ++n;
      continue;
    }
    if (*p != '?' && *p != *n) return false;
    ++p;
    ++n;
  }
  while (*p == '*') ++p;
  return *p == 0;
}

struct MatchCase {
  const char* pattern;
  const char* name;
  bool match;
};

TEST(WildMatch, Table) {
  const MatchCase cases[] = {
      {"COM?", "COM1", true},
      {"COM?", "COM", false},
      {"COM?", "com1", false},
      {"COM?", "COM12", false},
      {"NUL.*", "NUL.TXT", true},
      {"NUL.*", "NUL.", true},
      {"NUL.*", "NUL", false},
      {"*", "", true},
      {"**", "", true},
      {"", "", true},
      {"", "A", false},
      {"?", "", false},
      {"*REPORT*", "MY_REPORT.DOC", true},
      {"*REPORT*", "REPORT", true},
      {"*.TXT", "A.TXT.BAK", false},
      {"A*B*C", "AXXBYYC", true},
      {"A*B*C", "AXXBYY", false},
      {"*A", "BANANA", true},
      {"*?", "", false},
      {"*?", "X", true},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(WildMatch(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
    EXPECT_EQ(WildMatchStr(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
  }
}

TEST(WildMatch, AgreesWithRecursiveDefinition) {
  // The fixed seed makes every run draw the same 20000 pairs of up to 7 pattern characters and up
  // to 8 name characters.
  std::mt19937 rng(12345);
  const char patternChars[] = "ab*?";
  const char nameChars[] = "abc";
  for (int i = 0; i < 20000; ++i) {
    std::string p, n;
    for (int k = static_cast<int>(rng() % 8); k > 0; --k) p += patternChars[rng() % 4];
    for (int k = static_cast<int>(rng() % 9); k > 0; --k) n += nameChars[rng() % 3];
    ASSERT_EQ(WildMatch(p.c_str(), n.c_str()), RecursiveMatch(p.c_str(), n.c_str()))
        << "pattern '" << p << "' name '" << n << "'";
  }
}

TEST(WildMatch, ManyStarsDoNotBlowUp) {
  // Exponential in the recursive form; must finish at once here.
  std::string name(200, 'a');
  // The final "b" never occurs in the name, so every split must be rejected. The second pattern
  // ends in a star, so it matches.
  EXPECT_FALSE(WildMatchStr("*a*a*a*a*a*a*a*a*a*a*a*a*b", name));
  EXPECT_TRUE(WildMatchStr("*a*a*a*a*a*a*a*a*a*a*a*a*", name));
}

TEST(WildMatch, StringFormStopsAtNulAnd255) {
  using namespace std::string_literals;
  // The string form ends the name at the first NUL, so "AB" matches "AB\0CD". It uses at most 255
  // characters, so 255 x's match a 300-character name.
  EXPECT_TRUE(WildMatchStr("AB"s, "AB\0CD"s));
  std::string longName(300, 'x');
  EXPECT_TRUE(WildMatchStr(std::string(255, 'x'), longName));
}

TEST(ReservedNames, RejectsDeviceNames) {
  const std::pair<const char*, bool> cases[] = {
      {"NUL", true},       {"NUL.TXT", true}, {"COM1", true},   {"COM9.LOG", true},
      {"PRN", true},       {"PRN.X", true},   {"LPT3", true},   {"LPT1.DAT", true},
      {"NULL", false},     {"COM", false},    {"COM10", false}, {"REPORT.TXT", false},
      {"LIST.NVK", false},
  };
  for (auto [name, reserved] : cases) EXPECT_EQ(IsReservedName(name), reserved) << name;
  // The list holds 8 patterns from "NUL" to "LPT?.*". "?" admits exactly one character, which is
  // why "COM10" is rejected.
  EXPECT_EQ(ReservedNames.size(), 8u);
  EXPECT_EQ(ReservedNames[0], "NUL");
  EXPECT_EQ(ReservedNames[7], "LPT?.*");
}

}  // namespace
}  // namespace nvk
