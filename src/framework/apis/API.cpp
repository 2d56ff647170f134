/*
 * Empties the six slots, login and logout methods included, after which APILogin::install can fill
 * the methods again.
 */
#include "framework/apis/API.h"

#include "framework/apis/AbstractAPI.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/AbstractCloudSaves.h"
#include "framework/apis/AbstractHighscores.h"

void API::reset() {
    api.reset();
    loginMethod = nullptr;
    logoutMethod = nullptr;
    achievements.reset();
    highscores.reset();
    cloudSaves.reset();
}
