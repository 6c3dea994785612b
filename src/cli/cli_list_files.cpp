/*
 * Helpers for list files: turning a file name from the command line into a full path, and making
 * the search object of a list kind.
 */
#include "cli/cli_list_files.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "core/file_search.h"
#include "core/list_file_format.h"
#include "searches/double_search.h"
#include "searches/same_search.h"
#include "searches/text_search.h"

namespace nvk {

std::optional<std::string> OwnFileArg(const std::string& linuxPath) {
  // An empty name or one ending in '/' names no file.
  if (linuxPath.empty() || linuxPath.back() == '/') return std::nullopt;
  std::string path = linuxPath;
  if (path[0] != '/') {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return std::nullopt;
    path = std::string(cwd) + "/" + path;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  // Only the folder goes through realpath, so the file itself need not exist; 'lists/a.nvk' run
  // from /home/u becomes the resolved /home/u/lists plus '/a.nvk'.
  char* real = realpath(folder.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string full = std::string(real) + "/" + path.substr(slash + 1);
  std::free(real);
  return full;
}

std::unique_ptr<TFunc> MakeFuncOfKind(std::string_view kind) {
  if (kind == kKindFind) return std::make_unique<TFind>();
  if (kind == kKindSame) return std::make_unique<TSame>();
  if (kind == kKindDouble) return std::make_unique<TDouble>();
  if (kind == kKindText) return std::make_unique<TText>();
  return nullptr;
}

}  // namespace nvk
