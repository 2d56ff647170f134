#include "framework/audio/AudioChannel.h"

#include <algorithm>

void AudioChannel::play(const std::shared_ptr<gw::Sound>& newSound, double volume, int newLoops,
                        double startTime, double newResetStartTime) {
    sound = newSound;
    _volume = volume;
    loops = newLoops;
    resetStartTime = newResetStartTime;
    _stopped = false;
    _startedPastZero = startTime != 0;
    channel.reset();
    if (!sound) return;
    if (startTime == 0) {
        channel = sound->play(0, std::max(0, loops), volume, 0);
        return;
    }
    // One handle plays the first pass from the start position, then the loop region once and `loops` times
    // more.
    const int passes = loops < 0 ? 0 : (loops >= gw::LOOP_FOREVER - 1 ? gw::LOOP_FOREVER : loops + 1);
    channel = sound->playWithLoop(startTime, resetStartTime, passes, volume, 0);
}

void AudioChannel::stop() {
    if (!channel) return;
    channel->stop();
    _stopped = true;
}

void AudioChannel::setVolume(double value) {
    if (_fadeTimeToGo > 0) {
        _volumeTarget = value;
        _volumeSpeed = (value - _volume) / _fadeTimeToGo;
    } else if (channel) {
        _volume = value;
        channel->setVolume(value);
    }
}

void AudioChannel::fadeToVolume(double newVolume, double fadeTime) {
    _volumeTarget = newVolume;
    if (fadeTime > 0) {
        _fadeTimeToGo = fadeTime;
        _volumeSpeed = (_volumeTarget - _volume) / fadeTime;
        return;
    }
    // A fade over no time is a jump to its target.
    cancelFade();
    if (channel) {
        _volume = newVolume;
        channel->setVolume(newVolume);
    }
}

void AudioChannel::cancelFade() {
    _fadeTimeToGo = 0;
    _volumeSpeed = 0;
}

bool AudioChannel::fadeUpdate(double frameTime) {
    if (!(_fadeTimeToGo > 0) || !channel) return false;
    _volume += _volumeSpeed * frameTime;
    if (_volume < 0) _volume = 0;
    if (_volumeSpeed > 0 && _volume > _volumeTarget) _volume = _volumeTarget;
    if (_volumeSpeed < 0 && _volume < _volumeTarget) _volume = _volumeTarget;
    _fadeTimeToGo = std::max(0.0, _fadeTimeToGo - frameTime);
    // Rounding must not leave a fade a hair short of its target.
    if (_fadeTimeToGo == 0) _volume = std::max(0.0, _volumeTarget);
    channel->setVolume(_volume);
    channel->setPan(0);
    return true;
}

void AudioChannel::transferSoundFrom(AudioChannel& other) {
    channel = other.channel;
    _stopped = other._stopped;
    // The handle goes on to its loop point by itself; a first pass under way is now this channel's.
    _startedPastZero = other._startedPastZero;
    other._startedPastZero = false;
    if (!channel) return;
    _volume = channel->volume();
    sound = other.sound;
    loops = other.loops;
    resetStartTime = other.resetStartTime;
}

int AudioChannel::passesAfterPresent() const {
    if (loops >= gw::LOOP_FOREVER) return gw::LOOP_FOREVER;
    return channel ? channel->loopsLeft() : 0;
}
