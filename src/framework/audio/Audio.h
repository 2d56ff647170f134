#pragma once

#include "framework/audio/AudioTrack.h"

#include "platform/sound/Sound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The process-wide mixer: the tracks under their fixed names, the master volume every level is multiplied by,
// and the per-frame step of the tracks whose long audio is fading.
class Audio {
public:
    using SoundSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& assetID)>;

    static std::unique_ptr<AudioTrack> music;
    static std::unique_ptr<AudioTrack> speech;
    static std::unique_ptr<AudioTrack> ambient;
    static std::unique_ptr<AudioTrack> sfx;
    static std::unique_ptr<AudioTrack> video;

    static double masterVolume() { return _masterVolume; }
    // Re-applies the long audio's level of every track; one-shots and numbered channels keep theirs.
    static void setMasterVolume(double value);

    static void update(double frameTime = 0.03333333333333333);
    static void addFadingTrack(AudioTrack* track);
    static void removeFadingTrack(AudioTrack* track);
    static const std::vector<AudioTrack*>& fadingTracksList() { return _fadingTracksList; }

    // The sound of an asset id, decoded once and kept (long pieces within a memory budget); none when the
    // file is missing or damaged.
    static std::shared_ptr<gw::Sound> loadSound(const std::string& filePath);
    // Starts decoding a sound file on a worker, so that its first play need not wait for it: the screens ask
    // for their music when they load.
    static void prepareSound(const std::string& filePath);
    // Whether a sound asked for by prepareSound is still decoding; playing it now would wait for it.
    static bool isSoundPreparing(const std::string& filePath);
    // Where sound files' bytes come from; the asset manager unless a test says otherwise.
    static void setSoundSource(SoundSource source);

    // Drops the tracks, the fades and a test's sound source, and sets the master volume back to 1.
    static void reset();

private:
    static double _masterVolume;
    static std::vector<AudioTrack*> _fadingTracksList;
};
