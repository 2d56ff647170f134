/*
 * Checks how hauntables are listed and counted, how they take and give up their possessed images,
 * and what they show in each state. Each test makes its records with kind(), builds a
 * BuildingHauntables over them and loads it where images are needed, then possesses objects and
 * steps the runtime until the atlas has answered. The records must be complete before the
 * BuildingHauntables is constructed. Hauntable keeps static state, such as the number of possessed
 * instances per kind, which the fixture resets before and after each test.
 */
#include "ContentFixture.h"

#include "content/art/HauntableArt.h"
#include "content/art/HauntableCatalogue.h"

#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <deque>
#include <numbers>

namespace {

// Hauntables of the shipped kinds in a building of records made here, their possessed atlases loading as in
// play: asynchronously, answered between frames.
class HauntableBehaviourTest : public ContentTest {
protected:
    BuildingStats stats;
    std::unique_ptr<Building> building;
    // The building data and the records refer to these by bare pointer. Deques are used because
    // growing at the end does not move the elements already there.
    std::deque<HauntableData> kinds;
    std::deque<HauntPower> powers;
    std::vector<std::shared_ptr<KavuClip>> clips;

    void SetUp() override {
        ContentTest::SetUp();
        Hauntable::reset();
        Hauntable::reportUsage = [this](int id) { reported.push_back(id); };
        building = std::make_unique<Building>(1, "museum", &stats);
        building->data = std::make_shared<BuildingData>();
    }
    // The building goes first, while the stats and records it refers to still exist. The usage
    // callback holds a pointer to this fixture and has to be cleared before the fixture dies.
    void TearDown() override {
        building.reset();
        Hauntable::reportUsage = nullptr;
        Hauntable::reset();
        ContentTest::TearDown();
    }

    // Powers are numbered from 1 without gaps, so a count of 2 gives ids 1 and 2. The atlas is
    // only registered, not loaded. The returned record may still be changed until a
    // BuildingHauntables is built from it.
    HauntableData* kind(int id, int instances, int powerCount = 2, int moveType = 1) {
        HauntableData& k = kinds.emplace_back();
        k.hauntableID = id;
        k.instances = instances;
        k.moveType = moveType;
        for (int p = 1; p <= powerCount; ++p) {
            HauntPower& power = powers.emplace_back();
            power.powerID = p;
            k.powers.push_back(&power);
        }
        std::string stem = "town/hauntables/haunt" + std::to_string(id);
        clips.push_back(KavuFormatter::getFromAmfFile(stem + ".amf"));
        k.kavuClip = clips.back().get();
        TextureManager::addAtlas("hauntable" + std::to_string(id), stem, {"h"});
        building->data->hauntables.push_back(&k);
        return &k;
    }
    // Frames until the hauntable's atlas has answered; a bounded drain of the runtime's queue.
    static void pumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i)
            gw::Runtime::step();
    }

    std::vector<int> reported;
};

} // namespace

TEST_F(HauntableBehaviourTest, KindsAreCountedOnceAndSortedStablyByKind) {
    HauntableData* sevenA = kind(7, 2, 2, 1);
    kind(3, 1, 0, 0);
    // An empty entry among the records has to be skipped: the list below still holds four objects.
    building->data->hauntables.push_back(nullptr);
    // Three powers but no instance: the kind must add nothing to the list or to the totals.
    kind(5, 0, 3);
    // The second record of kind 7 has three powers where the first has two, which makes double
    // counting visible: adding its powers and its move as well would give 7 haunts instead of 3.
    HauntableData* sevenB = kind(7, 1, 3, 1);
    BuildingHauntables h(building->data, *building);
    ASSERT_EQ(h.hauntableList.size(), 4u);
    EXPECT_EQ(h.hauntableList[0]->hauntableID(), 3);
    // Equal kinds keep their creation order: both of the first record, then the later one.
    EXPECT_EQ(h.hauntableList[1]->data, sevenA);
    EXPECT_EQ(h.hauntableList[2]->data, sevenA);
    EXPECT_EQ(h.hauntableList[3]->data, sevenB);
    EXPECT_NE(h.hauntableList[1], h.hauntableList[2]); // two instances, not one listed twice
    // Kind 7 once: two powers and its move; kind 3: no powers, no move; kind 5 has no instance.
    EXPECT_EQ(stats.hauntsTotal, 3);
    EXPECT_EQ(stats.hauntablesTotal, 2);
    h.destroy();
}

