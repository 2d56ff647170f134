#pragma once

#include "content/sound/Pcm.h"

namespace content::sound {

// Two-pole filters on every channel. With `endCutoff` set the cutoff glides there over the sound, evenly in
// octaves (a whoosh, a door's creak).
Pcm& lowPass(Pcm& pcm, double cutoff, double endCutoff = 0, double q = 0.7071);
Pcm& highPass(Pcm& pcm, double cutoff, double endCutoff = 0, double q = 0.7071);
Pcm& bandPass(Pcm& pcm, double centre, double endCentre = 0, double q = 1);

// Repeats the sound every `delay` seconds, each repeat `feedback` times the last, mixed in at `wet`; the
// sound grows by `tail` seconds so the repeats can die away.
Pcm& echo(Pcm& pcm, double delay, double feedback, double wet, double tail = 0);

} // namespace content::sound
