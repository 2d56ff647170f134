#include "framework/apis/API.h"
#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/kavu/clips/LoadingScreenClip.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/OruGameMob.h"
#include "game/OruGameMobAnd.h"
#include "game/OruGameMobAndPlay.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/holidays/HolidaysGameScreen.h"
#include "game/screens/retro/RetroGameScreen.h"
#include "game/screens/train/TrainGameScreen.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Device.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/ReviewPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Map = ControlDisplayMap;

class MobileBuildTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override {
        harness.reset();
        resetGameState();
    }

    // Drawn, the pointer's position is tracked for the click areas.
    AppHarness& makeHarness(int width = 1280, int height = 720, bool draw = false) {
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        o.width = width;
        o.height = height;
        o.gl = draw;
        harness = std::make_unique<AppHarness>(o);
        EXPECT_TRUE(harness->ready());
        return *harness;
    }
    TitleScreen* title() const { return dynamic_cast<TitleScreen*>(harness->currentScreen()); }
    bool reachTitle() {
        return harness->runUntilDecoded([&] { return title() && title()->isRunning; });
    }
    size_t logged(const std::string& line) const {
        auto lines = harness->log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    bool before(const std::string& first, const std::string& second) const {
        auto lines = harness->log().lines();
        auto a = std::find(lines.begin(), lines.end(), first),
             b = std::find(lines.begin(), lines.end(), second);
        return a != lines.end() && b != lines.end() && a < b;
    }

    std::unique_ptr<AppHarness> harness;
};

// Click areas take touches a little beyond their edges on small screens; a width the device does not know
// adds nothing.
TEST(TouchMarginTest, ClickAreasGrowUnderSixInchesAndAnUnknownWidthAddsNone) {
    struct Row {
        double inches, margin;
        bool unknown;
    };
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {{4, 30, false}, {5, 24, false}, {5.5, 120 / 5.5, false}, {6, 0, false},
                        {10, 0, false}, {0, 0, true},   {-5, 0, true},           {nan, 0, true},
                        {inf, 0, true}, {-inf, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inches);
        gw::LogCapture log;
        EXPECT_DOUBLE_EQ(OruGameMob::touchMargin(row.inches), row.margin);
        EXPECT_EQ(log.lines().size(), row.unknown ? 1u : 0u);
    }
}

// The controls step measures the stage it starts on: 5 inches wide gives 24 units, a screen without a known
// density (a DPI of 0, which leaves the width at 0) none.
TEST_F(MobileBuildTest, TheControlsStepSetsTheMarginsFromTheStagesWidthInInches) {
    struct Row {
        double dpi, margin;
    };
    for (const Row& row : {Row{1280.0 / 4, 30}, Row{1280.0 / 5, 24}, Row{1280.0 / 6, 0}, Row{0, 0}}) {
        SCOPED_TRACE(row.dpi);
        resetGameState();
        makeHarness();
        harness->stage().setDPI(row.dpi);
        harness->boot<OruGameMob>(false);
        harness->frame();
        EXPECT_DOUBLE_EQ(KavuClick::paddingH, row.margin);
        EXPECT_DOUBLE_EQ(KavuClick::paddingV, row.margin);
        harness.reset();
    }
}

