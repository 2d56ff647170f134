/*
 * Runs the account login against simulated sign-in and game services whose answers take 100 ms
 * each. A login tries the silent sign-in, then the chooser, then connects to the games service,
 * and reports through onLogin after a further wait: 2000 ms on success, 1000 ms on failure.
 * Reports notes results with their clock time, and the call lists of the two services show which
 * steps ran.
 */
#include "ServicesFixture.h"

#include "framework/apis/GoogleAPI.h"

using namespace gw;

namespace {
// The handler captures this, so an object must stay where it was built. The connection is the last
// member: it is made after the list that the handler fills and destroyed before it.
struct Reports {
    std::vector<std::pair<bool, int64_t>> heard; // result, clock time
    ScopedConnection connection;
    explicit Reports(AbstractAPI& api)
        : connection(api.onLogin.add([this](bool r) { heard.emplace_back(r, Clock::now()); })) {}
};
} // namespace

using GoogleAPITest = ServicesFixture;

TEST_F(GoogleAPITest, FreshDeviceSignsInThroughTheChooserAndReportsTwoSecondsAfterConnecting) {
    GoogleAPI api;
    Reports reports(api);
    api.login();
    // Silent sign-in, chooser and connection take 100 ms each, and the report waits 2000 more: 300
    // + 2000 = 2300, so at 2299 nothing may have been heard.
    advance(2299);
    EXPECT_TRUE(reports.heard.empty());
    advance(1);
    EXPECT_EQ(reports.heard, (std::vector<std::pair<bool, int64_t>>{{true, 2300}}));
    EXPECT_TRUE(api.isLoggedIn());

    const auto& options = GoogleSignIn::instance().options();
    EXPECT_TRUE(options.gamesSignIn);
    EXPECT_FALSE(options.requestId || options.requestProfile || options.requestEmail);
    EXPECT_EQ(options.scopes, (std::vector<std::string>{std::string(PLAY_GAMES_SCOPE)}));
    EXPECT_EQ(GoogleSignIn::instance().calls(),
              (std::vector<std::string>{"init", "silentSignIn", "interactiveSignIn"}));
    EXPECT_EQ(PlayGames::instance().calls(), (std::vector<std::string>{"connect"}));

    api.login(); // signed in: at once, inside the call
    EXPECT_EQ(reports.heard.size(), 2u);
    EXPECT_EQ(reports.heard.back(), (std::pair<bool, int64_t>{true, 2300}));
}

TEST_F(GoogleAPITest, RememberedAccountConnectsWithoutSigningInAgain) {
    connectGames();
    freshStandIns(); // the next run
    GoogleAPI api;
    Reports reports(api);
    api.login();
    // With the account remembered, the connection's 100 ms are all that precedes the 2000 ms wait.
    // The clock already stands at 200 after connectGames, so the number of reports is checked and
    // not their time.
    advance(ANSWER_MS + 2000);
    ASSERT_EQ(reports.heard.size(), 1u);
    EXPECT_TRUE(reports.heard[0].first);
    EXPECT_EQ(GoogleSignIn::instance().calls(), (std::vector<std::string>{"init"}));
}

TEST_F(GoogleAPITest, FailuresAreReportedOneSecondLaterAndTheNextLoginStartsOver) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        // Clock time of the report. The chooser fails at 200, after the silent attempt, and a
        // connection at 300; the report follows 1000 ms later.
        int64_t at;
    };
    const Case cases[] = {
        {"chooser cancelled",
         [] {
             GoogleSignIn::instance().behaviour(GoogleSignIn::Op::Interactive).outcome = ServiceOutcome::Fail;
         },
         200 + 1000},
        {"connection fails",
         [] { PlayGames::instance().behaviour(PlayGames::Op::Connect).outcome = ServiceOutcome::Fail; },
         300 + 1000},
    };
    for (const auto& c : cases) {
        // Restarting the fixture by hand puts the clock at 0 and empties the storage folder, so no
        // account is remembered from the case before. It has to come before setUp, whose behaviour
        // settings would be lost with the old service objects.
        TearDown();
        SetUp();
        c.setUp();
        GoogleAPI api;
        Reports reports(api);
        api.login();
        advance(5000);
        EXPECT_EQ(reports.heard, (std::vector<std::pair<bool, int64_t>>{{false, c.at}})) << c.name;
        EXPECT_FALSE(api.isLoggedIn()) << c.name;

        api.login();
        advance(5000);
        EXPECT_EQ(reports.heard.size(), 2u) << c.name; // one report per login, not one per handler
        // The second login goes through the whole sequence from init again and does not resume
        // where the first one failed.
        EXPECT_EQ(std::count(GoogleSignIn::instance().calls().begin(), GoogleSignIn::instance().calls().end(),
                             "init"),
                  2)
            << c.name;
    }
}

TEST_F(GoogleAPITest, Windows10ReportsFailureAtOnceWithoutNativeCalls) {
    OperatingSystem::setDescription("Windows 10 10.0.19045");
    GoogleAPI api;
    Reports reports(api);
    api.login();
    // No advance has run: the result is delivered inside login itself, at clock 0.
    EXPECT_EQ(reports.heard, (std::vector<std::pair<bool, int64_t>>{{false, 0}}));
    EXPECT_TRUE(GoogleSignIn::instance().calls().empty());
    EXPECT_TRUE(PlayGames::instance().calls().empty());
}

TEST_F(GoogleAPITest, ServiceWindowOpensOnlyWhileSignedIn) {
    GoogleAPI api;
    std::vector<std::string> heard;
    api.onOpenAPI.add([&] { heard.push_back("open"); });
    api.onCloseAPI.add([&] { heard.push_back("close"); });
    api.showAPI();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(PlayGames::instance().calls().empty());

    api.login();
    advance(2300);
    api.showAPI();
    EXPECT_EQ(heard, (std::vector<std::string>{"open"}));
    // The close event follows the dismissal of the window, which stays open for 500 ms, and not
    // the return of showAPI.
    advance(WINDOW_MS);
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(PlayGames::instance().calls().back(), "showAchievements");
}
