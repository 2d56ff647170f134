/*
 * Renders chosen frames of three clips into contact sheets and saves each as a PNG. Every block
 * loads the atlas before building its player, and each pose is rendered before the sheet copies
 * it. The sheet fails the test if a cell shows only backdrop.
 */
#include "ContentFixture.h"
#include "ContentSheet.h"

#include "content/art/Art.h"
#include "content/art/KeyIcons.h"
#include "game/data/OruConfig.h"

// Writes <build>/content-pictures/*.png, for looking at what ships.
TEST_F(ContentTest, PicturesOfTheFrameworkClips) {
    {
        ASSERT_TRUE(loadAtlas(LOADING_SCREEN));
        KavuPlayer player(std::string(LOADING_SCREEN) + ".amf", LOADING_SCREEN, "i");
        Sheet sheet(2, 2, 400, 300, 0x000000FF);
        for (int i = 0; i < 4; ++i) {
            // Multiplying before dividing keeps the steps even: i = 0 gives frame 1, and later
            // cells advance by a quarter of the clip.
            player.gotoAndStop(1 + i * gw::content::LOADING_FRAMES / 4);
            player.render();
            sheet.put(i, *renderer, *player.graphic, {-200, -190, 400, 300});
        }
        sheet.save("loadingScreen.png");
        player.destroy();
    }
    {
        ASSERT_TRUE(loadAtlas(ACHIEVEMENT_POPUP));
        KavuPlayer player(std::string(ACHIEVEMENT_POPUP) + ".amf", ACHIEVEMENT_POPUP, "i");
        // Holds 25 cells; put does not check its index, so a longer achievement list needs a
        // larger grid.
        Sheet sheet(5, 5, 240, 100, 0x2a3358FF);
        int i = 0;
        for (const auto& a : OruConfig::ACHIEVEMENTS) {
            player.gotoAndStopLabel(a.name);
            player.render();
            sheet.put(i++, *renderer, *player.graphic, {-120, -50, 240, 100});
        }
        sheet.save("achievementPopup.png");
        player.destroy();
    }
    {
        ASSERT_TRUE(loadAtlas(KEY_ICONS));
        KavuPlayer player(std::string(KEY_ICONS) + ".amf", KEY_ICONS, "i");
        Sheet sheet(8, 6, 64, 64, 0x1c2158FF);
        for (int f = 1; f <= gw::content::KEY_ICON_FRAMES; ++f) {
            // Moves the "key" child, not the root; frames count from 1 but cells from 0.
            player.gotoAndStop(f, "key");
            player.render();
            sheet.put(f - 1, *renderer, *player.graphic, {-32, -32, 64, 64});
        }
        sheet.save("keyIcons.png");
        player.destroy();
    }
}
