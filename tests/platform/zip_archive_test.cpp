/*
 * Tests TmyArchiveHdl against archives written by libzip through MakeZip, some of them then
 * patched byte by byte. FindFirst and FindNext walk the central directory, Entry gives the current
 * TZipEntryRec, and FindEnd closes the walk. Extract writes the member with a given index into a
 * given file and fails when the member's declared size or checksum does not match its data.
 * IsArchive, damaged and foreign files, self-extracting programs with a stub in front, and
 * ZipEntryName's trimming of member names are covered too.
 */
#include "platform/zip_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// The defaults let a case give only path and content; opsys and external are written as the
// member's host system and external attributes.
struct Member {
  std::string path;     // ends in "/" for a folder
  std::string content;  // files only
  int opsys = ZIP_OPSYS_UNIX;
  std::uint32_t external = 0;
  // The store method keeps the content bytes in the archive as they are.
  bool store = false;  // no compression
};

// Writes an archive with libzip itself; members get 2021-03-04 05:06:08 (local time).
void MakeZip(const std::string& file, const std::vector<Member>& members) {
  int err = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  struct tm t {};
  // tm_year counts from 1900 and tm_mon from 0, so 121 and 2 mean 2021 and March.
  t.tm_year = 121, t.tm_mon = 2, t.tm_mday = 4, t.tm_hour = 5, t.tm_min = 6, t.tm_sec = 8;
  // -1 lets mktime decide whether daylight saving applies on that date.
  t.tm_isdst = -1;
  const time_t mtime = mktime(&t);
  for (const Member& m : members) {
    zip_int64_t idx;
    if (!m.path.empty() && m.path.back() == '/') {
      idx = zip_dir_add(za, m.path.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(za, m.content.data(), m.content.size(), 0);
      idx = zip_file_add(za, m.path.c_str(), src, ZIP_FL_ENC_UTF_8);
      if (m.store) zip_set_file_compression(za, idx, ZIP_CM_STORE, 0);
    }
    // An ASSERT inside a void helper returns only from MakeZip; the test then goes on with an
    // incomplete archive.
    ASSERT_GE(idx, 0) << m.path;
    zip_file_set_mtime(za, idx, mtime, 0);
    // Replaces the host system and external attributes libzip would otherwise write.
    zip_file_set_external_attributes(za, idx, 0, static_cast<zip_uint8_t>(m.opsys), m.external);
  }
  // libzip writes the archive only at zip_close, so the file is complete only after this call.
  ASSERT_EQ(zip_close(za), 0);
}

// Walks the central directory with FindFirst and FindNext, copying each current record, and ends
// the walk with FindEnd.
std::vector<TZipEntryRec> ListAll(const std::string& file) {
  std::vector<TZipEntryRec> out;
  TmyArchiveHdl hdl(file);
  for (bool ok = hdl.FindFirst(); ok; ok = hdl.FindNext()) out.push_back(hdl.Entry());
  hdl.FindEnd();
  return out;
}

// Overwrites the 32-bit field at the given offset of every local and central header.
void PatchHeaders(test::TempTree& tree, const std::string& rel, int localOffset, int centralOffset,
                  std::uint32_t value) {
  std::string bytes = tree.read(rel);
  // Each offset counts from the start of its signature.
  for (auto [sig, off] : {std::pair{std::string("PK\3\4"), localOffset},
                          std::pair{std::string("PK\1\2"), centralOffset}}) {
    // The search resumes 4 bytes past each match, so no header is patched twice.
    for (std::size_t p = bytes.find(sig); p != std::string::npos; p = bytes.find(sig, p + 4))
      std::memcpy(bytes.data() + p + off, &value, 4);
  }
  tree.file(rel, bytes);
}

TEST(ZipArchive, ListsMembersFromTheCentralDirectory) {
  test::TempTree tree;
  const std::string file = tree.path("a.zip");
  MakeZip(file, {{"readme.txt", "hello"},
                 {"docs/", ""},
                 {"docs/  Spaced Name.txt ", std::string(3000, 'x')},
                 {"win\\sub\\dos.txt", "dos", ZIP_OPSYS_DOS, 0x21},
                 {"ntfs.txt", "n", ZIP_OPSYS_WINDOWS_NTFS, 0x03},
                 {"c:drive.txt", "d"}});
  // These are the same local fields MakeZip used, so both sides agree whatever the time zone.
  const double when = EncodeDateTime({2021, 3, 4, 5, 6, 8, 0});
  struct Want {
    const char* name;
    std::int64_t size;
    std::uint16_t attr;
  };
  // Names keep only their last part, trimmed, so the folder gets an empty name. DOS and NTFS
  // members report their external attributes as given; the others get faArchive, or faDirectory
  // for the folder.
  const Want want[] = {
      {"readme.txt", 5, faArchive}, {"", 0, faDirectory},  {"Spaced Name.txt", 3000, faArchive},
      {"dos.txt", 3, 0x21},         {"ntfs.txt", 1, 0x03}, {"drive.txt", 1, faArchive}};
  std::vector<TZipEntryRec> got = ListAll(file);
  ASSERT_EQ(got.size(), std::size(want));
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].EntryName.str(), want[i].name);
    EXPECT_EQ(got[i].EntrySize, want[i].size);
    EXPECT_EQ(got[i].EntryAttr, want[i].attr);
    // EntryInfo is the member's index, the number Extract takes.
    EXPECT_EQ(got[i].EntryInfo, i);
    EXPECT_DOUBLE_EQ(got[i].EntryTime, when);
  }
}

