#include "ShellFixture.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/data/OruConfig.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"

#include <cmath>

// Every button of the menus pressed with the mouse alone, where the player sees it.
namespace {

class MouseOnlyTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        board = std::make_shared<CountingBoard>();
        beforeFirstScreen = [this] { offerServices(board); };
    }
    void TearDown() override {
        MurkholmTutorialScreen::nextScreenMaker = nullptr;
        ShellTest::TearDown();
        GhostManager::instance().destroyGhosts();
    }
    // A click in the middle of a film's click area, given as the film writes it (at 3/4 of the design size,
    // turned about its top-left corner), shifted by where the film's graphic stands.
    void clickArea(double x, double y, double w, double h, double degrees = 0, double dx = 0, double dy = 0) {
        const double r = degrees * M_PI / 180, s = 4.0 / 3.0;
        const double cx = x + w / 2 * std::cos(r) - h / 2 * std::sin(r);
        const double cy = y + w / 2 * std::sin(r) + h / 2 * std::cos(r);
        const float px = static_cast<float>(640 + cx * s + dx), py = static_cast<float>(360 + cy * s + dy);
        harness->mouseMove(px, py);
        harness->frame();
        harness->click(px, py);
        harness->frames(3);
    }
    PauseOverlay& overlay() { return *static_cast<PauseOverlay*>(PausableScreen::pauseOverlay()); }
    void clickOverlayBack() { clickArea(-230, 165, 103, 41); }

    std::shared_ptr<CountingBoard> board;
};

TEST_F(MouseOnlyTest, EveryTitleButtonAndItsPagesAnswerTheMouse) {
    TitleScreen& title = boot<TitleScreen>();
    clickArea(-60, -60, 120, 120); // play
    ASSERT_EQ(title.state, TitleScreen::STATE_SELECT);
    struct Card {
        double x;
        int state;
    };
    for (Card c : {Card{-220, TitleScreen::STATE_TRAIN}, Card{-70, TitleScreen::STATE_MURKHOLM},
                   Card{75, TitleScreen::STATE_HOLIDAYS}, Card{225, TitleScreen::STATE_RETRO}}) {
        clickArea(c.x, -70, 145, 180);
        EXPECT_EQ(title.state, c.state);
    }
    clickArea(330, -165, 220, 80, 11); // back to the select page, and again to the title
    EXPECT_EQ(title.state, TitleScreen::STATE_SELECT);
    clickArea(330, -165, 220, 80, 11);
    ASSERT_EQ(title.state, TitleScreen::STATE_TITLE);

    clickArea(335, -190, 120, 100, 11); // options
    ASSERT_TRUE(title.isPaused);
    EXPECT_EQ(overlay().currentPage(), AbstractPauseOverlay::PAGE_OPTIONS);
    // The music slider's fourth notch and its last.
    clickArea(104, -50, 2, 45);
    EXPECT_NEAR(Audio::music->volume(), 0.8, 1e-9);
    clickArea(141, -50, 2, 45);
    EXPECT_NEAR(Audio::music->volume(), 1, 1e-9);
    EXPECT_EQ(overlay().player().getCurrentFrame("music"), 7 + 5);
    clickOverlayBack();
    ASSERT_FALSE(title.isPaused);

    clickArea(285, -95, 180, 100, 11); // awards, and on through the modes' pages
    ASSERT_TRUE(title.isPaused);
    EXPECT_EQ(overlay().currentPage(), AbstractPauseOverlay::PAGE_ACHIEVMENTS_MURKHOLM);
    clickArea(104, 165, 124, 41);
    EXPECT_EQ(overlay().currentPage(), AbstractPauseOverlay::PAGE_ACHIEVMENTS_HOLIDAYS);
    clickOverlayBack();
    ASSERT_FALSE(title.isPaused);

    clickArea(320, 15, 130, 100, 11); // high scores
    EXPECT_EQ(board->shown, 1);

    // A mode with a saved game: continue asks, its back closes; new game asks, its yes starts.
    title.hasMurkholmSave = true;
    clickArea(-60, -60, 120, 120);
    clickArea(-70, -70, 145, 180);
    ASSERT_EQ(title.state, TitleScreen::STATE_MURKHOLM);
    clickArea(0, 165, 205, 130);
    ASSERT_EQ(title.overlayState, TitleScreen::OVERLAY_CONTINUE);
    clickArea(-231, 27, 105, 41);
    ASSERT_EQ(title.overlayState, TitleScreen::OVERLAY_NONE);
    clickArea(-215, 165, 205, 130);
    ASSERT_EQ(title.overlayState, TitleScreen::OVERLAY_NEW_GAME);
    clickArea(104, 27, 105, 41);
    EXPECT_TRUE(title.irisingOut);
}

