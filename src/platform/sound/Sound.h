#pragma once

#include "platform/signal/Signal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gw {

// A repeat count this large never runs out.
constexpr int LOOP_FOREVER = 2147483647;

// One playing sound. Reports arrive on the main thread; once stopped a handle stays readable (its position is
// where it stopped) but does nothing else.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    // False once stopped or once its last pass has ended.
    virtual bool playing() const = 0;
    // Milliseconds from the start of the sound, within the present pass.
    virtual double position() const = 0;
    // Passes still to come after the present one; LOOP_FOREVER when endless.
    virtual int loopsLeft() const = 0;
    // Passes that have ended so far.
    virtual int passesDone() const = 0;

    // Volume is a factor: above 1 amplifies, it is not cut to 1; the mixer's limiter keeps the sum of every
    // sound under full scale.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // -1 left only, 0 both sides full, 1 right only.
    virtual double pan() const = 0;
    virtual void setPan(double pan) = 0;

    // Peak levels of what was played last, 0 to 1 on each side.
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;

    // Dispatched once, when the last pass has ended by itself; never after stop().
    Signal<>& complete() { return _complete; }

protected:
    Signal<> _complete;
};

// A decoded sound, shared by every play of it.
class Sound {
public:
    virtual ~Sound() = default;

    virtual double length() const = 0; // milliseconds

    // Plays from startMs to the end, then `loops` more times from startMs to the end. None when no channel is
    // free.
    virtual std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1,
                                               double pan = 0) = 0;
    // Plays from startMs to the end, then `loops` more times from loopStartMs to the end, with no gap between
    // the passes: an intro runs straight into its loop. A sound that cannot loop from another point repeats
    // from startMs.
    virtual std::shared_ptr<SoundChannel> playWithLoop(double startMs, double loopStartMs, int loops,
                                                       double volume = 1, double pan = 0) {
        (void)loopStartMs;
        return play(startMs, loops, volume, pan);
    }

    // Bytes its samples take: what the sound cache counts.
    virtual std::size_t sampleBytes() const { return 0; }
    // A play of it is under way; the cache never drops a sound that plays.
    virtual bool isPlaying() const { return false; }
};

// Turns encoded bytes into sounds; the real one mixes on SDL_mixer, tests use a fake.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // MP3 data (the real decoder also takes WAV and Ogg). None, with the reason in `error`, for bytes it
    // cannot decode. Called from worker threads too: a decode touches nothing the main thread uses.
    virtual std::shared_ptr<Sound> decode(const uint8_t* data, std::size_t size, std::string& error) = 0;
};

// Balance gains of a pan: the far side falls off linearly, the near side stays full.
inline double panGainLeft(double pan) {
    return pan > 0 ? 1 - (pan > 1 ? 1 : pan) : 1;
}
inline double panGainRight(double pan) {
    return pan < 0 ? 1 + (pan < -1 ? -1 : pan) : 1;
}

} // namespace gw
