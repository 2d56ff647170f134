/*
 * Checks the local Play Games service: connecting, achievements, scores, the two windows and what
 * is kept on disk. Connecting depends on the account held by GoogleSignIn, and the other requests
 * depend on being connected, so connectGames() goes through both steps in that order. Answers
 * arrive through signals as the clock is advanced past the delay set in behaviour(op).
 * PlayGames::reset() ends the run but keeps the saved state, so the table tests also delete the
 * folder between their cases.
 */
#include "StandInFixture.h"

#include "platform/runtime/Log.h"

#include <fstream>

using namespace gw;

using PlayGamesTest = StandInFixture;

TEST_F(PlayGamesTest, ConnectingNeedsAnAccountSignedInForGames) {
    struct Case {
        const char* name;
        bool signIn;
        SignInOptions options;
        ServiceOutcome outcome;
        bool connects;
    };
    const SignInOptions games{true, false, false, false, {std::string(PLAY_GAMES_SCOPE)}};
    // Connecting takes both an account signed in for games and the games scope. The third and
    // fourth cases have one of the two each, and they fail although the outcome is set to Succeed.
    const Case cases[] = {
        {"no account", false, games, ServiceOutcome::Succeed, false},
        {"games account", true, games, ServiceOutcome::Succeed, true},
        {"without the games scope",
         true,
         {true, false, false, false, {"email"}},
         ServiceOutcome::Succeed,
         false},
        {"not for games",
         true,
         {false, false, false, false, {std::string(PLAY_GAMES_SCOPE)}},
         ServiceOutcome::Succeed,
         false},
        {"told to fail", true, games, ServiceOutcome::Fail, false},
    };
    for (const auto& c : cases) {
        // Resetting the services is not enough: an account saved by one case would still be signed
        // in for the next.
        std::filesystem::remove_all(dir);
        GoogleSignIn::reset();
        PlayGames::reset();
        if (c.signIn) {
            GoogleSignIn::instance().init(c.options);
            // Lets the sign-in finish within the 1 ms below, before the delay of the connect is
            // measured.
            GoogleSignIn::instance().behaviour(GoogleSignIn::Op::Interactive).delayMs = 0;
            GoogleSignIn::instance().interactiveSignIn();
            advance(1);
        }
        // Hides the sign-in options of the same name for the rest of the loop body; c.options
        // already holds its own copy of them.
        auto& games = PlayGames::instance();
        games.behaviour(PlayGames::Op::Connect) = {c.outcome, 500};
        std::string heard;
        games.connected.add([&] { heard = "connected"; });
        games.connectFailed.add([&](const std::string&) { heard = "failed"; });
        games.connect();
        // The answer is due at exactly 500 ms: quiet at 499, heard 1 ms later.
        advance(499);
        EXPECT_EQ(heard, "") << c.name;
        advance(1);
        EXPECT_EQ(heard, c.connects ? "connected" : "failed") << c.name;
        EXPECT_EQ(games.isConnected(), c.connects) << c.name;
    }
}

