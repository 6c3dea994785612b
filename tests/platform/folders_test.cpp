/*
 * Tests the folder helpers while EnvVar points TMPDIR, XDG_CONFIG_HOME and NVK_DATA_DIR into a
 * TempTree. The tests cover temporary file names and their uniqueness, the config and data folders
 * chosen for a program folder, and the removal of a named section from an INI file. EnvVar puts
 * each variable back, or removes it, when the object goes out of scope.
 */
#include "platform/folders.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "support/temp_tree.h"

namespace nvk {
namespace {

// Sets an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    // The comma expression records the old value only when the variable was set.
    if (const char* v = std::getenv(name)) had_ = true, old_ = v;
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name passed in must outlive the object.
  const char* name_;
  std::string old_;
  // Tells an unset variable apart from one set to an empty string, so the destructor restores the
  // right state.
  bool had_ = false;
};

TEST(Folders, TempFilesAreNewAndEmpty) {
  test::TempTree tree;
  EnvVar tmp("TMPDIR", tree.root());
  EXPECT_EQ(TempFolder(), tree.root() + "/");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    std::string p = CreateTempFile();
    ASSERT_FALSE(p.empty());
    std::string name = p.substr(p.rfind('/') + 1);
    // Eleven characters: the NVK prefix, four varying characters and the .tmp suffix.
    EXPECT_EQ(name.size(), 11u);
    EXPECT_EQ(name.substr(0, 3), "NVK");
    EXPECT_EQ(name.substr(7), ".tmp");
    EXPECT_EQ(std::filesystem::file_size(p), 0u);
    // insert gives false in second for a name already seen, so a repeated path fails here.
    EXPECT_TRUE(seen.insert(p).second);
  }
}

TEST(Folders, TempFileFailsInMissingFolder) {
  test::TempTree tree;
  EnvVar tmp("TMPDIR", tree.path("absent"));
  // An empty string is how CreateTempFile reports that no file could be made.
  EXPECT_EQ(CreateTempFile(), "");
}

TEST(Folders, DataAndWindowsFolders) {
  test::TempTree tree;
  EnvVar config("XDG_CONFIG_HOME", tree.path("cfg"));
  EXPECT_EQ(WindowsFolder(), tree.path("cfg/norvalek/"));
  // WindowsFolder creates the norvalek folder under XDG_CONFIG_HOME as well as naming it.
  EXPECT_TRUE(std::filesystem::is_directory(tree.path("cfg/norvalek")));
  EnvVar data("NVK_DATA_DIR", tree.path("data"));
  EXPECT_EQ(DataFolder(), tree.path("data/"));
  // The probe file is not left behind.
  EXPECT_TRUE(std::filesystem::is_empty(tree.path("data")));
}

TEST(Folders, InstalledProgramKeepsItsDataInTheConfigFolder) {
  test::TempTree tree;
  EnvVar config("XDG_CONFIG_HOME", tree.path("cfg"));
  tree.folder("usr/bin");
  tree.folder("portable");
  // Only the portable folder keeps the data beside the program. The usr/bin folder, a folder that
  // does not exist and an empty path all map to the config folder.
  const struct {
    std::string Program;
    std::string Data;
  } cases[] = {
      {tree.path("usr/bin/"), tree.path("cfg/norvalek/")},
      {tree.path("portable/"), tree.path("portable/")},
      {tree.path("absent/"), tree.path("cfg/norvalek/")},
      {"", tree.path("cfg/norvalek/")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Program);
    EXPECT_EQ(DataFolderOf(c.Program), c.Data);
  }
  // Deciding between the two leaves both program folders empty.
  EXPECT_TRUE(std::filesystem::is_empty(tree.path("usr/bin")));
  EXPECT_TRUE(std::filesystem::is_empty(tree.path("portable")));
}

TEST(Folders, EraseProfileSection) {
  test::TempTree tree;
  std::string ini = tree.file("WIN.INI",
                              "[windows]\nload=\n[Norvalek]\nPos=1\nSize=2\n\n[norvalek]\nX=1\n"
                              "[Other]\nY=2\n");
  // Both [Norvalek] and [norvalek] are removed, so the name matches without regard to case. Every
  // line up to the next section header goes with them, the blank line included.
  EraseProfileSection(ini, "Norvalek");
  EXPECT_EQ(tree.read("WIN.INI"), "[windows]\nload=\n[Other]\nY=2\n");
  EraseProfileSection(tree.path("missing.ini"), "Norvalek");
  // A missing INI file stays missing; it is not created empty.
  EXPECT_FALSE(std::filesystem::exists(tree.path("missing.ini")));
}

}  // namespace
}  // namespace nvk
