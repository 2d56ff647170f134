/*
 * Runs logins on a manual clock and compares when the callback reports, with what result, and
 * whether the service slots of API are filled. googleServices() gives the login object its
 * services, the behaviours of GoogleSignIn and PlayGames set how a step answers and how late, and
 * advance() lets the answers arrive. A login goes through sign-in and then the achievements load,
 * and the slots are filled once the load has succeeded.
 */
#include "LoginTestHost.h"
#include "ServicesFixture.h"

#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/GoogleAPI.h"
#include "framework/apis/GoogleAchievements.h"
#include "framework/apis/GoogleHighscores.h"
#include "framework/apis/LocalAPI.h"
#include "framework/apis/LocalAchievements.h"

#include <functional>
#include <optional>

using namespace gw;

namespace {
// Counts the loads that reach the service.
class CountingAchievements : public LocalAchievements {
public:
    int loads = 0;
    gw::Signal<bool>& loadAchievements() override {
        ++loads;
        return LocalAchievements::loadAchievements();
    }
};

// Holds the last result, its time and the number of calls. The callback keeps this object's
// address, so the object must stay in place until the login has reported; at = -1 tells a callback
// that never ran from one that ran at time 0.
struct Outcome {
    std::optional<bool> result;
    int64_t at = -1;
    int calls = 0;
    API::LoginCallback callback() {
        return [this](bool r) {
            result = r;
            at = Clock::now();
            ++calls;
        };
    }
};
} // namespace

class APILoginTest : public ServicesFixture {
public:
    LoginTestHost host;

    void googleServices(bool withAchievements = true) {
        host.login.setServices(std::make_shared<GoogleAPI>(),
                               withAchievements ? std::make_shared<GoogleAchievements>() : nullptr,
                               std::make_shared<GoogleHighscores>());
    }
    bool slotsHoldTheServices() const {
        return API::api == host.login.api() && API::achievements == host.login.achievements() &&
               API::highscores == host.login.highscores();
    }
    static bool slotsEmpty() { return !API::api && !API::achievements && !API::highscores; }
};

// A fresh device: silent sign-in fails at 100, the chooser succeeds at 200, the game service connects at 300
// and the account reports 2000 ms later; the achievements load asks the service 10 ms later, which answers
// after 100.
TEST_F(APILoginTest, OutcomeTable) {
    struct Case {
        const char* name;
        std::function<void(APILoginTest&)> setUp;
        bool result;
        int64_t at; // 0: inside tryLogin
        bool published;
    };
    // A failed sign-in is reported 1000 ms after the failing step: the chooser fails at 200 and
    // the result comes at 1200, the connection fails at 300 and the result comes at 1300. A full
    // login adds up to 300 + 2000 + 10 + 100 = 2410. Without an achievements service it succeeds
    // at 2300, yet the slots stay empty.
    const Case cases[] = {
        {"no account service", [](APILoginTest&) {}, false, 0, false},
        {"local account",
         [](APILoginTest& t) {
             t.host.login.setServices(std::make_shared<LocalAPI>(), std::make_shared<LocalAchievements>(),
                                      nullptr);
         },
         false, 0, false},
        {"chooser cancelled",
         [](APILoginTest& t) {
             t.googleServices();
             GoogleSignIn::instance().behaviour(GoogleSignIn::Op::Interactive).outcome = ServiceOutcome::Fail;
         },
         false, 1200, false},
        {"connection fails",
         [](APILoginTest& t) {
             t.googleServices();
             PlayGames::instance().behaviour(PlayGames::Op::Connect).outcome = ServiceOutcome::Fail;
         },
         false, 1300, false},
        {"signed in, no achievements service", [](APILoginTest& t) { t.googleServices(false); }, true, 2300,
         false},
        {"achievements load fails",
         [](APILoginTest& t) {
             t.googleServices();
             PlayGames::instance().behaviour(PlayGames::Op::LoadAchievements).outcome = ServiceOutcome::Fail;
         },
         false, 2410, false},
        {"achievements load never answers",
         [](APILoginTest& t) {
             // The load has its own limit of 10000 ms, counted from the sign-in report at 2300, so
             // this login ends at 12300, later than the 10000 at which a login still waiting for
             // its sign-in gives up.
             t.googleServices();
             PlayGames::instance().behaviour(PlayGames::Op::LoadAchievements) = {ServiceOutcome::Fail, 100,
                                                                                 3};
         },
         false, 2300 + 10000, false},
        {"signed in and loaded", [](APILoginTest& t) { t.googleServices(); }, true, 2410, true},
    };
    for (const auto& c : cases) {
        // The rows share one test, so the fixture is rebuilt for each, or a failure set by one row
        // would carry over to the next. host is a member and survives this, which is why its
        // services are cleared separately.
        TearDown();
        SetUp();
        host.login.setServices(nullptr, nullptr, nullptr);
        c.setUp(*this);
        Outcome outcome;
        EXPECT_TRUE(host.login.tryLogin(outcome.callback())) << c.name;
        if (c.at == 0) {
            EXPECT_EQ(outcome.calls, 1) << c.name;
        }
        // Well past the latest result at 12300, so that a second call would show up in the count.
        advance(30000);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_EQ(outcome.result, c.result) << c.name;
        EXPECT_EQ(outcome.at, c.at) << c.name;
        EXPECT_EQ(c.published ? slotsHoldTheServices() : slotsEmpty(), true) << c.name;
        EXPECT_FALSE(host.login.isLoginPending()) << c.name;
    }
}

