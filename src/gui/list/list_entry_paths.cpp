/*
 * Turns a list record into the file that a command acts on, and into the name whose extension
 * picks the command. A zip member is resolved through its archive's path and extracted by the
 * zip-member service.
 */
#include "gui/list/list_entry_paths.h"

#include "core/file_operation.h"
#include "platform/paths.h"
#include "services/zip_member_files.h"

namespace nvk::gui {

std::optional<std::string> EntryActionPath(const RecordFields& f) {
  const std::string path = JoinPath(f.Folder, f.Name);
  if (!f.InZip) return path;
  // Only a zip member needs its joined archive path converted. If the conversion fails, the result
  // is nothing and the member is never extracted.
  const std::optional<std::string> archive = ToLinuxPath(path);
  if (!archive) return std::nullopt;
  return ExtractedZipMembers().Extract(*archive, f.ZipEntry);
}

std::string EntryRuleName(const RecordFields& f) {
  return f.InZip ? f.ZipEntry.EntryName.str() : f.Name;
}

}  // namespace nvk::gui
