// Duplicates by name take the data of grouped files after the walk: what they report
// must equal what the listing gives, and a file gone in between is left out.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "core/filters.h"
#include "lists/list_manager.h"
#include "platform/listing.h"
#include "platform/upper_case.h"
#include "same_fixture.h"
#include "searches/double_name_key.h"
#include "searches/double_search.h"
#include "services/file_info_routines.h"
#include "services/user_abort.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

using Rig = test::SearchRig<TDouble>;

// Runs a hook when the sorting window opens: after the walk, before the grouping.
class SortingHookUi : public test::ScriptedUi {
 public:
  std::function<void()> OnSorting;
  void ShowWindow(ProgressWindow window) override {
    if (window == ProgressWindow::Progr2 && OnSorting) OnSorting();
    ScriptedUi::ShowWindow(window);
  }
};

// "C:\a\" and "b" -> <tree>/c/a/b
std::string LinuxOf(Rig& rig, const TResultRec& rec) {
  std::string path = rec.Folder.str().substr(3) + rec.Name.str();
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  return rig.tree.path("c/" + path);
}

TEST(DoubleDataLater, GroupedRecordsCarryTheListedData) {
  Rig rig;
  rig.tree.file("c/plain.txt", "12345");
  rig.tree.file("c/d/plain.txt", "1");
  rig.tree.touch("c/d/plain.txt", 86400 * 400);
  rig.tree.file("c/.hidden", "ab");
  rig.tree.file("c/d/.hidden", "abc");
  rig.tree.file("c/locked", "abcd");
  rig.tree.file("c/d/locked", "x");
  chmod(rig.tree.path("c/d/locked").c_str(), 0444);
  rig.tree.file("c/e/target", "0123456789");
  ASSERT_EQ(symlink("../e/target", rig.tree.path("c/d/linked").c_str()), 0);
  rig.tree.file("c/linked", "");
  ASSERT_EQ(symlink("nowhere", rig.tree.path("c/e/linked").c_str()), 0);
  ASSERT_TRUE(test::MakeZip(rig.tree.path("c/d/plain.zip"), {{"dir/plain.txt", "in zip"}}));
  rig.Run();

  // A zip member groups by its member name under the archive's record; the unique "target"
  // that follows still closes the last group.
  const std::vector<std::string> rows = {"1|C:\\.hidden",
                                         "1|C:\\d\\.hidden",
                                         "-",
                                         "2|C:\\linked",
                                         "2|C:\\d\\linked",
                                         "2|C:\\e\\linked",
                                         "-",
                                         "3|C:\\locked",
                                         "3|C:\\d\\locked",
                                         "-",
                                         "4|C:\\plain.txt",
                                         "4|C:\\d\\plain.txt",
                                         "4|C:\\d\\plain.zip|zip",
                                         "-"};
  EXPECT_EQ(test::RowTexts(*rig.func), rows);
  std::int64_t dupSize = 0;
  std::int32_t lastGroup = 0;
  for (std::int32_t i = 0; i < rig.func->RecordCount(); ++i) {
    TResultRec rec;
    std::memcpy(static_cast<void*>(&rec), rig.func->ListRef->Get(i), sizeof rec);
    if (rec.Kind == rkSeparator) continue;
    const std::string path = LinuxOf(rig, rec);
    DirEntry listed;
    ASSERT_TRUE(StatPath(path, listed)) << path;
    TFileInfo info;
    FillFileInfo(info, listed);
    const std::int64_t size = rec.Size, infoSize = info.Size;
    const std::uint16_t attr = rec.Attr, infoAttr = info.Attr;
    const double time = rec.Time, infoTime = info.Date;
    EXPECT_EQ(size, infoSize) << path;
    EXPECT_EQ(attr, infoAttr) << path;
    EXPECT_DOUBLE_EQ(time, infoTime) << path;
    const std::int32_t group = rec.Group;
    if (group == lastGroup) dupSize += size;
    lastGroup = group;
  }
  EXPECT_EQ(rig.func->DupCount, 6);
  EXPECT_EQ(rig.func->DupSize, dupSize);
}

struct VanishCase {
  const char* Title;
  std::vector<std::string> Files;  // under "c", content "xy" each
  std::vector<std::string> Gone;   // removed after the walk
  std::vector<std::string> Rows;
  std::int32_t DupCount;
};

