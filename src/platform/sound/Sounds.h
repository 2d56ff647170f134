#pragma once

#include "platform/sound/Sound.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// The process's sound backend and its decoded sounds, kept by asset id: a sound is decoded once, and later
// plays of the same id reuse the samples. Short sounds stay; long pieces (a few seconds of samples and more)
// share a memory budget, and the one used longest ago that is not playing makes room for a new one. A piece
// can be prepared ahead of need: it decodes on a worker thread and arrives through the main-thread queue.
class Sounds {
public:
    using Fetch = std::function<std::optional<std::vector<uint8_t>>()>;

    // A sound whose samples take this much or more counts as a long piece.
    static constexpr std::size_t LONG_SOUND_BYTES = 44100 * 4 * 10;
    // Room for about three pieces of three minutes.
    static constexpr std::size_t DEFAULT_LONG_SOUND_BUDGET = 100u << 20;

    // Takes over the backend; tests install a fake here.
    static void setBackend(std::unique_ptr<SoundBackend> backend);
    // The backend, opening the SDL_mixer one on first use; none when the machine has no sound device.
    static SoundBackend* backend();

    // The sound of an id, decoded on the first call from the bytes `fetch` gives. A missing or undecodable
    // file gives none and one log line; the id is then not tried again. A piece still being prepared is
    // waited for, not decoded twice.
    static std::shared_ptr<Sound> load(const std::string& id, const Fetch& fetch);
    // Starts decoding an id on a worker thread, unless it is decoded or on its way already. The bytes are
    // fetched here, or on the worker when fetchOnWorker (a fetch that may be called on any thread); the sound
    // joins the others when the runtime drains the main-thread queue.
    static void prepare(const std::string& id, const Fetch& fetch, bool fetchOnWorker = false);
    static bool isLoaded(const std::string& id);
    static bool isPreparing(const std::string& id);
    // Waits for every decode under way; their sounds then arrive at the next drain of the main-thread queue.
    static void finishPreparing();

    // Bytes of decoded long pieces kept, and the most they may take besides pieces that play.
    static std::size_t longSoundBytes();
    static void setLongSoundBudget(std::size_t bytes);

    // Forgets every sound and closes the backend.
    static void reset();
};

} // namespace gw
