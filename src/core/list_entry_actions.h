// Which operation a double-click or the internal-viewer command applies to a list entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nvk {

enum class EntryAction { None, Open, Start, Viewer, Preview };

// The characters after the last "." of name, upper-cased; empty without a dot.
std::string EntryExtension(std::string_view name);
// Deleted and folder rows are ignored; program files start, everything else opens.
EntryAction DoubleClickAction(std::uint8_t kind, std::string_view name);
// File and zip-member rows only: pictures go to the preview, the rest to the viewer.
EntryAction BrowseAction(std::uint8_t kind, std::string_view name);

}  // namespace nvk
