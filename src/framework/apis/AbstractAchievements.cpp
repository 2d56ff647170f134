/*
 * Registers achievement records and finds them by name or identifier. The list owns the records
 * and both maps point into it; the pointers stay valid as the list grows because each record has
 * its own allocation. Loading and submitting throw here, so a concrete service must override them.
 */
#include "framework/apis/AbstractAchievements.h"

#include "framework/apis/AchievementPopupOverlay.h"

#include <stdexcept>

void AbstractAchievements::addAchievement(const std::string& name, const std::string& id) {
    AchievementData* record = getByName(name);
    if (record) {
        auto old = _achievementsIDsLookup.find(record->id);
        // Two names can share an identifier, which then leads to the later one. If A and B both
        // used x, renewing A as y must leave x leading to B.
        if (old != _achievementsIDsLookup.end() && old->second == record) _achievementsIDsLookup.erase(old);
        *record = AchievementData{};
    } else {
        record = _achievementsList.emplace_back(std::make_unique<AchievementData>()).get();
    }
    record->name = name;
    record->id = id;
    _achievementsNamesLookup[name] = record;
    _achievementsIDsLookup[id] = record;
}

gw::Signal<bool>& AbstractAchievements::loadAchievements() {
    throw std::logic_error("[AbstractAchievements.loadAchievements] Abstract implementation");
}

gw::Signal<const std::string&>& AbstractAchievements::submitAchievement(const std::string&, double) {
    throw std::logic_error("[AbstractAchievements.submitAchievement] Abstract implementation");
}

void AbstractAchievements::showAchievement(const AchievementData& record) {
    // The in-game notice needs a service without its own, an unlocked record and a popup that has
    // been set.
    if (!useAPIPopup && record.isUnlocked() && popup) popup->display(record.name);
}

AchievementData* AbstractAchievements::getByName(const std::string& name) const {
    auto it = _achievementsNamesLookup.find(name);
    return it == _achievementsNamesLookup.end() ? nullptr : it->second;
}

AchievementData* AbstractAchievements::getByID(const std::string& id) const {
    auto it = _achievementsIDsLookup.find(id);
    return it == _achievementsIDsLookup.end() ? nullptr : it->second;
}
