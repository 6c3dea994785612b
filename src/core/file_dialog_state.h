// What the list-file and parameter-file dialogs remember, and how they take a typed name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/recent_names.h"
#include "core/record_store.h"
#include "platform/byte_strings.h"

namespace nvk {

inline constexpr std::string_view kSaveListKey = "SaveList1";
inline constexpr std::string_view kLoadListKey = "LoadList1";
inline constexpr std::string_view kSaveParamsKey = "SaveParams";
inline constexpr std::string_view kLoadParamsKey = "LoadParams";

struct [[gnu::packed]] TSaveListState {
  CStr<151> LastName;
  std::uint8_t Overwrite = 0;
  std::uint8_t Append = 1;
  std::uint8_t OwnFormat = 1;
  std::uint8_t TextFile = 0;
  TRecentNames Recent;
};
static_assert(sizeof(TSaveListState) == 911);
static_assert(offsetof(TSaveListState, Overwrite) == 151);
static_assert(offsetof(TSaveListState, Append) == 152);
static_assert(offsetof(TSaveListState, OwnFormat) == 153);
static_assert(offsetof(TSaveListState, TextFile) == 154);
static_assert(offsetof(TSaveListState, Recent) == 155);

struct [[gnu::packed]] TLoadListState {
  CStr<151> LastName;
  TRecentNames Recent;
};
static_assert(sizeof(TLoadListState) == 907);
static_assert(offsetof(TLoadListState, Recent) == 151);

struct [[gnu::packed]] TSaveParamsState {
  CStr<251> LastName;
  TRecentNames Recent;
  CStr<251> LastFolder;
};
static_assert(sizeof(TSaveParamsState) == 1258);
static_assert(offsetof(TSaveParamsState, Recent) == 251);
static_assert(offsetof(TSaveParamsState, LastFolder) == 1007);

struct [[gnu::packed]] TLoadParamsState {
  CStr<151> LastName;
  TRecentNames Recent;
  CStr<251> LastFolder;
};
static_assert(sizeof(TLoadParamsState) == 1158);
static_assert(offsetof(TLoadParamsState, Recent) == 151);
static_assert(offsetof(TLoadParamsState, LastFolder) == 907);

// Each record as its dialog finds it: the stored one, else the defaults (empty names,
// "&Append to file" and "&Norvalek-Format" chosen). The parameter-load dialog without a
// record of its own starts in the save dialog's last folder.
TSaveListState LoadSaveListState(RecordStore& store);
TLoadListState LoadLoadListState(RecordStore& store);
TSaveParamsState LoadSaveParamsState(RecordStore& store);
TLoadParamsState LoadLoadParamsState(RecordStore& store);
bool StoreState(RecordStore& store, const TSaveListState& state);
bool StoreState(RecordStore& store, const TLoadListState& state);
bool StoreState(RecordStore& store, const TSaveParamsState& state);
bool StoreState(RecordStore& store, const TLoadParamsState& state);

// Puts a name into a name field unless it is too long for it (a cut name would name
// another file); the field then keeps its value.
template <std::size_t N>
void RememberName(CStr<N>& field, std::string_view name) {
  if (name.size() <= CStr<N>::capacity()) field = name;
}

// The outcome of a typed file name: Ok with the name to use, or the message to show,
// whether to empty the field, and the control to focus.
struct FileNameDecision {
  bool Ok = true;
  std::string Name;    // the trimmed name
  int Message = -1;    // message-table index
  bool Clear = false;  // empty the field
  std::string Focus;   // object name of the control to focus
};

// Trims blanks and control characters at both ends; an empty name gives message 33 (field
// emptied and focused); a reserved device name gives message 49 (field focused).
FileNameDecision AcceptFileName(std::string_view typed);
// The part after the last "\", "/" or ":".
std::string_view FileNamePart(std::string_view name);
// The part up to and including the last "\", "/" or ":".
std::string_view FolderPart(std::string_view name);
// A typed name as the dialog uses it: a name with a drive or an absolute Linux path stays
// as it is; any other name lies in lastFolder, else in the home folder.
std::string PlaceFileName(std::string_view name, std::string_view lastFolder);

}  // namespace nvk
