#pragma once

#include "platform/sound/Sound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// The process's sound backend and its decoded sounds, kept by asset id: a sound is decoded once, and every
// later play of the same id reuses the samples.
class Sounds {
public:
    using Fetch = std::function<std::optional<std::vector<uint8_t>>()>;

    // Takes over the backend; tests install a fake here.
    static void setBackend(std::unique_ptr<SoundBackend> backend);
    // The backend, opening the SDL_mixer one on first use; none when the machine has no sound device.
    static SoundBackend* backend();

    // The sound of an id, decoded on the first call from the bytes `fetch` gives. A missing or undecodable
    // file gives none and one log line; the id is then not tried again.
    static std::shared_ptr<Sound> load(const std::string& id, const Fetch& fetch);
    static bool isLoaded(const std::string& id);

    // Forgets every sound and closes the backend.
    static void reset();
};

} // namespace gw
