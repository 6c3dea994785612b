/*
 * Checks that ZipMemberFiles extracts a zip member into a temporary folder under the member's own
 * file name, and removes everything when it is destroyed. TMPDIR points into the test tree so that
 * folder can be checked for emptiness, and it is restored at the end.
 */
#include "services/zip_member_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/zip_archive.h"
#include "support/temp_tree.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

TEST(ZipMemberFiles, ExtractsUnderTheMemberNameAndRemovesEverythingAtTheEnd) {
  test::TempTree tree;
  const std::string tmp = tree.folder("tmp");
  const char* old = getenv("TMPDIR");
  const std::string saved = old ? old : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  const std::string archive = tree.path("a.zip");
  ASSERT_TRUE(test::MakeZip(archive, {{"docs/read me.txt", "hello"}, {"pic.pcx", "x"}}));
  TmyArchiveHdl list(archive);
  ASSERT_TRUE(list.FindFirst());
  const TZipEntryRec first = list.Entry();
  list.FindEnd();
  std::string extracted;
  {
    ZipMemberFiles files;
    auto path = files.Extract(archive, first);
    ASSERT_TRUE(path.has_value());
    extracted = *path;
    EXPECT_EQ(std::filesystem::path(extracted).filename(), "read me.txt");
    EXPECT_EQ(tree.read(extracted.substr(tree.root().size() + 1)), "hello");
    TZipEntryRec bogus = first;
    // An EntryInfo of 99 makes extraction fail without giving a path.
    bogus.EntryInfo = 99;
    EXPECT_FALSE(files.Extract(archive, bogus).has_value());
  }
  // Leaving the block destroyed files, which must have removed both the extracted file and
  // anything it created under TMPDIR.
  EXPECT_FALSE(std::filesystem::exists(extracted));
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
  if (old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

}  // namespace
}  // namespace nvk
