// Zip members extracted so that a program, the viewer or the preview can open them. Each
// lies under its own name in a folder of its own in the temporary folder; all are
// removed when the object (the program's one) ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_info.h"

namespace nvk {

class ZipMemberFiles {
 public:
  ZipMemberFiles() = default;
  ~ZipMemberFiles();
  ZipMemberFiles(const ZipMemberFiles&) = delete;
  ZipMemberFiles& operator=(const ZipMemberFiles&) = delete;

  // Extracts member of the archive at linuxArchive; its Linux path, or nothing when it
  // cannot be read whole.
  std::optional<std::string> Extract(const std::string& linuxArchive, const TZipEntryRec& member);
  // Removes every extracted file and its folder.
  void RemoveAll();

 private:
  std::vector<std::string> folders_;
};

// The program's own set, emptied when the program ends.
ZipMemberFiles& ExtractedZipMembers();

}  // namespace nvk
