/*
 * Writes and reads search-parameter files: a header with magic and kind, followed by the easy and
 * extended blocks as raw bytes. Loading reads the whole file into a local copy and changes params
 * only after the header and size checks pass.
 */
#include "core/param_file.h"

#include "core/list_file_io.h"
#include "services/messages.h"

namespace nvk {

bool AcceptParamHeader(const TParamFileHeader& header) {
  // Either field matching is enough, so files that carry only the kind are accepted too.
  return header.Magic.view() == kParamMagic || header.Kind.view() == kParamKind;
}

bool SaveParamFile(const TParam1Dlg& params, std::string_view fileName) {
  UniqueFd fd = OpenEngineFile(fileName, OpenMode::Overwrite);
  if (!fd.Valid()) {
    ErrorMsg(32);
    return false;
  }
  TParamFile file{};
  file.Header.Magic = kParamMagic;
  file.Header.Kind = kParamKind;
  file.Easy = params.Easy;
  file.Ext = params.Ext;
  bool ok;
  {
    SeqWriter out(fd.Get());
    // The packed file struct (10042 bytes) goes out in a single write.
    out.Write(&file, sizeof file);
    ok = out.Flush();
  }
  // The writer has flushed when its scope ended, so Reset closes a file that is already complete.
  ok = fd.Reset() && ok;
  if (!ok) ErrorText("The parameter file could not be written completely.");
  return ok;
}

bool LoadParamFile(std::string_view fileName, TParam1Dlg& params) {
  UniqueFd fd = OpenEngineFile(fileName, OpenMode::Read);
  if (!fd.Valid()) {
    ErrorMsg(32);
    return false;
  }
  // Read whole before anything is taken: a file cut short must not leave the blocks half
  // old and half new.
  TParamFile file{};
  const std::size_t got = ReadSome(fd.Get(), &file, sizeof file);
  // A read shorter than the header, a foreign header, or a file cut short all give message 50.
  if (got < sizeof file.Header || !AcceptParamHeader(file.Header) || got < sizeof file) {
    ErrorMsg(50);
    return false;
  }
  params.Easy = file.Easy;
  params.Ext = file.Ext;
  return true;
}

}  // namespace nvk
