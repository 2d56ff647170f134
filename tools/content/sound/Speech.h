#pragma once

#include "content/sound/Pcm.h"

#include <optional>
#include <string>
#include <string_view>

namespace content::sound {

// A speaking voice of espeak-ng: a language with an optional variant ("en", "en+m3", "en+f2", "en+croak",
// "en+whisper"), a speed in words per minute, and pitch and pitch range from 0 to 100.
struct SpeechVoice {
    std::string name = "en";
    int wordsPerMinute = 160;
    int pitch = 50;
    int range = 50;
};

// Mono speech at `sampleRate`; none (and one line on stderr) when espeak-ng or the voice cannot be had. The
// same line and voice always give the same samples.
std::optional<Pcm> speak(std::string_view text, const SpeechVoice& voice = {}, int sampleRate = Pcm::RATE);

} // namespace content::sound
