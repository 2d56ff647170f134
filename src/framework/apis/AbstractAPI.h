#pragma once

#include "platform/signal/Signal.h"

// The account service: signs the player in to an online service and opens that service's own window.
class AbstractAPI {
public:
    AbstractAPI() = default;
    AbstractAPI(const AbstractAPI&) = delete;
    AbstractAPI& operator=(const AbstractAPI&) = delete;
    virtual ~AbstractAPI() = default;

    // Starts a sign-in; the result comes as one dispatch of onLogin.
    virtual void login() {}
    virtual void showAPI() {}

    bool isLoggedIn() const { return _isLoggedIn; }

    gw::Signal<bool> onLogin;
    gw::Signal<> onOpenAPI;
    gw::Signal<> onCloseAPI;

protected:
    bool _isLoggedIn = false;
};
