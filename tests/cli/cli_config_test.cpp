// nvk reads the options from the configuration file and never creates or writes it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/nvk_runner.h"
#include "core/config_store.h"
#include "core/options.h"
#include "support/zip_maker.h"

namespace nvk::test {
namespace {

class CliConfigTest : public ::testing::Test, public NvkFixture {
 protected:
  // Every test gets a zip holding member.txt, so find --name member can succeed only by looking
  // inside archives.
  void SetUp() override { ASSERT_TRUE(MakeZip(tree.path("c/pack.zip"), {{"member.txt", "zzz"}})); }
  std::string ConfigPath() const { return dataDir + "/" + std::string(kConfigFileName); }
};

TEST_F(CliConfigTest, AMissingConfigurationIsNotCreated) {
  NvkResult r = Nvk({"find", "--name", "member"});
  EXPECT_EQ(r.Status, 0);  // the default options search inside zip archives
  EXPECT_EQ(r.Out, Expand("$C/pack.zip::member.txt\n"));
  struct stat st {};
  // stat failing shows that the run left no configuration file behind.
  EXPECT_NE(stat(ConfigPath().c_str(), &st), 0);
}

TEST_F(CliConfigTest, OptionsAreReadAndTheFileIsLeftAsItWas) {
  {
    DriveEnv env(drives, dataDir);
    TIni ini;
    TOptionsRec options{};
    options.SearchZip = 0;
    // Saves a configuration with SearchZip off before nvk runs; the test stops if saving fails.
    ASSERT_TRUE(SaveOptions(ini, options));
  }
  const std::string before = tree.read("data/" + std::string(kConfigFileName));
  struct stat st {};
  ASSERT_EQ(stat(ConfigPath().c_str(), &st), 0);
  // The modification time is compared to the nanosecond, so a rewrite with identical content is
  // still caught.
  const timespec written = st.st_mtim;

  NvkResult off = Nvk({"find", "--name", "member"});
  // The saved option turned zip search off, so nothing is found.
  EXPECT_EQ(off.Status, 1);
  EXPECT_EQ(off.Err, "nvk: No files found!\n");
  // --zip on the command line overrides the saved setting.
  NvkResult on = Nvk({"find", "--zip", "--name", "member"});
  EXPECT_EQ(on.Status, 0);
  EXPECT_EQ(on.Out, Expand("$C/pack.zip::member.txt\n"));

  EXPECT_EQ(tree.read("data/" + std::string(kConfigFileName)), before);
  ASSERT_EQ(stat(ConfigPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, written.tv_sec);
  EXPECT_EQ(st.st_mtim.tv_nsec, written.tv_nsec);
}

}  // namespace
}  // namespace nvk::test
