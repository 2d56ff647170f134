#include "ShellFixture.h"

#include "framework/control/KeyboardControlManager.h"
#include "harness/AppFolderCopy.h"

#include <filesystem>

namespace {

class UnloadableScreenTest : public ShellTest {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        if (!appDir.empty()) std::filesystem::remove_all(appDir);
    }
    // Pixels of the frame that are not near black.
    int litPixels() const {
        auto frame = harness->capture();
        int lit = 0;
        if (!frame) return lit;
        for (int y = 0; y < frame->height; y += 2)
            for (int x = 0; x < frame->width; x += 2) {
                uint32_t p = frame->pixel(x, y);
                if ((p >> 24) > 60 || ((p >> 16) & 0xFF) > 60 || ((p >> 8) & 0xFF) > 60) ++lit;
            }
        return lit;
    }
};

// With its film or its atlas gone the title would stay black for good under its music. It still enters,
// the framework's own message over it names what is missing, and Esc leaves the game.
TEST_F(UnloadableScreenTest, ATitleThatCannotLoadSaysSoAndEscLeavesTheGame) {
    struct Case {
        const char* what;
        const char* leftOut;
        const char* named;
    };
    const Case CASES[] = {
        {"film", "amf/screens/title/title.amf", "screens/title/title.amf"},
        {"description", "xml/screens/title/title", "screens/title/title"},
        {"textures", "atf-dsk/screens/title/title", "screens/title/title"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        appDir = appFolderWithout({c.leftOut});
        TitleScreen& title = boot<TitleScreen>();
        EXPECT_NE(title.loadFailure().find(c.named), std::string::npos) << title.loadFailure();
        EXPECT_TRUE(harness->log().contains("cannot load the screen"));
        harness->frames(60);
        picture(std::string("screen-title-without-") + c.what + ".png");
        EXPECT_GT(litPixels(), 2000);

        auto& game = static_cast<ScreenGame&>(*harness->app());
        harness->tapKey(KeyboardControlManager::keyToKeyCode("escape"));
        harness->frames(2);
        EXPECT_EQ(game.quits, 1);
        harness.reset();
        std::filesystem::remove_all(appDir);
        appDir.clear();
        resetGameState();
    }
}

// The same title on whole content shows no message and keeps Esc for its own quit question.
TEST_F(UnloadableScreenTest, AWholeTitleShowsNoMessage) {
    TitleScreen& title = boot<TitleScreen>();
    EXPECT_EQ(title.loadFailure(), "");
    harness->tapKey(KeyboardControlManager::keyToKeyCode("escape"));
    harness->frames(2);
    EXPECT_EQ(static_cast<ScreenGame&>(*harness->app()).quits, 0);
    EXPECT_TRUE(title.isPaused);
}

} // namespace
