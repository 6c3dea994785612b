#include "searches/double_name_key.h"

namespace nvk {

namespace {

std::string_view AfterLastSeparator(std::string_view name) {
  const std::size_t cut = name.find_last_of("\\:");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

char FoldAZ(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view WithoutExtension(std::string_view name) {
  const std::size_t start = name.find_last_of("\\:");
  const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
  const std::size_t dot = name.rfind('.');
  // A full stop that opens the name starts no extension: ".profile" is a whole name.
  if (dot == std::string_view::npos || dot <= from) return name;
  return name.substr(0, dot);
}

std::string NameKey(const TResultRec& rec, bool noExtension) {
  std::string_view name;
  const TZipEntryRec entry = rec.ZipEntry;
  if (rec.InZip)
    name = AfterLastSeparator(entry.EntryName.view());
  else
    name = rec.Name.view();
  return std::string(noExtension ? WithoutExtension(name) : name);
}

bool SameNameAZ(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAZ(a[i]) != FoldAZ(b[i])) return false;
  }
  return true;
}

}  // namespace nvk
