/*
 * Checks the ghost roster from loading to teardown: which ghosts a game mode gets, how control
 * passes between them, and what is left when the roster or a building goes. The roster is reached
 * through a single shared instance and the found ghosts are recorded in statics of OruGameStats,
 * so the tests compare both after each step. All tests but the one on the other modes start from
 * murkholm(), which hands back a roster with the boy in control. Ghosts hold plain pointers to
 * buildings and haunts that they don't own, which is why the last two tests destroy buildings
 * while the ghosts live on.
 */
#include "game/town/GhostFixture.h"
#include "game/town/HauntFakes.h"
#include "game/town/actions/GhostFloatingAction.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/GhostPuff.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/HauntableHaunt.h"

#include <new>

namespace {

class GhostManagerTest : public GhostTest {};

// Positions are expected multiplied by this ratio, about 1.4267: the boy's home y of -850 becomes
// about -1212.67, and the captain's x of 867 becomes 1236.92.
constexpr double SCALE = 107.0 / 75.0;

} // namespace

TEST_F(GhostManagerTest, TheMainTownsRosterHoldsItsFifteenGhostsWithTheBoyInPlay) {
    GhostManager& roster = murkholm();
    // The list isn't sorted by ID: index 1 holds ghost 5 and index 3 holds ghost 2. Code that
    // needs a certain ghost must therefore go through ghost(id) and not index the list with the
    // ID.
    const int order[] = {1, 5, 6, 2, 9, 8, 7, 4, 3, 10, 11, 12, 13, 14, 15};
    ASSERT_EQ(roster.ghostList.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(roster.ghostList[i]->ghostID, order[i]);
        // The name lookup has to hold the very same object as the list, not an equal copy, so
        // pointers are compared.
        EXPECT_EQ(roster.ghostNameLookup.at(std::string(Ghost::GHOST_NAMES[order[i]])), roster.ghostList[i]);
        EXPECT_EQ(roster.ghostList[i]->isBonusGhost, order[i] >= 11);
        EXPECT_TRUE(roster.ghostList[i]->currentAction) << "loading pushes the floating action";
    }
    Ghost* boy = roster.ghost(Ghost::GHOST_BOY);
    EXPECT_EQ(roster.currentGhost, boy);
    EXPECT_TRUE(boy->found && boy->humanControl);
    EXPECT_FALSE(roster.ghost(Ghost::GHOST_CAPTAIN)->found);
    EXPECT_DOUBLE_EQ(boy->homePosition.y, -850 * SCALE);
    EXPECT_DOUBLE_EQ(roster.ghost(Ghost::GHOST_CAPTAIN)->humanPosition.x, 867 * SCALE);
    EXPECT_EQ(roster.ghost(Ghost::GHOST_YUMO)->moanLength, 70);
    EXPECT_EQ(roster.ghost(Ghost::GHOST_JORRIN)->moanLength, 32);
    EXPECT_EQ(roster.ghost(Ghost::GHOST_NURSE)->moanLength, 21);
    EXPECT_EQ(boy->moanSounds.size(), 5u);
    EXPECT_EQ(boy->moanSounds[4], "voices/ghosts specials/Boy Moan 5.mp3");
    EXPECT_EQ(roster.ghost(Ghost::GHOST_THIEF)->possessSound, "voices/ghosts specials/Thief Possess.mp3");
    EXPECT_EQ(roster.ghost(Ghost::GHOST_PHARAOH)->ghostInnerName, "pharaoh.inner.ghost");
}

TEST_F(GhostManagerTest, EveryOtherModeHasItsOneGhostCurrentAndFound) {
    struct Case {
        GameType gameType;
        int ghost;
    };
    for (Case c : {Case{OruGameStats::TYPE_HOLIDAYS, Ghost::GHOST_GIRL},
                   Case{OruGameStats::TYPE_RETRO, Ghost::GHOST_ORIGINAL},
                   Case{OruGameStats::TYPE_TRAIN, Ghost::GHOST_PUFF}}) {
        SCOPED_TRACE(c.ghost);
        // As the next test shows, reset() keeps ghosts that are already there, so each mode starts
        // from a cleared roster; otherwise the ghost of the case before could still be in the
        // list.
        clearRoster();
        newGame(c.gameType);
        GhostManager& roster = GhostManager::instance();
        roster.reset();
        ASSERT_EQ(roster.ghostList.size(), 1u);
        EXPECT_EQ(roster.currentGhost, roster.ghostList[0]);
        EXPECT_EQ(roster.currentGhost->ghostID, c.ghost);
        EXPECT_TRUE(roster.currentGhost->found);
        // Comparing two booleans tests both directions: the puff must have no tails, and the other
        // two ghosts must have some. The class check below works the same way.
        EXPECT_EQ(roster.currentGhost->tails().empty(), c.ghost == Ghost::GHOST_PUFF);
        EXPECT_EQ(dynamic_cast<GhostPuff*>(roster.currentGhost) != nullptr, c.ghost == Ghost::GHOST_PUFF);
    }
}