TEST(DoubleDataLater, AFileGoneAfterTheWalkIsLeftOut) {
  const std::vector<VanishCase> cases = {
      {"a group of three keeps two", {"a", "d/a", "e/a"}, {"d/a"}, {"1|C:\\a", "1|C:\\e\\a"}, 1},
      {"the first gone: the next heads the group",
       {"a", "d/a", "b", "d/b"},
       {"a"},
       {"1|C:\\b", "1|C:\\d\\b"},
       1},
      {"a pair losing one is no group; numbers and separators close up",
       {"a", "d/a", "b", "d/b", "c", "d/c"},
       {"d/b"},
       {"1|C:\\a", "1|C:\\d\\a", "-", "2|C:\\c", "2|C:\\d\\c"},
       2},
      {"nothing left", {"a", "d/a"}, {"a", "d/a"}, {}, 0},
  };
  for (const VanishCase& c : cases) {
    SCOPED_TRACE(c.Title);
    Rig rig;
    SortingHookUi ui;
    for (const std::string& f : c.Files) rig.tree.file("c/" + f, "xy");
    ui.OnSorting = [&] {
      for (const std::string& f : c.Gone) ASSERT_EQ(unlink(rig.tree.path("c/" + f).c_str()), 0);
    };
    rig.Run();
    EXPECT_EQ(test::RowTexts(*rig.func), c.Rows);
    EXPECT_EQ(rig.func->DupCount, c.DupCount);
    EXPECT_EQ(rig.func->DupSize, 2 * c.DupCount);
  }
}

// Keeps a copy of every record the walk reports, as the base AddRecord makes it: plain file
// rows are only noted and do not reach the walk list. Cancels at record cancelAt, if set.
struct RecordingDouble : TDouble {
  void AddRecord(const std::string& folder, const TFileInfo& entry) override {
    TDouble::AddRecord(folder, entry);
    std::swap(List, own);
    TFunc::AddRecord(folder, entry);
    std::swap(List, own);
    TResultRec rec;
    std::memcpy(static_cast<void*>(&rec), own->Get(own->Count() - 1), sizeof rec);
    walked.push_back(rec);
    if (walked.size() == cancelAt) UserAbort = true;
  }
  std::unique_ptr<TVLM> own = std::make_unique<TVLM>(sizeof(TResultRec), 100);
  std::vector<TResultRec> walked;
  std::size_t cancelAt = 0;
};

// The grouped rows are made again from the names and folders noted in the walk: each must be
// its walk-list record byte for byte, but for the fetched data and the group.
TEST(DoubleDataLater, GroupedRecordsAreTheWalkRecordsWithTheirData) {
  for (const bool noExtension : {false, true}) {
    SCOPED_TRACE(noExtension);
    test::SearchRig<RecordingDouble> rig;
    const std::vector<std::string> files = {
        "a.txt",   "d/A.TXT", "d/e/a.log", "long name here.c", "x/long name here.c",
        "x/y/z/b", "b",       "x/single"};
    for (std::size_t k = 0; k < files.size(); ++k)
      rig.tree.file("c/" + files[k], std::string(k + 1, 'x'));
    rig.Run(noExtension);
    std::map<std::string, TResultRec> byPath;
    for (const TResultRec& r : rig.func->walked) byPath[r.Folder.str() + r.Name.str()] = r;
    std::int32_t rows = 0;
    for (std::int32_t i = 0; i < rig.func->RecordCount(); ++i) {
      TResultRec got;
      std::memcpy(static_cast<void*>(&got), rig.func->ListRef->Get(i), sizeof got);
      if (got.Kind == rkSeparator) continue;
      ++rows;
      const auto it = byPath.find(got.Folder.str() + got.Name.str());
      ASSERT_NE(it, byPath.end()) << test::RowText(got);
      TResultRec want = it->second;
      want.Size = got.Size;
      want.Attr = got.Attr;
      want.Time = got.Time;
      want.Group = got.Group;
      EXPECT_EQ(std::memcmp(&want, &got, sizeof got), 0) << test::RowText(got);
    }
    EXPECT_EQ(rows, noExtension ? 7 : 6);
  }
}

// The walk notes plain files until the first zip member; from there on the walk list is
// written, the noted records first.
TEST(DoubleDataLater, AWalkThatMeetsAZipMemberMidwayKeepsItsGroups) {
  struct ZipCase {
    const char* Title;
    std::vector<std::string> Files;  // under "c", content "xy" each
    std::string Zip;                 // under "c", one member "dir/plain.txt"
    std::vector<std::string> Rows;
    std::int32_t DupCount;
  };
  const std::vector<ZipCase> cases = {
      {"the zip after plain files of its folder",
       {"a", "b/a", "plain.txt", "b/plain.txt", "z"},
       "plain.zip",
       {"1|C:\\a", "1|C:\\b\\a", "-", "2|C:\\plain.txt", "2|C:\\b\\plain.txt",
        "2|C:\\plain.zip|zip", "-"},
       3},
      {"the zip in the last folder walked",
       {"a", "b/a", "plain.txt", "z/z"},
       "z/plain.zip",
       {"1|C:\\a", "1|C:\\b\\a", "-", "2|C:\\plain.txt", "2|C:\\z\\plain.zip|zip", "-"},
       2},
      {"the zip first",
       {"a/x", "b/a", "c/a", "b/plain.txt"},
       "a/plain.zip",
       {"1|C:\\b\\a", "1|C:\\c\\a", "-", "2|C:\\b\\plain.txt", "2|C:\\a\\plain.zip|zip", "-"},
       2},
  };
  for (const ZipCase& c : cases) {
    SCOPED_TRACE(c.Title);
    test::SearchRig<RecordingDouble> rig;
    for (const std::string& f : c.Files) rig.tree.file("c/" + f, "xy");
    ASSERT_TRUE(test::MakeZip(rig.tree.path("c/" + c.Zip), {{"dir/plain.txt", "in zip"}}));
    rig.Run();
    EXPECT_EQ(test::RowTexts(*rig.func), c.Rows);
    EXPECT_EQ(rig.func->DupCount, c.DupCount);
  }
}

