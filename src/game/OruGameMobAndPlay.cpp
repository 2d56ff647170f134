/*
 * Plugs the Google game services into the Android application through two hooks: one hands the
 * login object its sign-in, achievement and leaderboard services, the other registers each of the
 * game's achievements with the service's id for it. The pairing goes by position in two arrays.
 */
#include "game/OruGameMobAndPlay.h"

#include "framework/apis/GoogleAPI.h"
#include "framework/apis/GoogleAchievements.h"
#include "framework/apis/GoogleHighscores.h"
#include "game/BuildProfile.h"
#include "game/data/OruConfig.h"

#include <memory>

const std::array<const char*, 25> OruGameMobAndPlay::ACHIEVEMENT_IDS = {
    "gwk-ach-final-curtain",  "gwk-ach-mass-hysteria",  "gwk-ach-nine-tenths",    "gwk-ach-spice-of-life",
    "gwk-ach-spirit-level",   "gwk-ach-next-of-kin",    "gwk-ach-zebra",          "gwk-ach-grim-detective",
    "gwk-ach-ghost-town",     "gwk-ach-friendly-ghost", "gwk-ach-hol-north-pole", "gwk-ach-hol-cold-blooded",
    "gwk-ach-hol-frozen",     "gwk-ach-hol-snow-stone", "gwk-ach-hol-long-lost",  "gwk-ach-ret-haunted",
    "gwk-ach-ret-at-most",    "gwk-ach-ret-finders",    "gwk-ach-ret-spooking",   "gwk-ach-ret-feelin-blue",
    "gwk-ach-trn-full-steam", "gwk-ach-trn-fright",     "gwk-ach-trn-stopping",   "gwk-ach-trn-tycoon",
    "gwk-ach-trn-sasquatch",
};
// Checks the count only. The order has to be kept by hand, because createAchievements reads both
// arrays with one index: entry 0 here belongs to OruConfig::ACHIEVEMENTS[0].
static_assert(OruGameMobAndPlay::ACHIEVEMENT_IDS.size() == OruConfig::ACHIEVEMENTS.size());

OruGameMobAndPlay::OruGameMobAndPlay(bool startsFullScreen)
    : OruGameMobAnd(BuildProfile::STORE, startsFullScreen) {}

void OruGameMobAndPlay::setupAPI() {
    _login.setServices(std::make_shared<GoogleAPI>(), std::make_shared<GoogleAchievements>(),
                       std::make_shared<GoogleHighscores>());
}

void OruGameMobAndPlay::createAchievements() {
    // The login object may give no service to register with; then nothing is registered.
    if (AbstractAchievements* service = _login.registeringAchievements())
        for (size_t i = 0; i < OruConfig::ACHIEVEMENTS.size(); ++i)
            service->addAchievement(std::string(OruConfig::ACHIEVEMENTS[i].name), ACHIEVEMENT_IDS[i]);
}
