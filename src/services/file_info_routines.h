// File information for the walker's records and for the overwrite question.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_info.h"
#include "platform/listing.h"

namespace nvk {

// Name (cut to 200 bytes), size, date and attributes of a listed entry; InZip 0 and an
// empty ZipEntry.
void FillFileInfo(TFileInfo& info, const DirEntry& entry);
// The size of the file at a Linux path (links followed); -1 when it cannot be reached.
std::int64_t GetFileSize64(const std::string& linuxPath);
// The size of an open file, found by seeking to its end and back; -1 when it cannot seek.
std::int64_t FileSizeOfHandle(int fd);
// "<size> - dd/mm/yyyy hh:nn" for the file at a Linux path, or a fixed error text.
std::string MyGetFileInfoStr(const std::string& linuxPath);

}  // namespace nvk