// The loading clip stands centred and scaled to the stage from the start, follows a resize, and goes when the
// title comes, one second after the controls step.
TEST_F(MobileBuildTest, TheLoadingClipShowsUntilTheTitleOneSecondAfterTheControlsStep) {
    makeHarness();
    OruGameMob& game = harness->boot<OruGameMob>(false);
    LoadingScreenClip* clip = game.loadingClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->parent(), &game);
    EXPECT_TRUE(clip->hasImages() || clip->numChildren() > 0);
    harness->frame(); // the first size: graphics and controls
    const int64_t controlsAt = gw::Clock::now();
    for (const char* line : {"[OruGameMob.setupControls] start", "[OruGameMob.setupControls] 1",
                             "[OruGameMob.setupControls] 2", "[OruGameMob.setupControls] complete"})
        EXPECT_EQ(logged(line), 1u) << line;
    EXPECT_TRUE(before("[OruGameMob.setupControls] 2", "[OruGameMob.setupControls] complete"));
    EXPECT_DOUBLE_EQ(clip->x(), 640);
    EXPECT_DOUBLE_EQ(clip->y(), 360);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1);

    harness->resize(640, 360);
    harness->frame();
    EXPECT_DOUBLE_EQ(clip->x(), 320);
    EXPECT_DOUBLE_EQ(clip->y(), 180);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(clip->scaleY(), 0.5);

    // Nothing further while the second runs.
    while (gw::Clock::now() + 1000.0 / 60 < controlsAt + OruGameMob::CONTROLS_PAUSE_MS) {
        harness->frame();
        ASSERT_EQ(harness->app()->screenManager(), nullptr);
    }
    ASSERT_TRUE(harness->runUntil([&] { return harness->app()->screenManager() != nullptr; }, 3));
    EXPECT_EQ(game.loadingClip(), nullptr);
    EXPECT_EQ(logged("[OruGameMob.setupScreenManager]"), 1u);
    EXPECT_TRUE(before("[OruGameMob.setupScreenManager]", "[OruGame.setupScreenManager] start"));
    EXPECT_TRUE(reachTitle());
}

// In the store build nothing after the services runs until the stage reports its size, which the runtime
// does on the first frame; a sign-in that fails, is refused or never answers leaves the game going on
// without the services.
TEST_F(MobileBuildTest, TheStoreBuildWaitsForTheFirstSizeAndGoesOnWhateverTheSignInAnswers) {
    using O = gw::ServiceOutcome;
    struct Row {
        const char* name;
        O silent, interactive;
        bool signedIn;
    };
    const Row rows[] = {{"signed in", O::Fail, O::Succeed, true},
                        {"refused", O::Fail, O::Fail, false},
                        {"no answer", O::NoAnswer, O::NoAnswer, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetGameState();
        makeHarness();
        auto& signIn = gw::GoogleSignIn::instance();
        signIn.behaviour(gw::GoogleSignIn::Op::Silent).outcome = row.silent;
        signIn.behaviour(gw::GoogleSignIn::Op::Interactive).outcome = row.interactive;
        harness->boot<OruGameMobAndPlay>(false);
        EXPECT_EQ(logged("[OruGame.init] complete"), 1u);
        EXPECT_EQ(logged("[GpuGameBase.setupGraphics] start"), 0u);
        harness->frame();
        EXPECT_EQ(logged("[GpuGameBase.setupGraphics] start"), 1u);
        ASSERT_TRUE(reachTitle());
        // The login's own guard ends a sign-in that never answers.
        harness->frames(60 * 12);
        EXPECT_EQ(API::achievements != nullptr, row.signedIn);
        EXPECT_EQ(API::highscores != nullptr, row.signedIn);
        EXPECT_TRUE(title()->isRunning);
        harness.reset();
    }
}

// Which icons and scheme each Android build starts with, and what the first press of a controller does on
// a phone showing touch icons: in the mobile build it only switches the icons, in the Android ones it acts
// as well. On a box under a television the controller ends the remote's scheme, and the keys do not bring
// it back while the controller stays.
TEST_F(MobileBuildTest, TheInputSchemeFollowsTheTouchScreenAndTheController) {
    enum class B { Mobile, Android };
    struct Row {
        const char* name;
        B build;
        bool touchScreen, controllerAtStart;
        const Map* startMap;
        bool simple;
        bool firstPressActs; // with no controller at start: the first press of one plugged in later
    };
    const Row rows[] = {
        {"mobile, touch", B::Mobile, true, false, &Map::MAP_TOUCH, false, false},
        {"mobile, touch, controller", B::Mobile, true, true, &Map::MAP_GAMEPAD, false, true},
        {"android, touch", B::Android, true, false, &Map::MAP_TOUCH, false, true},
        {"android, touch, controller", B::Android, true, true, &Map::MAP_GAMEPAD, false, true},
        {"android, television", B::Android, false, false, &Map::MAP_TV_REMOTE, true, true},
        {"android, television, controller", B::Android, false, true, &Map::MAP_GAMEPAD, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetGameState();
        makeHarness();
        gw::Device::setTouchScreenType(row.touchScreen ? "finger" : "none");
        if (row.controllerAtStart) harness->gamepad();
        if (row.build == B::Mobile)
            harness->boot<OruGameMob>(false);
        else
            harness->boot<OruGameMobAnd>(false);
        ASSERT_TRUE(reachTitle());
        harness->frames(30);
        EXPECT_EQ(ControlManager::controlDisplayMap, row.startMap);
        EXPECT_EQ(ControlManager::isSimpleControls, row.simple);
        const int before = title()->state;

        // The controller's bottom button, once.
        gw::FakeGamepad& pad = harness->gamepad();
        harness->frame();
        pad.press(gw::GamepadButton::A);
        harness->frames(2);
        pad.release(gw::GamepadButton::A);
        harness->frames(22);
        EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_GAMEPAD);
        EXPECT_FALSE(ControlManager::isSimpleControls);
        EXPECT_EQ(title()->state != before, row.firstPressActs) << title()->state;

        // A key while the controller stays connected.
        harness->tapKey(KeyboardControlManager::keyToKeyCode("left"));
        harness->frames(2);
        if (!row.touchScreen) {
            EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_GAMEPAD);
            EXPECT_FALSE(ControlManager::isSimpleControls);
        }
        harness.reset();
    }
}

