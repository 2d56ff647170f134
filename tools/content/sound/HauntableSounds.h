#pragma once

#include "content/sound/Pcm.h"

#include <string>

namespace content::sound {

// The effect of one of the hauntable objects' sounds, "sfx/hauntables/<name>.mp3" (their names are the
// options page's list, PauseOverlay::SOUNDS, which every power and move sound of the catalogue uses). The
// effect, made from what its words say (wood, metal, glass, bells, water, electricity, voices...), the same
// on every run. Unknown names get a soft ghostly knock.
Pcm hauntableSound(const std::string& name);

} // namespace content::sound
