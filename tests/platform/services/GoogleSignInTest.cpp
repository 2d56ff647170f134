/*
 * Checks how the local sign-in service answers silent and interactive requests, what it remembers
 * between runs and when its answers arrive. A request has no direct result: one of four signals is
 * dispatched once the delay set in behaviour(op) has passed, so tests move the clock with
 * advance() before they look at what was heard. GoogleSignIn::reset() forgets the instance but
 * leaves the state saved in the fixture's folder, which is how a new run is imitated; instance()
 * has to be fetched again afterwards.
 */
#include "StandInFixture.h"

#include "platform/runtime/Log.h"

#include <fstream>

using namespace gw;

namespace {
// Records the answers of all four signals in one list, so that a single comparison shows which
// came, in what order, and that no other did. The slots capture this, so a Heard must stay where
// it was constructed. The scoped connections remove the slots when it goes out of scope.
struct Heard {
    std::vector<std::string> events;
    std::vector<ScopedConnection> connections;
    explicit Heard(GoogleSignIn& s) {
        connections.emplace_back(s.silentSignInSucceeded.add(
            [this](const SignInAccount& a) { events.push_back("silent ok " + a.id); }));
        connections.emplace_back(
            s.silentSignInFailed.add([this](const std::string&) { events.push_back("silent failed"); }));
        connections.emplace_back(s.signInSucceeded.add(
            [this](const SignInAccount& a) { events.push_back("chooser ok " + a.id); }));
        connections.emplace_back(
            s.signInFailed.add([this](const std::string&) { events.push_back("chooser failed"); }));
    }
};
} // namespace

using GoogleSignInTest = StandInFixture;

TEST_F(GoogleSignInTest, ChosenAccountIsRememberedSoTheNextRunSignsInSilently) {
    auto& signIn = GoogleSignIn::instance();
    signIn.init({true, false, false, false, {std::string(PLAY_GAMES_SCOPE)}});
    signIn.setChosenAccount("ghost@example");
    // Choosing an account does not sign it in; that takes the interactive request below.
    EXPECT_FALSE(signIn.signedInAccount());
    {
        // Lives in a block of its own, so that its connections are gone before the reset below.
        Heard heard(signIn);
        // Fails because nobody has signed in yet. The same call succeeds in the second half, once
        // the account is remembered.
        signIn.silentSignIn();
        advance(signIn.behaviour(GoogleSignIn::Op::Silent).delayMs);
        signIn.interactiveSignIn();
        advance(signIn.behaviour(GoogleSignIn::Op::Interactive).delayMs);
        EXPECT_EQ(heard.events, (std::vector<std::string>{"silent failed", "chooser ok ghost@example"}));
    }

    GoogleSignIn::reset(); // a new run
    auto& next = GoogleSignIn::instance();
    // Read before init, so the account and the scopes that canPlayGames() needs come from the
    // saved state alone.
    auto account = next.signedInAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->id, "ghost@example");
    EXPECT_TRUE(account->canPlayGames());
    next.init({true, false, false, false, {std::string(PLAY_GAMES_SCOPE)}});
    Heard heard(next);
    next.silentSignIn();
    advance(next.behaviour(GoogleSignIn::Op::Silent).delayMs);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"silent ok ghost@example"}));
}

TEST_F(GoogleSignInTest, AnswersFollowTheBehaviourAndTheirDelay) {
    struct Case {
        const char* name;
        GoogleSignIn::Op op;
        ServiceOutcome outcome;
        bool configured;
        std::vector<std::string> expected;
    };
    // With no account chosen, the chooser answers with local-player. Without init the request
    // still gets an answer, but a failure, even though the outcome is set to Succeed.
    const Case cases[] = {
        {"chooser",
         GoogleSignIn::Op::Interactive,
         ServiceOutcome::Succeed,
         true,
         {"chooser ok local-player"}},
        {"chooser cancelled", GoogleSignIn::Op::Interactive, ServiceOutcome::Fail, true, {"chooser failed"}},
        {"chooser silent", GoogleSignIn::Op::Interactive, ServiceOutcome::NoAnswer, true, {}},
        {"chooser not configured",
         GoogleSignIn::Op::Interactive,
         ServiceOutcome::Succeed,
         false,
         {"chooser failed"}},
        {"silent told to fail", GoogleSignIn::Op::Silent, ServiceOutcome::Fail, true, {"silent failed"}},
        {"silent falls silent", GoogleSignIn::Op::Silent, ServiceOutcome::NoAnswer, true, {}},
    };
    for (const auto& c : cases) {
        GoogleSignIn::reset();
        auto& signIn = GoogleSignIn::instance();
        if (c.configured) signIn.init({true, false, false, false, {std::string(PLAY_GAMES_SCOPE)}});
        signIn.behaviour(c.op) = {c.outcome, 250};
        Heard heard(signIn);
        c.op == GoogleSignIn::Op::Silent ? signIn.silentSignIn() : signIn.interactiveSignIn();
        // 1 ms short of the delay of 250, so nothing may be heard yet. The 10000 ms after it show
        // that NoAnswer stays quiet well past the delay and that an answer does not come twice.
        advance(249);
        EXPECT_TRUE(heard.events.empty()) << c.name;
        advance(10000);
        EXPECT_EQ(heard.events, c.expected) << c.name;
    }
}

TEST_F(GoogleSignInTest, AccountKeepsTheScopesAskedFor) {
    auto& signIn = GoogleSignIn::instance();
    signIn.init({false, false, false, false, {"profile"}});
    signIn.behaviour(GoogleSignIn::Op::Interactive).delayMs = 0;
    signIn.interactiveSignIn();
    // Even with a delay of 0, the clock is moved by 1 ms so that runDue gets the chance to deliver
    // the answer.
    advance(1);
    ASSERT_TRUE(signIn.signedInAccount());
    EXPECT_FALSE(signIn.signedInAccount()->canPlayGames());
    // Requests are listed by name in the order made; behaviour() and signedInAccount() leave no
    // entry.
    EXPECT_EQ(signIn.calls(), (std::vector<std::string>{"init", "interactiveSignIn"}));
}

TEST_F(GoogleSignInTest, DamagedStateIsSetAsideAndReadsAsSignedOut) {
    std::filesystem::create_directories(dir / "services");
    // Nothing is taken over from a file that is set aside: the account named on its first line
    // does not count as signed in.
    std::ofstream(dir / "services" / "google-sign-in.txt") << "account\tghost\nnonsense\n";
    LogCapture log;
    EXPECT_FALSE(GoogleSignIn::instance().signedInAccount());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "services" / "google-sign-in.txt.damaged"));
}

TEST_F(GoogleSignInTest, ResetDropsAnswersUnderWay) {
    int heard = 0;
    GoogleSignIn::instance().init({});
    GoogleSignIn::instance().signInFailed.add([&](const std::string&) { ++heard; });
    GoogleSignIn::instance().behaviour(GoogleSignIn::Op::Interactive) = {ServiceOutcome::Fail, 10};
    GoogleSignIn::instance().interactiveSignIn();
    // The answer is still 10 ms away here. The 20 ms that follow would deliver it if it had
    // survived the reset.
    GoogleSignIn::reset();
    advance(20);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Timers::pending(), 0u);
}
