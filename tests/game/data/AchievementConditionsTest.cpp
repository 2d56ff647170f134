/*
 * Puts game statistics into known states and checks which achievement names updateAchievements()
 * sends, and when. FakeAchievements stands in for the service and lists each submission, while the
 * statistics are static and have to be cleared between runs. A call either evaluates the
 * conditions or only counts, unless it is forced with true. After a name is sent it rests for 300
 * evaluations, so tests of repeated sending have to count evaluations, not calls.
 */
#include "GameStatsFixture.h"

#include "framework/apis/AbstractAchievements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using S = OruGameStats;

namespace {
// Records what is sent; unlocks only when told to, as a service that has not answered yet.
class FakeAchievements : public AbstractAchievements {
public:
    // Passing false leaves the service without any achievement, for tests about names it does not
    // know.
    explicit FakeAchievements(bool registerAll = true) {
        if (!registerAll) return;
        for (const auto& a : OruConfig::ACHIEVEMENTS)
            addAchievement(std::string(a.name), std::string(a.localID));
    }
    gw::Signal<bool>& loadAchievements() override { return onLoadAchievements; }
    gw::Signal<const std::string&>& submitAchievement(const std::string& name, double progress) override {
        sent.push_back(name);
        if (unlockOnSubmit) getByName(name)->progress = progress;
        return onSubmitAchievement;
    }
    int timesSent(const std::string& name) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), name));
    }

    // In the order of submission, repeats included; tests compare it as a whole, so an extra or
    // misplaced name fails too.
    std::vector<std::string> sent;
    bool unlockOnSubmit = false;
};

class AchievementConditions : public GameStatsTest {
protected:
    void SetUp() override {
        GameStatsTest::SetUp();
        service = std::make_shared<FakeAchievements>();
        // The game and the test share this object, so a test that replaces one of the two pointers
        // must replace the other as well.
        API::achievements = service;
    }
    std::shared_ptr<FakeAchievements> service;
};

// Calls f on the four town buildings that can be haunted; the clock tower is not one of them. The
// list holds the addresses of the static members, so each call reaches the records that exist at
// that moment.
void allHaunted(const std::function<void(BuildingStats&)>& f) {
    for (auto* b : {&S::museum, &S::hospital, &S::theatre, &S::ship})
        f(**b);
}
} // namespace

