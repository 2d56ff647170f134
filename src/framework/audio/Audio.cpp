/*
 * Holds the process-wide tracks, the master volume and the list of tracks to step each frame, and
 * turns asset ids into decoded sounds. A track registers itself when it starts a fade; update
 * steps it and drops it once it reports that nothing moved. Sound bytes come through a replaceable
 * source, which loadSound and prepareSound wrap in a fetch function for gw::Sounds.
 */
#include "framework/audio/Audio.h"

#include "framework/assets/AssetManager.h"

#include "platform/sound/Sounds.h"

#include <algorithm>

std::unique_ptr<AudioTrack> Audio::music;
std::unique_ptr<AudioTrack> Audio::speech;
std::unique_ptr<AudioTrack> Audio::ambient;
std::unique_ptr<AudioTrack> Audio::sfx;
std::unique_ptr<AudioTrack> Audio::video;
double Audio::_masterVolume = 1;
// Plain pointers without ownership: a track takes itself out in its destructor.
std::vector<AudioTrack*> Audio::_fadingTracksList;

namespace {

// Sound files are assets like any other: found by id, in the folder of their type.
Audio::SoundSource defaultSoundSource() {
    return [](const std::string& id) -> std::optional<std::vector<uint8_t>> {
        auto bytes = AssetManager::getByteArray(id);
        if (!bytes) return std::nullopt;
        return bytes->data();
    };
}

Audio::SoundSource& soundSource() {
    static Audio::SoundSource source = defaultSoundSource();
    return source;
}

// Whether the sounds come from the asset service, which can read a file on a worker.
bool& fromAssets() {
    static bool assets = true;
    return assets;
}

} // namespace

void Audio::setMasterVolume(double value) {
    _masterVolume = value;
    // Setting the volume a track already has makes it work out its level again, so the new master
    // volume must be stored first.
    for (auto* track : {music.get(), speech.get(), ambient.get(), sfx.get(), video.get()})
        if (track) track->setVolume(track->volume());
}

void Audio::update(double frameTime) {
    for (std::size_t i = 0; i < _fadingTracksList.size();) {
        // After an erase the next track slides into slot i, so the index moves on only when the
        // track stays.
        if (_fadingTracksList[i]->fadeLongAudioUpdate(frameTime))
            _fadingTracksList.erase(_fadingTracksList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void Audio::addFadingTrack(AudioTrack* track) {
    // A track listed twice would be stepped twice a frame and fade at double speed.
    if (track &&
        std::find(_fadingTracksList.begin(), _fadingTracksList.end(), track) == _fadingTracksList.end())
        _fadingTracksList.push_back(track);
}

void Audio::removeFadingTrack(AudioTrack* track) {
    std::erase(_fadingTracksList, track);
}

namespace {

gw::Sounds::Fetch fetchOf(const std::string& filePath) {
    // The path is captured by value so that the function outlives the caller's string; the source
    // is looked up when the function runs.
    return [filePath]() -> std::optional<std::vector<uint8_t>> {
        const auto& source = soundSource();
        if (!source) return std::nullopt;
        return source(filePath);
    };
}

} // namespace

std::shared_ptr<gw::Sound> Audio::loadSound(const std::string& filePath) {
    return gw::Sounds::load(filePath, fetchOf(filePath));
}

void Audio::prepareSound(const std::string& filePath) {
    if (filePath.empty()) return;
    // A file that is there is read on the worker that decodes it; a missing one is told of at once.
    if (fromAssets() && AssetManager::hasAsset(filePath) && !gw::Sounds::isLoaded(filePath))
        return gw::Sounds::prepare(filePath, AssetManager::readerOf(filePath), true);
    gw::Sounds::prepare(filePath, fetchOf(filePath));
}

bool Audio::isSoundPreparing(const std::string& filePath) {
    return !filePath.empty() && gw::Sounds::isPreparing(filePath);
}

void Audio::setSoundSource(SoundSource source) {
    soundSource() = std::move(source);
    // Keeps prepareSound from going round the new source to the asset manager's reader.
    fromAssets() = false;
}

void Audio::reset() {
    for (auto* track : {&music, &speech, &ambient, &sfx, &video})
        track->reset();
    _fadingTracksList.clear();
    _masterVolume = 1;
    soundSource() = defaultSoundSource();
    fromAssets() = true;
}
