// Copying and moving one regular file without ever losing the old or the new content.
#pragma once

#include <string>

#include "platform/file_attributes.h"  // SameFile: same device and inode

namespace nvk {

// Status codes of CopyFileData and MoveFileData.
inline constexpr int kCopyOk = 0;
inline constexpr int kCopySourceFailed = -1;  // the source cannot be opened or is no regular file
inline constexpr int kCopyCannotCreate = -2;  // the destination cannot be created or put in place
inline constexpr int kCopyNoMemory = -3;      // no memory for the copy buffer
inline constexpr int kCopyNoSpace = -4;       // the destination took fewer bytes (disk full)
inline constexpr int kCopyReadFailed = -5;    // reading the source failed before its end
inline constexpr int kCopySameFile = -6;      // source and destination are one file
inline constexpr int kCopyWriteFailed = -7;   // writing or flushing failed, not for lack of space
inline constexpr int kCopyCheckFailed = -8;   // the copy's size differs from the source's
inline constexpr int kMoveSourceKept = -20;   // copied, but the source cannot be removed

enum class CopyMode {
  Replace,    // an existing destination is replaced once the new content is complete
  NoReplace,  // an existing destination stays as it is and the copy gives kCopyCannotCreate
};

// Copies the regular file srcLinux to dstLinux (Linux paths), keeping its modification time
// and permissions. The data go to a hidden temporary file beside the destination, which is
// flushed and renamed over it only when complete: on any failure the old destination is
// untouched and nothing of the new copy remains. Lets pending events run once per block.
[[nodiscard]] int CopyFileData(const std::string& srcLinux, const std::string& dstLinux,
                               CopyMode mode = CopyMode::Replace);

// The calls a move makes on the file system; tests replace them to act out other file
// systems (a rename that gives EXDEV) or a source that cannot be removed.
struct MoveCalls {
  int (*Rename)(const char* from, const char* to) = nullptr;  // null: rename(2)
  int (*Unlink)(const char* path) = nullptr;                  // null: unlink(2)
};

// Moves the regular file srcLinux to dstLinux, replacing an existing destination. Within one
// file system a rename; across file systems (EXDEV) a copy as CopyFileData makes it, a size
// check, then the source is removed. Gives the CopyFileData statuses, kCopyCannotCreate when
// the rename fails for another reason, and kMoveSourceKept when the copy stands but the
// source cannot be removed.
[[nodiscard]] int MoveFileData(const std::string& srcLinux, const std::string& dstLinux,
                               const MoveCalls& calls = {});

}  // namespace nvk
