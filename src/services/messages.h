// The message table and the message boxes and questions built on it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nvk {

inline constexpr int kMsgSlots = 66;  // room for 66 texts; those after kLastMsg are empty
inline constexpr int kLastMsg = 60;

// Two sets of texts (UTF-8; "\r" is a line break); the second holds informal variants.
extern const std::array<std::array<const char*, kMsgSlots>, 2> MsgTable;

// Which set GetMsg reads, 1 or 2; set once at start-up from the options record.
extern int MsgSet;
// Puts MsgSet back to 1 (tests, start-up).
void ResetMsgSet();
// Sets MsgSet from the options' message-set byte; anything but 1 or 2 means 1.
void SelectMsgSet(int set);

// Message number index (0..kLastMsg) of the current set; empty for any other number.
std::string GetMsg(int index);
// text with its first "%s" or "%d" replaced by value (callers fill drive letters, counts).
std::string FillMsg(std::string_view text, std::string_view value);

// Modal boxes with an OK button: the error or information icon, a table text or the
// caller's own text.
void ErrorMsg(int index);
void InfoMsg(int index);
void ErrorText(std::string_view text);
void InfoText(std::string_view text);
// TDlgContinue with text1 above and text2 (bold) below: true only for "Co&ntinue".
bool AskContinue(std::string_view text1, std::string_view text2);

}  // namespace nvk