TEST_F(AchievementConditions, EachModeSendsExactlyTheConditionsThatHold) {
    struct Case {
        const char* what;
        GameType type;
        std::function<void()> setUp;
        // The full list in sending order; an empty one means that nothing at all may be sent.
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"fresh town", S::TYPE_MURKHOLM, [] {}, {}},
        {"town completed, nobody jumped",
         S::TYPE_MURKHOLM,
         [] { S::hasCompletedGame = true; },
         {"ghostTown", "theFriendlyGhost"}},
        {"town completed, one jumped",
         S::TYPE_MURKHOLM,
         [] {
             S::hasCompletedGame = true;
             // One jump in one building is enough to withhold "theFriendlyGhost", while completing
             // the town still counts.
             S::ship->jumped = 1;
         },
         {"ghostTown"}},
        {"ten jumped over the town",
         S::TYPE_MURKHOLM,
         [] {
             S::museum->jumped = 4;
             // No building reaches ten alone: 4 + 6 = 10 is a sum over the town.
             S::theatre->jumped = 6;
         },
         {"theFinalCurtain"}},
        {"jumps in the clock tower do not count", S::TYPE_MURKHOLM, [] { S::clock->jumped = 20; }, {}},
        {"five freaking", S::TYPE_MURKHOLM, [] { S::currentFreaked = 5; }, {"massHysteria"}},
        {"four freaking", S::TYPE_MURKHOLM, [] { S::currentFreaked = 4; }, {}},
        {"every kind possessed",
         S::TYPE_MURKHOLM,
         [] {
             S::museum->hauntablesTotal = 3;
             S::museum->hauntablesPossessed = 2;
             // Possessed and total are compared as sums over the town: 2 in the museum and 1 in
             // the ship make up the total of 3.
             S::ship->hauntablesPossessed = 1;
         },
         {"nineTenthsOfTheLaw"}},
        {"every haunt used",
         S::TYPE_MURKHOLM,
         [] {
             S::hospital->hauntsTotal = 5;
             S::hospital->hauntsUsed = 5;
         },
         {"spiceOfLife"}},
        {"all four at 100",
         S::TYPE_MURKHOLM,
         [] { allHaunted([](BuildingStats& b) { b.setAtmosphere(100); }); },
         {"spiritLevel"}},
        {"three at 100",
         S::TYPE_MURKHOLM,
         [] {
             allHaunted([](BuildingStats& b) { b.setAtmosphere(100); });
             // One building just below 100 is enough to fail; the values are neither averaged nor
             // rounded up.
             S::ship->setAtmosphere(99.9);
         },
         {}},
        {"ten ghost types steered",
         S::TYPE_MURKHOLM,
         [] {
             for (int g = 1; g <= 10; ++g)
                 S::reportGhostUsage(g);
         },
         {"nextOfKin"}},
        {"nine ghost types steered, one twice",
         S::TYPE_MURKHOLM,
         [] {
             for (int g = 1; g <= 9; ++g)
                 S::reportGhostUsage(g);
             // A repeated type does not count twice, so this stays at nine.
             S::reportGhostUsage(9);
         },
         {}},
        {"zebra's third power in the museum",
         S::TYPE_MURKHOLM,
         [] { S::museum->markHauntUsed(15, 3); },
         {"zazovTheZombieZebra"}},
        {"the same power elsewhere", S::TYPE_MURKHOLM, [] { S::hospital->markHauntUsed(15, 3); }, {}},
        {"detective", S::TYPE_MURKHOLM, [] { S::museum->markHauntUsed(35, 2); }, {"grimDetective"}},

        {"fresh store", S::TYPE_HOLIDAYS, [] {}, {}},
        {"store completed",
         S::TYPE_HOLIDAYS,
         [] { S::hasCompletedGameHolidays = true; },
         {"holidaysNorthPoleGoal"}},
        {"store at 100", S::TYPE_HOLIDAYS, [] { S::store->setAtmosphere(100); }, {"holidaysColdBlooded"}},
        {"store possessed",
         S::TYPE_HOLIDAYS,
         [] { S::store->hauntablesTotal = S::store->hauntablesPossessed = 4; },
         {"holidaysFrozenAssets"}},
        {"store haunts",
         S::TYPE_HOLIDAYS,
         [] { S::store->hauntsTotal = S::store->hauntsUsed = 9; },
         {"holidaysLeaveSnowStone"}},
        {"store 205/2", S::TYPE_HOLIDAYS, [] { S::store->markHauntUsed(205, 2); }, {"holidaysLongLostZariv"}},
        {"town figures in the store",
         S::TYPE_HOLIDAYS,
         [] {
             // Each of these lines concerns a condition of the town, yet none may be sent while
             // the store is being played.
             S::store->jumped = 30;
             S::currentFreaked = 9;
             S::hasCompletedGame = true;
             S::reportGhostUsage(1);
         },
         {}},

        {"mansion completed", S::TYPE_RETRO, [] { S::hasCompletedGameRetro = true; }, {"retroHouseHaunted"}},
        {"mansion at 100", S::TYPE_RETRO, [] { S::mansion->setAtmosphere(100); }, {"retroAtMostFear"}},
        {"mansion possessed",
         S::TYPE_RETRO,
         [] { S::mansion->hauntablesTotal = S::mansion->hauntablesPossessed = 4; },
         {"retroFindersKeepers"}},
        {"mansion haunts",
         S::TYPE_RETRO,
         [] { S::mansion->hauntsTotal = S::mansion->hauntsUsed = 9; },
         {"retroSpookingGlass"}},
        {"mansion 366/2", S::TYPE_RETRO, [] { S::mansion->markHauntUsed(366, 2); }, {"retroFeelinBlue"}},
        {"store completed seen from the mansion",
         S::TYPE_RETRO,
         [] { S::hasCompletedGameHolidays = true; },
         {}},

        {"train completed", S::TYPE_TRAIN, [] { S::hasCompletedGameTrain = true; }, {"trainFullSteamAhead"}},
        {"car at 100", S::TYPE_TRAIN, [] { S::train->setAtmosphere(100); }, {"trainFrightTrain"}},
        {"train possessed",
         S::TYPE_TRAIN,
         [] { S::train->hauntablesTotal = S::train->hauntablesPossessed = 4; },
         {"trainStoppingAtAll"}},
        {"train haunts",
         S::TYPE_TRAIN,
         [] { S::train->hauntsTotal = S::train->hauntsUsed = 9; },
         {"trainRailroadTycoon"}},
        {"train 440/2", S::TYPE_TRAIN, [] { S::train->markHauntUsed(440, 2); }, {"trainScreaminSasquatch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left behind, including the rest period of names already
        // sent, which would otherwise hide a name that two cases expect.
        S::resetRun();
        service = std::make_shared<FakeAchievements>();
        API::achievements = service;
        // Every mode's records exist, so a condition of another mode would find what it reads.
        for (GameType type : {S::TYPE_MURKHOLM, S::TYPE_HOLIDAYS, S::TYPE_RETRO, S::TYPE_TRAIN})
            newGame(type);
        // Comes last, so the mode under test is the current one; setUp then changes records that
        // already exist.
        newGame(c.type);
        c.setUp();
        // Forced, because an ordinary first call would only count and not evaluate.
        S::updateAchievements(true);
        EXPECT_EQ(service->sent, c.sent);
    }
}

TEST_F(AchievementConditions, ConditionsAreTestedEveryFourthCallAndAtOnceWhenForced) {
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    // Calls 1 to 3 only count although the condition already holds; the fourth evaluates and
    // sends.
    for (int call = 1; call <= 3; ++call)
        S::updateAchievements();
    EXPECT_TRUE(service->sent.empty());
    S::updateAchievements();
    EXPECT_EQ(service->timesSent("ghostTown"), 1);

    S::resetRun();
    // Assigned to both pointers, so the count starts at 0 again for the forced call.
    API::achievements = service = std::make_shared<FakeAchievements>();
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 1);
}

