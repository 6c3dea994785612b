/*
 * Tests loading and saving the options record through TIni. It covers the defaults when the record
 * is missing or the wrong size, how the message set and the hint setting follow a stored record, a
 * save read back by a fresh store, and the start-up clean-up of WIN.INI. The fixture resets the
 * option and message-set globals around each test. It also points XDG_CONFIG_HOME at the temporary
 * tree and restores the old value afterwards.
 */
#include "core/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/config_store.h"
#include "services/messages.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    // The earlier value is kept so TearDown can restore it, or unset the variable if none was set.
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) oldXdg_ = v, hadXdg_ = true;
    setenv("XDG_CONFIG_HOME", tree.path("config").c_str(), 1);
  }
  void TearDown() override {
    ResetOptions();
    ResetMsgSet();
    if (hadXdg_)
      setenv("XDG_CONFIG_HOME", oldXdg_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  test::TempTree tree;
  // The second folder is data, from which a later test removes NVK_V280.CFG.
  test::DriveEnv env{"C=" + tree.root(), tree.folder("data")};
  test::ScriptedUi ui;

 private:
  std::string oldXdg_;
  bool hadXdg_ = false;
};

TEST_F(OptionsTest, DefaultRecordBytes) {
  TOptionsRec rec;
  unsigned char bytes[sizeof rec];
  std::memcpy(bytes, &rec, sizeof rec);
  for (std::size_t i = 0; i < sizeof rec; ++i)
    EXPECT_EQ(bytes[i], (i >= 1 && i <= 8) ? 1 : 0) << "offset " << i;
}

TEST_F(OptionsTest, MissingOrUnreadableRecordGivesDefaults) {
  struct Case {
    const char* what;
    std::size_t storedSize;  // 0: nothing stored
  };
  const Case cases[] = {{"nothing stored", 0}, {"a record too small", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the file makes each case start from an empty store.
    std::remove((tree.path("data") + "/NVK_V280.CFG").c_str());
    TIni ini;
    // A 100-byte record does not have the options record's size, so the load ignores it.
    std::string junk(c.storedSize, '\x02');
    if (c.storedSize) {
      ASSERT_TRUE(ini.Store(kOptionsKey, junk.data(), junk.size()));
    }
    // The globals are set away from their defaults first, so the check shows that the load reset
    // them.
    Options.ConfirmDelete = 0;
    MsgSet = 2;
    LoadOptions(ini);
    const TOptionsRec defaults;
    EXPECT_EQ(std::memcmp(&Options, &defaults, sizeof Options), 0);
    EXPECT_EQ(MsgSet, 1);
    EXPECT_TRUE(ui.HintsShown());
  }
}

TEST_F(OptionsTest, StoredRecordSetsMessageSetAndHints) {
  struct Case {
    std::uint8_t messageSet, showHints;
    int expectedSet;
  };
  // Message sets 1 and 2 are used as stored, while 9 and 0 fall back to 1. Options.MessageSet
  // still keeps the raw value.
  const Case cases[] = {{2, 0, 2}, {1, 1, 1}, {9, 0, 1}, {0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.messageSet));
    TIni ini;
    TOptionsRec rec;
    rec.MessageSet = c.messageSet;
    rec.ShowHints = c.showHints;
    rec.ConfirmAbort = 0;
    ASSERT_TRUE(ini.Store(kOptionsKey, &rec, sizeof rec));
    LoadOptions(ini);
    EXPECT_EQ(MsgSet, c.expectedSet);
    EXPECT_EQ(ui.HintsShown(), c.showHints != 0);
    EXPECT_EQ(Options.ConfirmAbort, 0);
    EXPECT_EQ(Options.MessageSet, c.messageSet);
  }
}

TEST_F(OptionsTest, SaveThenLoadInTheNextRun) {
  TOptionsRec rec;
  rec.UseRecycleBin = 0;
  rec.SearchZip = 0;
  rec.ShowHints = 0;
  {
    TIni ini;
    EXPECT_TRUE(SaveOptions(ini, rec));
    // Saving applies the hint setting at once.
    EXPECT_FALSE(ui.HintsShown());
  }
  // The globals are reset and a new TIni reads the stored record, as in a fresh run. Fields left
  // alone, such as ConfirmDelete, keep their default of 1.
  ResetOptions();
  TIni ini;
  LoadOptions(ini);
  EXPECT_EQ(Options.UseRecycleBin, 0);
  EXPECT_EQ(Options.SearchZip, 0);
  EXPECT_EQ(Options.ConfirmDelete, 1);
}

TEST_F(OptionsTest, StartUpErasesOnlyOurWinIniSection) {
  tree.file("config/norvalek/WIN.INI",
            "[windows]\nload=\n[Norvalek]\nLeft=10\nTop=20\n[fonts]\nx=1\n");
  TIni ini;
  LoadConfiguration(ini);
  EXPECT_EQ(tree.read("config/norvalek/WIN.INI"), "[windows]\nload=\n[fonts]\nx=1\n");
}

}  // namespace
}  // namespace nvk
