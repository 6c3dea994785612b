// Search-parameter files: a short header, then the easy and extended blocks whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/search_params.h"
#include "platform/byte_strings.h"

namespace nvk {

inline constexpr std::string_view kParamMagic = "Norvalek2.80";
inline constexpr std::string_view kParamKind = "SearchPar";

struct [[gnu::packed]] TParamFileHeader {
  CStr<61> Magic;
  CStr<11> Kind;
};
static_assert(sizeof(TParamFileHeader) == 72);
static_assert(offsetof(TParamFileHeader, Kind) == 61);

struct [[gnu::packed]] TParamFile {
  TParamFileHeader Header;
  TEasyBlock Easy;
  TExtendedBlock Ext;
};
static_assert(sizeof(TParamFile) == 10042);
static_assert(offsetof(TParamFile, Easy) == 72);
static_assert(offsetof(TParamFile, Ext) == 934);

// A header is accepted when its magic (up to its NUL) is this version's, or its kind is
// "SearchPar" (files of other versions).
bool AcceptParamHeader(const TParamFileHeader& header);

// Writes both blocks of params; message 32 and false when the file cannot be created, a
// text box and false when a write fails.
bool SaveParamFile(const TParam1Dlg& params, std::string_view fileName);
// Reads both blocks into params; message 32 when the file cannot be opened, message 50
// when it is no parameter file or shorter than a whole one. params change only on success.
bool LoadParamFile(std::string_view fileName, TParam1Dlg& params);

}  // namespace nvk