// The rating prompt: never on the first visit to the title, shown when the title is entered from the final
// screen until the player rates this version ("not now" asks again next time, "never" never does), and the
// answer kept in the storage folder for the next runs.
TEST_F(MobileBuildTest, TheRatingPromptAsksOncePerVersionUntilRatedAndNeverAfterNever) {
    using A = gw::ReviewPrompt::Answer;
    struct Row {
        const char* name;
        A answer;
        std::vector<bool> shownPerVisit; // visits from the final screen: 1.0, 1.0, then (next run) 1.0, 1.1
    };
    const Row rows[] = {{"rated", A::Rate, {true, false, false, true}},
                        {"not now", A::Later, {true, true, true, true}},
                        {"never", A::Never, {true, false, false, false}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetGameState();
        makeHarness();
        OruGameMob& game = harness->boot<OruGameMob>(false);
        ASSERT_TRUE(reachTitle());
        auto& prompt = gw::ReviewPrompt::instance();
        EXPECT_TRUE(prompt.created());
        EXPECT_EQ(prompt.storeID(), OruGameMob::STORE_APP_ID);
        EXPECT_TRUE(prompt.shown().empty()) << "not on the first visit";
        prompt.setAnswer(row.answer, 500);
        std::vector<bool> shown;
        auto visit = [&](gw::ReviewPrompt& p, const char* version) {
            p.setAppVersion(version);
            const size_t was = p.shown().size();
            game.showReviewPrompt();
            shown.push_back(p.shown().size() > was);
            harness->frames(40);
            EXPECT_FALSE(p.isOpen());
        };
        visit(prompt, "1.0");
        visit(prompt, "1.0");
        ASSERT_FALSE(prompt.shown().empty());
        const gw::ReviewPromptTexts texts = prompt.shown().front();
        // The next run reads the answers from the storage folder.
        gw::ReviewPrompt::reset();
        auto& next = gw::ReviewPrompt::instance();
        next.setAnswer(row.answer, 500);
        game.showReviewPrompt();
        EXPECT_TRUE(next.shown().empty()) << "a prompt that was never created is not shown";
        next.create(OruGameMob::STORE_APP_ID, OruGameMob::REVIEW_TEXTS);
        visit(next, "1.0");
        visit(next, "1.1");
        EXPECT_EQ(shown, row.shownPerVisit);
        EXPECT_EQ(texts.title, "Rate Gloomwick!");
        EXPECT_EQ(texts.message, "Rating our game really helps, so please do if you have the time!");
        EXPECT_EQ(texts.rateButton, "Yes, I'll help!");
        EXPECT_EQ(texts.laterButton, "Not now, thank you");
        EXPECT_EQ(texts.neverButton, "Never");
        harness.reset();
    }
    // A device without the prompt gets none, and no error.
    resetGameState();
    makeHarness();
    gw::ReviewPrompt::instance().setSupported(false);
    OruGameMob& game = harness->boot<OruGameMob>(false);
    ASSERT_TRUE(reachTitle());
    game.showReviewPrompt();
    EXPECT_FALSE(gw::ReviewPrompt::instance().created());
    EXPECT_TRUE(gw::ReviewPrompt::instance().shown().empty());
}

} // namespace

