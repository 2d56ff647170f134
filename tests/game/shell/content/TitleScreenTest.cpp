/*
 * Boots the real title screen on a test harness, drives it with simulated control presses and
 * checks its pages, dialogues, sounds and sign-in handling. The fixture swaps the services the
 * title reaches through globals for empty or fake ones before the screen exists, and the tests
 * then read the title's own fields after each press. Tests that go through a table of cases boot a
 * new title for each row, or walk one title through its pages in table order. Two plain tests at
 * the end need no screen: one for opening web addresses, one for splitting times.
 */
#include "ShellFixture.h"

#include "fakes/FakeSoundBackend.h"
#include "framework/apis/API.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerImageState.h"
#include "framework/screens/ScreenManager.h"
#include "game/data/OruConfig.h"
#include "game/screens/TitleScreen.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Log.h"

namespace {

using TS = TitleScreen;

OruController& ctl() {
    return OruController::controller();
}

// A sign-in the test answers: it keeps the request's callback, or refuses it as one already under way.
struct FakeSignIn {
    bool refuse = false;
    // Counts refused requests too, since it goes up before the refusal is decided.
    int asked = 0;
    API::LoginCallback pending;
    void install() {
        // The lambda holds this object's address, so the object must stay in place for as long as
        // the login method may be called.
        API::loginMethod = [this](API::LoginCallback cb) {
            ++asked;
            // A refused request drops its callback, so a later answer() has nothing to call for
            // it.
            if (refuse) return false;
            pending = std::move(cb);
            return true;
        };
    }
    // Delivers the result to the waiting callback at most once. The slot is emptied before the
    // call, so a callback that asks to sign in again can store a new request without it being
    // wiped here. With nothing pending this does nothing.
    void answer(bool ok) {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(ok);
    }
};

class TitleScreenTest : public ShellTest {
protected:
    TitleScreen& bootTitle() {
        // The hook has to be set before boot(), because the title already asks for a sign-in as it
        // enters.
        beforeFirstScreen = [this] {
            API::achievements = nullptr;
            API::highscores = nullptr;
            signIn.install();
            if (hearSounds) sounds = &FakeSoundBackend::installForAssets();
        };
        TitleScreen& t = boot<TitleScreen>();
        // The sign-in of the entry is answered as failed with nothing waiting.
        signIn.answer(false);
        return t;
    }
    FakeSignIn signIn;
    // Read while booting, so a test must set it before bootTitle(); setting it later leaves sounds
    // null.
    bool hearSounds = false;
    FakeSoundBackend* sounds = nullptr;
};

// The modes form a ring of train, Murkholm, holidays and retro. Left from train lands on retro and
// right from retro returns to train, while back climbs from a mode to the select page and then to
// the title.
TEST_F(TitleScreenTest, PagesFollowTheMenuAndTheModeOrderWraps) {
    TitleScreen& title = bootTitle();
    EXPECT_EQ(title.state, TS::STATE_TITLE);
    EXPECT_EQ(signIn.asked, 1);
    harness->frames(60);
    picture("screen-title.png");
    press(ctl().next);
    EXPECT_EQ(title.state, TS::STATE_SELECT);
    press(ctl().right);
    EXPECT_EQ(title.state, TS::STATE_TRAIN);
    press(ctl().left);
    EXPECT_EQ(title.state, TS::STATE_RETRO);
    press(ctl().right);
    EXPECT_EQ(title.state, TS::STATE_TRAIN);
    press(ctl().right);
    EXPECT_EQ(title.state, TS::STATE_MURKHOLM);
    EXPECT_EQ(title.screenPlayer->getCurrentFrame(), 4);
    harness->frames(40);
    picture("screen-title-murkholm.png");
    press(ctl().back);
    EXPECT_EQ(title.state, TS::STATE_SELECT);
    press(ctl().back);
    EXPECT_EQ(title.state, TS::STATE_TITLE);
}

TEST_F(TitleScreenTest, AModeWithoutASaveStartsAtOnceAndOneWithASaveAsksFirst) {
    struct Case {
        bool saved;
        int overlayAfterNext;
        bool leaves;
    };
    for (Case c : {Case{false, TS::OVERLAY_NONE, true}, Case{true, TS::OVERLAY_NEW_GAME, false}}) {
        SCOPED_TRACE(c.saved);
        TitleScreen& title = bootTitle();
        // Set by hand after the boot, so the case doesn't depend on what is stored on disk.
        title.hasMurkholmSave = c.saved;
        press(ctl().next);
        press(ctl().right);
        press(ctl().right);
        ASSERT_EQ(title.state, TS::STATE_MURKHOLM);
        // The continue button and its control only act with a save.
        press(ctl().options);
        EXPECT_EQ(title.overlayState, c.saved ? TS::OVERLAY_CONTINUE : TS::OVERLAY_NONE);
        // Only with a save did options open a dialogue. It has to be closed first, or the next
        // press would confirm continuing instead of asking about a new game.
        if (c.saved) {
            harness->frames(20); // back waits for the menu controls' guard time
            press(ctl().back);
        }
        press(ctl().next);
        EXPECT_EQ(title.overlayState, c.overlayAfterNext);
        EXPECT_EQ(title.irisingOut, c.leaves);
        // With a save the first next only raised the question; the second one answers it and
        // starts the leaving.
        if (c.saved) {
            press(ctl().next);
            EXPECT_TRUE(title.irisingOut);
        }
        // The game type is already set while the title is still irising out, before another screen
        // takes over.
        EXPECT_EQ(OruGameStats::gameType, OruGameStats::TYPE_MURKHOLM);
        // Once this holds the title is no longer the current screen, so the reference to it isn't
        // used again.
        ASSERT_TRUE(
            harness->runUntil([&] { return !dynamic_cast<TitleScreen*>(harness->currentScreen()); }, 120));
        harness.reset();
        resetGameState();
    }
}

// Going right through the mode pages, each shows its own mode: its moans, its achievements in the order of
// its icons, the place the new-game question names, and (for a mode whose screens are not there yet) a choice
// that does nothing.
TEST_F(TitleScreenTest, EachModePageShowsItsOwnMode) {
    struct Case {
        int state;
        const char* moanPrefix;
        int moans;
        const char* unlocked; // the one achievement unlocked, and the icon that shows it
        // Icons are numbered from 1. For train, icon 4 of 5 means "ach4" shows frame 2 and the
        // other four show frame 1.
        int icon, icons;
        int location;
        bool playable;
    };
    // The rows must stay in the ring's order, because the loop reaches each page with a single
    // press of right from the one before.
    const Case CASES[] = {
        {TS::STATE_TRAIN, "voices/ghosts specials/Puff Moan ", 5, "trainRailroadTycoon", 4, 5, 1, true},
        {TS::STATE_MURKHOLM, "voices/ghosts specials/Boy Moan ", 5, "spiceOfLife", 10, 10, 2, true},
        {TS::STATE_HOLIDAYS, "voices/ghosts specials/Girl Moan ", 6, "holidaysColdBlooded", 2, 5, 3, true},
        {TS::STATE_RETRO, "voices/ghosts specials/Original Moan ", 3, "retroFeelinBlue", 5, 5, 4, true},
    };
    hearSounds = true;
    TitleScreen& title = bootTitle();
    ASSERT_NE(sounds, nullptr);
    auto service = std::make_shared<LocalAchievements>();
    for (const auto& a : OruConfig::ACHIEVEMENTS)
        service->addAchievement(std::string(a.name));
    for (const Case& c : CASES)
        service->getByName(c.unlocked)->progress = 1;
    // Assigned after the boot, since the boot hook clears this global.
    API::achievements = service;
    // Every mode gets a save so that next raises the new-game question instead of leaving, which
    // keeps one title alive through all the rows.
    title.hasTrainSave = title.hasMurkholmSave = title.hasHolidaysSave = title.hasRetroSave = true;
    press(ctl().next);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.moanPrefix);
        // Marks the end of the sound list, so only sounds started by the coming press are looked
        // at.
        const size_t before = sounds->started.size();
        press(ctl().right);
        ASSERT_EQ(title.state, c.state);
        std::vector<std::string> moans;
        for (size_t i = before; i < sounds->started.size(); ++i)
            if (sounds->started[i]->name.rfind("voices/", 0) == 0) moans.push_back(sounds->started[i]->name);
        ASSERT_EQ(moans.size(), 1u);
        const std::string& moan = moans[0];
        ASSERT_EQ(moan.rfind(c.moanPrefix, 0), 0u) << moan;
        // Reads the number that follows the prefix; stoi stops at the first character that isn't a
        // digit. Any number from 1 to the mode's count passes, such as 1 to 6 for holidays.
        const int n = std::stoi(moan.substr(std::string(c.moanPrefix).size()));
        EXPECT_TRUE(n >= 1 && n <= c.moans) << moan;
        for (int i = 1; i <= c.icons; ++i)
            EXPECT_EQ(title.screenPlayer->getCurrentFrame("ach" + std::to_string(i)), i == c.icon ? 2 : 1)
                << i;

