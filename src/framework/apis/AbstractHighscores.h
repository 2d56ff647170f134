#pragma once

#include "platform/signal/Signal.h"

#include <string>

// The leaderboard service.
class AbstractHighscores {
public:
    AbstractHighscores() = default;
    AbstractHighscores(const AbstractHighscores&) = delete;
    AbstractHighscores& operator=(const AbstractHighscores&) = delete;
    virtual ~AbstractHighscores() = default;

    // The result comes on the returned signal: true when the board took the score.
    virtual gw::Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = "");
    virtual void showHighscores(const std::string& boardID);

    gw::Signal<bool> onSubmitHighscore;
    gw::Signal<> onOpenLeaderboard;
    gw::Signal<> onCloseLeaderboard;
};
