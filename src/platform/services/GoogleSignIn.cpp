/*
 * Emulates sign-in: each request is recorded in _calls and answered later by a timer in _replies.
 * An interactive sign-in stores the chosen account in memory and in the state file, from which the
 * constructor restores it for later silent sign-ins. Outcome and delay are fixed when the request
 * is made, but configuration and account are looked at when the answer is due, so init() may still
 * come in between.
 */
#include "platform/services/GoogleSignIn.h"

#include "platform/services/ServiceStateFile.h"

#include <algorithm>
#include <memory>

namespace gw {

namespace {
std::unique_ptr<GoogleSignIn> s_instance;
const ServiceStateFile& stateFile() {
    static const ServiceStateFile file("google-sign-in.txt");
    return file;
}
} // namespace

bool SignInAccount::canPlayGames() const {
    return gamesSignIn && std::find(scopes.begin(), scopes.end(), PLAY_GAMES_SCOPE) != scopes.end();
}

GoogleSignIn& GoogleSignIn::instance() {
    if (!s_instance) s_instance.reset(new GoogleSignIn());
    return *s_instance;
}

void GoogleSignIn::reset() {
    // References obtained from instance() dangle after this. The next instance starts
    // uninitialised, with no listeners and an empty call list.
    s_instance.reset();
}

GoogleSignIn::GoogleSignIn() {
    behaviour(Op::Silent).delayMs = 300;
    behaviour(Op::Interactive).delayMs = 1500;
    load();
}

void GoogleSignIn::init(const SignInOptions& options) {
    _calls.push_back("init");
    _options = options;
    _initialised = true;
}

void GoogleSignIn::silentSignIn() {
    _calls.push_back("silentSignIn");
    const auto& b = behaviour(Op::Silent);
    // Neither signal is dispatched in this case, so a caller waiting for one gets nothing.
    if (b.outcome == ServiceOutcome::NoAnswer) return;
    bool forcedFailure = b.outcome == ServiceOutcome::Fail;
    _replies.after(b.delayMs, [this, forcedFailure] {
        if (forcedFailure) return silentSignInFailed.dispatch("sign-in failed");
        if (!_initialised) return silentSignInFailed.dispatch("sign-in is not configured");
        if (!_account) return silentSignInFailed.dispatch("sign-in required");
        // Listeners receive a reference, so they are given a local copy that keeps its value even
        // if _account changes during the dispatch.
        auto account = *_account;
        silentSignInSucceeded.dispatch(account);
    });
}

void GoogleSignIn::interactiveSignIn() {
    _calls.push_back("interactiveSignIn");
    const auto& b = behaviour(Op::Interactive);
    if (b.outcome == ServiceOutcome::NoAnswer) return;
    bool cancelled = b.outcome == ServiceOutcome::Fail;
    _replies.after(b.delayMs, [this, cancelled] {
        if (cancelled) return signInFailed.dispatch("the player cancelled the sign-in");
        if (!_initialised) return signInFailed.dispatch("sign-in is not configured");
        // Refused before _account is assigned, so an account signed in earlier stays in memory and
        // in the file.
        if (!ServiceStateFile::storable(_chosenAccount) || _chosenAccount.empty())
            return signInFailed.dispatch("no account");
        _account = SignInAccount{_chosenAccount, _options.gamesSignIn, _options.scopes};
        save();
        auto account = *_account;
        signInSucceeded.dispatch(account);
    });
}

void GoogleSignIn::load() {
    // The check wants two fields and a known name: {"games", "1"} passes, {"games", "yes"} does
    // not.
    auto rows = stateFile().read(
        [](const ServiceStateFile::Row& row) {
            if (row.size() != 2) return false;
            if (row[0] == "games") return row[1] == "0" || row[1] == "1";
            return row[0] == "account" || row[0] == "scope";
        },
        "GoogleSignIn.load");
    SignInAccount account;
    bool found = false;
    for (const auto& row : rows) {
        if (row[0] == "account") {
            account.id = row[1];
            found = true;
        } else if (row[0] == "games") {
            account.gamesSignIn = row[1] == "1";
        } else {
            account.scopes.push_back(row[1]);
        }
    }
    // Rows may come in any order, but without an "account" row the games flag and scopes are
    // dropped and nobody is signed in.
    if (found) _account = account;
}

void GoogleSignIn::save() const {
    std::vector<ServiceStateFile::Row> rows;
    if (_account) {
        rows.push_back({"account", _account->id});
        rows.push_back({"games", _account->gamesSignIn ? "1" : "0"});
        // A scope that cannot be stored is left out of the file but stays in memory, so the
        // account may have fewer scopes once it is loaded again.
        for (const auto& s : _account->scopes)
            if (ServiceStateFile::storable(s)) rows.push_back({"scope", s});
    }
    stateFile().write(rows);
}

} // namespace gw
