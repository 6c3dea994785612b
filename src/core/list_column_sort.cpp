#include "core/list_column_sort.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_file_format.h"
#include "platform/upper_case.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"

namespace nvk {

namespace {

constexpr std::int32_t kPatienceRows = 800;
constexpr char kTooLarge[] = "List is too large to be sorted.";
constexpr char kNotWritten[] = "The sorted list could not be written; it stays as it was.";

std::string_view NameKey(const TResultRec& r) {
  return r.Kind == rkZipMember ? r.ZipEntry.EntryName.view() : r.Name.view();
}

// Negative, 0 or positive as a sorts before, with or after b ascending by column.
int CompareColumn(int section, const TResultRec& a, const TResultRec& b) {
  switch (section) {
    case 0:
      return CompareUpper(NameKey(a), NameKey(b));
    case 1:
      return a.Size < b.Size ? -1 : (a.Size > b.Size ? 1 : 0);
    case 2:
      return a.Time < b.Time ? -1 : (a.Time > b.Time ? 1 : 0);
    case 3:
      return AttrLetters(a.Attr).compare(AttrLetters(b.Attr));
    default:
      return a.Folder.view().compare(b.Folder.view());
  }
}

// Sorts the rows in memory (a list of at most kMaxSortRows rows fits) with the same
// stable order the list manager's file sort gives, and writes back the rows that moved.
// False when a row cannot be written back; the list is then put back as it was.
bool SortRows(TVLM& list, int section, bool ascending) {
  const std::int32_t count = list.Count();
  std::vector<TResultRec> rows(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const void* p = list.Get(i);
    if (!p) return false;
    std::memcpy(static_cast<void*>(&rows[static_cast<std::size_t>(i)]), p, sizeof(TResultRec));
  }
  // Upper-cased names and attribute letters are made once, not per comparison.
  std::vector<std::string> keys;
  if (section == 0 || section == 3) {
    keys.reserve(rows.size());
    for (const TResultRec& r : rows)
      keys.push_back(section == 0 ? CharUpperA(NameKey(r)) : AttrLetters(r.Attr));
  }
  std::vector<std::int32_t> order(rows.size());
  for (std::int32_t i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  auto compare = [&](std::int32_t a, std::int32_t b) {
    const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    if (!keys.empty()) return keys[ia].compare(keys[ib]);
    return CompareColumn(section, rows[ia], rows[ib]);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    const int c = compare(a, b);
    return ascending ? c < 0 : c > 0;
  });
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t from = order[static_cast<std::size_t>(i)];
    if (from == i) continue;
    if (!list.Put(i, &rows[static_cast<std::size_t>(from)])) {
      for (std::int32_t j = 0; j <= i; ++j) (void)list.Put(j, &rows[static_cast<std::size_t>(j)]);
      return false;
    }
  }
  return true;
}

}  // namespace

ColumnSort SortByColumn(TFunc& f, int section, SortDirections& directions) {
  if (f.FuncId != kKindFind || !f.ListRef || section < 0 || section >= kListColumns)
    return ColumnSort::NotSortable;
  if (f.RecordCount() > kMaxSortRows) {
    InfoText(kTooLarge);
    return ColumnSort::TooLarge;
  }
  const bool ascending = directions[static_cast<std::size_t>(section)];
  TMsg2 progress;
  const bool patience = f.RecordCount() > kPatienceRows;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  const bool ok = SortRows(*f.ListRef, section, ascending);
  if (patience) progress.Hide();
  if (!ok) {
    ErrorText(kNotWritten);
    return ColumnSort::Failed;
  }
  directions[static_cast<std::size_t>(section)] = !ascending;
  return ColumnSort::Sorted;
}

}  // namespace nvk
