#include "framework/audio/AudioChannel.h"

#include <algorithm>

void AudioChannel::play(const std::shared_ptr<gw::Sound>& newSound, double volume, int newLoops,
                        double startTime, double newResetStartTime) {
    _completion.disconnect(); // the sound it played goes on unless the caller stopped it
    sound = newSound;
    _volume = volume;
    loops = newLoops;
    resetStartTime = newResetStartTime;
    _stopped = false;
    channel.reset();
    if (!sound) {
        inFirstPlay = false;
        return;
    }
    if (startTime == 0) {
        inFirstPlay = false;
        channel = sound->play(0, std::max(0, loops), volume, 0);
    } else {
        inFirstPlay = true;
        channel = sound->play(startTime, 0, volume, 0);
        if (channel) listenForCompletion();
    }
}

void AudioChannel::listenForCompletion() {
    _completion = channel->complete().add([this] { onSoundComplete(); });
}

void AudioChannel::onSoundComplete() {
    _completion.disconnect();
    inFirstPlay = false;
    if (loops < 0 || !sound) return;
    channel = sound->play(resetStartTime, loops, _volume, 0);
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
    _completion.disconnect();
    channel = other.channel;
    inFirstPlay = false;
    _stopped = other._stopped;
    if (!channel) return;
    _volume = channel->volume();
    sound = other.sound;
    loops = other.loops;
    resetStartTime = other.resetStartTime;
    if (other.inFirstPlay) {
        // An intro that ends while it fades out still goes on at its loop point.
        other.inFirstPlay = false;
        other._completion.disconnect();
        inFirstPlay = true;
        listenForCompletion();
    }
}

int AudioChannel::passesAfterPresent() const {
    if (loops >= gw::LOOP_FOREVER) return gw::LOOP_FOREVER;
    if (inFirstPlay) return loops < 0 ? 0 : loops + 1;
    return channel ? channel->loopsLeft() : 0;
}
