/*
 * Checks that the sign-in and games services, both reached through a global instance(), hold no
 * state from an earlier harness once a new one is built.
 */
#include "harness/AppHarness.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/PlayGames.h"

#include <gtest/gtest.h>

// A store-build test signs in and connects through the stand-ins; the next harness is a fresh device.
TEST(AppHarness, EachHarnessStartsWithSignedOutServiceStandIns) {
    AppHarness::Options logicOnly;
    logicOnly.gl = false;
    {
        AppHarness first(logicOnly);
        ASSERT_TRUE(first.ready());
        auto& signIn = gw::GoogleSignIn::instance();
        signIn.init({true, false, false, false, {std::string(gw::PLAY_GAMES_SCOPE)}});
        // With no delay the answer is due by the next frame, so one frame() after the request is
        // enough for the assertions below.
        signIn.behaviour(gw::GoogleSignIn::Op::Interactive).delayMs = 0;
        signIn.interactiveSignIn();
        first.frame();
        auto& games = gw::PlayGames::instance();
        games.behaviour(gw::PlayGames::Op::Connect).delayMs = 0;
        games.connect();
        first.frame();
        ASSERT_TRUE(signIn.signedInAccount());
        ASSERT_TRUE(games.isConnected());
    }
    AppHarness second(logicOnly);
    EXPECT_FALSE(gw::GoogleSignIn::instance().signedInAccount());
    EXPECT_FALSE(gw::PlayGames::instance().isConnected());
}
