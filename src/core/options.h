// Loading and saving the options record, and the start-up steps that depend on it.
#pragma once

#include "core/record_store.h"
#include "services/options_record.h"

namespace nvk {

inline constexpr const char* kOptionsKey = "Options";

// Loads Options from store (the defaults when it has none), then selects the message set
// and the hint display from it.
void LoadOptions(RecordStore& store);
// Makes rec the options in force, applies its hint switch and stores it; false when the
// store refused it (the options stay in force for this run).
bool SaveOptions(RecordStore& store, const TOptionsRec& rec);
// Erases the section "Norvalek" from WIN.INI in the Windows folder.
void CleanWinIni();
// The configuration steps of start-up, in order: options, message set, hints, WIN.INI.
void LoadConfiguration(RecordStore& store);

}  // namespace nvk
