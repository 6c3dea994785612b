/*
 * Holds two fixed tables, one row per command and one per option, and hands them out as read-only
 * spans. An option row gives the name, a placeholder for the value, the kind of value, a flag, the
 * commands that accept it and a short description. The flag is true only for --include and
 * --exclude, which the parser collects into lists. A command row gives a description and the kinds
 * of up to two positional words. The parser keeps its own option table, so a change to one table
 * does not reach the other.
 */
#include "cli/cli_options.h"

namespace nvk {

namespace {

// One CommandBit per command; the sets below combine them the same way as the masks in the
// parser's table.
constexpr CommandSet kFind = CommandBit(Command::Find);
constexpr CommandSet kText = CommandBit(Command::Text);
constexpr CommandSet kSame = CommandBit(Command::Same);
constexpr CommandSet kDouble = CommandBit(Command::Double);
constexpr CommandSet kSync = CommandBit(Command::Sync);
constexpr CommandSet kLoad = CommandBit(Command::Load);
constexpr CommandSet kDrives = CommandBit(Command::Drives);
constexpr CommandSet kSearches = kFind | kText | kSame | kDouble | kSync;
constexpr CommandSet kListing = kFind | kText | kSame | kDouble | kLoad;
// kAll adds drives, so --help and -h are the only options listed for that command.
constexpr CommandSet kAll = kSearches | kLoad | kDrives;

constexpr ValueKind kNone = ValueKind::None;

// Only text uses the second positional slot, since its TEXT comes before the FOLDER; drives takes
// no positional words.
constexpr std::array<CliCommandInfo, 7> kCommands{{
    {Command::Find,
     "files and folders by name, attributes, size and date",
     {ValueKind::Folder, kNone}},
    {Command::Text,
     "files that hold a text or a sequence of hex codes",
     {ValueKind::Text, ValueKind::Folder}},
    {Command::Same, "duplicates by content", {ValueKind::Folder, kNone}},
    {Command::Double, "duplicates by name", {ValueKind::Folder, kNone}},
    {Command::Sync,
     "synchronise same-named files from their newest version",
     {ValueKind::Folder, kNone}},
    {Command::Load, "print a saved list", {ValueKind::File, kNone}},
    {Command::Drives, "the drives with type, space, label and root folder", {kNone, kNone}},
}};

// clang-format off
constexpr std::array<CliOptionInfo, 32> kOptions{{
    {"--drives", "LETTERS", ValueKind::Text, false, kSearches, "drives to search, e.g. CD"},
    {"--path", "FOLDER", ValueKind::Text, false, kSearches, "folder relative to each drive root"},
    {"--no-subfolders", "", kNone, false, kSearches, "search that folder only"},
    {"--exclude-path", "FOLDER", ValueKind::Text, false, kSearches, "leave out this folder"},
    {"--exclude-subfolders", "", kNone, false, kSearches, "leave out its sub-folders too"},
    {"--name", "PATTERN", ValueKind::Text, false, kSearches, "name pattern"},
    {"--include", "PATTERN", ValueKind::Text, true, kSearches, "pattern of files to search"},
    {"--exclude", "PATTERN", ValueKind::Text, true, kSearches, "pattern of files to leave out"},
    {"--attr", "LETTERS", ValueKind::Text, false, kSearches, "attributes A, R, H, S"},
    {"--size", "OPNUMBER", ValueKind::Text, false, kSearches, "size in bytes, e.g. >1000"},
    {"--date", "OPDDMMYYYY", ValueKind::Text, false, kSearches, "date, e.g. =00052020"},
    {"--zip", "", kNone, false, kSearches, "search inside zip archives"},
    {"--no-zip", "", kNone, false, kSearches, "do not search inside zip archives"},
    {"--hex", "", kNone, false, kText, "TEXT is a sequence of hex codes"},
    {"--case", "", kNone, false, kText, "match case"},
    {"--words", "", kNone, false, kText, "whole words only"},
    {"--one", "", kNone, false, kText, "only one text in each file"},
    {"--lines", "", kNone, false, kText, "print the found lines"},
    {"--line-numbers", "", kNone, false, kText, "with the line numbers"},
    {"--before", "N", ValueKind::Text, false, kText, "also N lines before each found line"},
    {"--after", "N", ValueKind::Text, false, kText, "also N lines after each found line"},
    {"--no-extension", "", kNone, false, kDouble, "compare names without extensions"},
    {"--apply", "", kNone, false, kSync, "overwrite every group from its master"},
    {"--log", "FILE", ValueKind::File, false, kSync, "append what was done to this log"},
    {"--yes", "", kNone, false, kSync, "do not ask before overwriting"},
    {"-0", "", kNone, false, kListing | kSync, "end every path in a NUL byte"},
    {"--null", "", kNone, false, kListing | kSync, "end every path in a NUL byte"},
    {"--report", "", kNone, false, kListing, "the text-list layout"},
    {"--delimiter", "D", ValueKind::Text, false, kListing, "field delimiter of --report"},
    {"--save", "FILE", ValueKind::File, false, kListing, "also save the list in the own format"},
    {"--help", "", kNone, false, kAll, "describe the command"},
    {"-h", "", kNone, false, kAll, "describe the command"},
}};
// clang-format on

}  // namespace

// The arrays live at namespace scope, so both spans stay valid for the whole run of the program.
std::span<const CliCommandInfo> CliCommands() {
  return kCommands;
}

std::span<const CliOptionInfo> CliOptions() {
  return kOptions;
}

}  // namespace nvk
