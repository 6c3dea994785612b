// Whole reads and writes that outlast signals, and opening regular files only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/unique_fd.h"

namespace nvk {

// Reads until len bytes are in or the file ends; an interrupted read is retried. The count
// read (less than len only at the end of the file), -1 on an error.
std::ptrdiff_t ReadFull(int fd, void* buf, std::size_t len);
// The same from offset on, without moving the file position.
std::ptrdiff_t ReadFullAt(int fd, void* buf, std::size_t len, std::int64_t offset);

// Writes all len bytes; an interrupted write is retried. False on an error (errno tells
// which) or when nothing more could be written (errno is ENOSPC then).
bool WriteAll(int fd, const void* data, std::size_t len);
// The same at offset, without moving the file position.
bool WriteAllAt(int fd, const void* data, std::size_t len, std::int64_t offset);

// Opens linuxPath with flags (O_CLOEXEC is added) and keeps it only when it is a regular
// file: a FIFO or device never blocks the open (O_NONBLOCK) nor gets read. Invalid
// otherwise, with errno set (EISDIR or EINVAL for a file of another kind).
UniqueFd OpenRegularFile(const std::string& linuxPath, int flags, unsigned mode = 0666);

}  // namespace nvk
