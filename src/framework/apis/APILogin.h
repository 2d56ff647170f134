#pragma once

#include "framework/apis/API.h"
#include "platform/runtime/Timers.h"
#include "platform/signal/Signal.h"

#include <memory>

class AbstractAPI;
class AbstractAchievements;
class AbstractHighscores;
class LoginHost;

// The login orchestration of the application object: signs the account in, has the achievements loaded, and
// only then publishes the services in the API slots, reporting the outcome once to the login's callback.
// Every stage runs under a guard timer; a stage that outlasts it fails the login but still finishes later.
class APILogin {
public:
    static constexpr int LOGIN_TIMEOUT_TIME = 10000;

    explicit APILogin(LoginHost& host);
    APILogin(const APILogin&) = delete;
    APILogin& operator=(const APILogin&) = delete;
    ~APILogin();

    // Makes tryLogin and logoutFromAPI the API's login and logout methods, unless another object did first.
    void install();

    // The build's services (step 2 of the start-up); none of them is published until a login succeeds.
    void setServices(std::shared_ptr<AbstractAPI> api, std::shared_ptr<AbstractAchievements> achievements,
                     std::shared_ptr<AbstractHighscores> highscores);
    const std::shared_ptr<AbstractAPI>& api() const { return _api; }
    const std::shared_ptr<AbstractAchievements>& achievements() const { return _achievements; }
    const std::shared_ptr<AbstractHighscores>& highscores() const { return _highscores; }

    // Starts a login and returns true; returns false, and never calls this callback, while one is under way.
    bool tryLogin(API::LoginCallback callback);
    // Falls back to the local services when a signed-in account is published.
    void logoutFromAPI();
    // The base behaviour of the host's onLoadAchievements: publishes the services on success, then reports.
    void completeLoad(bool success);

    // The achievements service that createAchievements is to register on.
    AbstractAchievements* registeringAchievements() const { return _registering; }
    bool isLoginPending() const { return static_cast<bool>(_loginCallback); }
    int loginTimeoutTime() const { return _loginTimeoutTime; }
    void setLoginTimeoutTime(int ms) { _loginTimeoutTime = ms; }

private:
    void onLogin(bool result);
    void failLogin();
    void startGuard();
    void report(bool result);

    LoginHost& _host;
    std::shared_ptr<AbstractAPI> _api;
    std::shared_ptr<AbstractAchievements> _achievements;
    std::shared_ptr<AbstractHighscores> _highscores;
    AbstractAchievements* _registering = nullptr;
    API::LoginCallback _loginCallback;
    gw::TimerHandle _loginTimeout;
    int _loginTimeoutTime = LOGIN_TIMEOUT_TIME;
    bool _installed = false;
    // Connected once per service, not per attempt: a retry after a time-out must not add a second handler
    // that would make one late result load the achievements twice.
    gw::ScopedConnection _loginHandler;
    AbstractAPI* _loginHandlerService = nullptr;
    gw::ScopedConnection _loadHandler;
    AbstractAchievements* _loadHandlerService = nullptr;
};
