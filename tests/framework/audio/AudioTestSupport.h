#pragma once

#include "fakes/FakeSoundBackend.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioList.h"
#include "platform/runtime/Log.h"
#include "platform/sound/Sounds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>

// The list the tests play from: ids 1-3 with list volumes 1, 0.8 and 1.5, an intro piece, a piece played
// once, and an entry whose file is missing.
class TestMusic : public AudioList {
public:
    TestMusic() {
        _assetPath = "music/";
        addAudioFile(1, getMP3Path("a"), 1, std::string("A"));
        addAudioFile(2, getMP3Path("b"), 0.8);
        addAudioFile(3, getMP3Path("c"), 1.5);
        addAudioFile(7, getMP3Path("ending"));
        addAudioFile(9, getMP3Path("missing"));
        addAudioFile(10, getMP3Path("train"));
    }
    using AudioList::getM4APath;
    using AudioList::getMP3Path;
    using AudioList::getOGGPath;
    using AudioList::getWAVPath;
};

// A fake backend, asset bytes in memory and a clean mixer for every test.
class AudioFixture : public ::testing::Test {
protected:
    FakeSoundBackend* fake = nullptr;
    std::map<std::string, std::vector<uint8_t>> files;

    void SetUp() override {
        gw::Sounds::reset();
        auto backend = std::make_unique<FakeSoundBackend>();
        fake = backend.get();
        gw::Sounds::setBackend(std::move(backend));
        Audio::reset();
        Audio::setSoundSource([this](const std::string& id) -> std::optional<std::vector<uint8_t>> {
            auto it = files.find(id);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        for (const char* name : {"a", "b", "c", "ending", "train"})
            addFile(std::string("music/") + name + ".mp3", name, 120000);
        addFile("sfx/door.mp3", "door", 800);
        addFile("sfx/step.mp3", "step", 300);
    }
    void TearDown() override {
        Audio::reset();
        Audio::setSoundSource(nullptr);
        gw::Sounds::reset();
    }

    void addFile(const std::string& id, const std::string& name, double lengthMs) {
        files[id] = FakeSoundBackend::soundBytes(name, lengthMs);
    }
    std::unique_ptr<AudioTrack> musicTrack(double volumeMod = 1) {
        return std::make_unique<AudioTrack>(std::make_unique<TestMusic>(), volumeMod);
    }
    std::shared_ptr<FakeSoundChannel> last(const std::string& name) const { return fake->lastOf(name); }

    // The handles still playing, in the order they were started: name@start xloops vvolume, with >loop
    // after the start when the repeats begin elsewhere.
    std::string playing() const {
        std::ostringstream s;
        bool first = true;
        for (auto& ch : fake->playing()) {
            if (!first) s << " | ";
            first = false;
            char vol[32];
            std::snprintf(vol, sizeof vol, "%.2f", ch->volume() + 0.0);
            s << ch->name << "@" << ch->startMs;
            if (ch->loopStartMs != ch->startMs) s << ">" << ch->loopStartMs;
            s << " x" << (ch->loops >= gw::LOOP_FOREVER ? std::string("inf") : std::to_string(ch->loops))
              << " v" << vol;
        }
        return s.str();
    }
};