namespace {

// What the phone shows while the game starts: the loading clip, drawn at the centre of the stage.
TEST(MobileStartUpPictureTest, TheLoadingClipShowsWhileTheGameStarts) {
    resetGameState();
    {
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        o.width = 640;
        o.height = 360;
        AppHarness harness(o);
        ASSERT_TRUE(harness.ready());
        OruGameMob& game = harness.boot<OruGameMob>(false);
        harness.frames(20);
        ASSERT_NE(game.loadingClip(), nullptr);
        EXPECT_TRUE(game.loadingClip()->hasImages());
        auto picture = harness.capture();
        ASSERT_TRUE(picture);
        // The clip is drawn, and about the centre of the stage.
        const auto& px = picture->pixels;
        double lit = 0, sumX = 0, sumY = 0;
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x) {
                const size_t i = (size_t(y) * picture->width + x) * 4;
                if (px[i] > 60 || px[i + 1] > 60 || px[i + 2] > 60) ++lit, sumX += x, sumY += y;
            }
        ASSERT_GT(lit, 1000) << "nothing drawn";
        EXPECT_NEAR(sumX / lit, 320, 20);
        EXPECT_NEAR(sumY / lit, 180, 30);
        harness.capturePng(fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "mobile" /
                           "loading.png");
    }
    resetGameState();
}

// On the phone a finger on a side mode's start page reaches its buttons: a tap on play opens the mode's
// level.
TEST_F(MobileBuildTest, ATapOnPlayOfEachSideModesStartPageOpensItsLevel) {
    struct Row {
        GameType type;
        bool (*isLevel)(AbstractScreen*);
    };
    const Row rows[] = {
        {GameType::TYPE_HOLIDAYS,
         [](AbstractScreen* s) { return dynamic_cast<HolidaysGameScreen*>(s) != nullptr; }},
        {GameType::TYPE_RETRO,
         [](AbstractScreen* s) { return dynamic_cast<RetroGameScreen*>(s) != nullptr; }},
        {GameType::TYPE_TRAIN,
         [](AbstractScreen* s) { return dynamic_cast<TrainGameScreen*>(s) != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(typeNumber(row.type));
        resetGameState();
        makeHarness(1280, 720, true);
        gw::Device::setTouchScreenType("finger");
        harness->boot<BuildScreenGame<OruGameMob>>([type = row.type] {
            OruGameStats::gameType = type;
            OruConfig::SHORT_GAME = true;
            OruGameStats::reset();
            return GameModes::of(type)->newGame();
        });
        StartScreen* start = nullptr;
        ASSERT_TRUE(harness->runUntilDecoded([&] {
            start = dynamic_cast<StartScreen*>(harness->currentScreen());
            return start && start->isRunning && !start->irisingIn;
        }));
        harness->frames(30);
        EXPECT_TRUE(KavuClick::touchMode);
        ASSERT_TRUE(start->screenPlayer && start->screenPlayer->graphic);
        const StartScreen::Area& play = StartScreen::modeOf(row.type)->play;
        const double scale = StartScreen::AREA_SCALE;
        const gw::Point at = start->screenPlayer->graphic->localToGlobal(
            {(play.x + play.w / 2) * scale, (play.y + play.h / 2) * scale});
        const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
        // The finger as the runtime passes it on: onto the button and pressed in one step, no hovering.
        harness->mouseMove(x, y);
        harness->mouseDown(x, y);
        harness->frames(2);
        harness->mouseUp(x, y);
        harness->frame();
        EXPECT_TRUE(start->irisingOut);
        EXPECT_TRUE(harness->runUntilDecoded([&] { return row.isLevel(harness->currentScreen()); }, 1200));
        harness.reset();
    }
}

} // namespace