TEST_F(AchievementConditions, ANameIsSentAgainOnlyAtThe301stEvaluationAfterASend) {
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    int evaluations = 0;
    std::vector<int> sentAt;
    // Runs until 700 evaluations, which at every fourth call means 2800 calls: enough to see the
    // second repeat at 603.
    for (int call = 1; evaluations < 700; ++call) {
        bool evaluates = call % 4 == 0;
        S::updateAchievements();
        if (!evaluates) continue;
        ++evaluations;
        // sentAt holds one entry per send noticed so far, so a higher count means that this
        // evaluation sent the name.
        if (service->timesSent("ghostTown") > static_cast<int>(sentAt.size())) sentAt.push_back(evaluations);
    }
    // The sends lie 301 evaluations apart: the first at 1, then 300 silent ones, then 302, and
    // likewise 603.
    EXPECT_EQ(sentAt, (std::vector<int>{1, 302, 603}));
    // A forced evaluation counts as one of them.
    S::resetRun();
    API::achievements = service = std::make_shared<FakeAchievements>();
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    S::updateAchievements(true);
    // These 300 forced evaluations use up the rest period; the one after them is the 301st and
    // sends again.
    for (int i = 0; i < 300; ++i)
        S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 1);
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 2);
}

TEST_F(AchievementConditions, NothingIsSentWithoutAServiceAndNoPauseStarts) {
    API::achievements.reset();
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    // The condition holds all five times. Had one of these calls started the rest period, the send
    // below would not happen.
    for (int i = 0; i < 5; ++i)
        S::updateAchievements(true);
    API::achievements = service;
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 1);
}

