/*
 * Checks how the achievement service for the games platform turns the platform's answers into
 * records, and when it sends unlock requests. Load and unlock requests leave 10 ms after the call
 * and are answered 100 ms later, so most tests step the clock through both waits. What was sent is
 * read from the call list of the simulated service, and what came back from the records and the
 * events. That call list keeps growing during a test, so requests are counted as a difference.
 */
#include "PopupGraphicRecorder.h"
#include "ServicesFixture.h"

#include "framework/apis/AchievementPopupOverlay.h"
#include "framework/apis/GoogleAchievements.h"

#include <algorithm>

using namespace gw;

// Signs in and connects before each test, then registers three achievements whose ids differ from
// their names. Connecting takes two answers of 100 ms, so a test body starts with the clock at 200
// and not at 0.
class GoogleAchievementsTest : public ServicesFixture {
protected:
    GoogleAchievements achievements;

    void SetUp() override {
        ServicesFixture::SetUp();
        connectGames();
        achievements.addAchievement("plain", "p");
        achievements.addAchievement("secret", "s");
        achievements.addAchievement("steps", "i");
    }
    // Counts the calls that begin with the prefix: rfind with position 0 can match at the start of
    // the text and nowhere else.
    static int requests(const std::string& prefix) {
        const auto& calls = PlayGames::instance().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The opening bracket ends the method name, so the arguments are ignored but a longer method
    // name would not be counted.
    static int unlockRequests() { return requests("unlockAchievement("); }
};

TEST_F(GoogleAchievementsTest, LoadTakesStateAndStepsOfRegisteredAchievements) {
    struct Case {
        const char* name;
        GameAchievement plain, secret, steps;
        double plainProgress, secretProgress, stepsProgress;
        bool secretHidden;
    };
    using A = GameAchievement;
    // Steps give the fraction done, 3 of 10 being 0.3, but an unlocked achievement counts as 1
    // whatever its steps say. A total of 0 steps yields 0 and must not lead to a division. The
    // cases run on the same records, so the second one also shows that a load lowers progress
    // (plain goes from 1 to 0) and clears the hidden flag.
    const Case cases[] = {
        {"revealed steps",
         {"p", A::STATE_UNLOCKED},
         {"s", A::STATE_HIDDEN},
         {"i", A::STATE_REVEALED, A::TYPE_INCREMENTAL, 3, 10},
         1,
         0,
         0.3,
         true},
        {"unlocked steps",
         {"p", A::STATE_REVEALED},
         {"s", A::STATE_REVEALED},
         {"i", A::STATE_UNLOCKED, A::TYPE_INCREMENTAL, 3, 10},
         0,
         0,
         1,
         false},
        {"no step count",
         {"p", A::STATE_REVEALED},
         {"s", A::STATE_UNLOCKED},
         {"i", A::STATE_REVEALED, A::TYPE_INCREMENTAL, 0, 0},
         0,
         1,
         0,
         false},
    };
    for (const auto& c : cases) {
        for (const auto& a : {c.plain, c.secret, c.steps})
            PlayGames::instance().defineAchievement(a);
        // The platform may know achievements that were not registered here. They must be passed
        // over, which the list size of 3 confirms below.
        PlayGames::instance().defineAchievement({"unregistered", A::STATE_UNLOCKED});
        std::vector<bool> results;
        int loads = requests("loadAchievements(true)");
        achievements.loadAchievements().add([&](bool ok) { results.push_back(ok); });
        advance(9);
        EXPECT_EQ(requests("loadAchievements(true)"), loads) << c.name; // asked 10 ms later
        advance(1);
        EXPECT_EQ(requests("loadAchievements(true)"), loads + 1) << c.name;
        advance(ANSWER_MS);
        EXPECT_EQ(results, (std::vector<bool>{true})) << c.name;
        EXPECT_EQ(achievements.getByName("plain")->progress, c.plainProgress) << c.name;
        EXPECT_EQ(achievements.getByName("secret")->progress, c.secretProgress) << c.name;
        EXPECT_EQ(achievements.getByName("secret")->isHidden, c.secretHidden) << c.name;
        EXPECT_DOUBLE_EQ(achievements.getByName("steps")->progress, c.stepsProgress) << c.name;
        EXPECT_EQ(achievements.achievementsList().size(), 3u) << c.name;
        // The handler refers to the results of this round, which end with it. Left in place, it
        // would write to a dead vector during the next load.
        achievements.onLoadAchievements.removeAll();
    }
}

TEST_F(GoogleAchievementsTest, FailedLoadReportsFalseAndAnOddStatusNothing) {
    achievements.getByName("plain")->progress = 1;
    std::vector<bool> results;
    achievements.onLoadAchievements.add([&](bool ok) { results.push_back(ok); });
    // The third value sets an explicit status code. A status that the service does not recognise
    // raises no event at all, so a caller waiting for the load hears nothing.
    PlayGames::instance().behaviour(PlayGames::Op::LoadAchievements) = {ServiceOutcome::Fail, 0, 5};
    achievements.loadAchievements();
    advance(100);
    EXPECT_TRUE(results.empty());
    // Without a status of its own, the failure is an ordinary one and is reported as false.
    PlayGames::instance().behaviour(PlayGames::Op::LoadAchievements) = {ServiceOutcome::Fail, 0};
    achievements.loadAchievements();
    advance(100);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    // Neither failed load touches the progress that was set by hand above.
    EXPECT_EQ(achievements.getByName("plain")->progress, 1);
}

// A request goes out when the submitted progress is complete, the record is not yet unlocked, and
// more than 10000 ms lie between its timestamp and the clock. The limit is strict: 30001 - 20000 =
// 10001 passes, 30000 - 20000 = 10000 does not. A timestamp of 0 makes the same rule hold back the
// first 10 s of a run.
TEST_F(GoogleAchievementsTest, UnlockRequestsAreGated) {
    struct Case {
        const char* name;
        double clock;
        double progress;
        double recordProgress;
        int64_t timestamp;
        bool sent;
    };
    const Case cases[] = {
        {"unlock after the first 10 s", 10001, 1, 0, 0, true},
        {"partial progress", 10001, 0.5, 0, 0, false},
        {"already unlocked", 10001, 1, 1, 0, false},
        {"within the first 10 s of the run", 10000, 1, 0, 0, false},
        {"within 10 s of the last request", 30000, 1, 0, 20000, false},
        {"10 s after the last request", 30001, 1, 0, 20000, true},
    };
    for (const auto& c : cases) {
        Clock::reset();
        // One jump puts the clock at the time of the case; the fixture's advance would run the
        // timers at every millisecond on the way.
        Clock::advance(c.clock);
        auto* record = achievements.getByName("plain");
        // Set anew for each case, since the unlock that succeeds in the first one leaves the
        // record at progress 1.
        record->progress = c.recordProgress;
        record->updateTimestamp = c.timestamp;
        int before = unlockRequests();
        achievements.submitAchievement("plain", c.progress);
        advance(10);
        EXPECT_EQ(unlockRequests() - before, c.sent ? 1 : 0) << c.name;
        // Lets the answer arrive while its own case is still current. A pending one would change
        // the record in the middle of a later case.
        advance(ANSWER_MS);
    }
    achievements.submitAchievement("nobody");
    advance(10);
    // The unknown name sent nothing, so the last call is still the one from the final case above.
    EXPECT_EQ(PlayGames::instance().calls().back(), "unlockAchievement(p, true)");
}

TEST_F(GoogleAchievementsTest, UnlockResultSettlesTheRecord) {
    PopupGraphicRecorder graphic;
    AchievementPopupOverlay popup(graphic, AchievementPopupOverlay::TOP_RIGHT);
    achievements.popup = &popup;
    std::vector<std::string> submitted;
    achievements.onSubmitAchievement.add([&](const std::string& n) { submitted.push_back(n); });
    // Added to the 200 ms spent on connecting, this gives 10200, just past the period in which no
    // unlock is sent.
    advance(10000);

    PlayGames::instance().behaviour(PlayGames::Op::Unlock).outcome = ServiceOutcome::Fail;
    achievements.submitAchievement("plain");
    // The timestamp is set during the call, before the request leaves, so that a repeated
    // submission is held back while this one is under way.
    EXPECT_GT(achievements.getByName("plain")->updateTimestamp, 0);
    advance(10 + ANSWER_MS);
    EXPECT_EQ(submitted, (std::vector<std::string>{""}));
    EXPECT_EQ(achievements.getByName("plain")->updateTimestamp, 0);
    EXPECT_EQ(achievements.getByName("plain")->progress, 0);

    // The clock is now at 10310, 110 ms after the first attempt. Had the failure kept the
    // timestamp, the 10 s limit would block this retry.
    PlayGames::instance().behaviour(PlayGames::Op::Unlock).outcome = ServiceOutcome::Succeed;
    achievements.submitAchievement("plain"); // the failure cleared the timestamp: sent at once
    advance(10 + ANSWER_MS);
    EXPECT_EQ(submitted, (std::vector<std::string>{"", "plain"}));
    const auto* record = achievements.getByName("plain");
    EXPECT_EQ(record->progress, 1);
    EXPECT_EQ(record->updateTimestamp, 0);
    EXPECT_TRUE(popup.queue().empty()); // the service shows its own notice
    EXPECT_EQ(PlayGames::instance().achievement("p")->state, GameAchievement::STATE_UNLOCKED);
}

TEST_F(GoogleAchievementsTest, OwnListOpensAndClosesWithTheNativeWindow) {
    std::vector<std::string> heard;
    achievements.onOpenAchievements.add([&] { heard.push_back("open"); });
    achievements.onCloseAchievements.add([&] { heard.push_back("close"); });
    achievements.showAchievements();
    EXPECT_EQ(heard, (std::vector<std::string>{"open"}));
    advance(WINDOW_MS);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close"}));
    PlayGames::instance().showAchievements(); // a window that this service did not open
    advance(WINDOW_MS);
    // Closing is tied to the service's own showAchievements call, so a window opened elsewhere
    // adds no event.
    EXPECT_EQ(heard.size(), 2u);
}
