#include "platform/sound/Sounds.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/Workers.h"
#include "platform/sound/MixerSoundBackend.h"

#include <exception>
#include <future>
#include <unordered_map>
#include <unordered_set>

namespace gw {

namespace {

// One decode on a worker. The worker writes the result before it posts; the main thread reads it after the
// queue hands it over or after waiting for the worker.
struct Job {
    Sounds::Fetch fetch; // when the worker fetches the bytes itself
    bool missing = false;
    std::vector<uint8_t> bytes;
    std::shared_ptr<Sound> sound;
    std::string error;
};

struct Pending {
    std::shared_ptr<Job> job;
    std::future<void> work;
};

struct Kept {
    std::shared_ptr<Sound> sound;
    uint64_t lastUse = 0;
};

struct SoundsState {
    std::unique_ptr<SoundBackend> backend;
    bool openTried = false;
    std::unordered_map<std::string, Kept> sounds;
    std::unordered_set<std::string> failed;
    std::unordered_map<std::string, Pending> preparing;
    std::size_t longBudget = Sounds::DEFAULT_LONG_SOUND_BUDGET;
    uint64_t clock = 0;
    uint64_t generation = 0; // results of workers started before a reset are dropped
};

SoundsState& state() {
    static SoundsState s;
    return s;
}

bool isLong(const Sound& sound) {
    return sound.sampleBytes() >= Sounds::LONG_SOUND_BYTES;
}

// Drops the long pieces used longest ago, never one that plays and never `keep`, until the rest fit.
void trimLongSounds(const std::string& keep) {
    auto& s = state();
    std::size_t total = Sounds::longSoundBytes();
    while (total > s.longBudget) {
        auto oldest = s.sounds.end();
        for (auto it = s.sounds.begin(); it != s.sounds.end(); ++it) {
            const Sound& sound = *it->second.sound;
            if (it->first == keep || !isLong(sound) || sound.isPlaying()) continue;
            if (oldest == s.sounds.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == s.sounds.end()) return;
        total -= oldest->second.sound->sampleBytes();
        s.sounds.erase(oldest);
    }
}

std::shared_ptr<Sound> keep(const std::string& id, std::shared_ptr<Sound> sound, const std::string& error) {
    auto& s = state();
    if (!sound) {
        logLine("[Sounds.load] cannot decode " + id + ": " + error);
        s.failed.insert(id);
        return nullptr;
    }
    s.sounds[id] = Kept{sound, ++s.clock};
    if (isLong(*sound)) trimLongSounds(id);
    return sound;
}

std::shared_ptr<Sound> decodeNow(SoundBackend& backend, const std::vector<uint8_t>& bytes,
                                 std::string& error) {
    try {
        return backend.decode(bytes.data(), bytes.size(), error);
    } catch (const std::exception& e) {
        // Memory for a huge piece: the sound is missing, the game goes on.
        error = e.what();
        return nullptr;
    }
}

// Hands a decode's result over once, waiting for it when it is still under way. `only` names the job a
// delivery belongs to; a load that took the result earlier leaves the delivery nothing.
std::shared_ptr<Sound> takeJob(const std::string& id, const Job* only) {
    auto& s = state();
    auto it = s.preparing.find(id);
    if (it == s.preparing.end() || (only && it->second.job.get() != only)) return nullptr;
    Pending pending = std::move(it->second);
    s.preparing.erase(it);
    if (pending.work.valid()) pending.work.wait();
    if (pending.job->missing) {
        logLine("[Sounds.load] sound not found: " + id);
        s.failed.insert(id);
        return nullptr;
    }
    return keep(id, std::move(pending.job->sound), pending.job->error);
}

std::optional<std::vector<uint8_t>> fetchOrLog(const std::string& id, const Sounds::Fetch& fetch) {
    auto bytes = fetch ? fetch() : std::nullopt;
    if (!bytes) {
        logLine("[Sounds.load] sound not found: " + id);
        state().failed.insert(id);
    }
    return bytes;
}

} // namespace

void Sounds::setBackend(std::unique_ptr<SoundBackend> backend) {
    finishPreparing();
    auto& s = state();
    s.sounds.clear();
    s.failed.clear();
    s.preparing.clear();
    ++s.generation;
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
    if (auto it = s.sounds.find(id); it != s.sounds.end()) {
        it->second.lastUse = ++s.clock;
        return it->second.sound;
    }
    if (s.failed.count(id)) return nullptr;
    if (s.preparing.count(id)) return takeJob(id, nullptr);
    auto* b = backend();
    if (!b) return nullptr; // opening the device said why, once

    auto bytes = fetchOrLog(id, fetch);
    if (!bytes) return nullptr;
    std::string error;
    auto sound = decodeNow(*b, *bytes, error);
    return keep(id, std::move(sound), error);
}

void Sounds::prepare(const std::string& id, const Fetch& fetch, bool fetchOnWorker) {
    auto& s = state();
    if (auto it = s.sounds.find(id); it != s.sounds.end()) {
        it->second.lastUse = ++s.clock; // wanted soon: the last to make room
        return;
    }
    if (s.failed.count(id) || s.preparing.count(id)) return;
    auto* b = backend();
    if (!b) return;
    auto job = std::make_shared<Job>();
    if (fetchOnWorker) {
        job->fetch = fetch;
    } else {
        auto bytes = fetchOrLog(id, fetch);
        if (!bytes) return;
        job->bytes = std::move(*bytes);
    }
    const uint64_t generation = s.generation;
    Pending pending{job, {}};
    try {
        pending.work = Workers::start([b, job, id, generation] {
            if (job->fetch) {
                std::optional<std::vector<uint8_t>> bytes = job->fetch();
                job->fetch = nullptr;
                job->missing = !bytes;
                if (bytes) job->bytes = std::move(*bytes);
            }
            if (!job->missing) job->sound = decodeNow(*b, job->bytes, job->error);
            job->bytes = {};
            MainQueue::post([job, id, generation] {
                if (generation == state().generation) takeJob(id, job.get());
            });
        });
    } catch (const std::exception&) {
        return; // no thread to spare: the first play decodes it
    }
    s.preparing.emplace(id, std::move(pending));
}

bool Sounds::isLoaded(const std::string& id) {
    return state().sounds.count(id) > 0;
}

bool Sounds::isPreparing(const std::string& id) {
    return state().preparing.count(id) > 0;
}

void Sounds::finishPreparing() {
    for (auto& [id, pending] : state().preparing)
        if (pending.work.valid()) pending.work.wait();
}

std::size_t Sounds::longSoundBytes() {
    std::size_t total = 0;
    for (auto& [id, kept] : state().sounds)
        if (isLong(*kept.sound)) total += kept.sound->sampleBytes();
    return total;
}

void Sounds::setLongSoundBudget(std::size_t bytes) {
    state().longBudget = bytes;
    trimLongSounds("");
}

void Sounds::reset() {
    finishPreparing();
    auto& s = state();
    s.sounds.clear();
    s.failed.clear();
    s.preparing.clear();
    ++s.generation;
    s.backend.reset();
    s.openTried = false;
    s.longBudget = DEFAULT_LONG_SOUND_BUDGET;
}

} // namespace gw
