#include "cli/cli_output.h"

#include <optional>

#include "core/list_file_format.h"
#include "lists/result_records.h"
#include "platform/paths.h"
#include "platform/zip_archive.h"

namespace nvk {

namespace {

constexpr std::size_t kOutputBuffer = 1 << 20;

void Put(std::string_view text, std::FILE* out) {
  std::fwrite(text.data(), 1, text.size(), out);
}

// Linux paths of rows, remembering the last folder: the rows of one folder follow each
// other, so most rows convert only their name.
class PathMaker {
 public:
  // Appends the row's path to out.
  void AppendPath(std::uint8_t kind, const RecordFields& row, std::string& out) {
    if (kind == rkFolder) {
      out += ShownPath(row.Folder);
      if (out.back() != '/') out += '/';
      return;
    }
    const std::size_t start = out.size();
    AppendFilePath(row.Folder, row.Name, out);
    if (kind == rkZipMember) {
      // The member's whole path inside the archive, so that unzip finds it.
      const TZipEntryRec entry = row.ZipEntry;
      const std::string name = entry.EntryName.str();
      std::string inner = zips_.PathOf(out.substr(start), entry.EntryInfo, name);
      out += "::";
      out += inner.empty() ? name : inner;
    }
  }

 private:
  // A plain name after a folder ending in a separator is one more path component, so the
  // folder's Linux path plus "/" and the name is what converting the whole path gives.
  void AppendFilePath(const std::string& folder, const std::string& name, std::string& out) {
    const bool plainName = !name.empty() && name != "." && name != ".." &&
                           name.find('\\') == std::string::npos &&
                           name.find('/') == std::string::npos;
    const bool folderEnds = folder.size() > 2 && (folder.back() == '\\' || folder.back() == '/');
    if (plainName && folderEnds && folder != folder_) {
      folder_ = folder;
      std::optional<std::string> linux = ToLinuxPath(folder);
      known_ = linux.has_value();
      // The root of a drive mapped to "/" converts to "/", its files to "/<name>".
      prefix_ = !known_ || *linux == "/" ? std::string() : std::move(*linux);
    }
    if (!plainName || !folderEnds || !known_) {
      // A list loaded on another machine may name an unmapped drive: shown as stored.
      out += ShownPath(folder + name);
      return;
    }
    out += prefix_;
    out += '/';
    out += name;
  }

  std::string folder_, prefix_;
  bool known_ = false;
  ZipMemberPaths zips_;
};

bool NamesFile(std::uint8_t kind) {
  return kind == rkFile || kind == rkFolder || kind == rkZipMember;
}

}  // namespace

void BufferStdout() {
  static char buffer[kOutputBuffer];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

std::string RowPath(TFunc& func, std::int32_t index) {
  const std::uint8_t kind = func.GetKind(index);
  if (!NamesFile(kind)) return {};
  RecordFields row;
  if (!func.GetRecordFields(index, row)) return {};
  std::string path;
  PathMaker().AppendPath(kind, row, path);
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
  PathMaker paths;
  RecordFields row;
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
      if (!NamesFile(kind) || !func.GetRecordFields(i, row)) continue;
      line.clear();
      paths.AppendPath(kind, row, line);
      if (line.empty()) continue;
      groupOpen = grouped;
    }
    line += terminator;
    Put(line, out);
  }
  if (groupOpen && end == PathEnd::NewLine) Put("\n", out);
}

}  // namespace nvk
