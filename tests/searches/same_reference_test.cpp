// The content search against a plain pairwise scan: every head compared with every later
// record of its size that no earlier head took, one byte-by-byte comparison per pair.
#include <unistd.h>

#include <cstring>
#include <map>

#include "platform/paths.h"
#include "platform/zip_archive.h"
#include "same_fixture.h"
#include "searches/quick_sum.h"
#include "searches/same_search.h"
#include "services/files_equal.h"
#include "services/system_folders.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

std::string LinuxPath(const TResultRec& rec) {
  return ToLinuxPath(rec.Folder.str() + rec.Name.str()).value_or("");
}

// Keeps a copy of every record of the walk list, with the quick sum that the record carries
// by the time it is shown.
struct RecordingSame : TSame {
  void AddRecord(const std::string& folder, const TFileInfo& entry) override {
    TSame::AddRecord(folder, entry);
    TResultRec rec;
    std::memcpy(&rec, List->Get(List->Count() - 1), sizeof rec);
    rec.QuickSum = TakesQuickSum(rec) ? QuickSum(LinuxPath(rec)) : 0;
    walked.push_back(rec);
  }
  std::vector<TResultRec> walked;
};

// The record's bytes as a file: the file itself, or its member extracted to a temporary
// file (removed by the caller); empty when the member cannot be extracted.
std::string Source(const TResultRec& rec, std::vector<std::string>& temps) {
  if (!rec.InZip) return LinuxPath(rec);
  const std::string temp = GetTempFile();
  temps.push_back(temp);
  const TZipEntryRec entry = rec.ZipEntry;
  TmyArchiveHdl archive(LinuxPath(rec));
  return archive.Extract(entry.EntryInfo, temp) ? temp : "";
}

bool Identical(const TResultRec& head, const TResultRec& cur) {
  std::vector<std::string> temps;
  const std::string a = Source(head, temps), b = Source(cur, temps);
  std::vector<char> buf1(57344), buf2(57344);
  const bool same = !a.empty() && !b.empty() && FilesEqual(a, b, buf1.data(), 57344, buf2.data());
  for (const std::string& t : temps) unlink(t.c_str());
  return same;
}

std::vector<TResultRec> PairwiseScan(const std::vector<TResultRec>& walked) {
  TVLM list(sizeof(TResultRec), 5000);
  for (const TResultRec& r : walked) EXPECT_TRUE(list.Add(&r));
  EXPECT_TRUE(list.SortMerge([](const void* a, const void* b) {
    const std::int64_t sa = ComparedSize(*static_cast<const TResultRec*>(a));
    const std::int64_t sb = ComparedSize(*static_cast<const TResultRec*>(b));
    return sb > sa ? 1 : (sb == sa ? 0 : -1);
  }));
  std::vector<TResultRec> recs(walked.size());
  for (std::size_t i = 0; i < recs.size(); ++i)
    std::memcpy(&recs[i], list.Get(static_cast<std::int32_t>(i)), sizeof(TResultRec));

  std::vector<TResultRec> out;
  TResultRec sep;
  std::memset(static_cast<void*>(&sep), 0, sizeof sep);
  sep.Kind = rkSeparator;
  const auto n = static_cast<std::int32_t>(recs.size());
  std::int32_t h = 0, i = 1, g = 0;
  TResultRec head = recs[0];
  bool newGroup = true, found = false;
  auto advance = [&] {
    head = recs[++h];
    i = h + 1;
    newGroup = true;
    if (found) out.push_back(sep), found = false;
  };
  while (i < n) {
    if (n > 30000 && static_cast<std::int64_t>(h) * 100 / n >= 98) break;
    TResultRec cur = recs[i];
    if (cur.Group != -1) {
      ++i;
    } else if (ComparedSize(cur) != ComparedSize(head) || ComparedSize(head) <= 0) {
      advance();
      continue;
    } else {
      const bool zip = head.InZip || cur.InZip;
      if ((zip ? 0 : head.QuickSum) != (zip ? 0 : cur.QuickSum) || !Identical(head, cur)) {
        ++i;
      } else {
        if (newGroup) {
          newGroup = false;
          head.Group = ++g;
          out.push_back(head);
        }
        cur.Group = g;
        out.push_back(cur);
        recs[i] = cur;
        found = true;
        ++i;
      }
    }
    if (i >= n && h < n - 2) advance();
  }
  return out;
}

// Deterministic contents: a few families per size, and variants that differ from the base
// in the last byte, after 4 KiB, in the first byte, or by two swapped bytes (same quick sum).
std::string Content(std::size_t size, int family, int variant) {
  std::string s(size, '\0');
  for (std::size_t j = 0; j < size; ++j) s[j] = static_cast<char>((j * 31 + family * 7) & 0xFF);
  if (size == 0) return s;
  switch (variant) {
    case 1:
      s[size - 1] = static_cast<char>(s[size - 1] ^ 1);
      break;
    case 2:
      s[std::min<std::size_t>(4500, size - 1)] ^= 2;
      break;
    case 3:
      s[0] = static_cast<char>(s[0] ^ 4);
      break;
    case 4:
      if (size >= 2) std::swap(s[0], s[1]);
      break;
    default:
      break;
  }
  return s;
}

struct Lcg {
  std::uint32_t state;
  int Next(int bound) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
  }
};

TEST(SameReferenceTest, GroupsMatchThePairwiseScanOnGeneratedTrees) {
  const std::vector<std::size_t> sizes = {0, 1, 7, 4096, 4097, 5000, 29999, 30000, 40000};
  const int variants[] = {0, 0, 0, 1, 2, 3, 4};
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Lcg rnd{seed};
    test::SearchRig<RecordingSame> rig;
    auto pick = [&] {
      return Content(sizes[rnd.Next(static_cast<int>(sizes.size()))], rnd.Next(2),
                     variants[rnd.Next(7)]);
    };
    for (int k = 0; k < 48; ++k)
      rig.tree.file("c/d" + std::to_string(k % 4) + "/f" + std::to_string(k), pick());
    std::vector<std::pair<std::string, std::string>> members;
    for (int k = 0; k < 6; ++k) members.emplace_back("m/member" + std::to_string(k), pick());
    ASSERT_TRUE(test::MakeZip(rig.tree.path("c/d1/pack.zip"), members));

    rig.Run();
    const std::vector<TResultRec> expected = PairwiseScan(rig.func->walked);
    std::vector<std::string> want, got;
    for (const TResultRec& r : expected) want.push_back(test::RowText(r));
    got = test::RowTexts(*rig.func);
    ASSERT_EQ(got, want);
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(std::memcmp(&expected[i], rig.func->ListRef->Get(static_cast<std::int32_t>(i)),
                            sizeof(TResultRec)),
                0)
          << i;
    EXPECT_GT(expected.size(), 4u);  // the trees do hold duplicates
  }
}

}  // namespace
}  // namespace nvk
