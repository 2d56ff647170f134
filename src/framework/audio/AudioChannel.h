#pragma once

#include "platform/signal/Signal.h"
#include "platform/sound/Sound.h"

#include <memory>

// One playing sound inside a track, with a linear volume fade. A sound started at a non-zero position plays
// that first pass once and then goes on from the loop point.
class AudioChannel {
public:
    std::shared_ptr<gw::Sound> sound;
    // Kept after a stop, so the position stays readable.
    std::shared_ptr<gw::SoundChannel> channel;
    int loops = 0;
    double resetStartTime = 0;
    bool inFirstPlay = false;
    int currentAudioID = 0;

    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // A negative `loops` after a non-zero start plays the first pass only.
    void play(const std::shared_ptr<gw::Sound>& sound, double volume, int loops, double startTime = 0,
              double resetStartTime = 0);
    void stop();
    void fadeToVolume(double newVolume, double fadeTime);
    // Steps the fade; true when it stepped.
    bool fadeUpdate(double frameTime);
    void cancelFade();
    bool isFading() const { return _fadeTimeToGo > 0; }
    void transferSoundFrom(AudioChannel& other);
    void onSoundComplete();

    double volume() const { return _volume; }
    void setVolume(double value);
    double position() const { return channel ? channel->position() : 0; }
    // Its sound ended by itself and nothing follows.
    bool hasEnded() const { return channel && !channel->playing() && !inFirstPlay && !_stopped; }
    // Passes still to come after the present one, counted from the piece's start.
    int passesAfterPresent() const;

private:
    void listenForCompletion();

    double _volume = 0;
    double _fadeTimeToGo = 0;
    double _volumeSpeed = 0;
    double _volumeTarget = 0;
    bool _stopped = false;
    gw::ScopedConnection _completion;
};
