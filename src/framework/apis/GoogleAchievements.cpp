/*
 * Loads and unlocks achievements through Play Games and mirrors the answers in the registered
 * records. Each load or unlock request goes out a short delay after its handler is connected, and
 * onLoaded and onUnlocked match the answers by identifier. Achievements must be registered before
 * a load, since entries without a record are skipped.
 */
#include "framework/apis/GoogleAchievements.h"

#include "platform/runtime/Clock.h"

namespace {
constexpr double CALL_DELAY_MS = 10;
}

GoogleAchievements::GoogleAchievements() {
    useAPICollection = true;
    // With this set, showAchievement leaves the in-game popup alone.
    useAPIPopup = true;
}

gw::Signal<bool>& GoogleAchievements::loadAchievements() {
    _loadHandler = gw::PlayGames::instance().achievementsLoaded.add(
        [this](const gw::AchievementsLoadResult& result) { onLoaded(result); });
    _deferred.after(CALL_DELAY_MS, [] { gw::PlayGames::instance().loadAchievements(true); });
    return onLoadAchievements;
}

void GoogleAchievements::onLoaded(const gw::AchievementsLoadResult& result) {
    _loadHandler.disconnect();
    if (result.status == gw::SERVICE_STATUS_FAILED) return onLoadAchievements.dispatch(false);
    if (result.status != gw::SERVICE_STATUS_OK) return;
    for (const auto& a : result.achievements) {
        AchievementData* record = getByID(a.id);
        if (!record) continue;
        record->isHidden = a.state == gw::GameAchievement::STATE_HIDDEN;
        // Unlocked gives 1 and any other state 0 at first. An incremental achievement that is not
        // unlocked, at 3 of 12 steps, then gets 0.25.
        record->progress = a.state == gw::GameAchievement::STATE_UNLOCKED ? 1 : 0;
        // Without a step count there is no fraction to take: the state alone decides.
        if (a.type == gw::GameAchievement::TYPE_INCREMENTAL && record->progress != 1 && a.totalSteps > 0)
            record->progress = static_cast<double>(a.currentSteps) / a.totalSteps;
    }
    onLoadAchievements.dispatch(true);
}

gw::Signal<const std::string&>& GoogleAchievements::submitAchievement(const std::string& name,
                                                                      double progress) {
    AchievementData* record = getByName(name);
    // Partial progress and unknown names send no request, and this call then leads to no dispatch
    // on the returned signal.
    if (progress != 1 || !record) return onSubmitAchievement;
    int64_t now = gw::Clock::now();
    // A request sent at 50000 blocks another at 60000, as the difference equals the interval, but
    // not at 60001. An achievement already unlocked is not requested again.
    if (now - record->updateTimestamp <= REQUEST_INTERVAL_MS || record->progress >= 1)
        return onSubmitAchievement;
    // Held apart from progress, which changes only when onUnlocked sees the service confirm the
    // unlock.
    record->possibleProgress = 1;
    record->updateTimestamp = now;
    // One handler serves every request under way; the first answer removes it.
    if (!_unlockHandler.connected())
        _unlockHandler = gw::PlayGames::instance().achievementUnlocked.add(
            [this](const gw::AchievementUnlockResult& result) { onUnlocked(result); });
    // The identifier is copied, so the delayed call does not depend on a record that
    // addAchievement may renew in the meantime.
    _deferred.after(CALL_DELAY_MS,
                    [id = record->id] { gw::PlayGames::instance().unlockAchievement(id, true); });
    return onSubmitAchievement;
}

void GoogleAchievements::onUnlocked(const gw::AchievementUnlockResult& result) {
    _unlockHandler.disconnect();
    AchievementData* record = getByID(result.id);
    if (result.status == gw::SERVICE_STATUS_OK) {
        if (!record) return;
        record->progress = record->possibleProgress;
        record->updateTimestamp = 0;
        showAchievement(*record);
        // Listeners receive a reference, so they get a copy: a handler that renews this record
        // would otherwise change the name while others still read it.
        std::string name = record->name;
        onSubmitAchievement.dispatch(name);
    } else if (result.status == gw::SERVICE_STATUS_FAILED) {
        // Clearing the time lets the next attempt go out at once instead of waiting for the
        // interval to pass.
        if (record) record->updateTimestamp = 0;
        onSubmitAchievement.dispatch("");
    }
}

void GoogleAchievements::showAchievements() {
    // Connected before the window opens, and removed at the first dismissal, so that later
    // dismissals do not announce this closing again.
    _windowHandler = gw::PlayGames::instance().achievementsWindowDismissed.add([this] {
        _windowHandler.disconnect();
        onCloseAchievements.dispatch();
    });
    gw::PlayGames::instance().showAchievements();
    onOpenAchievements.dispatch();
}
