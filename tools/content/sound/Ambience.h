#pragma once

#include "content/sound/Pcm.h"

namespace content::sound {

// The wind of the holiday store's blizzard: stereo and looping without a seam, half a minute of storm whose
// gusts swell and die away, rumble, whistle through gaps and drive hissing snow.
Pcm blizzardWind();

} // namespace content::sound
