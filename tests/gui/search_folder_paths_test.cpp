/*
 * Checks the functions that turn folder and parameter-file paths between the form a person types
 * or sees and the drive-letter form the engine keeps, using the temporary drives the fixture sets
 * up. Typed text is trimmed, slashes become backslashes, and a path under a drive's root takes
 * that drive's letter. A stored folder is shown back under its drive's root, or left relative when
 * no known drive is given. Any path that lies on none of the drives has no engine form.
 */
#include "gui/search/folder_paths.h"

#include "gui/search/param_file_names.h"
#include "gui/search_fixture.h"

namespace nvk {
namespace {

using FolderPathsTest = test::SearchWindowTest;

// Empty stays empty, a relative entry keeps no letter, a path inside C's root maps to C with its
// trailing slash dropped, D's bare root maps to "D:\\", and a path outside every drive yields
// nullopt.
TEST_F(FolderPathsTest, TypedFoldersBecomeDriveFoldersOrStayRelative) {
  const struct {
    std::string typed;
    std::optional<std::string> engine;
  } cases[] = {
      {"", std::string()},
      {"  Docs/Old  ", std::string("Docs\\Old")},
      {tree.path("c/Docs/Old/"), std::string("C:\\Docs\\Old")},
      {tree.path("d"), std::string("D:\\")},
      {"/nowhere/at/all", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::EngineFolder(c.typed), c.engine) << c.typed;
}

// Drive 0 means no drive is known, so a relative folder is only turned to forward slashes; an
// already absolute "D:\\Data" still maps through D's root.
TEST_F(FolderPathsTest, StoredFoldersShowUnderTheirDriveOrRelative) {
  const struct {
    std::string stored;
    char drive;
    std::string shown;
  } cases[] = {
      {"", 'C', ""},
      {"Docs\\Old", 'C', tree.path("c/Docs/Old")},
      {"\\", 'D', tree.path("d") + "/"},
      {"Docs\\Old", 0, "Docs/Old"},
      {"Docs", 'Q', "Docs"},                 // a letter no drive has
      {"D:\\Data", 0, tree.path("d/Data")},  // not yet made relative
  };
  for (const auto& c : cases)
    EXPECT_EQ(gui::ShownFolder(c.stored, c.drive), c.shown) << c.stored << " " << c.drive;
}

// A bare name is joined onto the last folder, which already ends in a backslash; an absolute name
// replaces it, and the folder maps back with a trailing slash.
TEST_F(FolderPathsTest, ParameterFileNamesLieInTheLastFolderUnlessAbsolute) {
  const std::string last = "D:\\Data\\";
  EXPECT_EQ(gui::EngineFileName("mine.par", last), std::string("D:\\Data\\mine.par"));
  EXPECT_EQ(gui::EngineFileName(tree.path("c/x.par"), last), std::string("C:\\x.par"));
  EXPECT_EQ(gui::EngineFileName("/elsewhere/x.par", last), std::nullopt);
  EXPECT_EQ(gui::ShownFolderOfFile(last), tree.path("d/Data") + "/");
}

}  // namespace
}  // namespace nvk
