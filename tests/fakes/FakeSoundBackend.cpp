/*
 * Stands in for the sound output: a started sound yields a handle whose passes end when a test
 * says so, and the backend keeps that handle in `started`. Bytes from soundBytes() carry a length
 * and a name through decode() to makeSound(), and playWithLoop() turns the sound into handles. A
 * sound keeps a reference to its backend, so the backend must still exist when the sound is
 * started or asked whether it plays.
 */
#include "fakes/FakeSoundBackend.h"

#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "platform/sound/Sounds.h"

#include <algorithm>
#include <sstream>

void FakeSoundChannel::stop() {
    // A stop does not dispatch _complete, and on a handle that has already ended it leaves
    // wasStopped false, which tells the two endings apart.
    if (!isPlaying) return;
    isPlaying = false;
    wasStopped = true;
}

int FakeSoundChannel::loopsLeft() const {
    if (loops >= gw::LOOP_FOREVER) return gw::LOOP_FOREVER;
    return isPlaying ? std::max(0, loops - _passesDone) : 0;
}

void FakeSoundChannel::endPass() {
    if (!isPlaying) return;
    // loops counts the repeats after the first pass: with loops = 1 the first call jumps back to
    // loopStartMs, and the second ends the handle with _passesDone at 2.
    if (loops >= gw::LOOP_FOREVER || _passesDone < loops) {
        ++_passesDone;
        _position = loopStartMs;
        return;
    }
    ++_passesDone;
    // Cleared before the dispatch, so that a listener sees an ended handle and can start another
    // sound in the channel it frees.
    isPlaying = false;
    _position = soundLength;
    _complete.dispatch();
}

void FakeSoundChannel::runToEnd() {
    if (loops >= gw::LOOP_FOREVER) return;
    while (isPlaying)
        endPass();
}

std::shared_ptr<gw::SoundChannel> FakeSound::playWithLoop(double startMs, double loopStartMs, int loops,
                                                          double volume, double pan) {
    // Handles that ended or were stopped stay in `started` but no longer take up a channel here.
    if (static_cast<int>(_backend.playing().size()) >= _backend.maxChannels) return nullptr;
    auto ch = std::make_shared<FakeSoundChannel>();
    ch->name = _name;
    ch->sound = shared_from_this();
    ch->startMs = std::clamp(startMs, 0.0, _length);
    ch->loopStartMs = std::clamp(loopStartMs, 0.0, _length);
    ch->loops = std::max(0, loops);
    ch->soundLength = _length;
    ch->_position = ch->startMs;
    ch->_volume = volume;
    ch->_pan = pan;
    _backend.started.push_back(ch);
    return ch;
}

bool FakeSound::isPlaying() const {
    for (auto& ch : _backend.started)
        if (ch->sound.get() == this && ch->isPlaying) return true;
    return false;
}

std::vector<uint8_t> FakeSoundBackend::soundBytes(const std::string& name, double lengthMs) {
    std::ostringstream s;
    s << "FAKESOUND " << lengthMs << " " << name;
    auto text = s.str();
    return {text.begin(), text.end()};
}

std::shared_ptr<gw::Sound> FakeSoundBackend::decode(const uint8_t* data, std::size_t size,
                                                    std::string& error) {
    std::istringstream s(std::string(reinterpret_cast<const char*>(data), size));
    std::string magic, name;
    double length = 0;
    // The name is the rest: asset ids hold spaces.
    if (!(s >> magic >> length) || !std::getline(s >> std::ws, name) || magic != "FAKESOUND" || length <= 0) {
        // An empty name ends here too, because getline then has nothing to read.
        error = "not a fake sound";
        return nullptr;
    }
    ++decodes;
    decodeThread = std::this_thread::get_id();
    return makeSound(name, length);
}

std::shared_ptr<gw::Sound> FakeSoundBackend::makeSound(const std::string& name, double lengthMs) {
    return std::make_shared<FakeSound>(*this, name, lengthMs);
}

std::vector<std::shared_ptr<FakeSoundChannel>> FakeSoundBackend::playing() const {
    std::vector<std::shared_ptr<FakeSoundChannel>> out;
    for (auto& ch : started)
        if (ch->isPlaying) out.push_back(ch);
    return out;
}

std::shared_ptr<FakeSoundChannel> FakeSoundBackend::lastOf(const std::string& name) const {
    for (auto it = started.rbegin(); it != started.rend(); ++it)
        if ((*it)->name == name) return *it;
    return nullptr;
}

FakeSoundBackend& FakeSoundBackend::installForAssets(double lengthMs) {
    auto backend = std::make_unique<FakeSoundBackend>();
    // Taken before the move: the object keeps its address when its unique_ptr is handed over.
    FakeSoundBackend& fake = *backend;
    gw::Sounds::setBackend(std::move(backend));
    Audio::setSoundSource([lengthMs](const std::string& id) -> std::optional<std::vector<uint8_t>> {
        if (!AssetManager::hasAsset(id)) return std::nullopt;
        return soundBytes(id, lengthMs);
    });
    return fake;
}
