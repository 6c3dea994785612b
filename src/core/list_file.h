// Saving a result list as text or in the own list format, and loading the own format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/search_function.h"

namespace nvk {

// Writes the list of f (its SavedList) with the header in the own format. An existing file
// is cut to length 0 first, so no records of an older, longer list stay behind it.
// Message 32 and false when the file cannot be opened; a text box and false when a write
// fails.
bool SaveListFile(TFunc& f, std::string_view fileName);

struct TextListOptions {
  std::string Delimiter = ";";  // at most one character, may be empty
  bool Append = false;          // "&Append to file": the block goes after what is there
  double SavedAt = 0;           // the time in the header line (the caller's clock)
};

// Writes the rows of f as a text block: header lines, one line per row, the summary.
// Message 32 and false when the file cannot be opened; a text box and false when a write
// fails.
bool SaveListText(TFunc& f, std::string_view fileName, const TextListOptions& options);
// What a text search looked for: the text, or the hex codes as typed.
std::string TextToFindLine(const TFunc& f);

// The same text block written to an open file (the command line's standard output);
// false when a write fails. Nothing is shown.
bool WriteListText(TFunc& f, int fd, const TextListOptions& options);

// Makes a new, empty search function of a list kind ("FIND", "DOUBLE", "SAME", "TEXT");
// null for a kind the program cannot make.
using FuncFactory = std::function<std::unique_ptr<TFunc>(std::string_view kind)>;

// Loads a list file into a new search function made by make and makes it CurrentFunc.
// Null (with message 32 or 34 shown) when the file cannot be opened or is no list file.
// A file that holds fewer records than its header claims loads the records it holds,
// and the user is told so.
std::unique_ptr<TFunc> LoadListFile(std::string_view fileName, const FuncFactory& make);

}  // namespace nvk