TEST(ZipArchive, ExtractsOneMemberByIdentifierIntoTheGivenFileOnly) {
  test::TempTree tree;
  const std::string file = tree.path("a.zip");
  std::string big;
  for (int i = 0; i < 200000; ++i) big += static_cast<char>('a' + i % 26);
  // The second member's name climbs out with .., yet its content must land only in dest.tmp.
  MakeZip(file, {{"one.txt", "first"}, {"../../escape.txt", big}, {"empty.txt", ""}});
  tree.folder("out");
  TmyArchiveHdl hdl(file);
  // Extracting into the same file each time replaces its content, down to nothing for the empty
  // member.
  ASSERT_TRUE(hdl.Extract(1, tree.path("out/dest.tmp")));
  EXPECT_EQ(tree.read("out/dest.tmp"), big);
  ASSERT_TRUE(hdl.Extract(0, tree.path("out/dest.tmp")));
  EXPECT_EQ(tree.read("out/dest.tmp"), "first");
  ASSERT_TRUE(hdl.Extract(2, tree.path("out/dest.tmp")));
  EXPECT_EQ(tree.read("out/dest.tmp"), "");
  // Index 3 is past the last member.
  EXPECT_FALSE(hdl.Extract(3, tree.path("out/dest.tmp")));
  struct stat st {};
  EXPECT_NE(stat(tree.path("escape.txt").c_str(), &st), 0);
  // Nothing was written at either place the .. name points to.
  EXPECT_NE(stat(tree.path("../escape.txt").c_str(), &st), 0);
}

TEST(ZipArchive, ExtractionDuringAListingKeepsTheListing) {
  test::TempTree tree;
  const std::string file = tree.path("a.zip");
  MakeZip(file, {{"a", "1"}, {"b", "22"}});
  TmyArchiveHdl hdl(file);
  ASSERT_TRUE(hdl.FindFirst());
  // Extract between FindFirst and FindNext must not move the walk: the next member is still b.
  ASSERT_TRUE(hdl.Extract(1, tree.path("x")));
  ASSERT_TRUE(hdl.FindNext());
  EXPECT_EQ(hdl.EntryName(), "b");
  EXPECT_FALSE(hdl.FindNext());
}

// A program stub in front of an archive, with the archive's offsets moved as the tools
// that build self-extracting programs do.
std::string SelfExtracting(std::string archive, std::uint32_t stubSize) {
  // Adds stubSize to the 32-bit offset stored at byte at.
  auto shift = [&](std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, archive.data() + at, 4);
    v += stubSize;
    std::memcpy(archive.data() + at, &v, 4);
  };
  const std::string central("PK\1\2");
  for (std::size_t p = archive.find(central); p != std::string::npos;
       p = archive.find(central, p + 4))
    shift(p + 42);
  // Byte 16 of the end record holds the offset where the central directory starts.
  shift(archive.rfind("PK\5\6") + 16);
  // MZ plus filler bytes make a stub of exactly stubSize bytes in front of the archive.
  return "MZ" + std::string(stubSize - 2, '\x90') + archive;
}

