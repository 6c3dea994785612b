/*
 * Checks two in-place path edits that take a maximum length. TrimPathEnd drops a trailing
 * backslash or "..", and AddBackslash appends one backslash unless the path already ends in one.
 */
#include "services/path_routines.h"

#include <gtest/gtest.h>

namespace nvk {
namespace {

TEST(TrimPathEnd, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"\\", ""},
      {".", "."},
      {"X", "X"},
      {"C:\\DATA\\", "C:\\DATA"},
      {"C:\\", "C:"},
      {"C:\\DATA\\..\\", "C:\\DATA"},
      {"C:\\DATA", "C:\\DATA"},
      {"..", ""},
      {"", ""},
  };
  for (auto [in, out] : cases) {
    std::string path = in;
    TrimPathEnd(path, 255);
    EXPECT_EQ(path, out) << in;
  }
}

TEST(AddBackslash, AppendsOnceAndCuts) {
  // With a limit of 7, "C:\DATA" is already 7 characters long, so the added backslash is cut and
  // the path stays unchanged.
  const std::tuple<const char*, std::size_t, const char*> cases[] = {
      {"", 255, "\\"},
      {"C:", 255, "C:\\"},
      {"C:\\", 255, "C:\\"},
      {"C:\\DATA", 7, "C:\\DATA"},
  };
  for (auto [in, max, out] : cases) {
    std::string path = in;
    AddBackslash(path, max);
    EXPECT_EQ(path, out) << in;
  }
}

}  // namespace
}  // namespace nvk
