/*
 * Tests TFF, the walker that visits the drives selected in a TWalkParams, each mapped by
 * test::DriveEnv to a temporary folder. SetEvents installs a hit, a filter, a folder and a fourth
 * handler, in that order; a nullptr leaves the installed handler in place, which Walk relies on
 * when it adds a filter after Recorder. Init takes the parameters, Run walks, and Skipped counts
 * paths that cannot be kept whole. Folders are written with a drive letter and backslashes.
 */
#include "core/walker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "services/user_abort.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using Log = std::vector<std::string>;

// Puts the given letters in the first slots and fills the rest of the 26 with '0', so "EQC" asks
// for E, Q and C.
TWalkParams Params(const char* drives) {
  TWalkParams p;
  std::string slots = std::string(drives) + std::string(26, '0');
  std::memcpy(p.Drives.Slot, slots.data(), 26);
  return p;
}

// Hits as "FOLDER\|name" (folder with one trailing backslash), zip members as
// "FOLDER\|archive>member"; with dirs, OnDirectory calls as "dir FOLDER".
struct Recorder {
  Log hits, dirs;
  void Attach(TFF& walker) {
    walker.SetEvents(
        [this](const std::string& folder, const TFileInfo& e) {
          // Adds a backslash only where the folder lacks one, so the root and subfolders read
          // alike.
          std::string f = folder.back() == '\\' ? folder : folder + '\\';
          std::string name = e.Name.str();
          // A zip member keeps the archive's name in Name and its own in ZipEntry.EntryName.
          if (e.InZip) name += ">" + e.ZipEntry.EntryName.str();
          hits.push_back(f + "|" + name);
        },
        nullptr, [this](const std::string& folder) { dirs.push_back("dir " + folder); }, nullptr);
  }
};

// Attaches the recorder first, then adds the filter; the nullptr arguments keep the recorder's
// handlers.
Log Walk(const TWalkParams& params, TFF::FilterEvent filter = nullptr) {
  TFF walker;
  Recorder rec;
  rec.Attach(walker);
  walker.SetEvents(nullptr, std::move(filter), nullptr, nullptr);
  walker.Init(params);
  walker.Run();
  return rec.hits;
}

class WalkerTest : public ::testing::Test {
 protected:
  test::TempTree tree;
};

// Depth first, files come before subfolders, both in case-insensitive name order ("A.txt" before
// "b.txt", "Sub1" before "sub2"). The empty folder gives no hit but is still announced.
TEST_F(WalkerTest, DepthFirstFilesBeforeSubFoldersInNameOrder) {
  tree.file("c/b.txt");
  tree.file("c/A.txt");
  tree.file("c/sub2/y.txt");
  tree.file("c/Sub1/x.txt");
  tree.file("c/Sub1/deep/z.txt");
  tree.folder("c/empty");
  test::DriveEnv env("C=" + tree.path("c"));
  TFF walker;
  Recorder rec;
  rec.Attach(walker);
  walker.Init(Params("C"));
  walker.Run();
  EXPECT_EQ(rec.hits, (Log{"C:\\|A.txt", "C:\\|b.txt", "C:\\Sub1\\|x.txt", "C:\\Sub1\\deep\\|z.txt",
                           "C:\\sub2\\|y.txt"}));
  // A folder is announced by its parent and again when its listing is read.
  EXPECT_EQ(rec.dirs,
            (Log{"dir C:\\", "dir C:\\empty", "dir C:\\empty", "dir C:\\Sub1", "dir C:\\Sub1",
                 "dir C:\\Sub1\\deep", "dir C:\\Sub1\\deep", "dir C:\\sub2", "dir C:\\sub2"}));
  // No path here is too long or holds a backslash, so nothing is skipped.
  EXPECT_EQ(walker.Skipped, 0);
}