TEST_F(AchievementConditions, AnUnlockedAchievementIsNeverSentAndLeavesNoPause) {
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    // A progress of 1 means unlocked; set back to 0 further down, the achievement can be sent
    // again.
    service->getByName("ghostTown")->progress = 1;
    for (int i = 0; i < 10; ++i)
        S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 0);
    // Had a pause started, this would wait 300 evaluations.
    service->getByName("ghostTown")->progress = 0;
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 1);
}

TEST_F(AchievementConditions, AModeWithItsSwitchOffEvaluatesNothingWhileTheTickRuns) {
    OruConfig::HOLIDAYS_ACHIEVS = false;
    newGame(S::TYPE_HOLIDAYS);
    S::hasCompletedGameHolidays = true;
    // Forcing does not get past the switch: twenty calls send nothing.
    for (int i = 0; i < 20; ++i)
        S::updateAchievements(true);
    EXPECT_TRUE(service->sent.empty());
    // The tick kept rising, so the first call with the switch on evaluates.
    OruConfig::HOLIDAYS_ACHIEVS = true;
    // Not forced on purpose: it evaluates only because the calls made with the switch off were
    // counted.
    S::updateAchievements();
    EXPECT_EQ(service->sent, (std::vector<std::string>{"holidaysNorthPoleGoal"}));
    // The town's switch is not read.
    OruConfig::MURKHOLM_ACHIEVS = false;
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("ghostTown"), 1);
}

TEST_F(AchievementConditions, ANameTheServiceDoesNotKnowIsSkippedWithOneLogLine) {
    API::achievements = service = std::make_shared<FakeAchievements>(false);
    // A completed town without jumps meets two conditions, "ghostTown" and "theFriendlyGhost". The
    // service knows only the second, so the unknown name must not stop the one after it.
    service->addAchievement("theFriendlyGhost", "THE_FRIENDLY_GHOST");
    newGame(S::TYPE_MURKHOLM);
    S::hasCompletedGame = true;
    gw::LogCapture log;
    for (int i = 0; i < 3; ++i)
        S::updateAchievements(true);
    // Sent once in three evaluations, as the other two fall into its rest period.
    EXPECT_EQ(service->sent, (std::vector<std::string>{"theFriendlyGhost"}));
    int lines = 0;
    for (const auto& l : log.lines())
        if (l.find("\"ghostTown\"") != std::string::npos) ++lines;
    // The unknown name comes up in each of the three evaluations but is logged only the first
    // time.
    EXPECT_EQ(lines, 1);
}

TEST_F(AchievementConditions, AfterAContinueInANewRunOnlyGhostTypesNewToTheTableCountTowardTen) {
    newGame(S::TYPE_MURKHOLM);
    S::hasStartedGame = true;
    // Seven types, three short of the ten needed, go into the save.
    for (int g = 1; g <= 7; ++g)
        S::reportGhostUsage(g);
    S::save();

    newRun();
    API::achievements = service;
    S::gameType = S::TYPE_MURKHOLM;
    S::load();
    ASSERT_TRUE(S::hasStartedGame);
    // Type 2 is already in the loaded table and adds nothing, so this run stands at 3. The table
    // now holds ten types, yet nothing is sent.
    for (int g : {2, 8, 9, 10}) // one steered before, three new
        S::reportGhostUsage(g);
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("nextOfKin"), 0);
    // Seven more new types bring this run to 3 + 7 = 10, and the name is sent.
    for (int g = 11; g <= 17; ++g)
        S::reportGhostUsage(g);
    S::updateAchievements(true);
    EXPECT_EQ(service->timesSent("nextOfKin"), 1);
}