TEST_F(HauntableBehaviourTest, TheAtlasOfAKindStaysWhileAnotherInstanceIsPossessed) {
    kind(1, 2);
    BuildingHauntables part(building->data, *building);
    part.load();
    Hauntable& a = *part.hauntableList[0];
    Hauntable& b = *part.hauntableList[1];
    a.haunt();
    b.haunt();
    // The load must not be answered within haunt() itself; the object stays in its loading state
    // until the runtime has been stepped.
    EXPECT_TRUE(a.isLoading);
    pumpUntil([&] { return !a.isLoading && !b.isLoading; });
    ASSERT_FALSE(a.isLoading);
    EXPECT_EQ(a.hauntedPlayer->graphic->parent(), part.activeLayer.get());
    EXPECT_FALSE(a.unhauntedGraphic->visible());
    EXPECT_EQ(Hauntable::hauntedInstances(1), 2);

    // A force that is not zero shows that unhaunt() clears it and does not merely leave it
    // untouched.
    a.force = {3, 4};
    a.unhaunt();
    // Two instances shared the atlas and one is still possessed, so the count falls from 2 to 1
    // and the atlas stays. It may go only when the count reaches 0, after b has been left as well.
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("hauntable1"));
    EXPECT_TRUE(a.unhauntedGraphic->visible());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(a.force, (gw::Point{0, 0}));
    EXPECT_EQ(a.hauntedPlayer->graphic->parent(), nullptr);
    // The other one still draws from it.
    b.updateGraphics();
    b.unhaunt();
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("hauntable1"));
    EXPECT_EQ(Hauntable::hauntedInstances(1), 0);
    part.destroy();
}

TEST_F(HauntableBehaviourTest, ALoadThatAnswersAfterTheHauntableIsGoneDoesNothing) {
    kind(2, 1);
    {
        // The inner block ends the life of the whole part while the load is still under way, so
        // the answer finds neither the hauntable nor its owner.
        BuildingHauntables part(building->data, *building);
        part.load();
        part.hauntableList[0]->haunt();
        part.destroy();
    }
    // The answer comes now, to nobody.
    for (int i = 0; i < 30; ++i)
        gw::Runtime::step();
    // Both traces of the possession must be gone: the instance count, and the atlas, which nobody
    // would be left to release.
    EXPECT_EQ(Hauntable::hauntedInstances(2), 0);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("hauntable2"));
}

TEST_F(HauntableBehaviourTest, PossessedObjectsReportUseEveryTwelfthUpdateAndShowTheirStates) {
    kind(4, 1, 2, 2);
    BuildingHauntables part(building->data, *building);
    part.load();
    Hauntable& h = *part.hauntableList[0];
    // Thirty updates would be enough for two reports if objects nobody possesses were counted too.
    for (int i = 0; i < 30; ++i)
        h.updateGraphics();
    EXPECT_TRUE(reported.empty());
    part.testHaunt(Hauntable::DISPLAY_HAUNTING_FIRST);
    pumpUntil([&] { return !h.isLoading; });
    // Possessed, it has been drawn twice already: for the state it was given and when its images came.
    int updates = 2;
    // The counter runs on from case to case: nine updates lead from 2 to 11, one more brings the
    // first report, eleven lead to 23, and the last one brings the second.
    for (auto [upTo, reports] :
         {std::pair{11, 0u}, std::pair{12, 1u}, std::pair{23, 1u}, std::pair{24, 2u}}) {
        for (; updates < upTo; ++updates)
            h.updateGraphics();
        EXPECT_EQ(reported.size(), reports) << "after " << upTo << " updates";
    }
    EXPECT_EQ(reported, (std::vector<int>{4, 4}));
    // The record has a move and two powers, so both states exist for it, while 7 is a state it
    // does not have.
    EXPECT_TRUE(h.hasDisplayState(Hauntable::DISPLAY_MOVING));
    EXPECT_TRUE(h.hasDisplayState(Hauntable::DISPLAY_HAUNTING_SECOND));
    EXPECT_FALSE(h.hasDisplayState(7));
    h.setDisplayState(Hauntable::DISPLAY_HAUNTING_SECOND);
    EXPECT_EQ(h.hauntedPlayer->getCurrentFrameLabel(), "haunt2");
    // State 0 through the same call ends the possession again.
    part.testHaunt(0);
    EXPECT_FALSE(h.isHaunted);
    EXPECT_EQ(h.displayState(), 0);
    part.destroy();
}

