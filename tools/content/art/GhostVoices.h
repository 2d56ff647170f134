#pragma once

#include "content/atlas/AtlasPacker.h"

#include <string>
#include <vector>

namespace gw::content {

// One ghost's lines: what it says on possessing and leaving an object and its moans, and how it speaks them.
struct GhostVoiceLines {
    std::string displayName; // "Boy", "Yumo"...
    std::string voice;       // an espeak-ng voice, "en+m3"
    int pitch;
    int wordsPerMinute;
    double glide; // semitones the lines fall by (rise, when negative)
    std::string possess, unpossess;
    std::vector<std::string> moans; // as many as the ghost has
};

// The lines of the main town's fifteen ghosts, in roster order.
std::vector<GhostVoiceLines> ghostVoiceLines();

// "mp3/voices/ghosts specials/<Name> Possess.mp3", "... Unpossess.mp3" and "... Moan <n>.mp3" for every
// ghost, and its phone-sized twin under "mp3-and/".
std::vector<AssetFile> ghostVoiceFiles(int threads);

} // namespace gw::content
