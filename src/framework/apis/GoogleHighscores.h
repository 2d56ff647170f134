#pragma once

#include "framework/apis/AbstractHighscores.h"
#include "platform/services/PlayGames.h"

// The leaderboards of the online game service.
class GoogleHighscores : public AbstractHighscores {
public:
    // The board window opens on the all-time scores.
    static constexpr int TIME_SPAN = 2;

    gw::Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = "") override;
    void showHighscores(const std::string& boardID) override;

private:
    void closeBoard();

    gw::ScopedConnection _submitHandler;
    gw::ScopedConnection _dismissHandler;
    gw::ScopedConnection _failHandler;
};
