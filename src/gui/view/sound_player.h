// Plays a WAV file to its end on the default sound output, without holding the window.
#pragma once

#include <string>

namespace nvk::gui {

// Nothing happens without a sound output (or without Qt Multimedia in the build); a new
// sound stops the one still playing.
void PlayWave(const std::string& linuxPath);

}  // namespace nvk::gui