TEST_F(PlayGamesTest, UnlocksAndScoresAreKeptAcrossRuns) {
    connectGames();
    auto& games = PlayGames::instance();
    games.defineAchievement(
        {"steps", GameAchievement::STATE_REVEALED, GameAchievement::TYPE_INCREMENTAL, 3, 10});
    games.defineAchievement({"secret", GameAchievement::STATE_HIDDEN});
    std::vector<AchievementUnlockResult> unlocks;
    games.achievementUnlocked.add([&](const AchievementUnlockResult& r) { unlocks.push_back(r); });
    std::vector<int> scores;
    games.scoreSubmitted.add([&](const ScoreSubmitResult& r) { scores.push_back(r.status); });

    // Unlocking an incremental achievement outright also fills its steps: it is defined with 3 of
    // 10 and reads 10 after the reload below.
    games.unlockAchievement("steps", true);
    games.unlockAchievement("new", true); // not in the catalogue: joins it
    games.submitScore("board1", 1234, "", true);
    // Lower than the score before it and kept all the same: the board holds every submission in
    // order, not just the best.
    games.submitScore("board1", 999, "", true);
    // Only the unlock delay is waited for, so the check of the scores also relies on the submit
    // delay being no longer.
    advance(games.behaviour(PlayGames::Op::Unlock).delayMs);
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks[0].status, SERVICE_STATUS_OK);
    EXPECT_EQ(unlocks[1].id, "new");
    EXPECT_EQ(scores, (std::vector<int>{0, 0}));

    PlayGames::reset(); // a new run
    auto& next = PlayGames::instance();
    // Being connected belongs to the run and is not saved, unlike the achievements and scores.
    // Those can be read below before the new run connects.
    EXPECT_FALSE(next.isConnected());
    auto steps = next.achievement("steps");
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->state, GameAchievement::STATE_UNLOCKED);
    EXPECT_EQ(steps->currentSteps, 10);
    EXPECT_EQ(next.achievement("secret")->state, GameAchievement::STATE_HIDDEN);
    EXPECT_EQ(next.achievement("new")->state, GameAchievement::STATE_UNLOCKED);
    EXPECT_EQ(next.scores("board1"), (std::vector<int64_t>{1234, 999}));

    next.behaviour(PlayGames::Op::Connect).delayMs = 0;
    next.connect();
    advance(1);
    std::vector<GameAchievement> loaded;
    next.achievementsLoaded.add([&](const AchievementsLoadResult& r) { loaded = r.achievements; });
    next.loadAchievements(true);
    advance(next.behaviour(PlayGames::Op::LoadAchievements).delayMs);
    // steps, secret and new: the hidden achievement is part of the answer too.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].id, "steps");
    // The list starts afresh with the new run, so the unlocks and scores sent before the reset are
    // missing from it. Lookups such as achievement() and scores() are not recorded.
    EXPECT_EQ(next.calls(), (std::vector<std::string>{"connect", "loadAchievements(true)"}));
}

TEST_F(PlayGamesTest, RequestsFailWhenNotConnectedOrToldTo) {
    struct Case {
        const char* name;
        bool connect;
        ServiceBehaviour behaviour;
        std::optional<int> status; // none: no answer
    };
    // The third value of a behaviour is the status that a failure reports. Left out, it gives
    // SERVICE_STATUS_FAILED; the 4 is passed on unchanged.
    const Case cases[] = {
        {"not connected", false, {}, SERVICE_STATUS_FAILED},
        {"told to fail", true, {ServiceOutcome::Fail, 0}, SERVICE_STATUS_FAILED},
        {"odd status", true, {ServiceOutcome::Fail, 0, 4}, 4},
        {"no answer", true, {ServiceOutcome::NoAnswer, 0}, std::nullopt},
        {"answered", true, {}, SERVICE_STATUS_OK},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        GoogleSignIn::reset();
        PlayGames::reset();
        if (c.connect) connectGames();
        auto& games = PlayGames::instance();
        for (auto op : {PlayGames::Op::LoadAchievements, PlayGames::Op::Unlock, PlayGames::Op::SubmitScore})
            games.behaviour(op) = c.behaviour;
        std::vector<int> statuses;
        games.achievementsLoaded.add([&](const AchievementsLoadResult& r) { statuses.push_back(r.status); });
        games.achievementUnlocked.add(
            [&](const AchievementUnlockResult& r) { statuses.push_back(r.status); });
        games.scoreSubmitted.add([&](const ScoreSubmitResult& r) { statuses.push_back(r.status); });
        games.loadAchievements(true);
        games.unlockAchievement("a", true);
        games.submitScore("board", 1, "", true);
        // Has to cover the default delays as well, which the cases with an empty behaviour use.
        advance(1000);
        // Three requests are made, so the same status is expected three times, or not at all where
        // no answer is due.
        auto expected = c.status ? std::vector<int>(3, *c.status) : std::vector<int>{};
        EXPECT_EQ(statuses, expected) << c.name;
        // An empty optional never equals SERVICE_STATUS_OK, so the achievement may exist only in
        // the answered case. Requests that fail or get no answer must leave nothing behind.
        EXPECT_EQ(games.achievement("a").has_value(), c.status == SERVICE_STATUS_OK) << c.name;
    }
}