TEST_F(APILoginTest, SecondLoginWhilePendingIsRefused) {
    googleServices();
    Outcome first, second;
    EXPECT_TRUE(host.login.tryLogin(first.callback()));
    EXPECT_FALSE(host.login.tryLogin(second.callback()));
    advance(30000);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST_F(APILoginTest, LateSignInStillPublishesAndTheNextLoginSucceeds) {
    googleServices();
    // Beyond the 10000 ms limit: the login reports failure, but the sign-in goes on in the
    // background.
    GoogleSignIn::instance().behaviour(GoogleSignIn::Op::Interactive).delayMs = 12000;
    Outcome first;
    host.login.tryLogin(first.callback());
    advance(10000);
    EXPECT_EQ(first.result, false);
    EXPECT_TRUE(slotsEmpty());

    // chooser at 12100, connected at 12200, reported at 14200, loaded at 14310
    advance(4309);
    EXPECT_TRUE(slotsEmpty());
    advance(1);
    EXPECT_TRUE(slotsHoldTheServices());
    EXPECT_EQ(first.calls, 1);

    Outcome next;
    int64_t start = Clock::now();
    host.login.tryLogin(next.callback());
    EXPECT_EQ(next.calls, 0); // not inside tryLogin: the achievements load first
    advance(1000);
    EXPECT_EQ(next.result, true);
    // The account is already signed in, so just the load remains: 10 ms until it is asked for and
    // 100 until it answers.
    EXPECT_EQ(next.at - start, 110);
}

// A retry after a time-out must not add a second result handler: one late sign-in result loads the
// achievements once and reports once.
TEST_F(APILoginTest, RetryAfterTimeOutLoadsOncePerSignInResult) {
    auto api = std::make_shared<ManualAPI>();
    auto achievements = std::make_shared<CountingAchievements>();
    host.login.setServices(api, achievements, nullptr);

    Outcome first, second;
    host.login.tryLogin(first.callback());
    advance(10000);
    EXPECT_EQ(first.result, false);
    host.login.tryLogin(second.callback());
    EXPECT_EQ(api->logins, 2);
    advance(500);
    // One answer at 10500 for two logins: the first has already reported its time-out, so the
    // result goes to the second alone.
    api->answer(true);
    advance(100);
    EXPECT_EQ(achievements->loads, 1);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "loaded"), 1);
    EXPECT_EQ(second.result, true);
    EXPECT_EQ(first.calls + second.calls, 2);
}

TEST_F(APILoginTest, AchievementsAreRegisteredBeforeEveryLoadWithoutPilingUp) {
    googleServices();
    PlayGames::instance().defineAchievement({"id1", GameAchievement::STATE_UNLOCKED});
    for (int attempt = 0; attempt < 3; ++attempt) {
        Outcome outcome;
        host.login.tryLogin(outcome.callback());
        // Long enough for the login to report before the outcome it writes to goes out of scope.
        advance(5000);
        EXPECT_EQ(outcome.result, true);
    }
    // The slots stay filled between logins, so from the second login on the achievements are
    // created while they are filled. The list still holds 2 entries afterwards, since registering
    // again does not add to the earlier ones.
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"create (slots empty)", "loaded", "create (slots filled)", "loaded",
                                        "create (slots filled)", "loaded"}));
    EXPECT_EQ(host.login.achievements()->achievementsList().size(), 2u);
    EXPECT_EQ(host.login.achievements()->getByName("first")->progress, 1);
}

TEST_F(APILoginTest, LogoutFallsBackToTheLocalServices) {
    // This stored entry is where the progress of 1 for "first" comes from after the logout;
    // "second" has no entry and stays at 0.
    KeyValueStore::set("achievementsData/id1", {'1'});
    host.login.logoutFromAPI(); // nothing published: nothing happens
    EXPECT_TRUE(slotsEmpty());
    EXPECT_TRUE(host.events.empty());

    googleServices();
    Outcome outcome;
    host.login.tryLogin(outcome.callback());
    advance(5000);
    ASSERT_TRUE(slotsHoldTheServices());
    host.events.clear();

    host.login.logoutFromAPI();
    ASSERT_TRUE(API::api);
    EXPECT_FALSE(API::api->isLoggedIn());
    EXPECT_TRUE(dynamic_cast<LocalAPI*>(API::api.get()));
    auto* local = dynamic_cast<LocalAchievements*>(API::achievements.get());
    ASSERT_TRUE(local);
    EXPECT_FALSE(API::highscores);
    EXPECT_FALSE(API::cloudSaves);
    EXPECT_EQ(host.events, (std::vector<std::string>{"create (slots filled)"}));
    EXPECT_EQ(local->getByName("first")->progress, 1);
    EXPECT_EQ(local->getByName("second")->progress, 0);

    host.login.logoutFromAPI(); // the local account is not signed in: nothing changes
    EXPECT_EQ(API::achievements.get(), local);
}

TEST_F(APILoginTest, FirstObjectInstallsTheLoginMethodsUntilItGoes) {
    auto other = std::make_unique<LoginTestHost>();
    other->login.install();
    host.login.install();
    Outcome outcome;
    ASSERT_TRUE(API::loginMethod);
    EXPECT_TRUE(API::loginMethod(outcome.callback()));
    EXPECT_FALSE(host.login.isLoginPending());
    EXPECT_EQ(outcome.result, false); // the first object has no services
    other.reset();
    // host does not take over when the first object goes: its own install() came second and had no
    // effect.
    EXPECT_FALSE(API::loginMethod);
    EXPECT_FALSE(API::logoutMethod);
}