// The folder to search is looked for on each selected drive and skipped where it is missing, and a
// leading backslash changes nothing. SubFolders decides whether the folders below it are walked.
// "\\" stands for the root, which on C holds no files.
TEST_F(WalkerTest, FolderToSearchOnTwoDrives) {
  tree.file("c/DATA/f1");
  tree.file("c/DATA/s/f2");
  tree.file("c/other/o");
  tree.file("d/DATA/g1");
  tree.file("d/top");
  test::DriveEnv env("C=" + tree.path("c") + ";D=" + tree.path("d"));
  struct Case {
    const char* path;
    bool subFolders;
    Log want;
  };
  const Case cases[] = {
      {"DATA", true, {"C:\\DATA\\|f1", "C:\\DATA\\s\\|f2", "D:\\DATA\\|g1"}},
      {"DATA", false, {"C:\\DATA\\|f1", "D:\\DATA\\|g1"}},
      {"\\DATA", false, {"C:\\DATA\\|f1", "D:\\DATA\\|g1"}},
      {"DATA\\s", true, {"C:\\DATA\\s\\|f2"}},
      {"MISSING", true, {}},
      {"\\", false, {"D:\\|top"}},
  };
  for (const Case& c : cases) {
    TWalkParams p = Params("CD");
    p.PathOn = 1;
    p.Path = c.path;
    p.SubFolders = c.subFolders;
    EXPECT_EQ(Walk(p), c.want) << c.path << " " << c.subFolders;
  }
  // Run drops the leading backslash of the stored path.
  TFF walker;
  TWalkParams p = Params("C");
  p.PathOn = 1;
  p.Path = "\\DATA";
  walker.Init(p);
  walker.Run();
  // The kept path gains a trailing backslash.
  EXPECT_EQ(walker.Path(), "DATA\\");
}

// The excluded folder is a case-insensitive pattern over the path below the drive. Without
// SubFoldersNot only the folder itself is left out, so temp\\sub still yields s. With it, every
// folder below goes too, and "TEMP" then also takes "temporary".
TEST_F(WalkerTest, ExcludedFolders) {
  tree.file("c/keep/k");
  tree.file("c/temp/t");
  tree.file("c/temp/sub/s");
  tree.file("c/temporary/u");
  tree.file("c/AB/ab");
  tree.file("c/AB/C/c");
  test::DriveEnv env("C=" + tree.path("c"));
  struct Case {
    const char* pathNot;
    bool subFoldersNot;
    Log want;
  };
  const Case cases[] = {
      {"TEMP",
       false,
       {"C:\\AB\\|ab", "C:\\AB\\C\\|c", "C:\\keep\\|k", "C:\\temp\\sub\\|s", "C:\\temporary\\|u"}},
      {"TEMP", true, {"C:\\AB\\|ab", "C:\\AB\\C\\|c", "C:\\keep\\|k"}},
      {"T?MP",
       false,
       {"C:\\AB\\|ab", "C:\\AB\\C\\|c", "C:\\keep\\|k", "C:\\temp\\sub\\|s", "C:\\temporary\\|u"}},
      {"*ORARY",
       false,
       {"C:\\AB\\|ab", "C:\\AB\\C\\|c", "C:\\keep\\|k", "C:\\temp\\|t", "C:\\temp\\sub\\|s"}},
      {"temp\\sub",
       true,
       {"C:\\AB\\|ab", "C:\\AB\\C\\|c", "C:\\keep\\|k", "C:\\temp\\|t", "C:\\temporary\\|u"}},
      // A folder shorter than the pattern may match while the folders below it do not.
      {"A*B",
       true,
       {"C:\\AB\\C\\|c", "C:\\keep\\|k", "C:\\temp\\|t", "C:\\temp\\sub\\|s", "C:\\temporary\\|u"}},
  };
  for (const Case& c : cases) {
    TWalkParams p = Params("C");
    p.PathNotOn = 1;
    p.PathNot = c.pathNot;
    p.SubFoldersNot = c.subFoldersNot;
    EXPECT_EQ(Walk(p), c.want) << c.pathNot << " " << c.subFoldersNot;
  }
}

// With SubFoldersNot, "TEMP" excludes TEMP\\SUB and TEMPORARY but not the shorter TE; without it,
// only TEMP itself, with or without a trailing backslash. "\\" is the root, and with SubFoldersNot
// it covers every folder.
TEST_F(WalkerTest, IsExcludedComparesTheFolderWithoutItsDrive) {
  test::DriveEnv env("C=" + tree.path("c"));
  struct Case {
    const char* pathNot;
    bool subFoldersNot;
    const char* folder;
    bool excluded;
  };
  const Case cases[] = {
      {"TEMP", false, "C:\\temp", true},       {"TEMP", false, "C:\\TEMP\\", true},
      {"TEMP", false, "C:\\TEMP\\SUB", false}, {"TEMP", true, "C:\\TEMP\\SUB", true},
      {"TEMP", true, "C:\\TEMPORARY", true},   {"TEMP", false, "C:\\TEMPORARY", false},
      {"TEMP", true, "C:\\TE", false},         {"\\", false, "C:\\", true},
      {"\\", false, "C:\\X", false},           {"\\", true, "C:\\X", true},
  };
  for (const Case& c : cases) {
    TFF walker;
    TWalkParams p = Params("C");
    p.PathNotOn = 1;
    p.PathNot = c.pathNot;
    p.SubFoldersNot = c.subFoldersNot;
    walker.Init(p);
    EXPECT_EQ(walker.IsExcluded(c.folder), c.excluded)
        << c.pathNot << " " << c.subFoldersNot << " " << c.folder;
  }
}

