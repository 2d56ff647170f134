#pragma once

#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioClass.h"
#include "framework/audio/AudioList.h"

#include "platform/signal/Signal.h"
#include "platform/sound/Sound.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// One group of the mixer (music, speech, ambience, effects): one-shots, one-shot sequences, numbered looping
// channels and one long piece that blends into the next, can play an intro before looping from a point, and
// pauses and resumes where it stopped. Every level is call volume × list volume × `volume` × `volumeMod` ×
// the master volume.
class AudioTrack {
public:
    // An element of a one-shot sequence: a list id, an embedded sound or an asset id.
    using ShortAudioItem = std::variant<int, AudioClass, std::string>;
    using Handle = std::shared_ptr<gw::SoundChannel>;

    explicit AudioTrack(std::unique_ptr<AudioList> audioList = nullptr, double volumeMod = 1);
    virtual ~AudioTrack();
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    double volume() const { return _volume; }
    void setVolume(double value);
    double volumeMod() const { return _volumeMod; }
    void setVolumeMod(double value);
    double currentShortAudioLevel() const;
    AudioList* audioList() const { return _audioList.get(); }
    bool isPlayingLongAudio() const { return _isPlayingLongAudio; }
    bool isLongAudioPaused() const { return _isLongAudioPaused; }
    int currentLongAudioID() const { return _currentLongAudioID; }

    // One-shots.
    Handle playShortAudioFile(const std::string& audioFile, double volume = 1, double startTime = 0,
                              double pan = 0);
    Handle playShortAudioClass(const AudioClass& audioClass, double volume = 1, double startTime = 0,
                               double pan = 0);
    Handle playShortAudioID(int audioID, double volume = 1, double startTime = 0, double pan = 0);
    void stopShortAudio();
    void playShortAudioList(std::vector<ShortAudioItem> audioClassList, double volume = 1,
                            std::function<void()> callback = nullptr);

    // Numbered channels.
    int createAudioChannel();
    void destroyAudioChannel(int audioChannelID);
    void playAudioChannelID(int audioChannelID, int audioID, double volume = 1, int loops = gw::LOOP_FOREVER);
    void playAudioChannelClass(int audioChannelID, const AudioClass& audioClass, double volume = 1,
                               int loops = gw::LOOP_FOREVER);
    void stopAudioChannel(int audioChannelID);
    void setAudioChannelVolume(int audioChannelID, double volume);
    void fadeAudioChannelToVolume(int audioChannelID, double volume, double fadeTime);

    // The long piece.
    void playLongAudioID(int audioID, double volume = 1, double crossFadeTime = 0,
                         int loops = gw::LOOP_FOREVER, bool rememberPosition = false, double startTime = 0,
                         double resetStartTime = 0);
    void playLongAudioFile(const std::string& audioFile, double volume = 1, double crossFadeTime = 0,
                           int loops = gw::LOOP_FOREVER, bool rememberPosition = false, double startTime = 0,
                           double resetStartTime = 0, int audioID = -1);
    void playLongAudioClass(const AudioClass& audioClass, double volume = 1, double crossFadeTime = 0,
                            int loops = gw::LOOP_FOREVER, bool rememberPosition = false, double startTime = 0,
                            double resetStartTime = 0, int audioID = -1);
    void playLongAudioSound(const std::shared_ptr<gw::Sound>& audioSound, double volume = 1,
                            double crossFadeTime = 0, int loops = gw::LOOP_FOREVER,
                            bool rememberPosition = false, double startTime = 0, double resetStartTime = 0,
                            int audioID = -1);
    // Decodes a piece on a worker ahead of its first play; the screens call it when they load their music.
    // Embedded sounds need no decoding.
    void prepareLongAudioID(int audioID) const;
    void prepareLongAudioFile(const std::string& audioFile) const;
    // Whether the piece of an id is still decoding after prepareLongAudioID.
    bool isLongAudioIDPreparing(int audioID) const;
    uint32_t getLongAudioPosition() const;
    void storeLongAudioPosition();
    void stopLongAudio(bool remove = true, bool forgetLongAudioID = true);
    void fadeOutAndStopLongAudio(double fadeTime = 0);
    void fadeLongAudio(double volume = 1, double fadeTime = 0);
    void pauseLongAudio();
    void resumeLongAudio();
    // The mixer's per-frame step; true when no fade is left.
    bool fadeLongAudioUpdate(double frameTime);

private:
    struct Sequence {
        std::vector<ShortAudioItem> items;
        double volume = 1;
        std::function<void()> callback;
        Handle playing;
        gw::ScopedConnection completion;
    };

    double trackLevel() const;
    // The list volume for re-applied and faded levels: only when there is a list, an id and a non-zero
    // volume.
    double presentListFactor() const;
    std::shared_ptr<gw::Sound> soundOfEntry(int audioID) const;
    AudioChannel* numberedChannel(int audioChannelID);
    void playOnChannel(AudioChannel& ch, const std::shared_ptr<gw::Sound>& sound, double level, int loops);
    void reapplyLevel();
    void stopBothLongChannels();
    bool anyNumberedChannelFading() const;
    void playSequenceHead();
    void onSequenceSoundComplete();
    void endSequence();

    double _volume = 1;
    double _volumeMod = 1;
    std::unique_ptr<AudioList> _audioList;
    Handle _currentShortAudio;
    std::unique_ptr<Sequence> _sequence;
    std::map<int, std::unique_ptr<AudioChannel>> _audioChannels;
    int _audioChannelIDCounter = 1;

    int _currentLongAudioID = -1;
    double _currentLongAudioVolume = 1;
    AudioChannel _currentLongAudioChannel;
    AudioChannel _previousLongAudioChannel;
    bool _longAudioFadingAndStopping = false;
    bool _isPlayingLongAudio = false;
    bool _isLongAudioPaused = false;
    // What a resume continues with: the passes after the interrupted one, and whether the piece had ended.
    int _pausedPassesLeft = gw::LOOP_FOREVER;
    bool _pausedPieceEnded = false;
    std::unordered_map<int, uint32_t> _longAudioPositions;
};