TEST_F(HauntableBehaviourTest, AHauntPlaysOncePerWriteOfItsStateAndTheMarkSuitsTheMachine) {
    kind(6, 1, 1, 1);
    BuildingHauntables part(building->data, *building);
    part.load();
    Hauntable& h = *part.hauntableList[0];
    h.haunt();
    pumpUntil([&] { return !h.isLoading; });
    h.setDisplayState(Hauntable::DISPLAY_HAUNTING_FIRST);
    // Plays the haunt some way in, so that a restart can be told from playing on by the inner
    // frame number.
    for (int i = 0; i < 5; ++i)
        h.hauntedPlayer->update(100);
    int reached = h.hauntedPlayer->getCurrentFrame("inner");
    EXPECT_GT(reached, 1);
    h.setDisplayState(Hauntable::DISPLAY_HAUNTING_FIRST); // the same state again: it plays on
    EXPECT_EQ(h.hauntedPlayer->getCurrentFrame("inner"), reached);
    // Passing through another state makes the next write a new one, and the haunt begins again at
    // frame 1.
    h.setDisplayState(Hauntable::DISPLAY_POSSESSED);
    h.setDisplayState(Hauntable::DISPLAY_HAUNTING_FIRST);
    EXPECT_EQ(h.hauntedPlayer->getCurrentFrame("inner"), 1);
    EXPECT_EQ(h.hauntedPlayer->getCurrentFrameLabel(), "haunt1");

    for (bool high : {true, false}) {
        // The setting is global and read when the object is marked: a glow filter on a high-spec
        // machine, a colour matrix on the other. It is set back to true after the loop for the
        // tests that follow.
        OruConfig::HIGH_SPEC = high;
        h.glow();
        gw::FragmentFilter* f = h.unhauntedGraphic->filter().get();
        EXPECT_EQ(dynamic_cast<gw::GlowFilter*>(f) != nullptr, high);
        EXPECT_EQ(dynamic_cast<gw::ColorMatrixFilter*>(f) != nullptr, !high);
        h.unGlow();
        EXPECT_EQ(h.unhauntedGraphic->filter(), nullptr);
        // The ghost marks its choice again on every frame it hovers: the object keeps its one filter.
        h.glow();
        // Holding the first filter keeps it alive, so a newly made one could not turn up at the
        // same address, and equal pointers do prove that it is the same object.
        std::shared_ptr<gw::FragmentFilter> first = h.unhauntedGraphic->filter();
        for (int frame = 0; frame < 3; ++frame) {
            h.unGlow();
            h.glow();
            EXPECT_EQ(h.unhauntedGraphic->filter(), first) << "frame " << frame;
        }
        h.unGlow();
    }
    OruConfig::HIGH_SPEC = true;
    h.unhaunt();
    part.destroy();
}

