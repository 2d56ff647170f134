#include "platform/sound/Sounds.h"

#include "platform/runtime/Log.h"
#include "platform/sound/MixerSoundBackend.h"

#include <unordered_map>
#include <unordered_set>

namespace gw {

namespace {

struct SoundsState {
    std::unique_ptr<SoundBackend> backend;
    bool openTried = false;
    std::unordered_map<std::string, std::shared_ptr<Sound>> sounds;
    std::unordered_set<std::string> failed;
};

SoundsState& state() {
    static SoundsState s;
    return s;
}

} // namespace

void Sounds::setBackend(std::unique_ptr<SoundBackend> backend) {
    auto& s = state();
    s.sounds.clear();
    s.failed.clear();
    s.backend = std::move(backend);
    s.openTried = true;
}

SoundBackend* Sounds::backend() {
    auto& s = state();
    if (!s.backend && !s.openTried) {
        s.openTried = true;
        s.backend = MixerSoundBackend::open();
    }
    return s.backend.get();
}

std::shared_ptr<Sound> Sounds::load(const std::string& id, const Fetch& fetch) {
    auto& s = state();
    if (auto it = s.sounds.find(id); it != s.sounds.end()) return it->second;
    if (s.failed.count(id)) return nullptr;
    auto* b = backend();
    if (!b) return nullptr; // opening the device said why, once

    auto bytes = fetch ? fetch() : std::nullopt;
    if (!bytes) {
        logLine("[Sounds.load] sound not found: " + id);
        s.failed.insert(id);
        return nullptr;
    }
    std::string error;
    auto sound = b->decode(bytes->data(), bytes->size(), error);
    if (!sound) {
        logLine("[Sounds.load] cannot decode " + id + ": " + error);
        s.failed.insert(id);
        return nullptr;
    }
    s.sounds.emplace(id, sound);
    return sound;
}

bool Sounds::isLoaded(const std::string& id) {
    return state().sounds.count(id) > 0;
}

void Sounds::reset() {
    auto& s = state();
    s.sounds.clear();
    s.failed.clear();
    s.backend.reset();
    s.openTried = false;
}

} // namespace gw
