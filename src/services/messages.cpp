/*
 * Holds two fixed message tables, chooses one through the global MsgSet, and shows table texts or
 * caller texts in modal boxes through the UI seam. The second set is a compile-time copy of the
 * first with five slots replaced. GetMsg reads whichever set MsgSet names at the time of the call,
 * so SelectMsgSet must run before messages that should come from set 2. FillMsg puts one value
 * into placeholder texts such as the drive prompts.
 */
#include "services/messages.h"

#include "platform/ui_seam.h"

namespace nvk {

namespace {

using MsgSetTexts = std::array<const char*, kMsgSlots>;

// A message's number is its position here: 29 is "Please enter the file name." and 44 is "Abort?".
// Slots 61 to 65 are empty strings past kLastMsg.
constexpr MsgSetTexts kSet1 = {
    "File name already exists in list.",
    "Free",
    "You can enter at most 20 entries.",
    "Please enter the file extension.",
    "Please enter the name of the file viewer.",
    "Goodbye!",
    "You cannot enter wildcard charactes (?*).",
    "Please enter the file extension without a dot.",
    "Not enough free space!",
    "No files found!",
    "Searching...",
    "Found files: ",
    "Sorting files...",
    " Deleted files:",
    " Files:",
    "Searching duplicates by name..",
    " Duplicate files:",
    "Please enter a folder name.",
    "Searching duplicates by content...",
    "Please select at least one drive.",
    "Patience, please.",
    "Text not found!\rSearched files:",
    "Please enter the text to find.",
    "Invalid hex code entered (0-9, A-F).",
    "Please enter an even number of hex codes.",
    "Searched files: ",
    "Text not found!",
    "Found texts: ",
    "Invalid date entered.",
    "Please enter the file name.",
    "Cannot start file...",
    "Please select at least one file.",
    "Cannot open file!",
    "Please enter the file name.",
    "List is not in Norvalek-Format.",
    "Please insert floppy disk into drive %s:",
    "Please insert CD into drive %s:",
    "Destination folder does not exist.\rCreate it?",
    "Cannot create destination folder!",
    "Please enter the destination folder.",
    "Please insert a formatted floppy disk into %s:",
    "No space in destination folder!",
    "Cannot initialise printer!",
    "Cannot enter more than %d entries.",
    "Abort?",
    "Files smaller than 0 bytes cannot be searched.",
    "Pleaes enter the file size.",
    "Do you really want to print the whole list?",
    "Please enter the text to find.",
    "The entered file name is invalid.",
    "File is not a Norvalek-Parameter file.",
    "Paths to be searched and to excluded are the same.",
    "Deleted files will NOT be stored in the Windows Recycle Bin.",
    "Der Abgleich kann nur erfolgen, wenn die \rMasterdatei nicht ausgeschlossen ist.",
    "In dieser Grupper sind alle Dateien\rausgeschlossen oder bereits abgeglichen.",
    "Dateiabgleich für die aktuelle Gruppe durchführen?",
    "Dateiabgleich für alle Gruppen durchführen?",
    "Bitte geben Sie den Protokoll-Namen ein.",
    "Kann Protokoll-Datei nicht öffnen.",
    "It seems that you do not have a printer.",
    "This entry does not make sense\rsince all files would be excluded.",
    "",
    "",
    "",
    "",
    "",
};

// Starts from kSet1 and overwrites only slots 9, 26 and 55 to 57, so every other number shows the
// same text in both sets.
constexpr MsgSetTexts MakeSet2() {
  MsgSetTexts set = kSet1;
  set[9] = "Keine Dateien gefunden!\rSorry...";
  set[26] = "Text not found!\rSorry...";
  set[55] = "Möchtest Du den Dateiabgleich für die aktuelle Gruppe durchführen?";
  set[56] = "Möchtest Du den Dateiabgleich für alle Gruppen durchführen?";
  set[57] = "Gib den Protokoll-Namen ein.";
  return set;
}

}  // namespace

const std::array<MsgSetTexts, 2> MsgTable = {kSet1, MakeSet2()};

int MsgSet = 1;

void ResetMsgSet() {
  MsgSet = 1;
}

void SelectMsgSet(int set) {
  MsgSet = (set == 2) ? 2 : 1;
}

std::string GetMsg(int index) {
  // Numbers past kLastMsg are refused even though the empty slots after it exist.
  if (index < 0 || index > kLastMsg) return {};
  // Only MsgSet 2 selects array index 1; any other value, such as 0 or 3 written directly, reads
  // set 1 at index 0.
  const int set = (MsgSet == 2) ? 1 : 0;
  return MsgTable[set][index];
}

std::string FillMsg(std::string_view text, std::string_view value) {
  // Only the first "%s" or "%d" is replaced: "Please insert CD into drive %s:" with "D" becomes
  // "Please insert CD into drive D:". A text without one comes back unchanged, and a lone '%' at
  // the end is left as it is.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'd')) {
      std::string out(text.substr(0, i));
      out += value;
      out += text.substr(i + 2);
      return out;
    }
  }
  return std::string(text);
}

// This goes through GetMsg, so an out-of-range number shows a box with empty text.
void ErrorMsg(int index) {
  ErrorText(GetMsg(index));
}

void InfoMsg(int index) {
  InfoText(GetMsg(index));
}

void ErrorText(std::string_view text) {
  Ui().MessageBox(MsgKind::Error, text, MsgButtons::Ok);
}

void InfoText(std::string_view text) {
  Ui().MessageBox(MsgKind::Information, text, MsgButtons::Ok);
}

// The answer comes straight from the UI seam's continue dialog.
bool AskContinue(std::string_view text1, std::string_view text2) {
  return Ui().AskContinue(text1, text2);
}

}  // namespace nvk