TEST_F(HauntableBehaviourTest, TheFaceStandsTenByTenInsideItsElementTurnedWithTheObject) {
    kind(8, 1);
    BuildingHauntables part(building->data, *building);
    part.load();
    Hauntable& h = *part.hauntableList[0];
    h.position = {200, 100};
    h.haunt();
    h.updateFacePos();
    EXPECT_EQ(h.facePos, h.position) << "while its images load the face is at the object's position";
    pumpUntil([&] { return !h.isLoading; });
    ASSERT_FALSE(h.isLoading);
    struct Case {
        double rotation, dx, dy;
    };
    constexpr double PI = std::numbers::pi;
    // The expected offsets are the point 10, 10 turned by the object's rotation: x = 10 cos - 10
    // sin, y = 10 sin + 10 cos. A quarter turn gives -10, 10 and a half turn -10, -10.
    for (Case c : {Case{0, 10, 10}, Case{PI / 2, -10, 10}, Case{PI, -10, -10}}) {
        SCOPED_TRACE(c.rotation);
        h.rotation = c.rotation;
        h.updateGraphics();
        const gw::Matrix* face = h.hauntedPlayer->getStateMatrix("inner.$face");
        ASSERT_TRUE(face);
        // The tolerance is needed because the sine and cosine of these angles are not exact in
        // floating point.
        EXPECT_NEAR(h.facePos.x - face->tx, c.dx, 1e-9);
        EXPECT_NEAR(h.facePos.y - face->ty, c.dy, 1e-9);
    }
    h.unhaunt();
    part.destroy();
}

TEST_F(HauntableBehaviourTest, AHangingObjectsRopeTurnsGhostlyWhilePossessedAndBackWhenLeft) {
    TextureManager::addAtlas("museumMidd", "town/buildings/museum/museumMidd", {"s", "u"});
    TextureManager::loadAtlas("museumMidd");
    ASSERT_TRUE(TextureManager::hasLoadedAtlas("museumMidd"));
    // Yields null for a name the atlas does not hold, which lets the search below use it as a
    // test. Comparing the bare pointers later shows that a rope uses the very same texture.
    auto texture = [](const std::string& name) {
        return TextureManager::getTextureByName("museumMidd", name).get();
    };
    // A hanging kind of the museum, in its rope colour.
    auto catalogue = gw::content::loadHauntableCatalogue(std::getenv("GLOOMWICK_SOURCE_DIR"));
    // Hanging alone is not enough: the kind's still image must be in the museum's atlas too, or
    // the object could not be drawn from it.
    auto hanging = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& k) {
        return k.moveType == HauntableData::MOVE_HANG && texture("u" + std::to_string(k.id));
    });
    ASSERT_NE(hanging, catalogue.end());
    HauntableData* k = kind(hanging->id, 1, 1, HauntableData::MOVE_HANG);
    k->unhauntedImageID = hanging->id;
    // The colour decides which rope images are taken, so it is set before the part is built.
    k->ropeColour = static_cast<int32_t>(hanging->ropeColour);
    std::string colour = gw::content::ropeSuffix(hanging->ropeColour);
    ASSERT_TRUE(texture("rope" + colour));

    BuildingHauntables part(building->data, *building);
    Hauntable& h = *part.hauntableList[0];
    // The rope is added before load(), after which both the rope and its base are expected to
    // carry the images of the kind's colour.
    h.addRope(0, -100);
    part.load();
    ASSERT_TRUE(h.rope && h.ropeBase);
    EXPECT_EQ(h.rope->texture(), texture("rope" + colour));
    EXPECT_EQ(h.ropeBase->texture(), texture("base" + colour));
    h.haunt();
    pumpUntil([&] { return !h.isLoading; });
    EXPECT_EQ(h.rope->texture(), texture("ropeghost"));
    EXPECT_EQ(h.ropeBase->texture(), texture("baseghost"));
    h.unhaunt();
    EXPECT_EQ(h.rope->texture(), texture("rope" + colour));
    EXPECT_EQ(h.ropeBase->texture(), texture("base" + colour));
    part.destroy();
}
