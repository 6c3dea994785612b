/*
 * Checks that PStr<4> keeps at most four characters, cutting both the starting text and appends at
 * that capacity, with len matching the view.
 */
#include "platform/byte_strings.h"

#include <gtest/gtest.h>

namespace nvk {
namespace {

TEST(ByteStrings, AssignAndAppendCutAtTheCapacity) {
  struct Case {
    const char* Start;
    const char* Added;
    const char* Expected;
  };
  const Case cases[] = {
      {"", "", ""},          {"ab", "c", "abc"},      {"ab", "cde", "abcd"},
      {"abcd", "e", "abcd"}, {"abcdef", "g", "abcd"}, {"", "abcdef", "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Start) + "+" + c.Added);
    PStr<4> s(c.Start);
    s.append(c.Added);
    EXPECT_EQ(s.view(), c.Expected);
    EXPECT_EQ(s.len, s.view().size());
  }
}

}  // namespace
}  // namespace nvk