// With ReportFolders a folder is itself a hit, listed among its parent's entries after the files
// and before its own contents.
TEST_F(WalkerTest, ReportFoldersJudgesFolderEntries) {
  tree.file("c/f");
  tree.file("c/sub/g");
  test::DriveEnv env("C=" + tree.path("c"));
  TWalkParams p = Params("C");
  EXPECT_EQ(Walk(p), (Log{"C:\\|f", "C:\\sub\\|g"}));
  p.ReportFolders = 1;
  EXPECT_EQ(Walk(p), (Log{"C:\\|f", "C:\\|sub", "C:\\sub\\|g"}));
  std::vector<std::uint16_t> attrs;
  // The filter sees folders with faDirectory and files with faArchive. Refusing every entry, sub
  // included, still lets the walk go into sub and judge g.
  Walk(p, [&](const TFileInfo& e) {
    attrs.push_back(e.Attr);
    return false;
  });
  EXPECT_EQ(attrs, (std::vector<std::uint16_t>{faArchive, faDirectory, faArchive}));
}

// Folders judged by name alone: only those that pass are looked up, and they are reported
// with the data a look-up gives; a folder gone since the listing is not reported.
TEST_F(WalkerTest, FoldersJudgedByNameAreLookedUpWhenTheyPass) {
  tree.file("c/keep/f");
  tree.file("c/drop/g");
  // The read-only mode on keep must show up as faReadOnly in the looked-up data; it is undone
  // after the run.
  chmod(tree.path("c/keep").c_str(), 0555);
  test::DriveEnv env("C=" + tree.path("c"));
  TWalkParams p = Params("C");
  p.ReportFolders = 1;
  TFF walker;
  std::vector<std::string> judged;
  std::vector<TFileInfo> hits;
  walker.SetEvents([&](const std::string&, const TFileInfo& e) { hits.push_back(e); },
                   [&](const TFileInfo& e) {
                     if (!(e.Attr & faDirectory)) return false;
                     judged.push_back(e.Name.str());
                     // Before the look-up, the filter sees no date.
                     EXPECT_EQ(e.Date, 0);
                     return e.Name.str() == "keep";
                   },
                   nullptr, nullptr);
  walker.SetFolderDataLater(true);
  walker.Init(p);
  walker.Run();
  chmod(tree.path("c/keep").c_str(), 0755);
  // Folders are judged in name order.
  EXPECT_EQ(judged, (std::vector<std::string>{"drop", "keep"}));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Name.str(), "keep");
  EXPECT_EQ(hits[0].Attr, faDirectory | faReadOnly);
  EXPECT_GT(hits[0].Date, 0);
}

// Setting UserAbort in the hit handler ends the walk after that file, so c and the subfolder's d
// are never reported.
TEST_F(WalkerTest, AbortKeepsWhatWasReported) {
  for (const char* f : {"c/a", "c/b", "c/c", "c/sub/d"}) tree.file(f);
  test::DriveEnv env("C=" + tree.path("c"));
  TFF walker;
  Log hits;
  walker.SetEvents(
      [&](const std::string&, const TFileInfo& e) {
        hits.push_back(e.Name.str());
        if (hits.size() == 2) UserAbort = true;
      },
      nullptr, nullptr, nullptr);
  walker.Init(Params("C"));
  walker.Run();
  EXPECT_EQ(hits, (Log{"a", "b"}));
  // Init clears the flag; Stop ends a walk the same way.
  hits.clear();
  walker.SetEvents(
      [&](const std::string&, const TFileInfo& e) {
        hits.push_back(e.Name.str());
        walker.Stop();
      },
      nullptr, nullptr, nullptr);
  walker.Init(Params("C"));
  walker.Run();
  EXPECT_EQ(hits, (Log{"a"}));
  // Stop ends the walk without setting UserAbort.
  EXPECT_FALSE(UserAbort);
}

