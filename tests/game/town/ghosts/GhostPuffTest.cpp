#include "game/town/ghosts/GhostPuff.h"
#include "../../../fakes/FakeSoundBackend.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "game/town/GhostFixture.h"
#include "platform/sound/Sounds.h"

#include <cmath>
#include <set>

namespace {

// A puff ghost of its own, its pictures in the train's atlas and every puff sound on a fake effects track.
class GhostPuffTest : public GhostTest {
protected:
    Vector2D home, leave, human;
    std::unique_ptr<GhostPuff> ghost;
    FakeSoundBackend* sound = nullptr;

    void SetUp() override {
        GhostTest::SetUp();
        tailAtlas(Puff::FRAMES, 16, GhostPuff::PUFF_ATLAS);
        ghost = std::make_unique<GhostPuff>(Ghost::GHOST_PUFF, home, leave, human, 0, 1, 5);
        gw::Sounds::reset();
        auto backend = std::make_unique<FakeSoundBackend>();
        sound = backend.get();
        sound->maxChannels = 1000; // the hisses of a long flight, none of them ended
        gw::Sounds::setBackend(std::move(backend));
        Audio::reset();
        Audio::setSoundSource([](const std::string& id) -> std::optional<std::vector<uint8_t>> {
            return FakeSoundBackend::soundBytes(id, 300);
        });
        Audio::sfx = std::make_unique<AudioTrack>();
    }
    void TearDown() override {
        ghost.reset();
        Audio::reset();
        Audio::setSoundSource(nullptr);
        gw::Sounds::reset();
        GhostTest::TearDown();
    }
    // `steps` floating steps at that speed, flying right; the steps at which a puff came out (from 1).
    std::vector<int> fly(double speed, int steps, int from = 1) {
        std::vector<int> puffed;
        ghost->velocity.setFromNumbers(speed, 0);
        for (int s = 0; s < steps; ++s) {
            ghost->updateTail();
            if (ghost->emissionCounter() == 0) puffed.push_back(from + s);
        }
        return puffed;
    }
};

} // namespace

TEST_F(GhostPuffTest, PuffsComeOutAtTheIntervalOfTheSpeedAndAtOnceWhenTheGhostSpeedsUp) {
    struct Case {
        double speed;
        int interval;
    };
    for (Case c : {Case{0, 20}, Case{10, 13}, Case{24, 3}, Case{24.29, 2}, Case{24.3, 2}, Case{35, 2}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(GhostPuff::interval(c.speed), c.interval);
        ghost = std::make_unique<GhostPuff>(Ghost::GHOST_PUFF, home, leave, human, 0, 1, 5);
        const std::vector<int> puffed = fly(c.speed, c.interval * 3);
        EXPECT_EQ(puffed, (std::vector<int>{c.interval, c.interval * 2, c.interval * 3}));
    }
    // From rest to full speed: a counter that has already passed the new, shorter interval puffs at once.
    ghost = std::make_unique<GhostPuff>(Ghost::GHOST_PUFF, home, leave, human, 0, 1, 5);
    EXPECT_TRUE(fly(0, 15).empty());
    EXPECT_EQ(fly(35, 4, 16), (std::vector<int>{16, 18}));
    EXPECT_EQ(fly(10, 13, 20), (std::vector<int>{31}));
}

TEST_F(GhostPuffTest, APuffSoundComesWithEveryPuffWhenSlowAndWithFewerTheFasterTheGhostFlies) {
    struct Case {
        double speed;
        int everyNth; // puffs per sound
        int kinds;    // sounds k = 0 to kinds - 1
    };
    for (Case c :
         {Case{0, 1, 1}, Case{6.9, 1, 1}, Case{14, 3, 2}, Case{21, 4, 3}, Case{28, 5, 4}, Case{35, 5, 4}}) {
        SCOPED_TRACE(c.speed);
        ghost = std::make_unique<GhostPuff>(Ghost::GHOST_PUFF, home, leave, human, 0, 1, 5);
        sound->started.clear();
        const int puffs = c.everyNth * 40;
        const int steps = GhostPuff::interval(c.speed) * puffs;
        fly(c.speed, steps);
        ASSERT_EQ(sound->started.size(), size_t(puffs / c.everyNth));
        std::set<std::string> kinds;
        for (const auto& played : sound->started) {
            kinds.insert(played->name);
            EXPECT_GE(played->volume(), 0.1 + c.speed / 400 - 1e-9);
            EXPECT_LT(played->volume(), 0.2 + c.speed / 400);
        }
        std::set<std::string> expected;
        for (int k = 0; k < c.kinds; ++k)
            expected.insert("sfx/train/steampuff" + std::to_string(k) + ".mp3");
        EXPECT_EQ(kinds, expected);
    }
}

TEST_F(GhostPuffTest, APuffDriftsSlowingShowsEachPictureForTwoStepsAndEndsOnItsSixtiethStep) {
    auto frames = std::make_shared<std::vector<std::shared_ptr<gw::Texture>>>();
    for (int n = 0; n < Puff::FRAMES; ++n)
        frames->push_back(TextureManager::getTextureByName(GhostPuff::PUFF_ATLAS, "t" + std::to_string(n)));
    Puff puff(frames, 10, 0);
    double travelled = 0, step = 10;
    for (int s = 1; s <= 60; ++s) {
        puff.update();
        step *= 0.95;
        travelled += step;
        EXPECT_NEAR(puff.x(), travelled, 1e-9) << s;
        EXPECT_EQ(puff.donePuffin, s == 60) << s;
        if (s < 60) {
            EXPECT_EQ(puff.texture(), (*frames)[s / 2].get()) << s;
        }
    }
    puff.update();
    EXPECT_NEAR(puff.x(), travelled, 1e-9) << "an ended puff stays";

    // In the ghost's list it lives from the step that emits it to its sixtieth, the interval of a ghost at
    // rest apart from the next: three at a time at most.
    ghost->velocity.setFromNumbers(0, 0);
    size_t most = 0;
    for (int s = 1; s <= 20 + 58; ++s) {
        ghost->updateTail();
        most = std::max(most, ghost->puffs().size());
    }
    EXPECT_EQ(most, 3u);
    ASSERT_EQ(ghost->puffs().size(), 3u);
    ghost->updateTail();
    EXPECT_EQ(ghost->puffs().size(), 2u) << "the first puff is gone after its sixtieth update";
}