TEST(ZipArchive, SelfExtractingProgramIsAnArchive) {
  test::TempTree tree;
  MakeZip(tree.path("plain.zip"), {{"inner.txt", "payload"}});
  tree.file("setup.exe", SelfExtracting(tree.read("plain.zip"), 5000));
  const std::string exe = tree.path("setup.exe");
  EXPECT_TRUE(TmyArchiveHdl::IsArchive(exe));
  std::vector<TZipEntryRec> got = ListAll(exe);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].EntryName.str(), "inner.txt");
  TmyArchiveHdl hdl(exe);
  ASSERT_TRUE(hdl.Extract(0, tree.path("out")));
  EXPECT_EQ(tree.read("out"), "payload");
}

TEST(ZipArchive, DamagedOrForeignFilesEndQuietly) {
  test::TempTree tree;
  MakeZip(tree.path("good.zip"), {{"a.txt", std::string(4000, 'a')}, {"b.txt", "bbb"}});
  const std::string good = tree.read("good.zip");
  struct Case {
    const char* name;
    std::string content;
  };
  // Besides empty, random and text files: an archive cut in half, one with its end record cut off,
  // and one missing its first 30 bytes.
  const Case cases[] = {
      {"empty.zip", ""},
      {"garbage.zip", std::string(3000, '\xA5')},
      {"text.zip", "PK this is not an archive"},
      {"truncated.zip", good.substr(0, good.size() / 2)},
      {"no_end.zip", good.substr(0, good.size() - 10)},
      {"no_start.zip", good.substr(30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tree.file(c.name, c.content);
    EXPECT_FALSE(TmyArchiveHdl::IsArchive(path));
    TmyArchiveHdl hdl(path);
    EXPECT_FALSE(hdl.FindFirst());
    // A failed FindFirst leaves the handle closed, and the calls after it fail as well.
    EXPECT_FALSE(hdl.IsOpen());
    EXPECT_FALSE(hdl.FindNext());
    EXPECT_FALSE(hdl.Extract(0, tree.path("dest")));
  }
  tree.folder("folder.zip");
  // A folder, a fifo and a missing file must fail too, the fifo without blocking.
  mkfifo(tree.path("fifo.zip").c_str(), 0600);
  for (const char* rel : {"folder.zip", "fifo.zip", "missing.zip"}) {
    SCOPED_TRACE(rel);
    EXPECT_FALSE(TmyArchiveHdl::IsArchive(tree.path(rel)));
    TmyArchiveHdl hdl(tree.path(rel));
    EXPECT_FALSE(hdl.FindFirst());
    EXPECT_FALSE(hdl.Extract(0, tree.path("dest")));
  }
}

TEST(ZipArchive, MemberThatLiesAboutItselfIsNotExtracted) {
  // Offsets of the fields in the local and the central header.
  struct Case {
    const char* what;
    int localOffset, centralOffset;
    std::uint32_t value;
    bool store;
  };
  // Offsets 22 and 24 hold the uncompressed size in the local and central headers, and 14 and 16
  // hold the CRC-32. Each case patches both headers so they still agree with each other.
  const Case cases[] = {
      {"declared smaller, deflated", 22, 24, 10, false},
      {"declared smaller, stored", 22, 24, 10, true},
      {"declared larger", 22, 24, 2000, false},
      {"wrong checksum", 14, 16, 0x12345678, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempTree tree;
    MakeZip(tree.path("a.zip"), {{"data.bin", std::string(1000, 'z'), ZIP_OPSYS_UNIX, 0, c.store}});
    PatchHeaders(tree, "a.zip", c.localOffset, c.centralOffset, c.value);
    TmyArchiveHdl hdl(tree.path("a.zip"));
    EXPECT_FALSE(hdl.Extract(0, tree.path("dest")));
    // dest ends up empty, holding nothing of the member.
    EXPECT_EQ(tree.read("dest"), "");
  }
}

TEST(ZipArchive, EntryNameTakesTheLastPartTrimmed) {
  const std::pair<const char*, const char*> cases[] = {
      {"a/b/c.txt", "c.txt"}, {"a\\b\\c.txt", "c.txt"}, {"C:c.txt", "c.txt"},
      {"dir/", ""},           {"  x.txt  ", "x.txt"},   {"plain", "plain"},
  };
  // Forward slashes, backslashes and a drive colon each end a part, and spaces around the last
  // part are trimmed.
  for (auto [in, want] : cases) EXPECT_EQ(ZipEntryName(in), want) << in;
}

}  // namespace
}  // namespace nvk
