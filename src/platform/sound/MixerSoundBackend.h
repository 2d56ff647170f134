#pragma once

#include "platform/sound/Sound.h"

#include <memory>

namespace gw {

// Sounds on SDL_mixer. MP3s are decoded with libmpg123 to their exact length and resampled to the device's
// format (44.1 kHz, 16-bit stereo); WAV and Ogg go through SDL_mixer. Each play has a mixer channel of its
// own, so long pieces can blend into each other. The channel's effect feeds the samples from the start
// position and turns to the loop point by itself, so passes follow each other without a gap; volume, pan,
// peaks and the play position are worked out there on the audio thread, whose reports only go to the
// main-thread queue. The channels add up in floating point and a limiter turns the sum into the device's
// samples, so sounds played together never clip.
class MixerSoundBackend : public SoundBackend {
public:
    // Opens the audio device; none (and one log line) when there is none.
    static std::unique_ptr<MixerSoundBackend> open(int channels = 32);
    ~MixerSoundBackend() override;

    std::shared_ptr<Sound> decode(const uint8_t* data, std::size_t size, std::string& error) override;

    struct State;

private:
    explicit MixerSoundBackend(std::shared_ptr<State> state);
    std::shared_ptr<State> _state;
};

} // namespace gw
