#pragma once

#include "framework/apis/API.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/audio/Audio.h"
#include "framework/control/MouseControlManager.h"
#include "framework/screens/FrameTime.h"
#include "framework/texture/TextureManager.h"
#include "game/controls/OruController.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/town/pause/PauseOverlay.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// A bare pausable screen that runs the overlay and ends its frames as every screen does.
class HostScreen : public PausableScreen {
public:
    void load() override {
        if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) addAtlasToLoad(OPTIONS_ATLAS, false);
        PausableScreen::load();
    }
    void update() override {
        updatePause();
        OruController::controller().reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
    }
    using PausableScreen::showAchievements;
    using PausableScreen::showOptions;
    using PausableScreen::showQuit;
    std::vector<int> exits;

protected:
    void onOverlayExit(int action) override {
        exits.push_back(action);
        PausableScreen::onOverlayExit(action);
    }
    void quitGame() override {}
};

// The title, able to open the level's pause menu too.
class PausingTitle : public TitleScreen {
public:
    void pause() { showPause(); }
};

// A leaderboard that counts how often it was shown.
class CountingBoard : public AbstractHighscores {
public:
    gw::Signal<bool>& submitHighscore(int, const std::string&) override { return onSubmitHighscore; }
    void showHighscores(const std::string&) override { ++shown; }
    int shown = 0;
};

// Achievements kept here and the given board, so that every button of the menus is offered; no sign-in.
inline void offerServices(std::shared_ptr<AbstractHighscores> board,
                          std::initializer_list<const char*> won = {}) {
    auto awards = std::make_shared<LocalAchievements>();
    for (const auto& a : OruConfig::ACHIEVEMENTS)
        awards->addAchievement(std::string(a.name));
    for (const char* name : won)
        awards->getByName(name)->progress = 1;
    API::achievements = awards;
    API::highscores = std::move(board);
    API::loginMethod = [](API::LoginCallback) { return false; };
}

// The game's application class on the content the build made, with the real shared overlay.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override {
        harness.reset();
        AbstractPauseOverlay::factory = nullptr;
        PauseOverlay::uiScaleOptionEnabed = false;
        PauseOverlay::quitTitleEnabled = true;
        API::achievements = nullptr;
        API::highscores = nullptr;
        API::loginMethod = nullptr;
        resetGameState();
    }

    template <class Screen> Screen& boot() {
        AppHarness::Options options;
        options.appDir =
            appDir.empty() ? std::filesystem::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" : appDir;
        harness = std::make_unique<AppHarness>(options);
        Screen* made = nullptr;
        harness->boot<ScreenGame>([&made, this] {
            PauseOverlay::install();
            if (beforeFirstScreen) beforeFirstScreen();
            auto s = std::make_unique<Screen>();
            made = s.get();
            return s;
        });
        harness->runUntil([&] { return made && made->isRunning; }, 300);
        EXPECT_TRUE(made && made->isRunning);
        // The menu controls' guard time passes before the first key.
        harness->frames(30);
        return *made;
    }

    // A press and release of one control over two frames, as from the keyboard.
    void press(ControllerFeature& f) {
        MouseControlManager::onUseKeyboard();
        f.setValue(1);
        harness->frame();
        f.setValue(0);
        harness->frame();
    }

    // The frame as the player sees it, under <build>/test-output/shell/.
    void picture(const std::string& name) {
        auto dir = std::filesystem::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "shell";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness->capturePng(dir / name));
    }

    std::unique_ptr<AppHarness> harness;
    // The application folder the game reads; empty for the one the build made.
    std::filesystem::path appDir;
    // Runs once the game has started up, before its first screen is made (services, settings).
    std::function<void()> beforeFirstScreen;
};
