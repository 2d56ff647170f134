#pragma once

#include "framework/apis/API.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Timers.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/OperatingSystem.h"
#include "platform/services/PlayGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

// A clean storage folder and key-value store, a manual clock at 0, empty API slots and fresh stand-ins whose
// every answer takes 100 ms (windows stay open 500 ms).
class ServicesFixture : public ::testing::Test {
protected:
    static constexpr double ANSWER_MS = 100;
    static constexpr double WINDOW_MS = 500;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("gw-apis-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        gw::Files::setStorageDir(dir);
        gw::KeyValueStore::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        gw::Timers::reset();
        gw::OperatingSystem::setDescription("Linux 6.1.0");
        API::reset();
        freshStandIns();
    }
    void TearDown() override {
        API::reset();
        gw::GoogleSignIn::reset();
        gw::PlayGames::reset();
        gw::Timers::reset();
        gw::OperatingSystem::reset();
        gw::KeyValueStore::reset();
        gw::Clock::useManual(false);
        gw::Files::setStorageDir({});
        std::filesystem::remove_all(dir);
    }

    // A new run of the stand-ins: their state comes back from the storage folder.
    static void freshStandIns() {
        gw::GoogleSignIn::reset();
        gw::PlayGames::reset();
        auto& signIn = gw::GoogleSignIn::instance();
        signIn.behaviour(gw::GoogleSignIn::Op::Silent).delayMs = ANSWER_MS;
        signIn.behaviour(gw::GoogleSignIn::Op::Interactive).delayMs = ANSWER_MS;
        auto& games = gw::PlayGames::instance();
        for (auto op : {gw::PlayGames::Op::Connect, gw::PlayGames::Op::LoadAchievements,
                        gw::PlayGames::Op::Unlock, gw::PlayGames::Op::SubmitScore})
            games.behaviour(op).delayMs = ANSWER_MS;
        games.behaviour(gw::PlayGames::Op::AchievementsWindow).delayMs = WINDOW_MS;
        games.behaviour(gw::PlayGames::Op::LeaderboardWindow).delayMs = WINDOW_MS;
    }

    // Moves the clock on in 1 ms steps, running the timers that come due on the way.
    static void advance(double ms) {
        for (double done = 0; done < ms; done += 1) {
            gw::Clock::advance(1);
            gw::Timers::runDue();
        }
    }

    // Signs the device in for games and connects the game service, straight through the stand-ins.
    static void connectGames() {
        auto& signIn = gw::GoogleSignIn::instance();
        signIn.init({true, false, false, false, {std::string(gw::PLAY_GAMES_SCOPE)}});
        signIn.interactiveSignIn();
        advance(ANSWER_MS);
        gw::PlayGames::instance().connect();
        advance(ANSWER_MS);
    }

    std::filesystem::path dir;
};
