/*
 * Reads the Translation and FileVersion of a Windows program file's version resource, treating
 * each offset and length in the file as suspect. FileReader limits every read to the file's size,
 * and FindResources walks the PE headers to the section holding the resource directory.
 * VersionBlock descends the type, name and language levels to a data entry and copies at most
 * MaxVersionBlock bytes. ReadNode and Child then parse the nested length-prefixed nodes inside
 * that copy. Each layer returns nullopt once a value points outside its bounds.
 */
#include "platform/version_info.h"
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace nvk {

namespace {

// Numeric id of version resources in the top level of the resource directory.
constexpr std::uint32_t RtVersion = 16;
// Clamping the declared data size to this also bounds the buffer that VersionBlock allocates.
constexpr std::size_t MaxVersionBlock = 0xFFFF;  // its length field is 16 bits

// Reads pieces of a file that may lie about every offset and length.
class FileReader {
 public:
  // size_ stays 0 when open or fstat fails, so every later Read of a non-empty range fails.
  explicit FileReader(const std::string& path) : fd_(OpenRegularFile(path, O_RDONLY)) {
    struct stat st {};
    if (fd_.Valid() && fstat(fd_.Get(), &st) == 0) size_ = static_cast<std::uint64_t>(st.st_size);
  }

  bool Read(std::uint64_t offset, void* buf, std::size_t len) const {
    // offset is checked first so that size_ - offset cannot wrap; for example size 100, offset 98,
    // len 4 gives 4 > 2 and fails. A short read also counts as failure.
    if (offset > size_ || len > size_ - offset) return false;
    return ReadFullAt(fd_.Get(), buf, len, static_cast<std::int64_t>(offset)) ==
           static_cast<std::ptrdiff_t>(len);
  }
  template <typename T>
  bool Get(std::uint64_t offset, T& value) const {
    // Copies the raw bytes in host byte order.
    return Read(offset, &value, sizeof value);
  }

 private:
  UniqueFd fd_;
  std::uint64_t size_ = 0;
};

// Where a section is mapped (VirtualAddress) and where its raw data lies in the file (RawOffset,
// RawSize).
struct Section {
  std::uint32_t VirtualAddress = 0, RawSize = 0, RawOffset = 0;
};

// The file's resource section: where the resource directory starts and how far it may reach.
struct ResourceArea {
  std::uint64_t FileOffset = 0;  // of the root directory
  std::uint32_t Rva = 0;
  std::uint32_t Size = 0;  // bytes available from the root on
  std::vector<Section> Sections;
};

// Finds the section whose raw data holds the whole range rva..rva+len, with the end computed in 64
// bits. Example: VirtualAddress 0x2000, RawSize 0x400 and RawOffset 0x600 with rva 0x2100 and len
// 0x80 give 0x2180 <= 0x2400, so offset 0x700.
std::optional<std::uint64_t> RvaToOffset(const std::vector<Section>& sections, std::uint32_t rva,
                                         std::uint32_t len) {
  for (const Section& s : sections) {
    std::uint64_t start = s.VirtualAddress, end = start + s.RawSize;
    if (rva >= start && std::uint64_t{rva} + len <= end) return s.RawOffset + (rva - start);
  }
  return std::nullopt;
}

std::optional<ResourceArea> FindResources(const FileReader& f) {
  std::uint16_t mz = 0;
  std::uint32_t peOffset = 0, signature = 0;
  // The header's own offset sits at 0x3C; the checks continue only after both signatures match.
  if (!f.Get(0, mz) || mz != 0x5A4D || !f.Get(0x3C, peOffset)) return std::nullopt;
  if (!f.Get(peOffset, signature) || signature != 0x00004550) return std::nullopt;
  // The COFF header follows the 4-byte signature: the section count is at +2, the optional
  // header's size at +16, and the optional header itself at +20.
  const std::uint64_t coff = std::uint64_t{peOffset} + 4;
  std::uint16_t sectionCount = 0, optionalSize = 0, magic = 0;
  if (!f.Get(coff + 2, sectionCount) || !f.Get(coff + 16, optionalSize)) return std::nullopt;
  const std::uint64_t optional = coff + 20;
  if (!f.Get(optional, magic)) return std::nullopt;
  std::uint64_t countAt = 0, dirsAt = 0;
  // The magic picks the 32-bit or 64-bit optional header, whose directory count and directory
  // table lie 16 bytes apart in the two layouts.
  if (magic == 0x10B) {
    countAt = 92, dirsAt = 96;
  } else if (magic == 0x20B) {
    countAt = 108, dirsAt = 112;
  } else {
    return std::nullopt;
  }
  std::uint32_t dirCount = 0, rsrcRva = 0, rsrcSize = 0;
  // The resource table is directory 2 of 8-byte (RVA, size) pairs, hence at least 3 entries and
  // the reads at +16 and +20.
  if (!f.Get(optional + countAt, dirCount) || dirCount < 3) return std::nullopt;
  // The first three directories must lie inside the declared optional header, or the reads would
  // fall into the section table.
  if (dirsAt + 3 * 8 > optionalSize) return std::nullopt;
  if (!f.Get(optional + dirsAt + 16, rsrcRva) || !f.Get(optional + dirsAt + 20, rsrcSize))
    return std::nullopt;
  if (rsrcRva == 0 || rsrcSize == 0) return std::nullopt;

  ResourceArea area;
  // The section table starts where the declared optional header ends; each 40-byte header holds
  // VirtualAddress at +12, raw size at +16 and raw offset at +20.
  const std::uint64_t table = optional + optionalSize;
  // A count that runs past the file fails on the first out-of-range Get.
  for (std::uint16_t i = 0; i < sectionCount; ++i) {
    Section s;
    std::uint64_t at = table + std::uint64_t{i} * 40;
    if (!f.Get(at + 12, s.VirtualAddress) || !f.Get(at + 16, s.RawSize) ||
        !f.Get(at + 20, s.RawOffset))
      return std::nullopt;
    area.Sections.push_back(s);
  }
  // The directory may not reach past the raw data of its section.
  for (const Section& s : area.Sections) {
    // Skips sections whose raw data does not contain the directory's RVA.
    if (rsrcRva < s.VirtualAddress || rsrcRva - s.VirtualAddress >= s.RawSize) continue;
    area.Rva = rsrcRva;
    area.FileOffset = s.RawOffset + (rsrcRva - s.VirtualAddress);
    // Size is the rest of the section's raw data from the root, not rsrcSize, and every directory
    // offset is later checked against it. Example: VirtualAddress 0x3000, RawSize 0x1000 and
    // rsrcRva 0x3200 give FileOffset RawOffset + 0x200 and Size 0xE00.
    area.Size = s.RawSize - (rsrcRva - s.VirtualAddress);
    return area;
  }
  return std::nullopt;
}

// One level of the resource tree: the entry for id, or the first entry when id is empty.
std::optional<std::uint32_t> DirectoryEntry(const FileReader& f, const ResourceArea& area,
                                            std::uint32_t dirOffset,
                                            std::optional<std::uint32_t> id) {
  // A directory has a 16-byte header with the named and numeric entry counts at +12 and +14,
  // followed by 8-byte entries of name then target.
  std::uint16_t named = 0, ids = 0;
  if (std::uint64_t{dirOffset} + 16 > area.Size) return std::nullopt;
  if (!f.Get(area.FileOffset + dirOffset + 12, named) ||
      !f.Get(area.FileOffset + dirOffset + 14, ids))
    return std::nullopt;
  const std::uint32_t count = std::uint32_t{named} + ids;
  const std::uint64_t first = std::uint64_t{dirOffset} + 16;
  // The whole entry array must lie inside the area before it is read in one call.
  if (first + std::uint64_t{count} * 8 > area.Size) return std::nullopt;
  std::vector<std::uint32_t> entries(std::size_t{count} * 2);
  if (count > 0 && !f.Read(area.FileOffset + first, entries.data(), entries.size() * 4))
    return std::nullopt;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t name = entries[2 * i], target = entries[2 * i + 1];
    // A set high bit marks a string name, so only numeric entries can match an id.
    bool isNamed = (name & 0x80000000u) != 0;
    // With no id, the first entry of either kind is taken. A target's high bit marks a
    // subdirectory, whose offset is in the low 31 bits.
    if (!id || (!isNamed && name == *id)) return target;
  }
  return std::nullopt;
}

std::optional<std::vector<char>> VersionBlock(const FileReader& f, const ResourceArea& area) {
  // type RT_VERSION -> first name -> first language -> data entry
  std::optional<std::uint32_t> entry = DirectoryEntry(f, area, 0, RtVersion);
  // The name and language levels must each lead to a subdirectory before the next lookup.
  for (int level = 0; entry && level < 2; ++level) {
    if (!(*entry & 0x80000000u)) return std::nullopt;
    entry = DirectoryEntry(f, area, *entry & 0x7FFFFFFFu, std::nullopt);
  }
  // The last target must be a data entry, whose first two words are the data's RVA and size. That
  // RVA is image-relative, so it is mapped through every section rather than the resource area.
  if (!entry || (*entry & 0x80000000u)) return std::nullopt;
  std::uint32_t dataRva = 0, dataSize = 0;
  if (std::uint64_t{*entry} + 16 > area.Size || !f.Get(area.FileOffset + *entry, dataRva) ||
      !f.Get(area.FileOffset + *entry + 4, dataSize))
    return std::nullopt;
  // At least 6 bytes are needed for the root node's header.
  dataSize = std::min<std::uint32_t>(dataSize, MaxVersionBlock);
  if (dataSize < 6) return std::nullopt;
  std::optional<std::uint64_t> at = RvaToOffset(area.Sections, dataRva, dataSize);
  if (!at) return std::nullopt;
  std::vector<char> block(dataSize);
  if (!f.Read(*at, block.data(), block.size())) return std::nullopt;
  return block;
}

// A node of the version block: length, value length, type, UTF-16 key, value, children.
struct Node {
  // Byte offsets into the block; End is exclusive.
  std::size_t Start = 0, End = 0;  // within the block
  std::u16string Key;
  // The value's byte span and the start of the children, all clipped to End.
  std::size_t ValueStart = 0, ValueEnd = 0, ChildrenStart = 0;
};

// memcpy reads the word at any alignment, in host byte order.
std::uint16_t Word(const std::vector<char>& b, std::size_t at) {
  std::uint16_t w;
  std::memcpy(&w, b.data() + at, 2);
  return w;
}

// Rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
std::size_t Align4(std::size_t v) {
  return (v + 3) & ~std::size_t{3};
}

// limit is the parent's End (the block size for the root), so a node cannot claim bytes beyond its
// parent.
std::optional<Node> ReadNode(const std::vector<char>& b, std::size_t start, std::size_t limit) {
  if (start + 6 > limit) return std::nullopt;
  Node n;
  n.Start = start;
  std::size_t length = Word(b, start);
  // A length below 6 is rejected; a zero length would also keep Child from ever moving past that
  // node.
  if (length < 6 || start + length > limit) return std::nullopt;
  n.End = start + length;
  const std::size_t valueLength = Word(b, start + 2);
  // Type 1 means valueLength counts UTF-16 units, so the byte span doubles: "1.0" with its NUL is
  // 4 units, or 8 bytes.
  const bool text = Word(b, start + 4) == 1;
  std::size_t at = start + 6;
  // The key must reach its NUL inside the node, or the node is rejected.
  for (;; at += 2) {
    if (at + 2 > n.End) return std::nullopt;
    char16_t c = static_cast<char16_t>(Word(b, at));
    if (c == 0) break;
    n.Key += c;
  }
  // The value starts at the next 4-byte boundary after the key's NUL: for "VS_VERSION_INFO" at 0
  // the NUL sits at 36, so the value starts at 40. Clipping keeps a false valueLength inside the
  // node.
  n.ValueStart = std::min(Align4(at + 2), n.End);
  n.ValueEnd = std::min(n.ValueStart + (text ? 2 * valueLength : valueLength), n.End);
  n.ChildrenStart = std::min(Align4(n.ValueEnd), n.End);
  return n;
}

// Folds a..z on both sides, so "translation" matches "Translation".
bool KeyIs(const std::u16string& key, std::string_view want) {
  if (key.size() != want.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char16_t a = key[i], b = static_cast<unsigned char>(want[i]);
    if (a >= 'a' && a <= 'z') a = static_cast<char16_t>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char16_t>(b - 32);
    if (a != b) return false;
  }
  return true;
}

// Scans 4-byte-aligned siblings and returns the first match. A malformed sibling ends the search
// instead of being skipped.
std::optional<Node> Child(const std::vector<char>& b, const Node& parent, std::string_view key) {
  std::size_t at = parent.ChildrenStart;
  // Padding shorter than a node header ends the scan.
  while (at + 6 <= parent.End) {
    std::optional<Node> n = ReadNode(b, at, parent.End);
    if (!n) return std::nullopt;
    if (KeyIs(n->Key, key)) return n;
    at = Align4(n->End);
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The UTF-16 text of a string node, up to its NUL or the node's end, as UTF-8.
std::string TextValue(const std::vector<char>& b, const Node& n) {
  std::string out;
  // The scan stops at the NUL or at the node's End, not at ValueEnd.
  for (std::size_t at = n.ValueStart; at + 2 <= n.End; at += 2) {
    char32_t c = Word(b, at);
    if (c == 0) break;
    // A high surrogate followed by a low one is joined: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && at + 4 <= n.End) {
      char32_t low = Word(b, at + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
        at += 2;
        continue;
      }
    }
    // A lone surrogate becomes U+FFFD so that the output stays valid UTF-8.
    AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
  }
  return out;
}

}  // namespace

bool ReadVersionInfo(const std::string& linuxPath, VersionInfo& out) {
  // Reset first, so a false return leaves both fields empty.
  out = VersionInfo{};
  FileReader f(linuxPath);
  std::optional<ResourceArea> area = FindResources(f);
  if (!area) return false;
  std::optional<std::vector<char>> block = VersionBlock(f, *area);
  if (!block) return false;
  const std::vector<char>& b = *block;
  std::optional<Node> root = ReadNode(b, 0, b.size());
  if (!root || !KeyIs(root->Key, "VS_VERSION_INFO")) return false;

  std::optional<Node> var = Child(b, *root, "VarFileInfo");
  // Only the first translation pair is used.
  std::optional<Node> translation = var ? Child(b, *var, "Translation") : std::nullopt;
  if (translation && translation->ValueEnd - translation->ValueStart >= 4) {
    // Eight hex digits plus NUL: words 0x0407 and 0x04E4 give "040704E4", which is then used as
    // the StringFileInfo table key.
    char code[9];
    std::snprintf(code, sizeof code, "%04X%04X", Word(b, translation->ValueStart),
                  Word(b, translation->ValueStart + 2));
    out.Translation = code;
    std::optional<Node> strings = Child(b, *root, "StringFileInfo");
    std::optional<Node> table = strings ? Child(b, *strings, code) : std::nullopt;
    std::optional<Node> version = table ? Child(b, *table, "FileVersion") : std::nullopt;
    if (version) out.FileVersion = TextValue(b, *version);
  }
  // True once the root node is found, even when Translation or FileVersion stays empty.
  return true;
}

}  // namespace nvk
