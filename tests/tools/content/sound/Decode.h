#pragma once

#include "content/sound/Pcm.h"

#include <cstdint>
#include <optional>
#include <vector>

// MP3 bytes back to samples, through libmpg123; none when they do not decode.
std::optional<content::sound::Pcm> decodeMp3(const std::vector<uint8_t>& bytes);

// Sign changes per second of one channel, halved: the frequency of a plain tone.
double zeroCrossingFrequency(const content::sound::Pcm& pcm, double fromSeconds = 0, double toSeconds = 1e9);
