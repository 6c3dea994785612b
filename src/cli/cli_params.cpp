/*
 * Turns a parsed command line into search parameters by filling the page inputs the search dialog
 * shows and handing them to the function's ReadDialog, so the dialog's own checks accept or refuse
 * them. LoadCliOptions reads the configuration only when the file exists, opens it read-only, and
 * then overrides the zip setting. ReadSearchParams builds the drive table and loads the defaults
 * through a store that returns nothing. It then fills the drives and path from ReadWhere, and
 * fills the extended page only when the arguments ask for an extended filter. Every failure comes
 * back as message text; an empty string means the parameters were accepted.
 */
#include "cli/cli_params.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "core/config_store.h"
#include "core/options.h"
#include "core/search_params_lists.h"
#include "platform/date_time.h"
#include "platform/paths.h"
#include "platform/upper_case.h"
#include "services/drive_table.h"
#include "services/messages.h"
#include "services/system_folders.h"

namespace nvk {

namespace {

// A message number of zero or more is looked up; a negative number means the decision carries its
// own text.
std::string MessageOf(const ParamDecision& d) {
  return d.Message >= 0 ? GetMsg(d.Message) : d.Text;
}

void UncheckAll(DriveBoxes& boxes) {
  boxes.Checked.fill(false);
}

TCompMode ModeOf(char op) {
  return op == '<' ? cmSmaller : op == '=' ? cmEqual : cmGreater;
}

std::string WithBackslashes(std::string text) {
  for (char& ch : text)
    if (ch == '/') ch = '\\';
  return text;
}

// The drive boxes and the folder to search, from --drives / --path or a Linux FOLDER.
std::string ReadWhere(const CliArgs& a, DriveBoxes& boxes, bool& pathOn, std::string& path) {
  // --drives replaces the default selection: every box is cleared first, then each letter is
  // checked, and the first unknown letter stops with a message.
  if (a.Drives) {
    UncheckAll(boxes);
    for (char letter : *a.Drives)
      if (!CheckDriveBox(boxes, letter)) return std::string("there is no drive ") + letter + ":";
  }
  if (a.Path) {
    pathOn = true;
    path = WithBackslashes(*a.Path);
  }
  // realpath resolves relative folders and links, and its result is allocated, so it is freed
  // after conversion. Because this step runs after --path, a FOLDER overrides it and also clears
  // the drive boxes.
  if (!a.Folder.empty()) {
    char* real = realpath(a.Folder.c_str(), nullptr);
    if (!real) return "cannot find the folder " + a.Folder;
    std::optional<std::string> win = ToWinPath(real);
    std::free(real);
    if (!win) return "no drive holds the folder " + a.Folder;
    // As typed into the folder edit: "C:\A\B" selects drive C and searches A\B.
    UncheckAll(boxes);
    pathOn = true;
    path = *win;
  }
  return {};
}

std::string ReadPatternLists(const CliArgs& a, ExtendedPageInput& ext) {
  // The lists are cleared so whatever the page already held does not mix with the command line's
  // patterns. --name joins the includes after the --include ones, excludes are checked against the
  // include list, and the first refused pattern stops the reading.
  ext.LBSearch.clear();
  ext.LBSearchNot.clear();
  ext.FSearch.clear();
  ext.FSearchNot.clear();
  std::vector<std::string> include = a.Include;
  if (a.Name) include.push_back(NormaliseEasyPattern(*a.Name));
  for (const std::string& pattern : include) {
    ListEditResult r = AddIncludePattern(ext.LBSearch, pattern);
    if (r.Message >= 0) return GetMsg(r.Message);
  }
  for (const std::string& pattern : a.Exclude) {
    ListEditResult r = AddExcludePattern(ext.LBSearchNot, ext.LBSearch, pattern);
    if (r.Message >= 0) return GetMsg(r.Message);
  }
  return {};
}

void ReadAttributes(const std::string& letters, ExtendedPageInput& ext) {
  // The flags accumulate with |=, so a flag already set stays set and unknown letters are ignored;
  // for example, "rh" sets read-only and hidden.
  for (char ch : CharUpperA(letters)) {
    ext.AttrArchive |= ch == 'A';
    ext.AttrReadOnly |= ch == 'R';
    ext.AttrHidden |= ch == 'H';
    ext.AttrSystem |= ch == 'S';
  }
}

std::string FillExtended(const CliArgs& a, ExtendedPageInput& ext) {
  if (std::string error = ReadPatternLists(a, ext); !error.empty()) return error;
  if (a.ExcludePath) {
    ext.PathNotOn = true;
    ext.EPathNot = WithBackslashes(*a.ExcludePath);
    ext.SubFoldersNot = a.ExcludeSubfolders;
  }
  if (a.Attr) ReadAttributes(*a.Attr, ext);
  // The first character picks the mode and the rest is the value: "<100" gives cmSmaller and
  // "100".
  if (a.Size) {
    ext.SizeOn = true;
    ext.SizeMode = ModeOf((*a.Size)[0]);
    ext.ESize = a.Size->substr(1);
  }
  if (a.Date) {
    ext.DateOn = true;
    ext.DateMode = ModeOf((*a.Date)[0]);
    ext.Date = a.Date->substr(1);
  }
  ext.NoExtension = a.NoExtension;
  return {};
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // Only a regular file counts, so a folder carrying the configuration's name leads to the
  // defaults.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void LoadCliOptions(const CliArgs& args) {
  if (FileExists(GetDataFolder() + std::string(kConfigFileName))) {
    TIni ini(kConfigFileName, IniAccess::ReadOnly);
    LoadOptions(ini);
  } else {
    NoConfigStore none;
    LoadOptions(none);
  }
  // The zip setting changes only when --zip or --no-zip is given; otherwise the configured value
  // stays.
  if (args.Zip) Options.SearchZip = *args.Zip ? 1 : 0;
}

std::string ReadSearchParams(TFunc& func, const CliArgs& a) {
  // The drive table is built before the default selection and the drive-box checks use it.
  BuildDriveTable();
  NoConfigStore store;
  func.LoadParameters(store, Now());
  EasyPageInput easy = ShowEasyPage(func.Params.Easy);
  ExtendedPageInput ext = ShowExtendedPage(func.Params.Ext);

  DriveBoxes boxes = ShowDriveBoxes(DefaultDriveSelection());
  bool pathOn = false;
  std::string path;
  if (std::string error = ReadWhere(a, boxes, pathOn, path); !error.empty()) return error;
  const bool subFolders = !a.NoSubfolders;

  easy.FName = a.Name.value_or("");
  easy.Drives = boxes;
  easy.PathOn = pathOn;
  easy.EEPath = path;
  easy.SubFolders = subFolders;
  easy.NoExtension = a.NoExtension;

  ext.Drives = boxes;
  ext.PathOn = pathOn;
  ext.EPath = path;
  ext.SubFolders = subFolders;
  // The easy page is read unless an extended filter is asked for; both pages still get the same
  // drives, path and subfolder choice.
  const bool easyActive = !a.WantsExtendedFilter();
  if (!easyActive)
    if (std::string error = FillExtended(a, ext); !error.empty()) return error;

  // The store keeps whatever blocks the dialog writes, but only in memory.
  ParamDecision d = func.ReadDialog(easy, ext, easyActive, store);
  return d.Ok ? std::string() : MessageOf(d);
}

}  // namespace nvk
