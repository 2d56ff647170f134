#pragma once

#include "framework/apis/AbstractAPI.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/TimerGroup.h"

// The account of the online game service: Google sign-in (silent first, then the account chooser), then the
// connection to the game service. Once signed in it stays signed in for the run.
class GoogleAPI : public AbstractAPI {
public:
    static constexpr double CONNECTED_REPORT_DELAY_MS = 2000;
    static constexpr double FAILURE_REPORT_DELAY_MS = 1000;

    void login() override;
    void showAPI() override;

private:
    void connect();
    void report(bool result, double delayMs);

    gw::ScopedConnection _silentSuccess;
    gw::ScopedConnection _silentFailure;
    gw::ScopedConnection _interactiveSuccess;
    gw::ScopedConnection _interactiveFailure;
    gw::ScopedConnection _connectSuccess;
    gw::ScopedConnection _connectFailure;
    gw::ScopedConnection _windowDismissed;
    gw::TimerGroup _reports;
};
