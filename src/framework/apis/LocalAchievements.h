#pragma once

#include "framework/apis/AbstractAchievements.h"
#include "platform/services/TimerGroup.h"

#include <string>

// Achievements kept on this device, in the runtime's persistent key-value store: one entry per achievement
// ever stored, under the store's name and the achievement's id, holding its progress.
class LocalAchievements : public AbstractAchievements {
public:
    explicit LocalAchievements(std::string storeName = "achievementsData");

    gw::Signal<bool>& loadAchievements() override;
    gw::Signal<const std::string&>& submitAchievement(const std::string& name = "",
                                                      double progress = 1) override;

    const std::string& storeName() const { return _storeName; }
    std::string entryKey(const std::string& id) const;

private:
    std::string _storeName;
    gw::TimerGroup _deferred;
};
