#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Timers.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/PlayGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

// A clean storage folder, a manual clock at 0 and fresh stand-ins for every test.
class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("gw-services-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        gw::Files::setStorageDir(dir);
        gw::Clock::useManual(true);
        gw::Clock::reset();
        gw::Timers::reset();
        gw::GoogleSignIn::reset();
        gw::PlayGames::reset();
    }
    void TearDown() override {
        gw::GoogleSignIn::reset();
        gw::PlayGames::reset();
        gw::Timers::reset();
        gw::Clock::useManual(false);
        gw::Files::setStorageDir({});
        std::filesystem::remove_all(dir);
    }

    // Moves the clock on in 1 ms steps, running the timers that come due on the way.
    static void advance(double ms) {
        for (double done = 0; done < ms; done += 1) {
            gw::Clock::advance(1);
            gw::Timers::runDue();
        }
    }

    // The player picks an account in the chooser for games sign-in, as the game asks for it.
    static void signInForGames() {
        auto& signIn = gw::GoogleSignIn::instance();
        signIn.init({true, false, false, false, {std::string(gw::PLAY_GAMES_SCOPE)}});
        signIn.behaviour(gw::GoogleSignIn::Op::Interactive).delayMs = 0;
        signIn.interactiveSignIn();
        advance(1);
    }

    static void connectGames() {
        signInForGames();
        auto& games = gw::PlayGames::instance();
        games.behaviour(gw::PlayGames::Op::Connect).delayMs = 0;
        games.connect();
        advance(1);
    }

    std::filesystem::path dir;
};
