#pragma once

#include <cstdint>
#include <vector>

// A mono sine tone sampled at `rate`, encoded as MP3 with its gapless header, so it decodes to exactly `ms`
// milliseconds.
std::vector<uint8_t> toneMp3(double ms, double amplitude, double frequency = 440, int rate = 44100);
