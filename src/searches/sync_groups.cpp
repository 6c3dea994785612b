/*
 * Orders walked records and builds the synchronisation groups from them. SyncGreater compares
 * upper-case names first and then SyncSortKey, giving the order Execute sorts by. ScanGroups walks
 * that order, keeping a head record and testing each following record against it by name,
 * language, size and contents. It appends the master, the members and the separators to the group
 * list. The content test uses one allocated block split into two halves, one for each file.
 */
#include "searches/sync_groups.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/date_time.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "platform/upper_case.h"
#include "services/files_equal.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

// A zero date gives an empty key; seconds are dropped, so times within one minute give equal keys.
std::string DateKey(double dt) {
  if (dt == 0) return {};
  const DateParts p = DecodeDateTime(dt);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute);
  return buf;
}

// Folds only a..z; other bytes stay.
bool SameNameAsciiFold(std::string_view a, std::string_view b) {
  // Different lengths never match, so the folding only decides per byte.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

TSyncRec ReadSync(TVLM& list, std::int32_t index) {
  TSyncRec rec;
  std::memcpy(&rec, list.Get(index), sizeof rec);
  return rec;
}

// Different sizes differ without reading the files; equal sizes are compared by content.
bool Differ(const TSyncRec& head, const TSyncRec& cur, const CompareBuffers& buffers) {
  if (head.Size != cur.Size) return true;
  return !FilesEqual(SyncRowPath(head), SyncRowPath(cur), buffers.First(), buffers.Half,
                     buffers.Second());
}

TSyncRec SeparatorRow() {
  TSyncRec sep;
  sep.Kind = ssSeparator;
  sep.Colour = SyncStateColour(ssSeparator);
  // Group -1 makes the separator end the group walks in FirstOfGroup and LastOfGroup.
  sep.Group = -1;
  sep.Master = 0;
  return sep;
}

}  // namespace

std::uint32_t SyncStateColour(std::uint8_t state) {
  if (state == 3 || state == ssExcluded) return clRed;
  if (state == ssOverwritten) return clBlue;
  return clGreen;
}

std::string SyncSortKey(const TSyncRec& rec) {
  auto padded = [](std::string text) {
    // Padding to 20 makes each following field start at a fixed position for shorter values.
    if (text.size() < 20) text.resize(20, ' ');
    return text;
  };
  std::string version = rec.Version.str();
  // "007" becomes "7"; "000" becomes empty, because npos is clamped to the size.
  version.erase(0, std::min(version.size(), version.find_first_not_of('0')));
  char size[32];
  // Right-aligned to width 15, so that for non-negative sizes text order matches numeric order: 42
  // becomes 13 spaces and "42".
  std::snprintf(size, sizeof size, "%15lld", static_cast<long long>(rec.Size));
  return CharUpperA(rec.Name.view()) + padded(rec.Language.str()) + padded(version) +
         DateKey(rec.Time) + size;
}

bool SyncGreater(const TSyncRec& a, const TSyncRec& b) {
  const int byName = CompareUpper(a.Name.view(), b.Name.view());
  if (byName != 0) return byName > 0;
  // Byte-wise, unsigned, as the platform compares strings.
  return SyncSortKey(a).compare(SyncSortKey(b)) > 0;
}

CompareBuffers AllocateCompareBuffers(std::size_t bytes) {
  CompareBuffers buffers;
  // Tries 122880, then 61440, then 30720 bytes; Half is half of the block that succeeded.
  for (int attempt = 0; attempt < 3; ++attempt, bytes /= 2) {
    buffers.Block.reset(new (std::nothrow) char[bytes]);
    if (buffers.Block) {
      buffers.Half = bytes / 2;
      return buffers;
    }
  }
  return buffers;
}

std::string SyncRowPath(const TSyncRec& rec) {
  return ToLinuxPath(rec.Folder.str() + rec.Name.str()).value_or(std::string());
}

std::int32_t ScanGroups(TVLM& sorted, TVLM& groups, const CompareBuffers& buffers,
                        const std::function<void(const std::string&)>& show) {
  const std::int32_t n = sorted.Count();
  if (n == 0) return 0;
  std::int32_t files = 0, group = 0;
  bool newGroup = true, firstGroup = true;
  // Each record is compared only with the head, not with the previous member. With A1, A2 and A3
  // of one name and language, where A2 differs from A1 but A3 equals A1, A3 fails the test,
  // becomes the new head and can start a second group.
  TSyncRec head = ReadSync(sorted, 0);
  for (std::int32_t i = 1; i < n && !UserAbort; ++i) {
    Ui().ProcessEvents();
    TSyncRec cur = ReadSync(sorted, i);
    if (show) show(cur.Folder.str() + cur.Name.str());
    const bool belongs = SameNameAsciiFold(head.Name.view(), cur.Name.view()) &&
                         head.Language.view() == cur.Language.view() && Differ(head, cur, buffers);
    if (!belongs) {
      newGroup = true;
      head = cur;
      continue;
    }
    ++files;
    // A master is written only when its first differing member appears, so heads without one leave
    // no rows. A separator precedes every group except the first.
    if (newGroup) {
      if (!firstGroup) {
        const TSyncRec sep = SeparatorRow();
        (void)groups.Add(&sep);
      }
      newGroup = firstGroup = false;
      ++group;
      head.Group = group;
      head.Master = 1;
      (void)groups.Add(&head);
    }
    cur.Group = group;
    cur.Master = 0;
    (void)groups.Add(&cur);
  }
  return files;
}

}  // namespace nvk
