// What the copy, move and delete procedures share: the rows they act on and their paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_box_view.h"
#include "core/search_function.h"

namespace nvk {

// The selected rows in list order, taken once as a procedure starts.
std::vector<std::int32_t> SelectedRows(const ListBoxView& view, std::int32_t rowCount);

// The fields of a row that names a file of its own on disk. Folder rows (no recursive
// operations), zip members (their path is the whole archive), deleted rows and rows without
// a file give nothing, so that the procedures pass them by.
std::optional<RecordFields> FileRow(TFunc& func, std::int32_t index);

// folder + name, with a backslash between them when the folder lacks its own.
std::string JoinPath(std::string_view folder, std::string_view name);

// The number of selected rows as the dialogs show it: "1'234".
std::string SelectedCountText(const ListBoxView& view);

// Whether anything is at the Linux path (a dangling link counts).
bool PathExists(const std::string& linuxPath);

}  // namespace nvk
