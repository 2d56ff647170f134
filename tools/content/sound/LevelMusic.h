#pragma once

#include "content/sound/Pcm.h"

#include <string>
#include <vector>

namespace content::sound {

// The names of the game's composed pieces: "menu", one per building of the main town, the ending's, the
// holiday store's and the train's.
std::vector<std::string> levelMusicNames();

// One piece, stereo and looping without a seam: a theme of its own with melody, harmony, bass and
// percussion, a minute or more long. Empty for an unknown name.
Pcm levelMusic(const std::string& name);

// Where a piece's loop starts, in milliseconds: 0 for a piece that loops whole, and the end of the train's
// intro for the train's, which loops from there back from its end without a seam.
double levelMusicLoopMs(const std::string& name);

// The short stab played with the scare vignette, n from 1 to SCARE_STINGS.
constexpr int SCARE_STINGS = 9;
Pcm scareSting(int n);

} // namespace content::sound