        if (!c.playable) {
            // The page says so before anything is chosen.
            harness->frames(40);
            picture("screen-title-unplayable-" + std::to_string(c.state) + ".png");
        }
        press(ctl().next);
        ASSERT_EQ(title.overlayState, TS::OVERLAY_NEW_GAME);
        EXPECT_EQ(title.screenPlayer->getCurrentFrame("newDialogue.location"), c.location);
        if (!c.playable) {
            gw::LogCapture log;
            press(ctl().next);
            EXPECT_TRUE(
                log.contains("[TitleScreen.confirmOverlay] this mode cannot be played in this build"));
            EXPECT_FALSE(title.irisingOut);
            EXPECT_EQ(title.overlayState, TS::OVERLAY_NONE);
            EXPECT_EQ(title.state, c.state);
            continue;
        }
        harness->frames(20); // back waits for the menu controls' guard time
        press(ctl().back);
        // The question must be closed here, or the next row's press of right would not reach the
        // page.
        ASSERT_EQ(title.overlayState, TS::OVERLAY_NONE);
    }
    // The loop ended on retro, so one more step right wraps round to train.
    press(ctl().right);
    EXPECT_EQ(title.state, TS::STATE_TRAIN);
    API::achievements = nullptr;
}

TEST_F(TitleScreenTest, ConfirmingAGameIsHeardAsOneConfirmSound) {
    struct Case {
        const char* name;
        bool saved;
        // A pointer to member, so a row can name a control without holding a controller; it is
        // applied to the live one with .* below.
        ControllerFeature OruController::*opens; // the dialogue's control; none when no dialogue asks
    };
    const Case CASES[] = {{"new game without a save", false, nullptr},
                          {"new game over a save", true, &OruController::next},
                          {"continue", true, &OruController::options}};
    hearSounds = true;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        TitleScreen& title = bootTitle();
        ASSERT_NE(sounds, nullptr);
        title.hasMurkholmSave = c.saved;
        press(ctl().next);
        press(ctl().right);
        press(ctl().right);
        ASSERT_EQ(title.state, TS::STATE_MURKHOLM);
        if (c.opens) {
            press(ctl().*c.opens);
            ASSERT_NE(title.overlayState, TS::OVERLAY_NONE);
        }
        // Taken after the dialogue has opened, so the sound of opening it isn't counted. Comparing
        // the whole list then catches a doubled confirm as well as a missing one.
        const size_t before = sounds->started.size();
        press(ctl().next);
        ASSERT_TRUE(title.irisingOut);
        std::vector<std::string> heard;
        for (size_t i = before; i < sounds->started.size(); ++i)
            heard.push_back(sounds->started[i]->name);
        EXPECT_EQ(heard, std::vector<std::string>{"sfx/menus/ORU menu CONFIRM.mp3"});
        harness.reset();
        resetGameState();
        // Cleared so that the null check in the next pass speaks for that pass's own boot.
        sounds = nullptr;
    }
}