// Without a folder handler of its own, the walker drains the UI at each folder announcement, which
// lets a cancel in. Stopping at the third drain ends the walk after the root's file a. UserAbort
// is global, so it is cleared for the tests that follow.
TEST_F(WalkerTest, DefaultFolderCallbackLetsCancelIn) {
  tree.file("c/a");
  tree.file("c/s1/b");
  tree.file("c/s2/c");
  test::DriveEnv env("C=" + tree.path("c"));
  test::ScriptedUi ui;
  ui.AbortAtDrain(3);  // root, "s1" from the root, then "s1" when read
  TFF walker;
  Log hits;
  walker.SetEvents([&](const std::string&, const TFileInfo& e) { hits.push_back(e.Name.str()); },
                   nullptr, nullptr, nullptr);
  walker.Init(Params("C"));
  walker.Run();
  EXPECT_EQ(hits, (Log{"a"}));
  EXPECT_EQ(ui.Drains(), 3);
  UserAbort = false;
}

// A removable drive whose folder does not exist and an unmapped Q give neither hits nor
// announcements; C is still walked though listed last.
TEST_F(WalkerTest, DrivesWithoutMediumOrMappingGiveNothing) {
  tree.file("c/a");
  test::DriveEnv env("C=" + tree.path("c") + ";E=" + tree.path("nothing") + ":removable");
  TFF walker;
  Recorder rec;
  rec.Attach(walker);
  walker.Init(Params("EQC"));
  walker.Run();
  EXPECT_EQ(rec.hits, (Log{"C:\\|a"}));
  EXPECT_EQ(rec.dirs, (Log{"dir C:\\"}));
}

// Folder links are not entered. link points at real and up at the tree's top folder above C's;
// with ReportFolders both appear only as folder entries, and without it only r is found.
TEST_F(WalkerTest, FolderLinksAreReportedButNotEntered) {
  tree.file("c/real/r");
  ASSERT_EQ(symlink("real", tree.path("c/link").c_str()), 0);
  ASSERT_EQ(symlink(tree.root().c_str(), tree.path("c/real/up").c_str()), 0);
  test::DriveEnv env("C=" + tree.path("c"));
  TWalkParams p = Params("C");
  EXPECT_EQ(Walk(p), (Log{"C:\\real\\|r"}));
  p.ReportFolders = 1;
  EXPECT_EQ(Walk(p), (Log{"C:\\|link", "C:\\|real", "C:\\real\\|r", "C:\\real\\|up"}));
}

TEST_F(WalkerTest, PathsThatCannotBeKeptWholeAreSkippedAndCounted) {
  const std::string n96(96, 'n'), n99(99, 'n'), n100(100, 'n');
  tree.file("c/" + n96 + "/" + n99 + "/ok");    // a folder of 200 characters fits a record
  tree.file("c/" + n96 + "/" + n100 + "/cut");  // 201 would be cut in the record
  tree.folder("c/" + n96 + "/" + n99 + "/" + std::string(4, 'f'));  // 205 as a found folder
  tree.file("c/" + n100 + "/" + n100 + "/" + n100 + "/lost");       // a path over 255
  tree.file("c/back\\slash");
  test::DriveEnv env("C=" + tree.path("c"));
  TFF walker;
  Recorder rec;
  rec.Attach(walker);
  walker.Init(Params("C"));
  walker.Run();
  EXPECT_EQ(rec.hits, (Log{"C:\\" + n96 + "\\" + n99 + "\\|ok"}));
  // Skipped here: the files cut, lost and back\\slash.
  EXPECT_EQ(walker.Skipped, 3);
  // Found folders are kept by their own path.
  TWalkParams folders = Params("C");
  folders.ReportFolders = 1;
  rec.hits.clear();
  walker.Init(folders);
  walker.Run();
  EXPECT_EQ(std::count(rec.hits.begin(), rec.hits.end(),
                       "C:\\" + n96 + "\\" + n99 + "\\|" + std::string(4, 'f')),
            0);
  // Also the found folders C:\\n100\\n100 and C:\\n100\\n100\\n100 (204 and 305 characters).
  EXPECT_EQ(walker.Skipped, 6);
  // A folder to search that would make a path over 255 characters.
  TWalkParams p = Params("C");
  p.PathOn = 1;
  p.Path = std::string(254, 'p');
  walker.Init(p);
  walker.Run();
  EXPECT_EQ(walker.Skipped, 1);
}

