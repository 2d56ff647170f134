#pragma once

#include "content/sound/Pcm.h"

#include <cstdint>
#include <vector>

namespace content::sound {

struct Mp3Options {
    int kbps = 128;  // constant bit rate
    int quality = 2; // LAME's algorithm quality: 0 best and slowest, 9 worst
};

// MP3 bytes with a LAME info frame, so decoders drop the encoder's delay and padding and the decoded sound is
// as long as the input. Empty (and one line on stderr) when the encoder refuses the input. The same input
// always gives the same bytes.
std::vector<uint8_t> encodeMp3(const Pcm& pcm, const Mp3Options& options = {});

} // namespace content::sound
