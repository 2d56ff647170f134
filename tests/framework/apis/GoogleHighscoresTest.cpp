/*
 * Checks score submission and the leaderboard window of the highscore service. A submission
 * reaches the games service within the call, and its status decides whether true, false or nothing
 * is reported later. The window raises an open event at once and one close event when it ends,
 * whether the player dismissed it or it failed.
 */
#include "ServicesFixture.h"

#include "framework/apis/GoogleHighscores.h"

using namespace gw;

using GoogleHighscoresTest = ServicesFixture;

TEST_F(GoogleHighscoresTest, SubmissionResultFollowsTheStatus) {
    struct Case {
        const char* name;
        bool connect;
        ServiceBehaviour behaviour;
        // Results in the order they are heard; an empty list means that the handler must not be
        // called at all.
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"taken", true, {ServiceOutcome::Succeed, ANSWER_MS}, {true}},
        {"not connected", false, {ServiceOutcome::Succeed, ANSWER_MS}, {false}},
        {"odd status", true, {ServiceOutcome::Fail, ANSWER_MS, 2}, {}},
    };
    for (const auto& c : cases) {
        // A full restart drops the connection and the stored scores of the case before, which the
        // second case and the score count rely on.
        TearDown();
        SetUp();
        if (c.connect) connectGames();
        PlayGames::instance().behaviour(PlayGames::Op::SubmitScore) = c.behaviour;
        GoogleHighscores highscores;
        std::vector<bool> results;
        highscores.submitHighscore(4321, "board-holidays").add([&](bool ok) { results.push_back(ok); });
        // Checked before the clock moves and in every case: the request is passed on even without
        // a connection, and the refusal comes back as its result.
        EXPECT_EQ(PlayGames::instance().calls().back(), "submitScore(board-holidays, 4321, , true)")
            << c.name;
        advance(1000);
        EXPECT_EQ(results, c.expected) << c.name;
        EXPECT_EQ(PlayGames::instance().scores("board-holidays").size(),
                  c.expected == std::vector<bool>{true} ? 1u : 0u)
            << c.name;
    }
}

TEST_F(GoogleHighscoresTest, BoardClosesOnDismissalOrFailureOnce) {
    GoogleHighscores highscores;
    std::vector<std::string> heard;
    highscores.onOpenLeaderboard.add([&] { heard.push_back("open"); });
    highscores.onCloseLeaderboard.add([&] { heard.push_back("close"); });

    highscores.showHighscores("board-train"); // not connected: the window fails
    EXPECT_EQ(PlayGames::instance().calls().back(), "showLeaderboard(board-train, 2)");
    advance(WINDOW_MS);
    // A window that fails must still raise the close event, or a game that paused on open would
    // never resume.
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close"}));

    connectGames();
    highscores.showHighscores("board-train");
    advance(WINDOW_MS);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close", "open", "close"}));

    PlayGames::instance().showLeaderboard("board-train", 7); // not opened by the service: not heard
    advance(WINDOW_MS);
    EXPECT_EQ(heard.size(), 4u);
}
