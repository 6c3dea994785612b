/*
 * Tests path translation between drive-letter paths and Linux paths under a drive map set by
 * test::DriveEnv, written as letter=root pairs split by semicolons. ToLinuxPath and ToWinPath
 * translate in each direction and give nullopt when no mapping applies. ShownPath turns a mapped
 * drive path into Linux form for display, and OwnFilePath resolves a name against a base given in
 * either form.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(Paths, EngineToLinux) {
  // E's root ends in a slash and D's root is the filesystem root; both must join cleanly.
  test::DriveEnv env("C=/srv/c;D=/;E=/mnt/e/");
  // Accepted: lower-case drive letters, drive roots with or without a backslash, and mixed or
  // doubled separators. Rejected: a drive-relative C:A, a path with no drive, an unmapped letter
  // and a digit.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"C:\\A\\B", "/srv/c/A/B"},
      {"c:\\a", "/srv/c/a"},
      {"C:", "/srv/c"},
      {"C:\\", "/srv/c"},
      {"C:\\A\\", "/srv/c/A"},
      {"D:\\", "/"},
      {"D:\\etc\\x", "/etc/x"},
      {"E:\\F", "/mnt/e/F"},
      // ".." never climbs out of the drive.
      {"C:\\..\\..\\etc", "/srv/c/etc"},
      {"C:\\A\\.\\B\\..\\C", "/srv/c/A/C"},
      {"D:\\a\\..\\..\\b\\..", "/"},
      {"C:\\A/B//C\\", "/srv/c/A/B/C"},
      {"F:\\A", std::nullopt},
      {"C:A", std::nullopt},
      {"\\A", std::nullopt},
      {"", std::nullopt},
      {"1:\\", std::nullopt},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToLinuxPath(in), out) << in;
}

TEST(Paths, LinuxToEngine) {
  test::DriveEnv env("C=/srv/c;D=/;E=/srv/c/deep");
  // /srv/cc/x does not match C's root /srv/c because a match must end at a separator, so it falls
  // through to D's root, /.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"/srv/c/A/B", "C:\\A\\B"},
      {"/srv/c", "C:\\"},
      {"/srv/c/", "C:\\"},
      {"/srv/cc/x", "D:\\srv\\cc\\x"},
      {"/srv/c/deep/x", "E:\\x"},  // the longest root wins
      {"/", "D:\\"},
      {"/srv//c/./A", "C:\\A"},
      {"/srv/c/odd\\name", std::nullopt},  // cannot be written back faithfully
      {"relative/x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToWinPath(in), out) << in;
}

TEST(Paths, ShownToAPerson) {
  test::DriveEnv env("C=/srv/c;D=/");
  // A trailing backslash survives as a trailing slash, so a folder still reads as a folder.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\A\\B.TXT", "/srv/c/A/B.TXT"},
      {"C:\\A\\", "/srv/c/A/"},
      {"C:\\", "/srv/c/"},
      {"D:\\", "/"},
      {"D:\\etc\\", "/etc/"},
      // Not a mapped drive's path: shown as it is.
      {"F:\\A", "F:\\A"},
      {"/tmp/list.nvl", "/tmp/list.nvl"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ShownPath(in), out) << in;
}

// Own files (lists, parameters, logs) may lie anywhere; only the drive form needs the map.
TEST(Paths, OwnFilePath) {
  // A drive-form name is mapped and its base ignored, and a Linux absolute name is kept as it is.
  // A relative name is joined to a base in either form. With no base, or with an unmapped drive,
  // there is no path.
  test::DriveEnv env("C=/srv/c");
  const struct {
    const char* name;
    const char* base;
    std::optional<std::string> path;
  } cases[] = {
      {"C:\\L\\F.NVL", "", "/srv/c/L/F.NVL"},
      {"c:\\f.nvl", "/ignored", "/srv/c/f.nvl"},
      {"/tmp/l.nvl", "", "/tmp/l.nvl"},
      {"/tmp/C:\\odd name", "/x", "/tmp/C:\\odd name"},
      {"l.nvl", "/home/ana", "/home/ana/l.nvl"},
      {"sub/l.nvl", "/home/ana/", "/home/ana/sub/l.nvl"},
      {"l.nvl", "C:\\LISTS\\", "/srv/c/LISTS/l.nvl"},
      {"l.nvl", "", std::nullopt},
      {"F:\\l.nvl", "", std::nullopt},
      {"l.nvl", "F:\\", std::nullopt},
      {"", "/tmp", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OwnFilePath(c.name, c.base), c.path) << c.name;
}

TEST(Paths, NoDriveHoldsThePath) {
  test::DriveEnv env("C=/srv/c");
  // With only C mapped, no root covers /etc.
  EXPECT_EQ(ToWinPath("/etc/passwd"), std::nullopt);
}

TEST(Paths, RoundTrip) {
  test::TempTree tree;
  test::DriveEnv env("X=" + tree.root());
  // The space and the non-ASCII bytes must pass through unchanged in both directions.
  std::string linux = tree.path("Some Folder/n\xC3\xA4me.txt");
  std::optional<std::string> win = ToWinPath(linux);
  ASSERT_TRUE(win);
  EXPECT_EQ(*win, "X:\\Some Folder\\n\xC3\xA4me.txt");
  EXPECT_EQ(ToLinuxPath(*win), linux);
}

}  // namespace
}  // namespace nvk
