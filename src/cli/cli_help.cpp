/*
 * Builds the usage line and the --help text of each command from fixed text blocks. UsageText
 * gives one line per command. HelpText starts from that line and adds a short description. It then
 * appends the shared Where, Filter, Output and Status blocks in an order that suits the command,
 * with blank lines between them. Sync, load and drives leave out or replace some blocks, and the
 * no-command case builds its own text.
 */
#include "cli/cli_help.h"

namespace nvk {

namespace {

// Every block ends in a newline, so each "\n" that HelpText puts between blocks makes one blank
// line.
constexpr const char* kWhere =
    "Where to search:\n"
    "  FOLDER                  the last argument: search this folder and its sub-folders\n"
    "                          on the drive whose root holds it\n"
    "  --drives LETTERS        drives to search, e.g. CD (default: the fixed, network and\n"
    "                          RAM drives)\n"
    "  --path FOLDER           folder relative to each drive root (\"C:\\DATA\" also selects C)\n"
    "  --no-subfolders         search that folder only, not its sub-folders\n"
    "  --exclude-path FOLDER   leave out this folder (relative to each drive root)\n"
    "  --exclude-subfolders    leave out its sub-folders too\n";

// The closing note names the same six options that CliArgs::WantsExtendedFilter tests.
constexpr const char* kFilter =
    "Which files:\n"
    "  --name PATTERN          name pattern, '?' one character, '*' any run; a word without\n"
    "                          wildcards finds every name holding it ('doc' is '*DOC*')\n"
    "  --include PATTERN       pattern of files to search (repeatable, at most 20)\n"
    "  --exclude PATTERN       pattern of files to leave out (repeatable, at most 20)\n"
    "  --attr LETTERS          files with any of the attributes A (archive), R (read-only),\n"
    "                          H (hidden), S (system)\n"
    "  --size OPNUMBER         size in bytes: '>1000', '<1000', '=0'\n"
    "  --date OPDDMMYYYY       date: '=00052020' (day 00: any day; month or year 00: any)\n"
    "  --zip, --no-zip         search inside zip archives, or not, for this run\n"
    "  --include, --exclude, --attr, --size, --date and --exclude-path use the extended\n"
    "  filter; then --name is one more include pattern.\n";

// Appended only for text, where it comes before the Where block.
constexpr const char* kText =
    "Text options:\n"
    "  --hex                   TEXT is a sequence of hex codes ('0D0A')\n"
    "  --case                  match case\n"
    "  --words                 whole words only\n"
    "  --one                   find only one text in each file\n"
    "  --lines                 print the found lines after their file\n"
    "  --line-numbers          with the line numbers\n"
    "  --before N, --after N   also N lines (0 to 9) before or after each found line\n";

// Used by find, text, same, double and load; sync writes its own Output section because its rows
// carry language and version fields.
constexpr const char* kOutput =
    "Output:\n"
    "  (default)               one path a line in list order; folders end in '/'; a zip\n"
    "                          member is ARCHIVE::MEMBER; duplicate groups end in an empty line\n"
    "  -0, --null              end every path in a NUL byte instead (for xargs -0)\n"
    "  --report                the text-list layout of a list saved as a text file\n"
    "  --delimiter D           field delimiter of --report (at most one character; ';')\n"
    "  --save FILE             also save the list in the own list format\n";

// Ends every help text except that of drives, and is the only block that names the environment
// variables.
constexpr const char* kStatus =
    "Exit status: 0 found something, 1 found nothing, 2 refused parameters or a wrong\n"
    "command line. Ctrl+C stops the run and prints what was found.\n"
    "Environment: NVK_DRIVES maps drive letters (\"C=/srv;D=/mnt/usb:removable\"),\n"
    "NVK_DATA_DIR the folder of the configuration, which is read, never written.\n";

}  // namespace

// None falls through to the one-line form that names all seven commands.
std::string UsageText(Command command) {
  switch (command) {
    case Command::Find:
      return "usage: nvk find [WHERE] [FILTER] [OUTPUT]\n";
    case Command::Text:
      return "usage: nvk text [TEXT OPTIONS] TEXT [WHERE] [FILTER] [OUTPUT]\n";
    case Command::Same:
      return "usage: nvk same [WHERE] [FILTER] [OUTPUT]\n";
    case Command::Double:
      return "usage: nvk double [--no-extension] [WHERE] [FILTER] [OUTPUT]\n";
    case Command::Sync:
      return "usage: nvk sync [WHERE] [FILTER] [--apply --log FILE [--yes]]\n";
    case Command::Load:
      return "usage: nvk load FILE [OUTPUT]\n";
    case Command::Drives:
      return "usage: nvk drives\n";
    case Command::None:
      break;
  }
  return "usage: nvk find|text|same|double|sync|load|drives [OPTIONS]  (nvk --help)\n";
}

// Every command's help begins with its usage line; for None this line goes unused because that
// case returns its own header.
std::string HelpText(Command command) {
  std::string text = UsageText(command);
  switch (command) {
    case Command::Find:
      return text + "Lists the files and folders that pass the filter.\n\n" + kWhere + "\n" +
             kFilter + "\n" + kOutput + "\n" + kStatus;
    case Command::Text:
      return text + "Lists the files that hold TEXT.\n\n" + kText + "\n" + kWhere + "\n" + kFilter +
             "\n" + kOutput + "  Found lines follow their file as '  LINE' rows.\n\n" + kStatus;
    case Command::Same:
      return text + "Lists groups of files with the same contents.\n\n" + kWhere + "\n" + kFilter +
             "\n" + kOutput + "\n" + kStatus;
    case Command::Double:
      return text + "Lists groups of files with the same name in different folders.\n\n" +
             "  --no-extension          compare the names without their extensions\n\n" + kWhere +
             "\n" + kFilter + "\n" + kOutput + "\n" + kStatus;
    case Command::Sync:
      // Sync lists its own options before the Where block and replaces the shared Output block
      // with one for tab-separated rows and the exit status of --apply.
      return text +
             "Lists groups of same-named files of one version language with different\n"
             "contents, the master (newest version) first, with language and version.\n\n" +
             "  --apply                 overwrite every group's members from its master\n"
             "                          (asked on the terminal; without one, nothing is done)\n"
             "  --log FILE              append what was done to this log file (needed by\n"
             "                          --apply)\n"
             "  --yes                   do not ask before overwriting\n\n" +
             kWhere + "\n" + kFilter + "\n" +
             "Output:\n"
             "  (default)               one file a line: PATH<TAB>LANGUAGE<TAB>VERSION, the\n"
             "                          master first in its group with a fourth field 'master';\n"
             "                          every group ends in an empty line\n"
             "  -0, --null              end every row in a NUL byte instead; no empty lines\n"
             "  --apply writes a summary on stderr (files overwritten and not overwritten);\n"
             "  its exit status is 1 also when the question was answered No or a file was\n"
             "  not overwritten.\n\n" +
             kStatus;
    case Command::Load:
      // Load prints a saved list, so it has no Where or Filter block.
      return text + "Prints a list saved in the own list format (by --save or the desktop\n" +
             "program).\n\n" + kOutput + "\n" + kStatus;
    case Command::Drives:
      // Drives has no options, and its help ends without the status block.
      return text +
             "One line per drive, fields separated by tabs: letter, type, capacity and free\n"
             "space in bytes, label, root folder.\n";
    case Command::None:
      break;
  }
  // Adjacent literals join into one const char* value, and two pointers cannot be added, so
  // kStatus is wrapped in std::string to make the + join strings.
  return "usage: nvk COMMAND [OPTIONS]\n"
         "Commands:\n"
         "  find     files and folders by name, attributes, size and date\n"
         "  text     files that hold a text or a sequence of hex codes\n"
         "  same     duplicates by content\n"
         "  double   duplicates by name\n"
         "  sync     synchronise groups of same-named files from their newest version\n"
         "  load     print a saved list\n"
         "  drives   the drives with type, space, label and root folder\n"
         "'nvk COMMAND --help' describes the command's options.\n\n" +
         std::string(kStatus);
}

}  // namespace nvk
