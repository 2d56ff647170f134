#pragma once

#include "platform/sound/Sound.h"

#include <memory>

namespace gw {

// Sounds on SDL_mixer. Every sound is decoded whole into the device's format (44.1 kHz, 16-bit stereo) and
// plays as a chunk on a mixer channel of its own, so long pieces can blend into each other. A start position
// is a chunk over the decoded samples from that point, without copying them; volume, pan, peaks and the play
// position are worked out per channel on the audio thread, whose reports only go to the main-thread queue.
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