// Builds an archive with libzip. A name ending in '/' becomes a folder entry, any other a member
// holding four bytes, the size the hit test checks.
void MakeZip(const std::string& file, const std::vector<std::string>& members) {
  int err = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  for (const std::string& m : members) {
    if (m.back() == '/') {
      zip_dir_add(za, m.c_str(), 0);
    } else {
      zip_file_add(za, m.c_str(), zip_source_buffer(za, "data", 4, 0), 0);
    }
  }
  ASSERT_EQ(zip_close(za), 0);
}

// With archive search on for FIND, members of files ending in .zip (in any case) or .exe are
// reported just before their archive. A .jar is not opened, an unreadable archive is a plain file,
// folder entries are not members, and a member is named without its folders. ABGLEICH, or the
// option off, gives plain files only.
TEST_F(WalkerTest, ZipMembersAreReportedBeforeTheirArchive) {
  tree.folder("c");
  MakeZip(tree.path("c/pack.Zip"), {"m1.txt", "dir/", "dir/m2.dat"});
  MakeZip(tree.path("c/setup.exe"), {"inner.txt"});
  MakeZip(tree.path("c/other.jar"), {"hidden.txt"});
  tree.file("c/broken.zip", "PK garbage");
  tree.file("c/z.txt");
  test::DriveEnv env("C=" + tree.path("c"));
  struct Case {
    const char* funcId;
    bool zipOption;
    Log want;
  };
  const Log plain = {"C:\\|broken.zip", "C:\\|other.jar", "C:\\|pack.Zip", "C:\\|setup.exe",
                     "C:\\|z.txt"};
  const Case cases[] = {
      {"FIND",
       true,
       {"C:\\|broken.zip", "C:\\|other.jar", "C:\\|pack.Zip>m1.txt", "C:\\|pack.Zip>m2.dat",
        "C:\\|pack.Zip", "C:\\|setup.exe>inner.txt", "C:\\|setup.exe", "C:\\|z.txt"}},
      {"FIND", false, plain},
      {"ABGLEICH", true, plain},
  };
  for (const Case& c : cases) {
    TFF walker;
    Recorder rec;
    rec.Attach(walker);
    walker.SetArchiveSearch(c.funcId, c.zipOption);
    walker.Init(Params("C"));
    walker.Run();
    EXPECT_EQ(rec.hits, c.want) << c.funcId << " " << c.zipOption;
  }
  // For these ids the archives are searched too; the filter accepts only m1.txt, so that member is
  // the only hit.
  for (const char* id : {"TEXT", "SAME", "DOUBLE"}) {
    TFF walker;
    Recorder rec;
    rec.Attach(walker);
    walker.SetEvents(
        nullptr, [](const TFileInfo& e) { return e.Name.view() == "m1.txt"; }, nullptr, nullptr);
    walker.SetArchiveSearch(id, true);
    walker.Init(Params("C"));
    walker.Run();
    EXPECT_EQ(rec.hits, (Log{"C:\\|pack.Zip>m1.txt"})) << id;
  }
}

// A member's hit carries the archive's name, size and date together with the member's last path
// part and size. With SetFileDataLater the archive's plain hit gets size 0, while the member's hit
// still has the archive's size.
TEST_F(WalkerTest, ZipHitCarriesTheArchiveAndTheMember) {
  tree.folder("c");
  MakeZip(tree.path("c/a.zip"), {"x/y/member.txt"});
  struct stat archive {};
  ASSERT_EQ(stat(tree.path("c/a.zip").c_str(), &archive), 0);
  test::DriveEnv env("C=" + tree.path("c"));
  // Also when the walk leaves the files' data to later: the member's row needs it now.
  for (bool later : {false, true}) {
    SCOPED_TRACE(later);
    TFF walker;
    std::vector<TFileInfo> hits;
    walker.SetEvents(
        [&](const std::string&, const TFileInfo& e) {
          hits.push_back(e);
          // The folder's handle serves look-ups beside the entry.
          struct stat st {};
          EXPECT_EQ(fstatat(walker.FolderFd(), e.Name.str().c_str(), &st, 0), 0);
        },
        nullptr, nullptr, nullptr);
    walker.SetArchiveSearch("FIND", true);
    walker.SetFileDataLater(later);
    walker.Init(Params("C"));
    walker.Run();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].InZip, 1);
    EXPECT_EQ(hits[0].Name.str(), "a.zip");
    EXPECT_EQ(hits[0].Size, archive.st_size);
    EXPECT_GT(hits[0].Date, 0);
    EXPECT_EQ(hits[0].ZipEntry.EntryName.str(), "member.txt");
    EXPECT_EQ(hits[0].ZipEntry.EntrySize, 4);
    EXPECT_EQ(hits[0].ZipEntry.EntryInfo, 0u);
    EXPECT_EQ(hits[1].InZip, 0);
    EXPECT_EQ(hits[1].Size, later ? 0 : archive.st_size);
  }
}

