#pragma once

#include "content/sound/Pcm.h"

#include <string>
#include <vector>

namespace content::sound {

// The names of the game's composed pieces: "menu", one per building of the main town, the ending's and the
// holiday store's.
std::vector<std::string> levelMusicNames();

// One piece, stereo and looping without a seam: a theme of its own with melody, harmony, bass and
// percussion, a minute or more long. Empty for an unknown name.
Pcm levelMusic(const std::string& name);

// The short stab played with the scare vignette, n from 1 to SCARE_STINGS.
constexpr int SCARE_STINGS = 9;
Pcm scareSting(int n);

} // namespace content::sound
