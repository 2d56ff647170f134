#pragma once

#include "platform/sound/Sound.h"

#include <memory>

// One playing sound inside a track, with a linear volume fade. A sound started at a non-zero position plays
// that first pass once and then goes on from the loop point: the platform runs the first pass straight into
// the loop, so the hand-over has no gap and needs nothing from the main thread.
class AudioChannel {
public:
    std::shared_ptr<gw::Sound> sound;
    // Kept after a stop, so the position stays readable.
    std::shared_ptr<gw::SoundChannel> channel;
    int loops = 0;
    double resetStartTime = 0;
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
    // Takes over the other's handle; a first pass under way goes on at its loop point here.
    void transferSoundFrom(AudioChannel& other);

    // Playing the single first pass that began at a non-zero position and goes on at the loop point.
    bool inFirstPlay() const {
        return _startedPastZero && channel && channel->playing() && channel->passesDone() == 0;
    }
    double volume() const { return _volume; }
    void setVolume(double value);
    double position() const { return channel ? channel->position() : 0; }
    // Its sound ended by itself and nothing follows.
    bool hasEnded() const { return channel && !channel->playing() && !_stopped; }
    // Passes still to come after the present one, counted from the piece's start.
    int passesAfterPresent() const;

private:
    double _volume = 0;
    double _fadeTimeToGo = 0;
    double _volumeSpeed = 0;
    double _volumeTarget = 0;
    bool _stopped = false;
    bool _startedPastZero = false;
};
