// Listing and extracting the members of one zip archive (self-extracting programs too).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_info.h"

struct zip;

namespace nvk {

class TmyArchiveHdl {
 public:
  // linuxPath: the archive file; nothing is opened yet.
  explicit TmyArchiveHdl(std::string linuxPath);
  ~TmyArchiveHdl();
  TmyArchiveHdl(const TmyArchiveHdl&) = delete;
  TmyArchiveHdl& operator=(const TmyArchiveHdl&) = delete;

  // Opens the archive and makes its first member current; false when there is none or the
  // archive cannot be read (the listing is then ended).
  bool FindFirst();
  // The next member; false at the end.
  bool FindNext();
  // Ends an open listing.
  void FindEnd();
  bool IsOpen() const { return archive_ != nullptr; }

  const TZipEntryRec& Entry() const { return entry_; }
  std::string EntryName() const { return entry_.EntryName.str(); }

  // Writes the member with that identifier into the Linux file linuxDest (created or
  // truncated; nothing else is written). False when the member cannot be read whole, is
  // longer than it declares or fails its checksum.
  bool Extract(std::uint32_t id, const std::string& linuxDest);

  // True when the file is a regular file that opens as a zip archive.
  static bool IsArchive(const std::string& linuxPath);

 private:
  bool MakeCurrent();

  std::string path_;
  struct zip* archive_ = nullptr;
  std::int64_t count_ = 0;
  std::int64_t next_ = 0;
  TZipEntryRec entry_{};
};

// The member's name as the block holds it: after the last "/", "\" or ":", trimmed.
std::string ZipEntryName(const std::string& memberPath);

// Members' paths inside their archives, found by member identifier. The last archive stays
// open: the members of one archive follow each other in a list.
class ZipMemberPaths {
 public:
  ZipMemberPaths() = default;
  ~ZipMemberPaths();
  ZipMemberPaths(const ZipMemberPaths&) = delete;
  ZipMemberPaths& operator=(const ZipMemberPaths&) = delete;

  // The path inside the archive ("inner/REPORT9.txt") of member id; empty when the archive
  // cannot be read or id no longer names a member called name (the archive has changed).
  std::string PathOf(const std::string& linuxArchive, std::uint32_t id, std::string_view name);

 private:
  std::string path_;
  struct zip* archive_ = nullptr;
};

}  // namespace nvk
