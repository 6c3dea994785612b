// Builds small Windows program files with a version resource, for the version reader's tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace nvk::test {

// Writes the value's bytes in host order over bytes that already exist: at plus the width must lie
// inside b, because the string is not grown.
inline void PutU16(std::string& b, std::size_t at, std::uint16_t v) {
  std::memcpy(b.data() + at, &v, 2);
}
inline void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  std::memcpy(b.data() + at, &v, 4);
}
inline void PadTo4(std::string& b) {
  while (b.size() % 4) b += '\0';
}
// Each character is written as its low byte then its high byte (UTF-16LE); u"A" gives 'A', 0, then
// the two-byte terminator 0, 0.
inline std::string Utf16(std::u16string_view s, bool withNul = true) {
  std::string out;
  for (char16_t c : s) out += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  if (withNul) out += std::string(2, '\0');
  return out;
}

// One node of a version block: length, value length, type, key, value, children.
inline std::string VersionNode(std::u16string_view key, const std::string& value, bool text,
                               const std::vector<std::string>& children = {}) {
  // The six header bytes start at zero and are filled in at the end, once the node's full size is
  // known.
  std::string b(6, '\0');
  b += Utf16(key);
  // The value starts on a 4-byte boundary after the key, and each child also starts on one.
  PadTo4(b);
  b += value;
  for (const std::string& child : children) {
    PadTo4(b);
    b += child;
  }
  // The length covers the header, key, value and all children, but no padding after the last
  // child. A text value length counts 16-bit units: "Test" plus its terminator is 10 bytes, which
  // gives 5. The type is 1 for text and 0 for binary.
  PutU16(b, 0, static_cast<std::uint16_t>(b.size()));
  PutU16(b, 2, static_cast<std::uint16_t>(text ? value.size() / 2 : value.size()));
  PutU16(b, 4, text ? 1 : 0);
  return b;
}

inline std::string StringNode(std::u16string_view key, std::u16string_view value) {
  return VersionNode(key, Utf16(value), true);
}

// A VS_VERSION_INFO block with one translation and, when tableKey is given, its strings.
inline std::string VersionBlock(std::uint16_t language, std::uint16_t codePage,
                                std::u16string_view tableKey, std::u16string_view fileVersion,
                                bool withTranslation = true) {
  // The fixed-info part carries only its signature at offset 0; every version number in it stays
  // zero.
  std::string fixed(52, '\0');
  PutU32(fixed, 0, 0xFEEF04BD);
  std::vector<std::string> children;
  // With an empty tableKey there is no StringFileInfo at all, so the block holds no FileVersion
  // string.
  if (!tableKey.empty()) {
    std::string table =
        VersionNode(tableKey, "", true,
                    {StringNode(u"CompanyName", u"Test"), StringNode(u"FileVersion", fileVersion)});
    children.push_back(VersionNode(u"StringFileInfo", "", true, {table}));
  }
  if (withTranslation) {
    // The translation value is 4 binary bytes: the language first, then the code page.
    std::string pair(4, '\0');
    PutU16(pair, 0, language);
    PutU16(pair, 2, codePage);
    children.push_back(
        VersionNode(u"VarFileInfo", "", true, {VersionNode(u"Translation", pair, false)}));
  }
  return VersionNode(u"VS_VERSION_INFO", fixed, false, children);
}

// A PE32 (or PE32+) file whose only section holds a resource tree with the version block.
inline std::string ProgramFile(const std::string& versionBlock, bool pe64 = false) {
  // The PE header sits at 0x40, the single section's raw data at 0x400, and it is mapped at RVA
  // 0x1000.
  const std::uint32_t peAt = 0x40, rawAt = 0x400, rva = 0x1000;
  const std::uint16_t optSize = pe64 ? 240 : 224;
  // The layout uses three 0x18-byte directories (a 16-byte header with its count at 0x0E, plus one
  // 8-byte entry) at 0x00, 0x18 and 0x30, then a 16-byte data entry at 0x48. The version block
  // follows at 0x58, so its RVA is rva + 0x58.
  std::string rsrc(0x58, '\0');
  // type 16 -> name 1 -> language 0x0409 -> data entry
  PutU16(rsrc, 0x0E, 1);
  PutU32(rsrc, 0x10, 16);
  // The high bit marks an entry that points to a subdirectory; the last level, at 0x30 + 0x14,
  // points to the data entry without it.
  PutU32(rsrc, 0x14, 0x80000000u | 0x18);
  PutU16(rsrc, 0x18 + 0x0E, 1);
  PutU32(rsrc, 0x18 + 0x10, 1);
  PutU32(rsrc, 0x18 + 0x14, 0x80000000u | 0x30);
  PutU16(rsrc, 0x30 + 0x0E, 1);
  PutU32(rsrc, 0x30 + 0x10, 0x0409);
  PutU32(rsrc, 0x30 + 0x14, 0x48);
  PutU32(rsrc, 0x48, rva + 0x58);
  PutU32(rsrc, 0x4C, static_cast<std::uint32_t>(versionBlock.size()));
  rsrc += versionBlock;
  PadTo4(rsrc);

  std::string f(rawAt, '\0');
  f[0] = 'M';
  f[1] = 'Z';
  PutU32(f, 0x3C, peAt);
  std::memcpy(f.data() + peAt, "PE\0\0", 4);
  // The COFF header is 20 bytes long and follows the 4-byte signature; the optional header starts
  // right after it.
  const std::size_t coff = peAt + 4, opt = coff + 20;
  PutU16(f, coff, pe64 ? 0x8664 : 0x14C);
  PutU16(f, coff + 2, 1);
  PutU16(f, coff + 16, optSize);
  PutU16(f, opt, pe64 ? 0x20B : 0x10B);
  // The data directories begin 96 bytes (PE32) or 112 bytes (PE32+) into the optional header, and
  // their count of 16 comes just before them. dirs + 16 is entry 2, the resource directory.
  const std::size_t dirs = opt + (pe64 ? 112 : 96);
  PutU32(f, opt + (pe64 ? 108 : 92), 16);
  PutU32(f, dirs + 16, rva);
  PutU32(f, dirs + 20, static_cast<std::uint32_t>(rsrc.size()));
  // The section header follows the optional header, with the virtual size, RVA, raw size and raw
  // offset at 8, 12, 16 and 20.
  const std::size_t sec = opt + optSize;
  std::memcpy(f.data() + sec, ".rsrc", 5);
  PutU32(f, sec + 8, static_cast<std::uint32_t>(rsrc.size()));
  PutU32(f, sec + 12, rva);
  PutU32(f, sec + 16, static_cast<std::uint32_t>(rsrc.size()));
  PutU32(f, sec + 20, rawAt);
  // f is exactly rawAt bytes long, so rsrc lands at raw offset 0x400 as the section header states.
  return f + rsrc;
}

}  // namespace nvk::test