TEST_F(GhostManagerTest, ASecondResetKeepsTheRosterAndReadsTheFoundGhostsAgain) {
    GhostManager& roster = murkholm();
    Ghost* nurse = roster.ghost(Ghost::GHOST_NURSE);
    // The lookup is indexed by ghost ID, so seven entries cover IDs 0 to 6; writing the nurse's
    // flag without this could land past the end.
    OruGameStats::ghostsFoundLookup.resize(7);
    OruGameStats::ghostsFoundLookup[Ghost::GHOST_NURSE] = true;
    roster.reset();
    // The same pointer as before the reset shows that the nurse was updated in place, not made
    // anew.
    EXPECT_EQ(roster.ghost(Ghost::GHOST_NURSE), nurse);
    EXPECT_TRUE(nurse->found);
    EXPECT_EQ(roster.ghostList.size(), 15u);
}

TEST_F(GhostManagerTest, GivingControlAwaySendsTheOldGhostToItsLeavePoint) {
    struct Case {
        const char* what;
        int from, to;
        bool leftOfHome;
        double leaveX, leaveY;
    };
    GhostManager& roster = murkholm();
    auto museum = building();
    // The sign of x follows the building's side: left of home gives +2000, right of home -2000. In
    // the last case the ghost hands over to itself, so it gets a leave point and yet stays under
    // control.
    for (Case c : {Case{"left of home", Ghost::GHOST_CAPTAIN, Ghost::GHOST_NURSE, true, 2000, -400},
                   Case{"right of home", Ghost::GHOST_CAPTAIN, Ghost::GHOST_NURSE, false, -2000, -400},
                   Case{"to itself", Ghost::GHOST_CAPTAIN, Ghost::GHOST_CAPTAIN, true, 2000, -400}}) {
        SCOPED_TRACE(c.what);
        roster.setGhost(c.from);
        Ghost* from = roster.currentGhost;
        museum->leftOfHome = c.leftOfHome;
        from->building = museum.get();
        // The first setGhost may have raised this flag already; clearing it makes the later check
        // speak for the second call alone.
        roster.isSwitchingGhost = false;
        roster.setGhost(c.to);
        EXPECT_EQ(from->leavePosition.x, c.leaveX);
        EXPECT_EQ(from->leavePosition.y, c.leaveY);
        Ghost* to = roster.ghost(c.to);
        EXPECT_EQ(roster.currentGhost, to);
        EXPECT_TRUE(to->humanControl && to->found);
        EXPECT_EQ(from->humanControl, from == to);
        EXPECT_TRUE(roster.isSwitchingGhost);
        // The field was set directly, so it is cleared directly too, before the museum, a local of
        // this test, is destroyed and leaves the ghost a dangling pointer.
        from->building = nullptr;
    }
}

TEST_F(GhostManagerTest, AGuestGivenUpDriftsStraightUpAndOut) {
    GhostManager& roster = murkholm();
    roster.setGhost(Ghost::GHOST_TILK);
    Ghost* tilk = roster.currentGhost;
    tilk->position.setFromNumbers(321, 40);
    roster.setGhost(Ghost::GHOST_BOY);
    // Only y changes: the x of 321 is kept from where the ghost stood, and home moves to the same
    // point as the leave position.
    EXPECT_TRUE(tilk->leavePosition.equalsNum(321, -5000));
    EXPECT_TRUE(tilk->homePosition.equalsNum(321, -5000));
}

TEST_F(GhostManagerTest, AnIdOutsideTheRosterIsIgnored) {
    GhostManager& roster = murkholm();
    Ghost* boy = roster.currentGhost;
    roster.isSwitchingGhost = false;
    // The girl is a real ghost, but of another mode's roster, so a valid ID alone isn't enough;
    // the others are zero, too large and negative.
    for (int id : {0, Ghost::GHOST_GIRL, 99, -1}) {
        roster.setGhost(id);
        roster.findGhost(id);
    }
    EXPECT_EQ(roster.currentGhost, boy);
    EXPECT_TRUE(boy->humanControl);
    EXPECT_FALSE(roster.isSwitchingGhost);
    EXPECT_EQ(OruGameStats::ghostsFound, 1);
}

TEST_F(GhostManagerTest, AGhostFoundTwiceIsReportedOnce) {
    GhostManager& roster = murkholm();
    roster.findGhost(Ghost::GHOST_DIVER);
    roster.findGhost(Ghost::GHOST_DIVER);
    EXPECT_TRUE(roster.ghost(Ghost::GHOST_DIVER)->found);
    // The boy counts as one and the diver as one; a second report of the diver would make it 3.
    EXPECT_EQ(OruGameStats::ghostsFound, 2);
}

