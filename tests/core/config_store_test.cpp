/*
 * Tests TIni, a store of keyed binary records kept in one file in the data folder. The file starts
 * with an 804-byte directory of slots (used flags, keys and offsets) and a next-free offset. Each
 * new key's record is appended at that offset, and a stored record then keeps its place and size.
 * The fixture sets the drives and the data folder through DriveEnv before any TIni opens, and
 * ReadDir reads the directory straight out of the file bytes. The cases cover slot and offset
 * order, cut keys, overwrites, size and slot limits, damaged, short or truncated files, an
 * unopenable store and a read-only file.
 */
#include "core/config_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/temp_tree.h"

namespace nvk {
namespace {

namespace fs = std::filesystem;

std::string Bytes(std::size_t n, char c) {
  return std::string(n, c);
}

class ConfigStoreTest : public ::testing::Test {
 protected:
  test::TempTree tree;
  // Members initialise in declaration order: env needs data, and cfg is the path that TIni must
  // report as its own.
  std::string data = tree.folder("data");
  test::DriveEnv env{"C=" + tree.root(), data};
  std::string cfg = data + "/" + std::string(kConfigFileName);

  // Copies the directory straight from the file's first bytes; min keeps a short file from being
  // over-read, and EXPECT_GE reports the short file.
  TIniDir ReadDir() const {
    TIniDir dir;
    std::string bytes = tree.read("data/" + std::string(kConfigFileName));
    EXPECT_GE(bytes.size(), sizeof dir);
    std::memcpy(&dir, bytes.data(), std::min(bytes.size(), sizeof dir));
    return dir;
  }
  std::uintmax_t FileSize() const { return fs::file_size(cfg); }
  // Asks for exactly size bytes; a failed Load gives "<missing>" so that tests can compare a
  // single string.
  std::string LoadText(TIni& ini, std::string_view key, std::size_t size) {
    std::string buf(size, '\0');
    return ini.Load(key, buf.data(), size) ? buf : "<missing>";
  }
  static bool StoreText(TIni& ini, std::string_view key, const std::string& text) {
    return ini.Store(key, text.data(), text.size());
  }
};

TEST_F(ConfigStoreTest, NewFileTakesSlotsAndOffsetsInOrder) {
  TIni ini;
  ASSERT_TRUE(ini.IsOpen());
  EXPECT_EQ(ini.Path(), cfg);
  EXPECT_EQ(FileSize(), 804u) << "a new file holds its empty directory";
  ASSERT_TRUE(StoreText(ini, "Options", Bytes(310, 'o')));
  ASSERT_TRUE(StoreText(ini, "FFEasyPar", Bytes(862, 'e')));
  ASSERT_TRUE(StoreText(ini, "TextPar1", Bytes(133, 't')));
  ini.Close();

  TIniDir dir = ReadDir();
  // Records follow the 804-byte directory in the order stored: 804 + 310 = 1114, 1114 + 862 =
  // 1976, and 1976 + 133 = 2109, which is both NextFree and the file size.
  const struct {
    int slot;
    const char* key;
    std::uint32_t offset;
  } expected[] = {{0, "Options", 804}, {1, "FFEasyPar", 1114}, {2, "TextPar1", 1976}};
  for (const auto& e : expected) {
    EXPECT_EQ(dir.Used[e.slot], 1) << e.key;
    const PStr<kIniKeyLength> key = dir.Keys[e.slot];
    EXPECT_EQ(key.view(), e.key);
    const std::uint32_t offset = dir.Offsets[e.slot];
    EXPECT_EQ(offset, e.offset) << e.key;
  }
  EXPECT_EQ(dir.Used[3], 0);
  const std::uint32_t nextFree = dir.NextFree;
  EXPECT_EQ(nextFree, 2109u);
  EXPECT_EQ(FileSize(), 2109u);
  EXPECT_EQ(tree.read("data/NVK_V280.CFG").substr(1114, 862), Bytes(862, 'e'));

  TIni again;
  EXPECT_EQ(LoadText(again, "FFEasyPar", 862), Bytes(862, 'e'));
  EXPECT_EQ(LoadText(again, "Options", 310), Bytes(310, 'o'));
  EXPECT_EQ(LoadText(again, "options", 310), "<missing>") << "keys are case-sensitive";
}

// Keys keep 10 characters, so "DoubleEasyPar" is stored as "DoubleEasy". Lookups and stores with
// any key sharing those first 10 characters reach that one slot, which leaves slot 1 unused.
TEST_F(ConfigStoreTest, KeysAreCutToTenCharacters) {
  TIni ini;
  ASSERT_TRUE(StoreText(ini, "DoubleEasyPar", "first"));
  EXPECT_EQ(LoadText(ini, "DoubleEasy", 5), "first");
  EXPECT_EQ(LoadText(ini, "DoubleEasyXYZ", 5), "first");
  ASSERT_TRUE(StoreText(ini, "DoubleEasyOther", "again")) << "same cut key, same record";
  EXPECT_EQ(LoadText(ini, "DoubleEasyPar", 5), "again");
  ini.Close();
  const PStr<kIniKeyLength> key = ReadDir().Keys[0];
  EXPECT_EQ(key.view(), "DoubleEasy");
  EXPECT_EQ(ReadDir().Used[1], 0);
}

TEST_F(ConfigStoreTest, SameSizeOverwritesInPlace) {
  TIni ini;
  ASSERT_TRUE(StoreText(ini, "ListDlg1", Bytes(112, 'a')));
  ASSERT_TRUE(StoreText(ini, "DiskOver1", Bytes(55, 'b')));
  const auto size = FileSize();
  ASSERT_TRUE(StoreText(ini, "ListDlg1", Bytes(112, 'c')));
  EXPECT_EQ(FileSize(), size);
  EXPECT_EQ(LoadText(ini, "ListDlg1", 112), Bytes(112, 'c'));
  EXPECT_EQ(LoadText(ini, "DiskOver1", 55), Bytes(55, 'b'));
}

TEST_F(ConfigStoreTest, LargerSizeIsRefusedAndNeighbourKept) {
  TIni ini;
  ASSERT_TRUE(StoreText(ini, "First", Bytes(10, 'a')));
  ASSERT_TRUE(StoreText(ini, "Second", Bytes(10, 'b')));
  // A record never grows: storing 11 or 400 bytes into a 10-byte record fails, and so does a Load
  // that asks for more than the record holds.
  for (std::size_t size : {11u, 400u}) {
    EXPECT_FALSE(StoreText(ini, "First", Bytes(size, 'x'))) << size;
    EXPECT_EQ(LoadText(ini, "First", size), "<missing>") << size;
  }
  EXPECT_FALSE(StoreText(ini, "Second", Bytes(20, 'x'))) << "the last record keeps its size too";
  EXPECT_EQ(LoadText(ini, "First", 10), Bytes(10, 'a'));
  // A smaller record stays inside its own room.
  EXPECT_TRUE(StoreText(ini, "First", Bytes(4, 'c')));
  // The record keeps its 10-byte room, so 4 new bytes leave the old tail behind: "cccc" followed
  // by six 'a'.
  EXPECT_EQ(LoadText(ini, "First", 10), Bytes(4, 'c') + Bytes(6, 'a'));
  EXPECT_EQ(LoadText(ini, "Second", 10), Bytes(10, 'b'));
  // 804 + 10 + 10: the refused stores and the smaller store appended nothing.
  EXPECT_EQ(FileSize(), 824u);
}

TEST_F(ConfigStoreTest, FiftyKeysThenRefused) {
  TIni ini;
  for (int i = 0; i < kIniSlots; ++i)
    ASSERT_TRUE(StoreText(ini, "Key" + std::to_string(i), std::to_string(i % 10))) << i;
  const auto size = FileSize();
  // Once every slot holds a key, a new key fails and the file is left as it was.
  EXPECT_FALSE(StoreText(ini, "Key50", "x"));
  EXPECT_EQ(FileSize(), size);
  EXPECT_TRUE(StoreText(ini, "Key49", "7")) << "existing keys still store";
  EXPECT_EQ(LoadText(ini, "Key49", 1), "7");
  EXPECT_EQ(LoadText(ini, "Key0", 1), "0");
}

TEST_F(ConfigStoreTest, RecordsSurviveAnEndWithoutClose) {
  std::string snapshot;
  {
    TIni ini;
    ASSERT_TRUE(StoreText(ini, "Options", Bytes(310, 'o')));
    ASSERT_TRUE(StoreText(ini, "CopyFiles1", Bytes(202, 'c')));
    snapshot = tree.read("data/NVK_V280.CFG");  // the file as a crash would leave it
  }
  // Writing the snapshot back after the destructor has run shows that the records were on disk
  // before any Close.
  tree.file("data/NVK_V280.CFG", snapshot);
  TIni ini;
  EXPECT_EQ(LoadText(ini, "Options", 310), Bytes(310, 'o'));
  EXPECT_EQ(LoadText(ini, "CopyFiles1", 202), Bytes(202, 'c'));
}

// A file with a good record under "Good" (4 bytes at 804), then damaged by edit().
struct DamageCase {
  const char* what;
  void (*edit)(std::string& file);
};

TEST_F(ConfigStoreTest, DamagedFilesAreReadAsFarAsTheyCanBeTrusted) {
  static auto setU32 = [](std::string& f, std::size_t at, std::uint32_t v) {
    std::memcpy(f.data() + at, &v, 4);
  };
  // These edits assume this directory layout: 50 used bytes from 0, 50 keys of 11 bytes (a length
  // byte, then 10 characters) from 50, 50 four-byte offsets from 600, and NextFree at 800, ending
  // at 804. "Good" sits in slot 0 at 804 and "Bad" in slot 1 at 808, so each edit hits slot 1 or
  // NextFree.
  const DamageCase cases[] = {
      {"bad key length", [](std::string& f) { f[50 + 11] = char(200); }},
      {"used byte neither 0 nor 1", [](std::string& f) { f[1] = 7; }},
      {"offset inside the directory", [](std::string& f) { setU32(f, 604, 100); }},
      {"offset beyond the end", [](std::string& f) { setU32(f, 604, 0x7FFFFFF0); }},
      {"offset shared with another slot", [](std::string& f) { setU32(f, 604, 804); }},
      {"next free offset beyond the end", [](std::string& f) { setU32(f, 800, 0xFFFFFFF0); }},
      {"next free offset inside the directory", [](std::string& f) { setU32(f, 800, 3); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(cfg);
    {
      TIni ini;
      ASSERT_TRUE(StoreText(ini, "Good", "good"));
      ASSERT_TRUE(StoreText(ini, "Bad", "bad!"));
    }
    std::string file = tree.read("data/NVK_V280.CFG");
    ASSERT_EQ(file.size(), 812u);
    c.edit(file);
    tree.file("data/NVK_V280.CFG", file);

    TIni ini;
    ASSERT_TRUE(ini.IsOpen());
    EXPECT_EQ(LoadText(ini, "Good", 4), "good");
    std::string bad = LoadText(ini, "Bad", 4);
    // A damaged slot may be dropped, but if it is read it must give back its own bytes.
    EXPECT_TRUE(bad == "bad!" || bad == "<missing>") << bad;
    EXPECT_TRUE(StoreText(ini, "New", "new"));
    EXPECT_EQ(LoadText(ini, "New", 3), "new");
    EXPECT_EQ(LoadText(ini, "Good", 4), "good") << "a new record never overwrites an old one";
  }
}

TEST_F(ConfigStoreTest, ShortFileStartsAfresh) {
  // Any file shorter than the 804-byte directory, down to an empty one, is replaced by a new
  // store.
  for (std::size_t size : {0u, 100u, 803u}) {
    SCOPED_TRACE(size);
    tree.file("data/NVK_V280.CFG", Bytes(size, '\x01'));
    {
      TIni ini;
      ASSERT_TRUE(ini.IsOpen());
      EXPECT_EQ(LoadText(ini, "Options", 310), "<missing>");
      EXPECT_TRUE(StoreText(ini, "Options", Bytes(310, 'o')));
    }
    TIni ini;
    EXPECT_EQ(LoadText(ini, "Options", 310), Bytes(310, 'o'));
  }
}

TEST_F(ConfigStoreTest, TruncatedRecordIsMissing) {
  {
    TIni ini;
    ASSERT_TRUE(StoreText(ini, "Options", Bytes(310, 'o')));
  }
  // Keeps the directory and only 100 of the record's 310 bytes.
  fs::resize_file(cfg, 804 + 100);
  TIni ini;
  EXPECT_EQ(LoadText(ini, "Options", 310), "<missing>");
}

TEST_F(ConfigStoreTest, UnopenableStoreFailsQuietly) {
  tree.file("blocker", "a file, not a folder");
  // A second DriveEnv names a regular file as the data folder, so the store file cannot be
  // created.
  test::DriveEnv other("C=" + tree.root(), tree.path("blocker"));
  TIni ini;
  EXPECT_FALSE(ini.IsOpen());
  EXPECT_FALSE(StoreText(ini, "Options", "x"));
  EXPECT_EQ(LoadText(ini, "Options", 1), "<missing>");
}

TEST_F(ConfigStoreTest, ReadOnlyFileIsReadButNotWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  {
    TIni ini;
    ASSERT_TRUE(StoreText(ini, "Options", "opts"));
  }
  chmod(cfg.c_str(), 0444);
  const std::string before = tree.read("data/NVK_V280.CFG");
  {
    TIni ini;
    EXPECT_TRUE(ini.IsReadOnly());
    EXPECT_EQ(LoadText(ini, "Options", 4), "opts");
    EXPECT_FALSE(StoreText(ini, "Options", "new!"));
    EXPECT_FALSE(StoreText(ini, "Other", "x"));
  }
  EXPECT_EQ(tree.read("data/NVK_V280.CFG"), before);
  chmod(cfg.c_str(), 0644);
}

}  // namespace
}  // namespace nvk
