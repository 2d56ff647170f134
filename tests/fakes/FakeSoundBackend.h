#pragma once

#include "platform/sound/Sound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FakeSoundBackend;

// A playback handle that moves only when the test moves it.
class FakeSoundChannel : public gw::SoundChannel {
public:
    std::string name; // the sound's name
    double startMs = 0;
    int loops = 0;
    double soundLength = 0;
    bool isPlaying = true;
    bool wasStopped = false;
    int passesDone = 0;

    void stop() override;
    bool playing() const override { return isPlaying; }
    double position() const override { return _position; }
    int loopsLeft() const override;
    double volume() const override { return _volume; }
    void setVolume(double v) override { _volume = v; }
    double pan() const override { return _pan; }
    void setPan(double p) override { _pan = p; }
    double leftPeak() const override { return _leftPeak; }
    double rightPeak() const override { return _rightPeak; }

    void setPosition(double ms) { _position = ms; }
    void setPeaks(double left, double right) {
        _leftPeak = left;
        _rightPeak = right;
    }
    // The present pass reaches the end of the sound: the next pass starts at startMs, or, after the last one,
    // the handle reports its end.
    void endPass();
    // Passes until the last one has ended.
    void runToEnd();

private:
    friend class FakeSound;
    double _position = 0;
    double _volume = 1, _pan = 0;
    double _leftPeak = 0, _rightPeak = 0;
};

class FakeSound : public gw::Sound {
public:
    FakeSound(FakeSoundBackend& backend, std::string name, double lengthMs)
        : _backend(backend), _name(std::move(name)), _length(lengthMs) {}
    double length() const override { return _length; }
    std::shared_ptr<gw::SoundChannel> play(double startMs, int loops, double volume, double pan) override;
    const std::string& name() const { return _name; }

private:
    FakeSoundBackend& _backend;
    std::string _name;
    double _length;
};

// Decodes the bytes made by soundBytes() and nothing else; every start is recorded in `started`.
class FakeSoundBackend : public gw::SoundBackend {
public:
    static std::vector<uint8_t> soundBytes(const std::string& name, double lengthMs);

    std::shared_ptr<gw::Sound> decode(const uint8_t* data, std::size_t size, std::string& error) override;

    // A sound that does not go through decoding (an embedded sound).
    std::shared_ptr<gw::Sound> makeSound(const std::string& name, double lengthMs);

    // Handles in the order they were started, stopped and ended ones included.
    std::vector<std::shared_ptr<FakeSoundChannel>> started;
    int maxChannels = 32;
    int decodes = 0;

    std::vector<std::shared_ptr<FakeSoundChannel>> playing() const;
    // The handle started last for a sound, or none.
    std::shared_ptr<FakeSoundChannel> lastOf(const std::string& name) const;
    std::shared_ptr<FakeSoundChannel> last() const { return started.empty() ? nullptr : started.back(); }
};
