#pragma once

#include "framework/apis/AchievementData.h"
#include "platform/signal/Signal.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AchievementPopupOverlay;

// The achievements service: one record per registered achievement, loaded from and stored to the service's
// store; unlocks are told to the player by the service itself or, when it cannot, by `popup`.
class AbstractAchievements {
public:
    AbstractAchievements() = default;
    AbstractAchievements(const AbstractAchievements&) = delete;
    AbstractAchievements& operator=(const AbstractAchievements&) = delete;
    virtual ~AbstractAchievements() = default;

    // Registering a name again renews its record (progress 0 until the next load) in its place in the list,
    // so the set registered before every load does not pile up copies.
    void addAchievement(const std::string& name, const std::string& id = "");

    // The result comes on the returned signal (onLoadAchievements).
    virtual gw::Signal<bool>& loadAchievements();
    // The result comes on the returned signal (onSubmitAchievement): the name stored, or empty after a
    // failure.
    virtual gw::Signal<const std::string&>& submitAchievement(const std::string& name = "",
                                                              double progress = 1);
    virtual void showAchievements() {}
    void showAchievement(const AchievementData& record);

    AchievementData* getByName(const std::string& name) const;
    AchievementData* getByID(const std::string& id) const;
    const std::vector<std::unique_ptr<AchievementData>>& achievementsList() const {
        return _achievementsList;
    }

    bool useAPICollection = false;
    bool useAPIPopup = false;
    AchievementPopupOverlay* popup = nullptr; // not owned; set by the application class

    gw::Signal<bool> onLoadAchievements;
    gw::Signal<const std::string&> onSubmitAchievement;
    gw::Signal<> onOpenAchievements;
    gw::Signal<> onCloseAchievements;

protected:
    std::vector<std::unique_ptr<AchievementData>> _achievementsList;
    std::unordered_map<std::string, AchievementData*> _achievementsIDsLookup;
    std::unordered_map<std::string, AchievementData*> _achievementsNamesLookup;
};
