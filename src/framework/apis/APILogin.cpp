/*
 * Runs a login as a chain of signal answers. tryLogin asks the account service, onLogin has the
 * host register the achievements and starts their load, and completeLoad fills the API slots. A
 * stored _loginCallback marks a login as under way; report clears it, so later results find nobody
 * to tell.
 */
#include "framework/apis/APILogin.h"

#include "framework/apis/AbstractAPI.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/LocalAPI.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/apis/LoginHost.h"

APILogin::APILogin(LoginHost& host) : _host(host) {}

// The installed methods capture this, so the object that installed them clears them before it
// goes.
APILogin::~APILogin() {
    _loginTimeout.cancel();
    if (_installed) {
        API::loginMethod = nullptr;
        API::logoutMethod = nullptr;
    }
}

void APILogin::install() {
    if (API::logoutMethod) return;
    API::loginMethod = [this](API::LoginCallback callback) { return tryLogin(std::move(callback)); };
    API::logoutMethod = [this] { logoutFromAPI(); };
    _installed = true;
}

void APILogin::setServices(std::shared_ptr<AbstractAPI> api,
                           std::shared_ptr<AbstractAchievements> achievements,
                           std::shared_ptr<AbstractHighscores> highscores) {
    // Compared before the members are overwritten: setting the same service again keeps its
    // handler, so a login under way is still heard.
    if (api != _api) _loginHandler.disconnect();
    if (achievements != _achievements) _loadHandler.disconnect();
    _api = std::move(api);
    _achievements = std::move(achievements);
    _highscores = std::move(highscores);
}

bool APILogin::tryLogin(API::LoginCallback callback) {
    if (_loginCallback) return false;
    // An empty callback would read as "no login under way"; keep one that reports nowhere instead.
    _loginCallback = callback ? std::move(callback) : [](bool) {};
    // With no account service the login fails inside the call. It still returns true, because the
    // callback has been told.
    if (!_api) {
        failLogin();
        return true;
    }
    // The guard starts before login, since a service may answer inside that call and onLogin must
    // find the timer to cancel it.
    startGuard();
    if (_loginHandlerService != _api.get() || !_loginHandler.connected()) {
        _loginHandler = _api->onLogin.add([this](bool result) { onLogin(result); });
        _loginHandlerService = _api.get();
    }
    _api->login();
    return true;
}

void APILogin::onLogin(bool result) {
    _loginTimeout.cancel();
    if (!result || !_api || !_api->isLoggedIn()) return report(false);
    if (!_achievements) return report(true);
    // The load gets a fresh guard, so with the default 10000 ms per stage a login may take nearly
    // 20 seconds before it times out.
    startGuard();
    _registering = _achievements.get();
    _host.createAchievements();
    _registering = nullptr;
    // Connected before the load starts, so a service that answers inside the call is heard too.
    if (_loadHandlerService != _achievements.get() || !_loadHandler.connected()) {
        _loadHandler = _achievements->onLoadAchievements.add(
            [this](bool success) { _host.onLoadAchievements(success); });
        _loadHandlerService = _achievements.get();
    }
    _achievements->loadAchievements();
}

void APILogin::completeLoad(bool success) {
    _loginTimeout.cancel();
    // The slots are filled before report, so the callback can already use them. A load that
    // succeeds after the time-out fills them too.
    if (success) {
        API::api = _api;
        API::achievements = _achievements;
        API::highscores = _highscores;
    }
    report(success);
}

void APILogin::failLogin() {
    report(false);
}

void APILogin::logoutFromAPI() {
    if (!API::api || !API::api->isLoggedIn()) return;
    // Only the published slots change. The members keep the build's services, so a later tryLogin
    // signs in through those again.
    API::api = std::make_shared<LocalAPI>();
    auto local = std::make_shared<LocalAchievements>();
    API::achievements = local;
    API::highscores.reset();
    API::cloudSaves.reset();
    // Set for this call only, so that the host registers on the new local service and not on the
    // online one.
    _registering = local.get();
    _host.createAchievements();
    _registering = nullptr;
    local->loadAchievements();
}

void APILogin::startGuard() {
    _loginTimeout.cancel();
    _loginTimeout = gw::Timers::after(_loginTimeoutTime, [this] { failLogin(); });
}

void APILogin::report(bool result) {
    if (!_loginCallback) return;
    // Cleared first: the callback may start the next login at once.
    auto callback = std::move(_loginCallback);
    _loginCallback = nullptr;
    callback(result);
}
