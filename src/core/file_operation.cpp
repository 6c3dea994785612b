/*
 * Helpers the copy, move and delete procedures share. SelectedRows lists the selected indices,
 * FileRow keeps only rows that are plain files on disk, JoinPath builds backslash paths and
 * PathExists probes the Linux path.
 */
#include "core/file_operation.h"

#include <sys/stat.h>

#include "lists/result_records.h"
#include "services/formatting.h"

namespace nvk {

std::vector<std::int32_t> SelectedRows(const ListBoxView& view, std::int32_t rowCount) {
  std::vector<std::int32_t> rows;
  const std::int32_t wanted = view.SelectedCount();
  // The scan stops once SelectedCount rows are found. With 3 selected rows among 10,000, it ends
  // at the third hit instead of walking the whole list.
  for (std::int32_t i = 0; i < rowCount && static_cast<std::int32_t>(rows.size()) < wanted; ++i)
    if (view.IsSelected(i)) rows.push_back(i);
  return rows;
}

std::optional<RecordFields> FileRow(TFunc& func, std::int32_t index) {
  if (func.GetKind(index) != rkFile) return std::nullopt;
  RecordFields fields;
  if (!func.GetRecordFields(index, fields) || fields.InZip || fields.Name.empty())
    return std::nullopt;
  return fields;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder gives the bare name, and "C:\" gets no second backslash.
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += name;
  return path;
}

std::string SelectedCountText(const ListBoxView& view) {
  return FormatThousands('\'', view.SelectedCount());
}

bool PathExists(const std::string& linuxPath) {
  struct stat st {};
  return lstat(linuxPath.c_str(), &st) == 0;
}

}  // namespace nvk