TEST_F(PlayGamesTest, WindowsCloseWhenThePlayerDismissesThem) {
    connectGames();
    auto& games = PlayGames::instance();
    std::vector<std::string> heard;
    games.achievementsWindowDismissed.add([&] { heard.push_back("achievements dismissed"); });
    games.achievementsWindowFailed.add([&](const std::string&) { heard.push_back("achievements failed"); });
    games.leaderboardWindowDismissed.add([&] { heard.push_back("board dismissed"); });
    games.leaderboardWindowFailed.add([&](const std::string&) { heard.push_back("board failed"); });

    // For a window, the delay is the time until the player dismisses it: it is open as soon as it
    // is asked for and closes at 3000 ms.
    games.behaviour(PlayGames::Op::AchievementsWindow) = {ServiceOutcome::Succeed, 3000};
    games.showAchievements();
    EXPECT_EQ(games.openWindow(), PlayGames::Window::Achievements);
    advance(2999);
    EXPECT_TRUE(heard.empty());
    advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"achievements dismissed"}));
    EXPECT_EQ(games.openWindow(), PlayGames::Window::None);

    // With NoAnswer nobody dismisses the window, so it is still open a minute later and closes
    // only through dismissWindow().
    games.behaviour(PlayGames::Op::LeaderboardWindow) = {ServiceOutcome::NoAnswer, 0};
    games.showLeaderboard("board", 2);
    advance(60000);
    EXPECT_EQ(games.openWindow(), PlayGames::Window::Leaderboard);
    games.dismissWindow();
    // Finds no window open and must stay quiet: the list below holds "board dismissed" just once.
    games.dismissWindow();
    // Back to the defaults, so that the failure that follows comes from the time span 7 and not
    // from the behaviour set above.
    games.behaviour(PlayGames::Op::LeaderboardWindow) = {};
    games.showLeaderboard("board", 7); // no such time span
    advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"achievements dismissed", "board dismissed", "board failed"}));
    // A request that fails is recorded too, with its arguments.
    EXPECT_EQ(games.calls().back(), "showLeaderboard(board, 7)");
}

TEST_F(PlayGamesTest, WindowsFailToOpenWhenNotConnected) {
    auto& games = PlayGames::instance();
    int failed = 0;
    games.achievementsWindowFailed.add([&](const std::string&) { ++failed; });
    games.leaderboardWindowFailed.add([&](const std::string&) { ++failed; });
    // The clock is moved after each request by that window's own delay, since the two need not be
    // equal.
    games.showAchievements();
    advance(games.behaviour(PlayGames::Op::AchievementsWindow).delayMs);
    games.showLeaderboard("board", 2);
    advance(games.behaviour(PlayGames::Op::LeaderboardWindow).delayMs);
    EXPECT_EQ(failed, 2);
}

TEST_F(PlayGamesTest, DamagedStateIsSetAsideAndReadsAsEmpty) {
    std::filesystem::create_directories(dir / "services");
    // The score line has a word where its number belongs. Nothing is kept from the file, so the
    // achievement named on the line before is absent too.
    std::ofstream(dir / "services" / "play-games.txt") << "achievement\ta\t0\t0\t0\t0\nscore\tboard\tlots\n";
    LogCapture log;
    EXPECT_FALSE(PlayGames::instance().achievement("a"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "services" / "play-games.txt.damaged"));
}
