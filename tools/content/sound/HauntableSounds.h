#pragma once

#include "content/sound/Pcm.h"

#include <string>
#include <vector>

namespace content::sound {

// The effects of the hauntable objects, "sfx/hauntables/<name>.mp3": every power and move sound of the
// catalogue and the samples the options page plays, in the page's order.
const std::vector<std::string>& hauntableSoundNames();

// The effect of that name, made from what its words say (wood, metal, glass, bells, water, electricity,
// voices...), the same on every run. Unknown names get a soft ghostly knock.
Pcm hauntableSound(const std::string& name);

} // namespace content::sound
