/*
 * Checks the login path that a started game publishes through API: a call to the login slot, the
 * wait for achievements, and the callback with the outcome. The game under test can be built with
 * or without services, which decides whether a login can succeed. Progress after the call depends
 * on timers, which the fixture fires by hand on a manual clock. Global slots, timers and the
 * storage directory are reset around each test, because the games share them.
 */
#include "framework/apis/API.h"
#include "framework/apis/AbstractAPI.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/base/GameBase.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An account that signs in at once.
class InstantAPI : public AbstractAPI {
public:
    void login() override {
        // The flag is set before the signal, so a listener that asks for the login state during
        // the dispatch already sees true.
        _isLoggedIn = true;
        onLogin.dispatch(true);
    }
};

class OnlineGame : public GameBase {
public:
    explicit OnlineGame(bool withServices)
        : GameBase(1280, 720, 80000, 80000, false, false), _with(withServices) {}
    AbstractAchievements* registeredOn = nullptr;
    std::shared_ptr<AbstractAchievements> achievements = std::make_shared<LocalAchievements>();

protected:
    void setupAPI() override {
        // The services go in before the base step runs. Without them _login stays as the base made
        // it, and a login reports false.
        if (_with) _login.setServices(std::make_shared<InstantAPI>(), achievements, nullptr);
        GameBase::setupAPI();
    }
    // Records which achievements object is being registered at the moment of the hook, so the test
    // can compare it with the one it supplied.
    void createAchievements() override { registeredOn = _login.registeringAchievements(); }

private:
    bool _with;
};

class GameBaseLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResizableStage::reset();
        API::reset();
        gw::Clock::useManual(true);
        gw::Timers::reset();
        // The process id keeps test processes running side by side out of each other's storage,
        // which TearDown deletes.
        _storage = std::filesystem::temp_directory_path() / ("gloomwick-login-" + std::to_string(::getpid()));
        gw::Files::setStorageDir(_storage);
        gw::KeyValueStore::reset();
    }
    void TearDown() override {
        gw::Timers::reset();
        gw::Clock::useManual(false);
        API::reset();
        ResizableStage::reset();
        gw::KeyValueStore::reset();
        std::filesystem::remove_all(_storage);
    }
    void runTimers(double ms) {
        gw::Clock::advance(ms);
        gw::Timers::runDue();
    }

    gw::Stage stage;
    std::filesystem::path _storage;
};

} // namespace

TEST_F(GameBaseLoginTest, ABuildWithoutServicesFailsInsideTheCall) {
    OnlineGame game(false);
    game.start(stage);
    ASSERT_TRUE(API::loginMethod);
    std::vector<bool> heard;
    // The result says the request was accepted, not that it succeeded: it is true here although
    // the callback has already received false.
    EXPECT_TRUE(API::loginMethod([&](bool ok) { heard.push_back(ok); }));
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(API::api, nullptr);
}

TEST_F(GameBaseLoginTest, ASignInPublishesTheServicesOnceTheAchievementsHaveLoaded) {
    OnlineGame game(true);
    game.start(stage);
    std::vector<bool> heard;
    EXPECT_TRUE(API::loginMethod([&](bool ok) { heard.push_back(ok); }));
    // This callback stores the negated result, so a wrongly accepted second login that succeeded
    // would leave a false in the list and fail the check below.
    EXPECT_FALSE(API::loginMethod([&](bool ok) { heard.push_back(!ok); })); // one login at a time
    EXPECT_EQ(game.registeredOn, game.achievements.get());
    EXPECT_TRUE(heard.empty());
    runTimers(1000);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(API::achievements, game.achievements);
    ASSERT_NE(API::api, nullptr);
    EXPECT_TRUE(API::api->isLoggedIn());
}

TEST_F(GameBaseLoginTest, AnApplicationStartedLaterLeavesTheSlotsToTheFirst) {
    OnlineGame first(false);
    first.start(stage);
    {
        // The inner scope destroys the second game while the first lives on. The check after it
        // shows that this destruction does not empty the login slot.
        OnlineGame second(true);
        second.start(stage);
        std::vector<bool> heard;
        API::loginMethod([&](bool ok) { heard.push_back(ok); });
        EXPECT_EQ(heard, std::vector<bool>{false}); // the first, which has no services, answered
    }
    EXPECT_TRUE(API::loginMethod);
}
