#include "game/town/people/BuildingSpecials.h"
#include "../GhostFixture.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/export/KavuExporter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "platform/vector/Builders.h"

namespace {

using namespace gw::vector;

// The thief stands alive on frame 1; its frame "death" plays "inner", whose third frame shows the ghost.
std::shared_ptr<KavuClip> specialsClip() {
    auto body = [] {
        auto s = shape();
        s->rect(0, 0, 20, 40).fill(0xc0392b);
        return s;
    };
    auto inner = clip(3);
    inner->add(body(), "body");
    inner->add(body(), "ghost").frame(3).at(5, -30);
    auto thief = clip(2);
    thief->add(body(), "alive").frame(1);
    thief->add(inner, "inner").frame(2);
    thief->addLabel(2, "death");
    auto root = clip(1);
    root->add(thief, "thief").at(300, 100);
    KavuExporter::ImageLibrary library;
    return KavuExporter::exportMovieClip(root, library);
}

class BuildingSpecialsTest : public GhostTest {};

TEST_F(BuildingSpecialsTest, TheTriggerKillsOnceAndTheGhostRisesFound) {
    GhostManager& roster = murkholm();
    Ghost* thief = roster.ghost(Ghost::GHOST_THIEF);
    ASSERT_TRUE(thief && !thief->found);
    auto b = building();
    b->stats->people = b->stats->special = 2;
    BuildingSpecials specials(nullptr, {Ghost::GHOST_THIEF}, *b);
    specials.setClip(specialsClip());
    specials.load();
    ASSERT_TRUE(specials.player());

    // Nothing is bound to another hauntable.
    specials.checkHauntableTrigger(thief->hauntableTrigger + 1000);
    EXPECT_FALSE(specials.isDying("thief"));
    // Each use of the power before the last raises the atmosphere by 0.5, capped at 100: a building's
    // atmosphere is stored as 0.01 to 100, and the bars and the all-at-100 award read it so.
    b->stats->setAtmosphere(50);
    specials.checkHauntablePreTrigger(thief->hauntableTrigger);
    specials.checkHauntablePreTrigger(thief->hauntableTrigger);
    EXPECT_DOUBLE_EQ(b->stats->atmosphere(), 51);
    b->stats->setAtmosphere(99.8);
    specials.checkHauntablePreTrigger(thief->hauntableTrigger);
    EXPECT_DOUBLE_EQ(b->stats->atmosphere(), 100);

    specials.checkHauntableTrigger(thief->hauntableTrigger);
    EXPECT_TRUE(specials.isDying("thief"));
    // Dying, the person gives the power before the last nothing more.
    b->stats->setAtmosphere(50);
    specials.checkHauntablePreTrigger(thief->hauntableTrigger);
    EXPECT_DOUBLE_EQ(b->stats->atmosphere(), 50);
    for (int i = 0; i < 10 && !thief->found; ++i) {
        specials.player()->update(1000.0 / 60);
        specials.update();
        // A second use while dying does not start it again.
        specials.checkHauntableTrigger(thief->hauntableTrigger);
    }
    ASSERT_TRUE(thief->found);
    EXPECT_EQ(b->stats->killed, 1);
    EXPECT_EQ(b->stats->people, 1);
    EXPECT_EQ(b->stats->special, 1);
    EXPECT_DOUBLE_EQ(thief->velocity.y, -10);
    EXPECT_EQ(thief->building, b.get());
    // Released: later updates count nothing more.
    for (int i = 0; i < 5; ++i) {
        specials.player()->update(1000.0 / 60);
        specials.update();
    }
    EXPECT_EQ(b->stats->killed, 1);
}

} // namespace