TEST_F(GhostManagerTest, DestroyingEmptiesTheRosterAndTheNextResetMakesItAgain) {
    GhostManager& roster = murkholm();
    roster.unload();
    roster.destroyGhosts();
    EXPECT_TRUE(roster.ghostList.empty());
    EXPECT_EQ(roster.currentGhost, nullptr);
    EXPECT_TRUE(roster.ghostNameLookup.empty());
    EXPECT_EQ(roster.ghost(Ghost::GHOST_BOY), nullptr);
    roster.reset();
    EXPECT_EQ(roster.ghostList.size(), 15u);
    EXPECT_EQ(roster.currentGhost, roster.ghost(Ghost::GHOST_BOY));
}

TEST_F(GhostManagerTest, ABuildingThatGoesLetsGoOfItsGhostsSoTheNextLevelCanGiveControlAgain) {
    // A level's buildings go when its screen is left; the roster's ghosts live on into the next level.
    GhostManager& roster = murkholm();
    Ghost* boy = roster.currentGhost;
    Ghost* captain = roster.ghost(Ghost::GHOST_CAPTAIN);
    auto museum = building();
    auto hospital = building(Building::BUILDING_HOSPITAL);
    // With the museum still attached this would send the boy to +2000, so the -2000 expected at
    // the end proves that the building no longer has a say.
    museum->leftOfHome = true;
    boy->setBuilding(museum.get());
    captain->setBuilding(hospital.get());
    museum.reset();
    EXPECT_EQ(boy->building, nullptr);
    EXPECT_EQ(captain->building, hospital.get());

    // The next level's reset takes control from the boy, who is in no building now.
    roster.reset();
    EXPECT_EQ(roster.currentGhost, boy);
    EXPECT_EQ(boy->leavePosition.x, -2000);
}

// The ghosts' haunts of a building's objects are the building's: they go with it, the ghosts let go of them
// first, and a building made again in the same place (the objects, very likely, at the same addresses too)
// starts with nothing of the one before.
TEST_F(GhostManagerTest, ABuildingThatGoesTakesItsHauntsAlongAndOneBuiltInItsPlaceStartsAfresh) {
    GhostManager& roster = murkholm();
    Ghost* boy = roster.currentGhost;
    Ghost* nurse = roster.ghost(Ghost::GHOST_NURSE);
    nurse->found = true;
    HauntableData kind;
    kind.hauntableID = 40;
    kind.instances = 1;
    kind.moveType = HauntableData::MOVE_SIDE;
    BuildingStats stats;
    // Raw storage lets both buildings be constructed at one address, so anything still filed under
    // the old building's pointer would turn up for the new one.
    alignas(Building) unsigned char place[sizeof(Building)];
    FakePerson* person = nullptr;
    auto build = [&] {
        auto* b = new (place) Building(Building::BUILDING_MUSEUM, "museum", &stats);
        b->data = std::make_shared<BuildingData>();
        b->data->hauntables.push_back(&kind);
        // The hauntables are made from the data, so the kind must be in the list before this call.
        // The data keeps only a pointer to it, hence kind is declared outside and outlives both
        // buildings.
        b->hauntables = BuildingHauntables::make(b->data, *b);
        auto folk = std::make_unique<FakePeople>();
        person = &folk->add(0, std::make_unique<FakePerson>(0, 0, true));
        b->people = std::move(folk);
        return b;
    };
    auto hauntsOf = [](Building* b) { return dynamic_cast<BuildingHauntables*>(b->hauntables.get()); };

    Building* first = build();
    EXPECT_EQ(HauntableTargets::ofBuilding(first), hauntsOf(first));
    HauntableHaunt* haunt = hauntsOf(first)->hauntOf(hauntsOf(first)->hauntableList.at(0));
    ASSERT_NE(haunt, nullptr);
    first->addGhost(boy);
    first->addGhost(nurse);
    // The boy is inside the object and has frightened someone with it; the nurse has it chosen.
    boy->pushAction(haunt->hauntingAction());
    ASSERT_TRUE(boy->haunting);
    haunt->action.scare(50, 0);
    EXPECT_LT(haunt->action.desensitisation(person), 1);
    nurse->hauntable = haunt;
    first->destroy();
    // Placement new has no matching delete, and the byte array won't run a destructor itself, so
    // it is called by hand after destroy().
    first->~Building();
    EXPECT_FALSE(boy->haunting);
    EXPECT_EQ(boy->currentAction, static_cast<AbstractAction*>(boy->floatingAction()));
    for (Ghost* g : {boy, nurse}) {
        EXPECT_EQ(g->hauntable, nullptr) << g->ghostName;
        EXPECT_EQ(g->building, nullptr) << g->ghostName;
    }

    Building* again = build();
    BuildingHauntables* objects = hauntsOf(again);
    EXPECT_EQ(HauntableTargets::ofBuilding(again), objects);
    HauntableHaunt* fresh = objects->hauntOf(objects->hauntableList.at(0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->hauntable, objects->hauntableList.at(0));
    // A value of 1 means not yet desensitised; the scare in the first building had pushed it below
    // 1. The person here is the one made by the second build().
    EXPECT_EQ(fresh->action.desensitisation(person), 1);
    EXPECT_EQ(objects->hauntOf(nullptr), nullptr);
    again->destroy();
    again->~Building();
}