TEST_F(MouseOnlyTest, ThePauseMenusItemsAndQuestions) {
    PausingTitle& title = boot<PausingTitle>();
    PauseOverlay::quitTitleEnabled = true;
    title.pause();
    harness->frame();
    ASSERT_EQ(overlay().currentPage(), AbstractPauseOverlay::PAGE_PAUSE);
    struct Item {
        double y;
        int page;
    };
    // Each item's page, and the back button from there to the menu again.
    for (Item item :
         {Item{-80, AbstractPauseOverlay::PAGE_OPTIONS},
          Item{-33, AbstractPauseOverlay::PAGE_ACHIEVMENTS_MURKHOLM}, Item{63, PauseOverlay::PAGE_QUIT_TITLE},
          Item{111, AbstractPauseOverlay::PAGE_QUIT_GAME}}) {
        SCOPED_TRACE(item.y);
        clickArea(-200, item.y, 400, 45);
        EXPECT_EQ(overlay().currentPage(), item.page);
        clickOverlayBack();
        EXPECT_EQ(overlay().currentPage(), AbstractPauseOverlay::PAGE_PAUSE);
    }
    clickArea(-200, 16, 400, 45); // the leaderboard
    EXPECT_EQ(board->shown, 1);
    clickArea(-200, 111, 400, 45);
    clickArea(-200, -5, 400, 45); // no: back to the menu
    EXPECT_EQ(overlay().currentPage(), AbstractPauseOverlay::PAGE_PAUSE);
    clickArea(-200, -128, 400, 45); // continue
    EXPECT_FALSE(title.isPaused);
}

TEST_F(MouseOnlyTest, TheFinalScreensPanelAndButtons) {
    beforeFirstScreen = [prev = beforeFirstScreen] {
        prev();
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
    };
    FinalScreen& screen = boot<FinalScreen>();
    // The main town's panel stands 280 units left of the film's place.
    clickArea(-120, 150, 85, 35, 0, -280);
    ASSERT_FALSE(screen.showingOverlay);
    clickArea(221, 151, 100, 80, 11); // high scores
    EXPECT_EQ(board->shown, 1);
    clickArea(333, 147, 128, 80, 11); // awards
    ASSERT_TRUE(screen.isPaused);
    clickOverlayBack();
    ASSERT_FALSE(screen.isPaused);
    clickArea(333, -35, 125, 138, 11); // menu
    EXPECT_TRUE(screen.irisingOut);
}

TEST_F(MouseOnlyTest, TheTutorialsButtonsInEachRow) {
    MurkholmTutorialScreen::nextScreenMaker = [] { return std::make_unique<HostScreen>(); };
    MurkholmTutorialScreen& t = boot<MurkholmTutorialScreen>();
    ASSERT_TRUE(harness->runUntil(
        [&] { return t.isTutorialLoaded && !t.hud->irisingIn && t.hud->iris->radius() >= 1500; }, 300));
    clickArea(85, 210, 100, 50);
    ASSERT_EQ(t.tutorialStep, 2);
    clickArea(-205, 210, 100, 50);
    ASSERT_EQ(t.tutorialStep, 1);
    t.setTutorial(6);
    clickArea(85, 90, 100, 50);
    EXPECT_EQ(t.tutorialStep, 7);
    clickArea(-205, 90, 100, 50);
    EXPECT_EQ(t.tutorialStep, 6);
    t.setTutorial(11);
    clickArea(85, 150, 100, 50);
    EXPECT_EQ(t.tutorialStep, 12);
    clickArea(-205, 150, 100, 50);
    EXPECT_EQ(t.tutorialStep, 11);
}

} // namespace
