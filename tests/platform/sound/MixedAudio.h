#pragma once

#include "harness/Waits.h"
#include "platform/runtime/Timers.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

// Counts what the mixer's audio thread has mixed (SDL_mixer's post-mix hook) and wakes the main thread after
// every buffer, so a test waits for an amount of mixed sound, the audio's own clock, instead of sleeping for
// a time that a busy machine may not honour. Made after the mixer opens, gone before it closes.
class MixedAudio {
public:
    MixedAudio() { Mix_SetPostMix(onMixed, this); }
    ~MixedAudio() { Mix_SetPostMix(nullptr, nullptr); }
    MixedAudio(const MixedAudio&) = delete;
    MixedAudio& operator=(const MixedAudio&) = delete;

    // Milliseconds of sound mixed so far (16-bit stereo at 44.1 kHz).
    double ms() const { return static_cast<double>(_bytes.load()) * 1000.0 / (44100 * 4); }
    // Runs the main queue while a further amount of sound is mixed.
    bool waitFor(double moreMs) const {
        const double until = ms() + moreMs;
        return drainUntil([&] { return ms() >= until; });
    }

private:
    static void SDLCALL onMixed(void* self, Uint8*, int len) {
        static_cast<MixedAudio*>(self)->_bytes += static_cast<uint64_t>(len);
        gw::MainQueue::post([] {});
    }

    std::atomic<uint64_t> _bytes{0};
};
