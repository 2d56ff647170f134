/*
 * Draws the achievement popup and the loading graphic off screen and judges them by their pixels:
 * how many are visible, whether the margins are empty and whether two pictures differ.
 */
#include "ContentFixture.h"

#include "content/art/Art.h"
#include "game/data/OruConfig.h"

namespace {

int64_t visiblePixels(const gw::RgbaImage& img) {
    int64_t n = 0;
    // Alpha is the fourth byte of each pixel, so the count starts at 3; even a faint pixel counts.
    for (size_t i = 3; i < img.pixels.size(); i += 4)
        n += img.pixels[i] > 0;
    return n;
}

} // namespace

TEST_F(ContentTest, ThePopupShowsADifferentBannerForEveryAchievement) {
    ASSERT_TRUE(loadAtlas(ACHIEVEMENT_POPUP));
    KavuPlayer player(std::string(ACHIEVEMENT_POPUP) + ".amf", ACHIEVEMENT_POPUP, "i");
    const gw::Rectangle area{-120, -50, 240, 100};
    std::vector<std::vector<uint8_t>> seen;
    for (const auto& a : OruConfig::ACHIEVEMENTS) {
        SCOPED_TRACE(std::string(a.name));
        player.gotoAndStopLabel(a.name);
        player.render();
        auto img = renderer->drawToImage(*player.graphic, area);
        ASSERT_TRUE(img);
        // The banner fills most of its 220 by 84 units and stays inside them.
        EXPECT_GT(visiblePixels(*img), 220 * 84 * 8 / 10);
        EXPECT_EQ(img->pixel(2, 2) & 0xff, 0u);
        EXPECT_EQ(img->pixel(237, 97) & 0xff, 0u);
        // Comparing with every earlier banner also catches a label that leaves the previous
        // picture standing.
        for (const auto& other : seen)
            EXPECT_NE(other, img->pixels);
        seen.push_back(img->pixels);
    }
    player.destroy();
}

TEST_F(ContentTest, TheLoadingGraphicLoopsWithItsGhostMoving) {
    ASSERT_TRUE(loadAtlas(LOADING_SCREEN));
    KavuPlayer player(std::string(LOADING_SCREEN) + ".amf", LOADING_SCREEN, "i");
    const gw::Rectangle area{-200, -190, 400, 300};
    player.render();
    auto first = renderer->drawToImage(*player.graphic, area);
    ASSERT_TRUE(first);
    EXPECT_GT(visiblePixels(*first), 10000);

    const double frameMs = 1000.0 / 30 + 0.01; // a hair over a frame, against rounding
    // Starting on frame 1, one update fewer than half the frames lands exactly on the middle
    // frame.
    for (int f = 1; f < gw::content::LOADING_FRAMES / 2; ++f)
        player.update(frameMs);
    EXPECT_EQ(player.getCurrentFrame(), gw::content::LOADING_FRAMES / 2);
    player.render();
    auto middle = renderer->drawToImage(*player.graphic, area);
    ASSERT_TRUE(middle);
    EXPECT_NE(middle->pixels, first->pixels);

    // The inclusive bound adds the one update that carries the playhead past the last frame and
    // back to 1.
    for (int f = gw::content::LOADING_FRAMES / 2; f <= gw::content::LOADING_FRAMES; ++f)
        player.update(frameMs);
    EXPECT_EQ(player.getCurrentFrame(), 1);
    player.destroy();
}