// An archive is known by the end of its path as a pattern sees it: the first 255
// characters, upper-cased.
TEST_F(WalkerTest, ArchivesAreKnownByTheFirst255CharactersOfTheirPath) {
  // A folder of 200 characters ("C:\\" + 120 + "\\" + 75 + "\\") leaves 55 for a name within 255.
  const std::string deep = std::string(120, 'd') + "/" + std::string(75, 'e');
  const std::string fits = std::string(51, 'f') + ".zip";    // ends at character 255
  const std::string cut = std::string(52, 'f') + ".zip";     // its "p" is character 256
  const std::string other = std::string(51, 'g') + ".zipx";  // cut after its ".zip"
  tree.folder("c/" + deep);
  MakeZip(tree.path("c/" + deep + "/" + fits), {"fits.txt"});
  MakeZip(tree.path("c/" + deep + "/" + cut), {"cut.txt"});
  MakeZip(tree.path("c/" + deep + "/" + other), {"other.txt"});
  // ".ZIP" alone counts as an archive name; "zip" without a dot does not.
  MakeZip(tree.path("c/.ZIP"), {"dot.txt"});
  MakeZip(tree.path("c/zip"), {"bare.txt"});
  // A name with a byte outside ASCII still ends in .exe and is searched.
  MakeZip(tree.path("c/\xe9.exe"), {"latin.txt"});
  test::DriveEnv env("C=" + tree.path("c"));
  TFF walker;
  Recorder rec;
  rec.Attach(walker);
  walker.SetEvents(
      nullptr, [](const TFileInfo& e) { return e.Name.view().ends_with(".txt"); }, nullptr,
      nullptr);
  walker.SetArchiveSearch("FIND", true);
  walker.Init(Params("C"));
  walker.Run();
  const std::string folder = "C:\\" + std::string(120, 'd') + "\\" + std::string(75, 'e') + "\\";
  // The 56-character cut archive is not found, because its ".zip" no longer ends the first 255
  // characters; other's does, so other is searched.
  EXPECT_EQ(rec.hits,
            (Log{"C:\\|.ZIP>dot.txt", "C:\\|\xe9.exe>latin.txt", folder + "|" + fits + ">fits.txt",
                 folder + "|" + other + ">other.txt"}));
}

// WalkParamsFromEasy takes the folder, its switch, the subfolder flag and the drives from the easy
// block and leaves exclusion off. WalkParamsFromExtended takes the excluded folder.
// FolderReport::Report sets ReportFolders and Skip clears it.
TEST(WalkParams, BuiltFromTheBlocks) {
  TEasyBlock easy;
  easy.PathOn = 1;
  easy.Path = "DATA";
  easy.SubFolders = 1;
  easy.Drives.Slot[0] = 'C';
  TWalkParams p = WalkParamsFromEasy(easy, FolderReport::Report);
  EXPECT_EQ(p.Path.str(), "DATA");
  EXPECT_EQ(p.PathOn, 1);
  EXPECT_EQ(p.SubFolders, 1);
  EXPECT_EQ(p.PathNotOn, 0);
  EXPECT_EQ(p.ReportFolders, 1);
  EXPECT_EQ(p.Drives.Slot[0], 'C');
  TExtendedBlock ext;
  ext.PathNotOn = 1;
  ext.PathNot = "TEMP";
  ext.SubFoldersNot = 1;
  p = WalkParamsFromExtended(ext, FolderReport::Skip);
  EXPECT_EQ(p.PathNot.str(), "TEMP");
  EXPECT_EQ(p.PathNotOn, 1);
  EXPECT_EQ(p.SubFoldersNot, 1);
  EXPECT_EQ(p.ReportFolders, 0);
}

}  // namespace
}  // namespace nvk
