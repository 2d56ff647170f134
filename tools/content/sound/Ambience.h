#pragma once

#include "content/sound/Pcm.h"

namespace content::sound {

// The wind of the holiday store's blizzard: stereo and looping without a seam, half a minute of storm whose
// gusts swell and die away, rumble, whistle through gaps and drive hissing snow.
Pcm blizzardWind();

// The train's run along the rails: stereo and looping without a seam, fifteen seconds of the wheels'
// rumble and their clickety-clack over the rail joints at an even beat.
Pcm trainTrack();

// The hiss of one steam puff the train's ghost leaves, k from 0 (a slow ghost's small puff) to
// STEAM_PUFF_SOUNDS - 1 (a fast ghost's big one).
constexpr int STEAM_PUFF_SOUNDS = 4;
Pcm steamPuff(int k);

} // namespace content::sound
