/*
 * Loads and stores the four file-dialog records as raw bytes under their keys, and turns typed
 * file names into decisions for the dialogs. Each load falls back to the struct's defaults, and
 * the parameter-load record falls back further to the save record's last folder. The name helpers
 * split paths at "\", "/" or ":" and place relative names in a folder.
 */
#include "core/file_dialog_state.h"

#include "platform/folders.h"
#include "platform/paths.h"
#include "services/wild_match.h"

namespace nvk {

namespace {

template <typename State>
State LoadOrDefault(RecordStore& store, std::string_view key) {
  State state{};
  // A failed Load may have filled part of the buffer, so the whole state is reset to its defaults.
  if (!store.Load(key, &state, sizeof state)) state = State{};
  return state;
}

}  // namespace

TSaveListState LoadSaveListState(RecordStore& store) {
  return LoadOrDefault<TSaveListState>(store, kSaveListKey);
}

TLoadListState LoadLoadListState(RecordStore& store) {
  return LoadOrDefault<TLoadListState>(store, kLoadListKey);
}

TSaveParamsState LoadSaveParamsState(RecordStore& store) {
  return LoadOrDefault<TSaveParamsState>(store, kSaveParamsKey);
}

TLoadParamsState LoadLoadParamsState(RecordStore& store) {
  TLoadParamsState state{};
  if (store.Load(kLoadParamsKey, &state, sizeof state)) return state;
  state = TLoadParamsState{};
  TSaveParamsState saved{};
  // Only LastFolder is taken from the save record; both fields hold 251 bytes, so it fits.
  if (store.Load(kSaveParamsKey, &saved, sizeof saved)) state.LastFolder = saved.LastFolder.view();
  return state;
}

bool StoreState(RecordStore& store, const TSaveListState& state) {
  return store.Store(kSaveListKey, &state, sizeof state);
}

bool StoreState(RecordStore& store, const TLoadListState& state) {
  return store.Store(kLoadListKey, &state, sizeof state);
}

bool StoreState(RecordStore& store, const TSaveParamsState& state) {
  return store.Store(kSaveParamsKey, &state, sizeof state);
}

bool StoreState(RecordStore& store, const TLoadParamsState& state) {
  return store.Store(kLoadParamsKey, &state, sizeof state);
}

// "C:\A\b.txt" gives "b.txt", and "C:x" gives "x".
std::string_view FileNamePart(std::string_view name) {
  std::size_t cut = name.find_last_of("\\/:");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// "C:\A\b.txt" gives "C:\A\"; a name without a separator gives an empty folder.
std::string_view FolderPart(std::string_view name) {
  std::size_t cut = name.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string_view{} : name.substr(0, cut + 1);
}

std::string PlaceFileName(std::string_view name, std::string_view lastFolder) {
  // Empty names, names with a drive and absolute Linux paths come back unchanged.
  if (name.empty() || HasDriveLetter(name) || name[0] == '/') return std::string(name);
  std::string placed = lastFolder.empty() ? HomeFolder() : std::string(lastFolder);
  const char last = placed.back();
  // The separator follows the folder's style: a backslash after a drive-letter folder, otherwise a
  // slash.
  if (last != '/' && last != '\\') placed += HasDriveLetter(placed) ? '\\' : '/';
  return placed + std::string(name);
}

FileNameDecision AcceptFileName(std::string_view typed) {
  // Every byte up to the space counts, so bytes above 0x7F are kept.
  auto blankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!typed.empty() && blankOrControl(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && blankOrControl(typed.back())) typed.remove_suffix(1);
  FileNameDecision d;
  d.Name = typed;
  if (typed.empty()) {
    d.Ok = false;
    d.Message = 33;
    d.Clear = true;
    d.Focus = "EFile";
  } else if (IsReservedName(FileNamePart(typed))) {
    d.Ok = false;
    d.Message = 49;
    d.Focus = "EFile";
  }
  return d;
}

}  // namespace nvk
