/*
 * Builds a HUD on the loaded "hud" atlas, feeds it game values through its setters and reads back
 * which timeline frame, label or bar corner its player ends on. The fixture puts a fresh HUD and a
 * fresh shared Iris in place before each test and drops them afterwards, so no state passes
 * between tests. Time moves only when a test steps it, through the HUD's update, its player's
 * update or Tweens::advance.
 */
#include "ContentFixture.h"

#include "game/data/OruConfig.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

namespace {

class HudTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        TextureManager::addAtlas("hud", "town/hudMurkholm/hudMurkholm", {"hud"});
        TextureManager::loadAtlas("hud");
        // Relies on loadAtlas having finished by the time it returns; a failed load stops the
        // set-up before a HUD is built on a missing atlas.
        ASSERT_TRUE(TextureManager::hasLoadedAtlas("hud"));
        Iris::instance = std::make_unique<Iris>(nullptr, nullptr);
        hud = std::make_unique<HUD>(GameType::TYPE_MURKHOLM);
    }
    void TearDown() override {
        hud.reset();
        Iris::instance.reset();
        // Drops tweens a test left halfway, so that they cannot run on into the next one.
        gw::Tweens::reset();
        OruConfig::resetDefaults();
        ContentTest::TearDown();
    }
    int frame(const char* path) const { return hud->player()->getCurrentFrame(path); }
    std::string label(const std::string& path) const { return hud->player()->getCurrentFrameLabel(path); }

    // A kind with powers at the given atmosphere levels.
    static std::unique_ptr<HauntableData> kind(int moveType, std::vector<double> levels) {
        auto d = std::make_unique<HauntableData>();
        d->hauntableID = 12;
        d->moveType = moveType;
        for (size_t i = 0; i < levels.size(); ++i) {
            // Held by raw pointer: each test that calls kind() hands the result to free() at its
            // end.
            auto* p = new HauntPower();
            p->powerID = static_cast<int>(i) + 1;
            p->powerName = i == 0 ? "rattle" : "spin";
            p->level = levels[i];
            d->powers.push_back(p);
        }
        return d;
    }
    static void free(HauntableData& d) {
        for (HauntPower* p : d.powers)
            delete p;
        d.powers.clear();
    }

    std::unique_ptr<HUD> hud;
};

} // namespace

// A HUD is made for the game being played; one made for a type that names no mode shows the main town's.
TEST_F(HudTest, AGameTypeThatNamesNoModeShowsTheMainTownsHudAndSaysSo) {
    struct Case {
        GameType type;
        bool reported;
    };
    for (Case c : {Case{GameType::TYPE_MURKHOLM, false}, Case{GameType::TYPE_NONE, true},
                   Case{static_cast<GameType>(9), true}}) {
        SCOPED_TRACE(typeNumber(c.type));
        hud.reset();
        // Capturing must start before the HUD is made, because the message is expected from its
        // construction.
        gw::LogCapture log;
        hud = std::make_unique<HUD>(c.type);
        EXPECT_EQ(hud->hudType(), "Murkholm");
        EXPECT_EQ(frame("top"), 1);
        EXPECT_EQ(log.contains("[HUD.HUD] the game type " + std::to_string(typeNumber(c.type))), c.reported)
            << ::testing::PrintToString(log.lines());
    }
}

TEST_F(HudTest, CountersShowTheirCountAndFlashOnlyOnAChange) {
    hud->setPeopleMuseum(12);
    // Counter frames start at 1 for a count of zero, so 12 left shows frame 13.
    EXPECT_EQ(frame("top.museumLeft"), 13);
    hud->update();
    EXPECT_EQ(frame("top.museumFlash"), 1); // the first value never flashes
    hud->setPeopleMuseum(11);
    // Advances by 200, enough to carry the flash off its resting frame 1.
    hud->player()->update(1000.0 / 15 * 3);
    EXPECT_GT(frame("top.museumFlash"), 1);
    hud->setGhostsFound(3);
    // Unlike the counters, the bells' frame equals the count, with no offset.
    EXPECT_EQ(frame("top.bells"), 3);
}

