#pragma once

#include "platform/services/ServiceBehaviour.h"
#include "platform/services/TimerGroup.h"
#include "platform/signal/Signal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The OAuth scope that opens an account to the online game service.
inline constexpr std::string_view PLAY_GAMES_SCOPE = "https://www.googleapis.com/auth/games";

struct SignInOptions {
    bool gamesSignIn = false;
    bool requestId = false;
    bool requestProfile = false;
    bool requestEmail = false;
    std::vector<std::string> scopes;
};

struct SignInAccount {
    std::string id;
    bool gamesSignIn = false;
    std::vector<std::string> scopes;

    // The online game service accepts only an account signed in for games with its scope granted.
    bool canPlayGames() const;
};

// Local stand-in for the phone's native sign-in interface. The account that the player picks in the
// (emulated) account chooser is remembered in the storage folder, so later runs sign in silently; answers
// arrive later, through the timers, like the native events.
class GoogleSignIn {
public:
    enum class Op { Silent, Interactive, Count };

    static GoogleSignIn& instance();
    // Drops the instance: pending answers are cancelled and the next instance reads its state file again.
    static void reset();

    GoogleSignIn(const GoogleSignIn&) = delete;
    GoogleSignIn& operator=(const GoogleSignIn&) = delete;

    void init(const SignInOptions& options);
    bool initialised() const { return _initialised; }
    const SignInOptions& options() const { return _options; }

    // The account signed in on this device, if any (kept across runs).
    std::optional<SignInAccount> signedInAccount() const { return _account; }
    void silentSignIn();
    void interactiveSignIn();

    Signal<const SignInAccount&> silentSignInSucceeded;
    Signal<const std::string&> silentSignInFailed;
    Signal<const SignInAccount&> signInSucceeded;
    Signal<const std::string&> signInFailed;

    // Emulation: how each request is answered, the account that the player picks, and the requests received
    // in order ("init", "silentSignIn", "interactiveSignIn").
    ServiceBehaviour& behaviour(Op op) { return _behaviours[static_cast<int>(op)]; }
    void setChosenAccount(std::string id) { _chosenAccount = std::move(id); }
    const std::vector<std::string>& calls() const { return _calls; }

private:
    GoogleSignIn();
    void load();
    void save() const;

    bool _initialised = false;
    SignInOptions _options;
    std::optional<SignInAccount> _account;
    std::string _chosenAccount = "local-player";
    ServiceBehaviour _behaviours[static_cast<int>(Op::Count)];
    std::vector<std::string> _calls;
    TimerGroup _replies;
};

} // namespace gw
