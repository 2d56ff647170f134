/*
 * Signs in through a chain of events. login connects its handlers first, then uses the account
 * already signed in or tries a silent sign-in, whose failure opens the interactive one. Each
 * success leads to connect, and the answer of the game service sets _isLoggedIn and reaches
 * onLogin after a delay.
 */
#include "framework/apis/GoogleAPI.h"

#include "platform/services/OperatingSystem.h"
#include "platform/services/PlayGames.h"

void GoogleAPI::login() {
    // This answer comes inside the call, so a caller must be connected to onLogin beforehand.
    if (_isLoggedIn) return onLogin.dispatch(true);
    // The sign-in extension does not exist on that desktop system.
    if (gw::OperatingSystem::description().find("Windows 10") != std::string::npos)
        return onLogin.dispatch(false);

    auto& signIn = gw::GoogleSignIn::instance();
    gw::SignInOptions options;
    options.gamesSignIn = true;
    options.scopes = {std::string(gw::PLAY_GAMES_SCOPE)};
    signIn.init(options);
    _silentSuccess = signIn.silentSignInSucceeded.add([this](const gw::SignInAccount&) { connect(); });
    _silentFailure = signIn.silentSignInFailed.add(
        [](const std::string&) { gw::GoogleSignIn::instance().interactiveSignIn(); });
    _interactiveSuccess = signIn.signInSucceeded.add([this](const gw::SignInAccount&) { connect(); });
    _interactiveFailure = signIn.signInFailed.add([this](const std::string&) {
        _isLoggedIn = false;
        report(false, FAILURE_REPORT_DELAY_MS);
    });

    if (signIn.signedInAccount())
        connect();
    else
        signIn.silentSignIn();
}

void GoogleAPI::connect() {
    auto& games = gw::PlayGames::instance();
    // These handlers are kept for later attempts, so a retry does not add a second pair and report
    // one answer twice.
    if (!_connectSuccess.connected() && !_connectFailure.connected()) {
        _connectSuccess = games.connected.add([this] {
            _isLoggedIn = true;
            report(true, CONNECTED_REPORT_DELAY_MS);
        });
        _connectFailure = games.connectFailed.add([this](const std::string&) {
            _isLoggedIn = false;
            report(false, FAILURE_REPORT_DELAY_MS);
        });
    }
    games.connect();
}

void GoogleAPI::report(bool result, double delayMs) {
    // The flag is set before this delay, so isLoggedIn already reads true during the 2000 ms
    // before a success is announced.
    _reports.after(delayMs, [this, result] { onLogin.dispatch(result); });
}

void GoogleAPI::showAPI() {
    // Without a login no window opens and neither window signal is sent.
    if (!_isLoggedIn) return;
    _windowDismissed = gw::PlayGames::instance().achievementsWindowDismissed.add([this] {
        _windowDismissed.disconnect();
        onCloseAPI.dispatch();
    });
    gw::PlayGames::instance().showAchievements();
    onOpenAPI.dispatch();
}
