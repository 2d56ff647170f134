#include "ShellFixture.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/audio/AudioTrack.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureData.h"
#include "game/data/OruConfig.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"

#include <limits>

namespace {

// A leaderboard that keeps what it was sent and answers when the test says so.
class FakeBoard : public AbstractHighscores {
public:
    gw::Signal<bool>& submitHighscore(int score, const std::string& board) override {
        submitted.emplace_back(score, board);
        return onSubmitHighscore;
    }
    void showHighscores(const std::string& board) override { shown.push_back(board); }
    std::vector<std::pair<int, std::string>> submitted;
    std::vector<std::string> shown;
};

class FinalScreenTest : public ShellTest {
protected:
    void finishedGame() {
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        OruGameStats::reset();
        OruGameStats::museum->people = 0;
        OruGameStats::gameTime = 20 * 60000 + 5500;
        OruGameStats::gameRank = 2;
        OruGameStats::totalScared = 123;
        OruGameStats::totalKilled = 4;
        OruGameStats::totalJumped = 7;
        OruGameStats::totalHauntsUsed = 1042;
        OruGameStats::totalHaunts = 120;
        OruGameStats::bestRankMurkholm = 2;
        OruGameStats::hasStartedGame = true;
    }
};

TEST(FinalScreenScore, IsTheTimeOverTheDividerAndNeverNegative) {
    struct Case {
        uint32_t time;
        int divider, score;
    };
    for (Case c : {Case{1205500, 1, 1205500}, Case{1205505, 10, 120550}, Case{4294967295u, 1, 2147483647},
                   Case{4294967295u, 10, 429496729}, Case{2147483648u, 1, 2147483647}, Case{99, 0, 99}})
        EXPECT_EQ(FinalScreen::scoreOf(c.time, c.divider), c.score) << c.time << " / " << c.divider;
}

TEST_F(FinalScreenTest, ShowsTheResultsUnderTheBestRanksAndSubmitsTheTime) {
    finishedGame();
    auto board = std::make_shared<FakeBoard>();
    beforeFirstScreen = [&] {
        API::highscores = board;
        OruConfig::HISCORE_DIVIDER = 10;
    };
    FinalScreen& screen = boot<FinalScreen>();
    KavuPlayer& p = *screen.screenPlayer;
    auto digits = [&](const std::string& base, int n) {
        std::string s;
        for (int i = 1; i <= n; ++i)
            s += std::to_string(p.getCurrentFrame(base + std::to_string(i)) - 1);
        return s;
    };
    EXPECT_EQ(digits("mins", 3), "020");
    EXPECT_EQ(digits("secs", 2), "05");
    EXPECT_EQ(digits("ms", 3), "500");
    EXPECT_EQ(digits("scared", 2), "23");
    EXPECT_EQ(digits("killed", 2), "04");
    EXPECT_EQ(digits("spook", 3), "042");
    EXPECT_EQ(digits("outof", 3), "120");
    EXPECT_EQ(p.getCurrentFrame("rank"), 2);
    EXPECT_EQ(p.getCurrentFrame("back.sky"), 2);
    // The panel: the main town's best rank, and no rank elsewhere on the clip's last frame.
    EXPECT_EQ(screen.overlayPlayer()->getCurrentFrame("murkholm"), 2);
    EXPECT_EQ(screen.overlayPlayer()->getCurrentFrame("train"), 6);

    // The game is over: nothing left to continue, and the time went to the main town's board.
    EXPECT_FALSE(OruGameStats::hasStartedGame);
    ASSERT_TRUE(OruGameStats::museum);
    int32_t people = OruGameStats::museum->people;
    EXPECT_GT(people, 0);
    // The save holds the fresh town too.
    OruGameStats::hasStartedGame = true;
    OruGameStats::museum->people = 0;
    OruGameStats::load();
    EXPECT_FALSE(OruGameStats::hasStartedGame);
    EXPECT_EQ(OruGameStats::museum->people, people);
    ASSERT_EQ(board->submitted.size(), 1u);
    EXPECT_EQ(board->submitted[0], std::make_pair(120550, std::string("main")));
    board->onSubmitHighscore.dispatch(true);
    EXPECT_EQ(board->shown, std::vector<std::string>{"main"});

    harness->frames(40);
    picture("screen-final.png");
    // Only the panel reacts at first; then next leads to the title.
    EXPECT_TRUE(screen.showingOverlay);
    press(OruController::controller().next);
    EXPECT_FALSE(screen.showingOverlay);
    EXPECT_FALSE(screen.irisingOut);
    press(OruController::controller().next);
    EXPECT_TRUE(screen.irisingOut);
    ASSERT_TRUE(harness->runUntil([&] { return dynamic_cast<TitleScreen*>(harness->currentScreen()); }, 120));
    API::highscores = nullptr;
}

TEST_F(FinalScreenTest, ALateLeaderboardAnswerAfterTheScreenHasGoneDoesNothing) {
    finishedGame();
    auto board = std::make_shared<FakeBoard>();
    beforeFirstScreen = [&] { API::highscores = board; };
    boot<FinalScreen>();
    ASSERT_EQ(board->submitted.size(), 1u);
    harness->app()->screenManager()->replaceScreen(std::make_unique<HostScreen>());
    harness->frames(5);
    board->onSubmitHighscore.dispatch(true);
    EXPECT_TRUE(board->shown.empty());
    API::highscores = nullptr;
}

// The keys alone reach every button of the results, and every page they open lets the player back out.
TEST_F(FinalScreenTest, TheKeyboardReachesEveryButtonAndBacksOutOfEachPage) {
    finishedGame();
    auto board = std::make_shared<CountingBoard>();
    beforeFirstScreen = [&] { offerServices(board); };
    FinalScreen& screen = boot<FinalScreen>();
    auto tap = [&](const char* key) {
        harness->tapKey(KeyboardControlManager::keyToKeyCode(key));
        harness->frames(22); // the menus' guard time
    };
    tap("s");
    ASSERT_FALSE(screen.showingOverlay);
    tap("w");
    ASSERT_TRUE(screen.isPaused);
    EXPECT_EQ(static_cast<PauseOverlay*>(PausableScreen::pauseOverlay())->currentPage(),
              AbstractPauseOverlay::PAGE_ACHIEVMENTS_MURKHOLM);
    tap("d");
    ASSERT_FALSE(screen.isPaused);
    EXPECT_EQ(board->shown, 0) << "the back that closed the page is not also a press of high scores";
    tap("d"); // the same key is high scores on the results
    EXPECT_EQ(board->shown, 1);
    tap("escape");
    ASSERT_TRUE(screen.isPaused);
    tap("d");
    ASSERT_FALSE(screen.isPaused);
    tap("s");
    EXPECT_TRUE(screen.irisingOut);
}

// Each mode's results have their own film and layout; a game type that names no mode shows the main
// town's, and says so.
TEST_F(FinalScreenTest, EachModeShowsItsOwnFilmAndLayout) {
    struct Case {
        const char* name;
        GameType type;
        const char* film;
        bool buttonsLow, menuMusic, reported;
    };
    const Case CASES[] = {
        {"murkholm", GameType::TYPE_MURKHOLM, "screens/final/final", true, true, false},
        {"holidays", GameType::TYPE_HOLIDAYS, "screens/holidaysFinal/holidaysFinal", true, false, false},
        {"retro", GameType::TYPE_RETRO, "screens/retroFinal/retroFinal", false, false, false},
        {"train", GameType::TYPE_TRAIN, "screens/trainFinal/trainFinal", false, false, false},
        {"none", static_cast<GameType>(7), "screens/final/final", true, true, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        finishedGame();
        OruGameStats::gameType = c.type;
        gw::LogCapture log;
        FinalScreen& screen = boot<FinalScreen>();
        TextureData* atlas = TextureManager::getAtlas("final");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->filename, c.film);
        // Buttons low on the right with the best-ranks panel moved aside, or high with the panel in the
        // middle.
        EXPECT_EQ(screen.overlayPlayer()->graphic->x(), c.buttonsLow ? -280 : 0);
        EXPECT_EQ(Audio::music->currentLongAudioID() == OruMusic::MENU, c.menuMusic);
        EXPECT_EQ(log.contains("[FinalScreen.load] the game type 7 names no mode"), c.reported);
        harness->frames(40);
        picture(std::string("screen-final-") + c.name + ".png");
        harness.reset();
        resetGameState();
    }
}

} // namespace
