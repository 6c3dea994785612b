// File version and version language of Windows program files.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nvk {

struct LanguageRow {
  std::string_view Code;  // four upper-case hex digits
  std::string_view Name;
};

// Searched from the first row on; the last row is empty.
inline constexpr std::array<LanguageRow, 27> LanguageNames = {{
    {"0407", "German(Std.)"},
    {"0807", "German(Swiss)"},
    {"0C07", "German(Austria)"},
    {"0410", "Italian"},
    {"0411", "Japanese"},
    {"0000", "Neutral"},
    {"0404", "Taiwan"},
    {"0804", "PRC"},
    {"0C04", "Hong Kong"},
    {"1004", "Singapore"},
    {"0413", "Dutch(Std.)"},
    {"0409", "English(US)"},
    {"0809", "English(UK)"},
    {"0C09", "English(Aus.)"},
    {"1009", "English(Can.)"},
    {"1409", "English(NZ)"},
    {"1809", "English(Irel.)"},
    {"040C", "French(Std.)"},
    {"100C", "French(Switz.)"},
    {"0810", "Italian(Switz.)"},
    {"0412", "Korean"},
    {"0416", "Port.(Brazil)"},
    {"0816", "Port.(Std.)"},
    {"0419", "Russian"},
    {"040A", "Spanish(Trad.)"},
    {"0C0A", "Spanish(Modern)"},
    {"", ""},
}};

// The name of the language whose code starts the eight-digit code, else the code itself.
std::string LanguageName(std::string_view code);

// Version text and language of a program file at a Linux path; both are cut to their
// maximum. False when the file has no version resource.
bool GetFileVersion(const std::string& linuxPath, std::string& version, std::size_t versionMax,
                    std::string& language, std::size_t languageMax);

}  // namespace nvk
