#include "searches/double_name_key.h"

#include <algorithm>

namespace nvk {

namespace {

std::string_view AfterLastSeparator(std::string_view name) {
  const std::size_t cut = name.find_last_of("\\:");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

char FoldAZ(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first 8 bytes, big-endian, zeros after a shorter text: as the bytes compare, unless
// both texts are longer and agree so far (names hold no zero byte).
std::uint64_t Prefix8(std::string_view text) {
  std::uint64_t prefix = 0;
  for (std::size_t k = 0; k < 8; ++k)
    prefix = prefix << 8 | (k < text.size() ? static_cast<unsigned char>(text[k]) : 0u);
  return prefix;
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

std::vector<std::int32_t> ByteOrder(const std::vector<std::string_view>& texts) {
  struct Item {
    std::uint64_t Prefix;
    std::int32_t Index;
  };
  std::vector<Item> items(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    items[i] = {Prefix8(texts[i]), static_cast<std::int32_t>(i)};
  // Most pairs part in the prefix; the rest of equal prefixes decides, then the position,
  // so an unstable sort gives the stable order.
  std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix;
    std::string_view x = texts[static_cast<std::size_t>(a.Index)];
    std::string_view y = texts[static_cast<std::size_t>(b.Index)];
    const int c = x.substr(std::min<std::size_t>(x.size(), 8))
                      .compare(y.substr(std::min<std::size_t>(y.size(), 8)));
    return c != 0 ? c < 0 : a.Index < b.Index;
  });
  std::vector<std::int32_t> order(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) order[i] = items[i].Index;
  return order;
}

}  // namespace nvk
