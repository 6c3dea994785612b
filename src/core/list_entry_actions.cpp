/*
 * Chooses what a double-click or the viewer command does with a list entry. The entry's kind rules
 * some rows out, and for the rest the upper-cased extension is looked up in two fixed sets:
 * program types to start and picture types to preview.
 */
#include "core/list_entry_actions.h"

#include <algorithm>
#include <array>

#include "lists/result_records.h"
#include "platform/upper_case.h"

namespace nvk {

namespace {

constexpr std::array<std::string_view, 5> kDoubleClickPrograms{"EXE", "COM", "BAT", "PIF", "VBS"};
constexpr std::array<std::string_view, 9> kPictures{"JPG", "BMP", "ICO", "WMF", "JIF",
                                                    "DIB", "RLE", "TGA", "PCX"};

template <std::size_t N>
bool InSet(const std::array<std::string_view, N>& set, std::string_view ext) {
  return std::find(set.begin(), set.end(), ext) != set.end();
}

}  // namespace

std::string EntryExtension(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/:");
  const std::size_t dot = name.rfind('.');
  // A dot before the last "\", "/" or ":" belongs to a folder, so "C:\a.b\file" has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  // For example, "photo.jpg" gives "JPG", and "archive." gives an empty extension.
  return CharUpperA(name.substr(dot + 1));
}

EntryAction DoubleClickAction(std::uint8_t kind, std::string_view name) {
  // Zip members and all kinds other than deleted and folder go on to the extension test.
  if (kind == rkDeleted || kind == rkFolder) return EntryAction::None;
  return InSet(kDoubleClickPrograms, EntryExtension(name)) ? EntryAction::Start : EntryAction::Open;
}

EntryAction BrowseAction(std::uint8_t kind, std::string_view name) {
  if (kind != rkFile && kind != rkZipMember) return EntryAction::None;
  return InSet(kPictures, EntryExtension(name)) ? EntryAction::Preview : EntryAction::Viewer;
}

}  // namespace nvk
