#pragma once

#include "framework/apis/AbstractAchievements.h"
#include "platform/services/PlayGames.h"

// Achievements of the online game service, which keeps the progress and shows its own list and notices.
class GoogleAchievements : public AbstractAchievements {
public:
    // The same achievement is not requested again while a request sent this long ago may still be answered.
    static constexpr int64_t REQUEST_INTERVAL_MS = 10000;

    GoogleAchievements();

    gw::Signal<bool>& loadAchievements() override;
    gw::Signal<const std::string&>& submitAchievement(const std::string& name = "",
                                                      double progress = 1) override;
    void showAchievements() override;

private:
    void onLoaded(const gw::AchievementsLoadResult& result);
    void onUnlocked(const gw::AchievementUnlockResult& result);

    gw::ScopedConnection _loadHandler;
    gw::ScopedConnection _unlockHandler;
    gw::ScopedConnection _windowHandler;
    gw::TimerGroup _deferred;
};