TEST_F(TitleScreenTest, SignInOutcomes) {
    struct Case {
        const char* name;
        bool refuse;
        int answer; // -1 none, 0 failed, 1 signed in
        int overlay;
        bool opensPage;
    };
    const Case CASES[] = {{"signed in", false, 1, TS::OVERLAY_NONE, true},
                          {"failed", false, 0, TS::OVERLAY_LOGIN_FAILED, false},
                          {"refused", true, -1, TS::OVERLAY_LOGIN_FAILED, false}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        TitleScreen& title = bootTitle();
        // Set only after the boot, so the request made on entry is still accepted and answered,
        // and just the one from the achievements control is refused.
        signIn.refuse = c.refuse;
        press(ctl().achievs);
        EXPECT_FALSE(title.waitingForAchieves() && c.refuse) << "a refused request leaves nothing waiting";
        if (!c.refuse) {
            EXPECT_EQ(title.overlayState, TS::OVERLAY_LOGGING_IN);
            EXPECT_TRUE(title.waitingForAchieves());
            // The service has to be in place before the answer, because the callback opens the
            // achievements page straight away.
            if (c.answer == 1) {
                auto service = std::make_shared<LocalAchievements>();
                API::achievements = service;
            }
            signIn.answer(c.answer == 1);
        }
        EXPECT_EQ(title.overlayState, c.overlay);
        EXPECT_FALSE(title.waitingForAchieves());
        EXPECT_FALSE(title.loggingIn());
        EXPECT_EQ(title.isPaused, c.opensPage);
        if (c.opensPage) {
            // No mode has been chosen at this point, and the achievements then open on the
            // Murkholm page.
            EXPECT_EQ(static_cast<PauseOverlay*>(PausableScreen::pauseOverlay())->currentPage(),
                      PauseOverlay::PAGE_ACHIEVMENTS_MURKHOLM);
        }
        if (c.overlay == TS::OVERLAY_LOGIN_FAILED) {
            harness->frames(20);
            press(ctl().back);
            EXPECT_EQ(title.overlayState, TS::OVERLAY_NONE);
        }
        API::achievements = nullptr;
        harness.reset();
        resetGameState();
        // Assigning over the object resets its flags and count but keeps its address, so the
        // installed login method still points at it.
        signIn = FakeSignIn();
    }
}

