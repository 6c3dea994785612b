/*
 * Builds the default easy and extended blocks and moves both blocks to and from a RecordStore as
 * raw bytes under their two keys. When a load fails, the defaults are applied, so each block holds
 * either stored bytes or defaults. The default drive selection comes from the drive table.
 */
#include "core/search_params.h"

#include <cctype>
#include <cstdio>

#include "platform/date_time.h"
#include "services/drive_table.h"

namespace nvk {

static bool IsDefaultKind(TDriveKind kind) {
  return kind == dkFixed || kind == dkRemote || kind == dkRAMDisk;
}

TDriveSelection DefaultDriveSelection() {
  TDriveSelection sel;
  for (char& c : sel.Slot) c = '0';
  int box = 0;
  for (const TDriveRec& d : DriveTable) {
    // Box numbers count only existing drives, so slot i matches the i-th drive box, not the
    // letter's place in the alphabet. An existing drive of another kind takes a box but leaves its
    // slot '0'.
    if (d.Kind == dkNone) continue;
    if (IsDefaultKind(d.Kind)) sel.Slot[box] = d.Letter;
    ++box;
  }
  return sel;
}

bool DriveSelected(const TDriveSelection& drives, char letter) {
  char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (char c : drives.Slot)
    if (c != '0' && c == up) return true;
  return false;
}

std::string DateFieldText(double dateTime) {
  DateParts p = DecodeDateTime(dateTime);
  char buf[32];
  // Each part is reduced to fit its width, so a year above 9999 keeps only its last four digits.
  std::snprintf(buf, sizeof buf, "%02d%02d%04d", p.Day % 100, p.Month % 100, p.Year % 10000);
  return buf;
}

void ApplyEasyDefaults(TEasyBlock& block) {
  block = TEasyBlock{};
  block.Pattern = "*";
  block.Drives = DefaultDriveSelection();
  block.ActivePage = kEasyPageCaption;
}

void ApplyExtendedDefaults(TExtendedBlock& block, double today) {
  // These three fields are saved before the reset and put back after it.
  const std::uint16_t searchCount = block.SearchCount;
  const std::uint16_t searchNotCount = block.SearchNotCount;
  const std::uint8_t noExtension = block.NoExtension;
  block = TExtendedBlock{};
  block.SearchCount = searchCount;
  block.SearchNotCount = searchNotCount;
  block.NoExtension = noExtension;
  block.SizeMode = cmGreater;
  block.DateMode = cmGreater;
  block.DateText = DateFieldText(today);
  block.Drives = DefaultDriveSelection();
}

int ListedEntries(const CStr<201> (&list)[kMaxListEntries]) {
  int n = 0;
  while (n < kMaxListEntries && !list[n].empty()) ++n;
  return n;
}

TParam1Dlg::TParam1Dlg(std::string_view easyKey, std::string_view extKey)
    : EasyKey(easyKey), ExtKey(extKey) {}

void TParam1Dlg::LoadEasy(RecordStore& store) {
  // The whole block is read as sizeof Easy bytes; a missing record, or one of another size, gives
  // the defaults.
  if (!store.Load(EasyKey, &Easy, sizeof Easy)) ApplyEasyDefaults(Easy);
}

void TParam1Dlg::LoadExtended(RecordStore& store, double today) {
  if (!store.Load(ExtKey, &Ext, sizeof Ext)) ApplyExtendedDefaults(Ext, today);
}

bool TParam1Dlg::StoreEasy(RecordStore& store) const {
  return store.Store(EasyKey, &Easy, sizeof Easy);
}

bool TParam1Dlg::StoreExtended(RecordStore& store) const {
  return store.Store(ExtKey, &Ext, sizeof Ext);
}

}  // namespace nvk
