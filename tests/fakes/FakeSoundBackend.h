#pragma once

#include "platform/sound/Sound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class FakeSoundBackend;
class FakeSound;

// A playback handle that moves only when the test moves it.
class FakeSoundChannel : public gw::SoundChannel {
public:
    std::string name;                       // the sound's name
    std::shared_ptr<const FakeSound> sound; // held while the handle lives, as the real one does
    double startMs = 0;
    double loopStartMs = 0; // where the passes after the first begin
    int loops = 0;
    double soundLength = 0;
    bool isPlaying = true;
    bool wasStopped = false;

    void stop() override;
    bool playing() const override { return isPlaying; }
    double position() const override { return _position; }
    int loopsLeft() const override;
    int passesDone() const override { return _passesDone; }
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
    // The present pass reaches the end of the sound: the next pass starts at loopStartMs, or, after the last
    // one, the handle reports its end.
    void endPass();
    // Passes until the last one has ended.
    void runToEnd();

private:
    friend class FakeSound;
    double _position = 0;
    int _passesDone = 0;
    double _volume = 1, _pan = 0;
    double _leftPeak = 0, _rightPeak = 0;
};

class FakeSound : public gw::Sound, public std::enable_shared_from_this<FakeSound> {
public:
    FakeSound(FakeSoundBackend& backend, std::string name, double lengthMs)
        : _backend(backend), _name(std::move(name)), _length(lengthMs) {}
    double length() const override { return _length; }
    std::shared_ptr<gw::SoundChannel> play(double startMs, int loops, double volume, double pan) override {
        return playWithLoop(startMs, startMs, loops, volume, pan);
    }
    std::shared_ptr<gw::SoundChannel> playWithLoop(double startMs, double loopStartMs, int loops,
                                                   double volume, double pan) override;
    // As much as the real backend would hold: 16-bit stereo at 44.1 kHz.
    static std::size_t bytesFor(double lengthMs) { return static_cast<std::size_t>(lengthMs * 44.1) * 4; }
    std::size_t sampleBytes() const override { return bytesFor(_length); }
    bool isPlaying() const override;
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
    // Written by whichever thread decodes: read them after the decodes are joined.
    int decodes = 0;
    std::thread::id decodeThread;

    std::vector<std::shared_ptr<FakeSoundChannel>> playing() const;
    // The handle started last for a sound, or none.
    std::shared_ptr<FakeSoundChannel> lastOf(const std::string& name) const;
    std::shared_ptr<FakeSoundChannel> last() const { return started.empty() ? nullptr : started.back(); }

    // Takes the place of the process's backend, and of every sound asset that exists a fake sound of
    // `lengthMs` named by its asset id: a test of the game sees each sound it starts. Audio::reset and
    // Sounds::reset (the runtime's shutdown) undo it.
    static FakeSoundBackend& installForAssets(double lengthMs = 500);
};
