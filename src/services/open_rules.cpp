/*
 * Decides what opening, starting or browsing a list row does, from its row kind code and its
 * upper-case extension. It also checks the start dialog's input and splits a parameter line into
 * shell-style words. The extension sets compare exact strings, so callers pass ExtensionOf's
 * result rather than the raw name.
 */
#include "services/open_rules.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace nvk {

namespace {

// These are row-kind codes; any other kind is started or opened on double-click but cannot be
// opened by OpenEntry or browsed.
constexpr std::uint8_t kRowFile = 0;
constexpr std::uint8_t kRowDeleted = 3;
constexpr std::uint8_t kRowFolder = 6;
constexpr std::uint8_t kRowZipMember = 7;

template <std::size_t N>
bool In(const std::array<std::string_view, N>& set, std::string_view ext) {
  return std::find(set.begin(), set.end(), ext) != set.end();
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string ExtensionOf(std::string_view path) {
  // "photo.jpg" gives "JPG" and "a.tar.gz" gives "GZ". "name." gives an empty text, and
  // "C:\DIR.X\readme" also gives an empty text because its dot lies in a folder part.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::size_t sep = path.find_last_of("/\\");
  if (sep != std::string_view::npos && sep > dot) return {};
  std::string ext(path.substr(dot + 1));
  // Only ASCII a to z are raised; other bytes, including UTF-8 ones, stay unchanged.
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return ext;
}

bool IsDoubleClickProgram(std::string_view ext) {
  static constexpr std::array<std::string_view, 5> set = {"EXE", "COM", "BAT", "PIF", "VBS"};
  return In(set, ext);
}

bool IsStartProgram(std::string_view ext) {
  static constexpr std::array<std::string_view, 4> set = {"EXE", "COM", "BAT", "PIF"};
  return In(set, ext);
}

bool IsSoundFile(std::string_view ext) {
  return ext == "WAV";
}

bool IsPictureFile(std::string_view ext) {
  static constexpr std::array<std::string_view, 15> set = {"JPG", "BMP", "ICO",  "WMF",  "JIF",
                                                           "DIB", "RLE", "TGA",  "PCX",  "PNG",
                                                           "GIF", "TIF", "TIFF", "WEBP", "JPEG"};
  return In(set, ext);
}

bool IsReportedPicture(std::string_view ext) {
  return ext == "WMF" || ext == "ICO" || ext == "BMP";
}

DoubleClickAction DoubleClickFor(std::uint8_t rowKind, std::string_view name) {
  // Deleted and folder rows are checked first, so a deleted "X.EXE" is ignored rather than
  // started.
  if (rowKind == kRowDeleted || rowKind == kRowFolder) return DoubleClickAction::Ignore;
  return IsDoubleClickProgram(ExtensionOf(name)) ? DoubleClickAction::Start
                                                 : DoubleClickAction::Open;
}

bool CanOpen(std::uint8_t rowKind) {
  return rowKind == kRowFile || rowKind == kRowZipMember;
}

BrowseAction BrowseFor(std::uint8_t rowKind, std::string_view name) {
  if (!CanOpen(rowKind)) return BrowseAction::Ignore;
  return IsPictureFile(ExtensionOf(name)) ? BrowseAction::Picture : BrowseAction::Viewer;
}

bool IsStartable(std::string_view ext, const std::string& linuxPath) {
  // A start extension decides without touching the disk; otherwise stat follows links, and any one
  // execute bit suffices.
  if (IsStartProgram(ext)) return true;
  struct stat st {};
  return stat(linuxPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

StartDecision CheckStart(std::string_view program, std::string_view folder) {
  StartDecision d;
  d.Program = std::string(Trim(program));
  d.Folder = std::string(Trim(folder));
  // An all-blank program name gives message 29, which reads "Please enter the file name.".
  if (d.Program.empty()) d.Message = 29;
  return d;
}

// For a b 'c d' "e\"f" the result is a, b, c d and e"f. Quoted parts join the text beside them, so
// x'y' gives xy, and '' alone yields an empty word.
std::optional<std::vector<std::string>> SplitShellWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Only space, tab and newline separate words; several in a row produce no empty words.
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word += line.substr(i + 1, close - i - 1);
      i = close;
      inWord = true;
    } else if (c == '"') {
      std::size_t j = i + 1;
      // Inside double quotes any other backslash stays literal, so "a\b" keeps both characters.
      for (; j < line.size() && line[j] != '"'; ++j) {
        // Inside double quotes a backslash escapes only these.
        if (line[j] == '\\' && j + 1 < line.size() &&
            std::string_view("\"\\$`").find(line[j + 1]) != std::string_view::npos)
          ++j;
        word += line[j];
      }
      // The scan reached the end without a closing double quote.
      if (j >= line.size()) return std::nullopt;
      i = j;
      inWord = true;
    } else if (c == '\\') {
      // A trailing backslash adds nothing but still marks a word, which can then end up empty.
      if (i + 1 < line.size()) word += line[++i];
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace nvk
