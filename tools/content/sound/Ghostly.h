#pragma once

#include "content/sound/Pcm.h"

namespace content::sound {

// A hall's reverb: four damped combs into two all-passes per channel, mixed in at `wet`; the sound grows by
// `tail` seconds so the hall can ring out.
Pcm& reverb(Pcm& pcm, double roomSize, double wet, double tail = 0.8);

// Bends the pitch over the sound: it starts `startSemitones` off and glides evenly to `endSemitones`, with a
// slow `wobble` (semitones) on top; the length changes with the pitch, as on tape.
Pcm pitchGlide(const Pcm& pcm, double startSemitones, double endSemitones, double wobble = 0,
               double wobbleRate = 4);

// What makes a spoken line a ghost's: a pitch glide, an airy band, a long echo and a hall.
struct GhostlyTreatment {
    double glideFrom = 0, glideTo = -3;
    double wobble = 0.35;
    double echoDelay = 0.19, echoFeedback = 0.45, echoWet = 0.35;
    double roomSize = 0.8, reverbWet = 0.4;
};
Pcm ghostly(const Pcm& voice, const GhostlyTreatment& treatment = {});

} // namespace content::sound
