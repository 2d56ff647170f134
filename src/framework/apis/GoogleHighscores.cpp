/*
 * Bridges the game's highscore requests to the online service's signals and reports the outcomes
 * through its own. Each connection is kept in a member so that its handler can end it.
 */
#include "framework/apis/GoogleHighscores.h"

gw::Signal<bool>& GoogleHighscores::submitHighscore(int score, const std::string& boardID) {
    auto& games = gw::PlayGames::instance();
    _submitHandler = games.scoreSubmitted.add([this](const gw::ScoreSubmitResult& result) {
        // Disconnected before dispatching, so one submission takes one result and later ones do
        // not reach this handler.
        _submitHandler.disconnect();
        if (result.status == gw::SERVICE_STATUS_OK)
            onSubmitHighscore.dispatch(true);
        else if (result.status == gw::SERVICE_STATUS_FAILED)
            onSubmitHighscore.dispatch(false);
    });
    games.submitScore(boardID, score, "", true);
    return onSubmitHighscore;
}

void GoogleHighscores::showHighscores(const std::string& boardID) {
    auto& games = gw::PlayGames::instance();
    // Both handlers are connected before the window is requested, and whichever runs first removes
    // both.
    _dismissHandler = games.leaderboardWindowDismissed.add([this] { closeBoard(); });
    _failHandler = games.leaderboardWindowFailed.add([this](const std::string&) { closeBoard(); });
    games.showLeaderboard(boardID, TIME_SPAN);
    onOpenLeaderboard.dispatch();
}

void GoogleHighscores::closeBoard() {
    _dismissHandler.disconnect();
    _failHandler.disconnect();
    onCloseLeaderboard.dispatch();
}
