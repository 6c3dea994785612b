#include "core/list_column_sort.h"

#include <cstring>
#include <string_view>

#include "core/list_file_format.h"
#include "platform/upper_case.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"

namespace nvk {

namespace {

constexpr std::int32_t kPatienceRows = 800;
constexpr char kTooLarge[] = "List is too large to be sorted.";

const TResultRec& Rec(const void* p) {
  return *static_cast<const TResultRec*>(p);
}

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

}  // namespace

ColumnSort SortByColumn(TFunc& f, int section, SortDirections& directions) {
  if (f.FuncId != kKindFind || !f.ListRef || section < 0 || section >= kListColumns)
    return ColumnSort::NotSortable;
  if (f.RecordCount() > kMaxSortRows) {
    InfoText(kTooLarge);
    return ColumnSort::TooLarge;
  }
  const bool ascending = directions[static_cast<std::size_t>(section)];
  auto less = [section, ascending](const void* a, const void* b) {
    const int c = CompareColumn(section, Rec(a), Rec(b));
    return ascending ? c < 0 : c > 0;
  };
  TMsg2 progress;
  const bool patience = f.RecordCount() > kPatienceRows;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  const bool ok = f.ListRef->SortInPlace(less);
  if (patience) progress.Hide();
  if (!ok) {
    ErrorText(f.ListRef->SortError());
    return ColumnSort::Failed;
  }
  directions[static_cast<std::size_t>(section)] = !ascending;
  return ColumnSort::Sorted;
}

}  // namespace nvk
