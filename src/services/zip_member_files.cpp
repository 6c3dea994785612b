/*
 * ZipMemberFiles extracts each requested zip member into a fresh mkdtemp folder and records that
 * folder. RemoveAll and the destructor later delete the recorded folders, and ExtractedZipMembers
 * hands out a single function-local static instance.
 */
#include "services/zip_member_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/folders.h"
#include "platform/zip_archive.h"

namespace nvk {

ZipMemberFiles::~ZipMemberFiles() {
  RemoveAll();
}

std::optional<std::string> ZipMemberFiles::Extract(const std::string& linuxArchive,
                                                   const TZipEntryRec& member) {
  std::string name = member.EntryName.str();
  // A name with a slash, an empty name or a dot entry becomes "member", so dest always lies
  // directly in the new folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    name = "member";
  std::string folder = TempFolder() + "NVKzipXXXXXX";
  if (!mkdtemp(folder.data())) return std::nullopt;
  // The folder is recorded before extraction, so RemoveAll also deletes it when extraction fails.
  folders_.push_back(folder);
  const std::string dest = folder + "/" + name;
  TmyArchiveHdl archive(linuxArchive);
  if (!archive.Extract(member.EntryInfo, dest)) return std::nullopt;
  return dest;
}

void ZipMemberFiles::RemoveAll() {
  for (const std::string& folder : folders_) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  folders_.clear();
}

ZipMemberFiles& ExtractedZipMembers() {
  static ZipMemberFiles files;
  return files;
}

}  // namespace nvk
