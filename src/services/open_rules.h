// What opening, starting and browsing a found file does, decided from its row kind and
// extension; and the words of a parameter line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvk {

// The characters after the last "." of the name, upper case; empty without a dot or
// when the last dot lies in a folder part ("/" or "\").
std::string ExtensionOf(std::string_view path);

bool IsDoubleClickProgram(std::string_view ext);  // EXE COM BAT PIF VBS
bool IsStartProgram(std::string_view ext);        // EXE COM BAT PIF
bool IsSoundFile(std::string_view ext);           // WAV
// JPG BMP ICO WMF JIF DIB RLE TGA PCX, and PNG GIF TIF TIFF WEBP JPEG.
bool IsPictureFile(std::string_view ext);
// WMF ICO BMP: a failure to load them is reported.
bool IsReportedPicture(std::string_view ext);

enum class DoubleClickAction { Ignore, Start, Open };
// Deleted rows and folders are ignored; program files start; the rest opens.
DoubleClickAction DoubleClickFor(std::uint8_t rowKind, std::string_view name);

enum class BrowseAction { Ignore, Picture, Viewer };
// Files and zip members only: pictures go to the preview, the rest to the viewer.
BrowseAction BrowseFor(std::uint8_t rowKind, std::string_view name);
// OpenEntry handles files and zip members only.
bool CanOpen(std::uint8_t rowKind);

// A program file for the start dialog: a start extension, or (Linux) a regular file with
// an execute bit.
bool IsStartable(std::string_view ext, const std::string& linuxPath);

// The start dialog's check of the file name: trimmed; nothing left gives message 29.
struct StartDecision {
  int Message = 0;  // 0: go on
  std::string Program;
  std::string Folder;
};
StartDecision CheckStart(std::string_view program, std::string_view folder);

// Splits a parameter line as a POSIX shell splits words: blanks separate, '...' and "..."
// quote, backslash escapes. Nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitShellWords(std::string_view line);

}  // namespace nvk