// A walk cancelled after a whole run leaves the walk list, with every record the walk took as
// AddRecord made it, whether or not a zip member came.
TEST(DoubleDataLater, ACancelledWalkLeavesEveryRecordInTheWalkList) {
  struct CancelCase {
    const char* Title;
    bool WithZip;
    std::size_t CancelAt;
  };
  const std::vector<CancelCase> cases = {
      {"plain files only", false, 3},
      {"a zip member after plain files", true, 4},
      {"a file after the zip member", true, 5},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.Title);
    test::SearchRig<RecordingDouble> rig;
    for (const char* f : {"a", "b/a", "b/c", "b/d/plain.txt", "b/d/z", "e/f"})
      rig.tree.file(std::string("c/") + f, "xy");
    if (c.WithZip) {
      ASSERT_TRUE(test::MakeZip(rig.tree.path("c/b/d/plain.zip"), {{"plain.txt", "in zip"}}));
    }
    chmod(rig.tree.path("c/b/c").c_str(), 0444);
    ASSERT_TRUE(symlink("../a", rig.tree.path("c/b/link").c_str()) == 0);
    // A whole run first: the cancelled one follows on the same search.
    rig.Run();
    rig.func->walked.clear();
    rig.func->cancelAt = c.CancelAt;
    rig.RunAgain();
    EXPECT_EQ(rig.BoxTexts(), std::vector<std::string>{"No files found!"});
    ASSERT_NE(rig.func->List, nullptr);
    ASSERT_EQ(rig.func->walked.size(), c.CancelAt);
    ASSERT_EQ(rig.func->RecordCount(), static_cast<std::int32_t>(c.CancelAt));
    for (std::int32_t i = 0; i < rig.func->RecordCount(); ++i) {
      const TResultRec& want = rig.func->walked[static_cast<std::size_t>(i)];
      EXPECT_EQ(std::memcmp(&want, rig.func->ListRef->Get(i), sizeof want), 0)
          << test::RowText(want);
    }
  }
}

// The grouped rows as a stable sort of the walk's records by upper-cased name gives them.
std::vector<std::string> StableSortRows(std::vector<TResultRec> walked, bool noExtension) {
  auto upper = [](const TResultRec& r) {
    std::string u = r.Name.str();
    CharUpperBuffA(u.data(), u.size());
    return u;
  };
  std::stable_sort(walked.begin(), walked.end(),
                   [&](const TResultRec& a, const TResultRec& b) { return upper(a) < upper(b); });
  std::vector<std::string> rows;
  std::int32_t group = 0;
  for (std::size_t i = 0, j = 0; i < walked.size(); i = j) {
    for (j = i + 1; j < walked.size() &&
                    SameNameAZ(NameKey(walked[i], noExtension), NameKey(walked[j], noExtension));)
      ++j;
    if (j - i < 2) continue;
    ++group;
    for (std::size_t k = i; k < j; ++k) {
      TResultRec rec = walked[k];
      rec.Group = group;
      rows.push_back(test::RowText(rec));
    }
    if (j < walked.size()) rows.push_back("-");
  }
  return rows;
}

TEST(DoubleDataLater, GroupsFollowTheStableNameOrder) {
  // Names alike in their first bytes, in case or but for the extension, in several folders.
  const std::vector<std::string> starts = {"a",        "abcdefg",   "ABCDEFGH",
                                           "abcdefgh", "Abcdefghi", "report_2024_quarterly_"};
  const std::string letters = "aAbB09._- \xe9\xc9";
  const std::vector<std::string> ends = {"", ".txt", ".TXT", ".doc", ".tar.gz"};
  std::mt19937 random(7);
  test::SearchRig<RecordingDouble> rig;
  for (const char* folder : {"c/", "c/d/", "c/d/e/", "c/x/"}) {
    std::set<std::string> names;
    while (names.size() < 60) {
      std::string name = starts[random() % starts.size()];
      for (std::size_t k = random() % 3; k > 0; --k) name += letters[random() % letters.size()];
      names.insert(name + ends[random() % ends.size()]);
    }
    for (const std::string& name : names) rig.tree.file(folder + name, "x");
  }
  for (const bool noExtension : {false, true}) {
    SCOPED_TRACE(noExtension);
    if (noExtension) {
      rig.func->walked.clear();
      rig.RunAgain(true);
    } else {
      rig.Run();
    }
    const std::vector<std::string> want = StableSortRows(rig.func->walked, noExtension);
    EXPECT_GT(want.size(), 100u);
    EXPECT_EQ(test::RowTexts(*rig.func), want);
  }
}

}  // namespace
}  // namespace nvk
