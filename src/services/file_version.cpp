/*
 * Reads a program file's version resource and turns its translation code into a language name from
 * the header's table, cutting both texts to the caller's limits.
 */
#include "services/file_version.h"

#include "platform/version_info.h"

namespace nvk {

std::string LanguageName(std::string_view code) {
  // Only the first four characters are matched, so "040904B0" finds "0409" and gives
  // "English(US)"; an empty code matches the empty last row and gives "".
  std::string_view prefix = code.substr(0, 4);
  for (const LanguageRow& row : LanguageNames)
    if (row.Code == prefix) return std::string(row.Name);
  return std::string(code);
}

bool GetFileVersion(const std::string& linuxPath, std::string& version, std::size_t versionMax,
                    std::string& language, std::size_t languageMax) {
  version.clear();
  language.clear();
  VersionInfo info;
  if (!ReadVersionInfo(linuxPath, info)) return false;
  // Without a translation the call still succeeds, with both outputs left empty.
  if (!info.Translation.empty()) {
    language = LanguageName(info.Translation).substr(0, languageMax);
    version = info.FileVersion.substr(0, versionMax);
  }
  return true;
}

}  // namespace nvk
