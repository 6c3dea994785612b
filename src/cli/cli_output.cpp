#include "cli/cli_output.h"

#include <optional>

#include "core/list_file_format.h"
#include "lists/result_records.h"
#include "platform/paths.h"

namespace nvk {

namespace {

constexpr std::size_t kOutputBuffer = 1 << 20;

// A path of a list loaded on another machine may name an unmapped drive: keep it as stored.
std::string LinuxPathOf(const std::string& winPath) {
  std::optional<std::string> path = ToLinuxPath(winPath);
  return path ? *path : winPath;
}

void Put(std::string_view text, std::FILE* out) {
  std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace

void BufferStdout() {
  static char buffer[kOutputBuffer];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

std::string RowPath(TFunc& func, std::int32_t index) {
  const std::uint8_t kind = func.GetKind(index);
  if (kind != rkFile && kind != rkFolder && kind != rkZipMember) return {};
  RecordFields row;
  if (!func.GetRecordFields(index, row)) return {};
  if (kind == rkFolder) return LinuxPathOf(row.Folder) + "/";
  std::string path = LinuxPathOf(row.Folder + row.Name);
  if (kind == rkZipMember) {
    const TZipEntryRec entry = row.ZipEntry;
    path += "::";
    path += entry.EntryName.view();
  }
  return path;
}

void WritePathList(TFunc& func, PathEnd end, std::FILE* out) {
  const char terminator = end == PathEnd::Nul ? '\0' : '\n';
  // Duplicate lists end every group in an empty line, the last one too, whether or not the
  // search closed it with a separator row.
  const bool grouped = func.FuncId == kKindSame || func.FuncId == kKindDouble;
  bool groupOpen = false;
  const std::int32_t count = func.RecordCount();
  std::string line;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::uint8_t kind = func.GetKind(i);
    if (kind == rkSeparator) {
      if (end == PathEnd::NewLine) Put("\n", out);
      groupOpen = false;
      continue;
    }
    if (kind == rkTextLine) {
      if (end == PathEnd::Nul) continue;
      line = func.FormatRecord(i).Text;  // the record's Line, indented by the search
    } else {
      line = RowPath(func, i);
      if (line.empty()) continue;
      groupOpen = grouped;
    }
    line += terminator;
    Put(line, out);
  }
  if (groupOpen && end == PathEnd::NewLine) Put("\n", out);
}

}  // namespace nvk