TEST_F(TitleScreenTest, ASignInAnswerAfterTheTitleBeganToLeaveDoesNotTouchIt) {
    TitleScreen& title = bootTitle();
    press(ctl().hiscores);
    ASSERT_TRUE(title.waitingForScores());
    // The callback made by the title is kept across the screen change and fired afterwards, when
    // the title is no longer current.
    ASSERT_TRUE(signIn.pending);
    harness->app()->screenManager()->replaceScreen(std::make_unique<HostScreen>());
    harness->frames(3);
    signIn.answer(false);
    harness->frames(3);
    EXPECT_NE(dynamic_cast<HostScreen*>(harness->currentScreen()), nullptr);
}

TEST_F(TitleScreenTest, TheMakersLinkIsHiddenWithoutAnAddress) {
    OruConfig::WRENFOLD_URL = "";
    TitleScreen& title = bootTitle();
    auto* link = title.screenPlayer->getImageState("qorButtonNone");
    // The image state must exist, so that a link missing from the film can't pass for a hidden
    // one.
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->visible);
}

TEST(Browser, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Stands in for the real browser and records what gets through. It refers to a local list, so
    // it is removed again before the test ends.
    gw::Browser::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* bad :
         {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "ftp://x"})
        EXPECT_FALSE(gw::Browser::open(bad)) << bad;
    EXPECT_TRUE(gw::Browser::open("https://www.example.org/page?a=1"));
    // The list holds just the one good address, which also shows that none of the refused ones
    // reached the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.org/page?a=1"});
    gw::Browser::setOpener(nullptr);
}

// 61234 ms is 1 minute, 1 second and 234 ms. The last check, 60000000 / 60000 = 1000, shows that
// minutes neither roll over into hours nor stop at three digits.
TEST(TitleDigits, TimesAndNumbersSplitIntoTheirFields) {
    EXPECT_EQ(TitleScreen::milliToMins(61234), 1);
    EXPECT_EQ(TitleScreen::milliToSecs(61234), 1);
    EXPECT_EQ(TitleScreen::milliToMilli(61234), 234);
    EXPECT_EQ(TitleScreen::milliToMins(60000000), 1000);
}

} // namespace