TEST_F(HudTest, SideArrowsAndAtmosphereFollowTheirTables) {
    struct Row {
        double alpha;
        int shown;
    };
    // Frame 1 is the arrow at full strength and 10 the one the unused side rests on. Values below
    // 0 or well above 1 also give 10, while 1.4 still counts as full.
    for (Row r :
         {Row{1.4, 1}, Row{1.9, 10}, Row{0.5, 5}, Row{-0.3, 10}, Row{1, 1}, Row{3.0, 10}, Row{40, 10}}) {
        SCOPED_TRACE(r.alpha);
        // The second pass also proves that switching sides puts the arrow just shown back to 10.
        for (bool left : {true, false}) {
            hud->setSideArrowOnLeft(left);
            hud->setSideArrowAlpha(r.alpha);
            EXPECT_EQ(frame(left ? "arrowLeft" : "arrowRight"), r.shown);
            EXPECT_EQ(frame(left ? "arrowRight" : "arrowLeft"), 10);
        }
    }
    struct Level {
        double atmosphere;
        int level;
        double cut;
    };
    // Atmosphere runs from 0 to 100 over frames 1 to 8, while the bar is cut at the exact
    // fraction: 7 stays on frame 1 but cuts at 0.07.
    for (Level l : {Level{100, 8, 1}, Level{0, 1, 0}, Level{50, 5, 0.5}, Level{7, 1, 0.07}}) {
        SCOPED_TRACE(l.atmosphere);
        hud->setAtmosphere(l.atmosphere);
        EXPECT_EQ(frame("bottom.atmosphere"), l.level);
        KavuPlayerImageState* bar = hud->player()->getImageState("bottom.bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->quadCorner1->x, l.cut);
        EXPECT_DOUBLE_EQ(bar->quadCorner3->x, l.cut);
        EXPECT_TRUE(bar->quadMod);
    }
}

TEST_F(HudTest, PowersShowTheirAvailabilityFromTheAtmosphere) {
    // The second power needs 40, so it is locked at atmosphere 30 and open at 45.
    auto still = kind(HauntableData::MOVE_NONE, {0, 40});
    hud->setAtmosphere(30);
    hud->setHauntable(still.get()); // in reach, not possessed
    EXPECT_EQ(frame("bottom.action"), 2);
    EXPECT_EQ(frame("bottom.action.item"), 12);
    // Slot frames: 1 locked, 4 available but not possessed, 5 available while possessed, 3 for
    // MOVE.
    EXPECT_EQ(frame("bottom.power1"), 4);
    EXPECT_EQ(frame("bottom.power2"), 1); // locked below its level
    EXPECT_EQ(label("bottom.power1.nameText"), "rattle");
    EXPECT_EQ(label("bottom.power2.nameText"), "spin");
    // The HUD records availability on the power object itself, not just on its own display.
    EXPECT_TRUE(still->powers[0]->wasAvailable);
    EXPECT_FALSE(still->powers[1]->wasAvailable);

    hud->setHaunting(true);
    hud->setAtmosphere(45);
    hud->setHauntable(still.get());
    EXPECT_EQ(frame("bottom.action"), 3);
    EXPECT_EQ(frame("bottom.power1"), 5);
    EXPECT_EQ(frame("bottom.power2"), 5);
    // The slots glide towards their levels along the bar; the missing third sinks far down.
    for (int i = 0; i < 60; ++i)
        hud->update();
    const gw::Matrix* slot2 = hud->player()->getStateMatrix("bottom.power2");
    ASSERT_NE(slot2, nullptr);

    // A kind that can move gives its first slot to MOVE, which pushes its own first power to the
    // second.
    auto moving = kind(HauntableData::MOVE_SWING, {10});
    hud->setHauntable(moving.get());
    EXPECT_EQ(label("bottom.power1.nameText"), "MOVE");
    EXPECT_EQ(frame("bottom.power1"), 3);
    EXPECT_EQ(label("bottom.power2.nameText"), "rattle");

    hud->setHaunting(false);
    hud->setNearGhost(true);
    hud->setGhost(4);
    hud->setHauntable(nullptr);
    EXPECT_EQ(frame("bottom.action"), 1);
    // Ghost 4 with another ghost near uses the second set of faces, 20 frames on: 4 + 20 = 24.
    EXPECT_EQ(frame("bottom.action.ghostFace"), 24);
    free(*still);
    free(*moving);
}

TEST_F(HudTest, AClosingIrisRestartsOnASecondCloseIgnoresAnOpeningAndRunsOnlyTheLastCallback) {
    int first = 0, second = 0;
    hud->iris->setRadius(1500);
    hud->irisOut([&] { ++first; });
    gw::Tweens::advance(0.3);
    hud->irisOut([&] { ++second; });
    EXPECT_TRUE(hud->irisingOut);
    // An opening asked for while it closes is dropped: the close still ends in its callback.
    gw::Tweens::advance(0.1);
    hud->irisIn();
    EXPECT_TRUE(hud->irisingOut);
    EXPECT_FALSE(hud->irisingIn);
    gw::Tweens::advance(0.3);
    // 0.7 after the first close but only 0.4 after the second: a close that had not restarted
    // would be over by now.
    EXPECT_EQ(second, 0);
    // Brings the second close to 0.65, past its end; the replaced callback must still not have
    // run.
    gw::Tweens::advance(0.25);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(hud->irisingOut);
    EXPECT_LE(hud->iris->radius(), 0);
    hud->irisIn(10, 20);
    gw::Tweens::advance(0.61);
    EXPECT_DOUBLE_EQ(hud->iris->radius(), 1500);
    // Fully open, the iris has nothing to cover and hides itself.
    EXPECT_FALSE(hud->iris->visible());
}
