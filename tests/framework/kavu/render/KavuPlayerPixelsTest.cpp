/*
 * Renders one player into a 64 by 64 image and checks single pixels of it. The clip's root holds
 * three pictures and a nested timeline; the hide, move and crop settings are made on the player by
 * layer name, and render() then fills the graphic that the fixture's renderer draws.
 */
#include "framework/kavu/KavuTestAtlas.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/render/RenderFixture.h"

namespace {

constexpr uint32_t RED = 0xFF0000FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF, CLEAR = 0;

// One player on real pixels: a nested timeline scaled twice, a hidden image, an override and a cut bar.
TEST_F(RenderTest, APlayerDrawsItsClipFromTheAtlas) {
    KavuTestAtlas atlas;
    KavuPlayerController::reset();
    TestClip c;
    int box = c.timeline(1);
    c.image(box, {1}, "box.pic", 0);
    int root = c.timeline(1);
    c.child(root, {1}, "box", box, TestClip::scale(2, 2, 10, 10));
    c.image(root, {1}, "hidden", 1, TestClip::translate(40, 0));
    c.image(root, {1}, "bar", 3, TestClip::translate(0, 40));
    c.image(root, {1}, "moved", 2, TestClip::translate(40, 40));
    KavuPlayer player(c.build(root), KavuTestAtlas::NAME, "i");
    player.setVisible(false, "hidden");
    // The override adds to the clip's own translation instead of replacing it: 40 + 4 puts the
    // blue picture's left edge at x = 44, so pixel 42 is clear and pixel 45 is blue.
    player.setTransform(TestClip::translate(4, 0), "moved");
    // The crop is set straight on the player's state through this pointer, so it has to be done
    // before render().
    KavuPlayerImageState* bar = player.getImageState("bar");
    bar->quadMod = true;
    bar->quadCorner1 = gw::Point{0.5, 0};
    bar->quadCorner3 = gw::Point{0.5, 1};
    bar->quadScaleX = 0.5;
    player.render();
    EXPECT_EQ(player.graphic->numRuns(), 1u) << "one batch of one atlas";

    auto img = renderer->drawToImage(*player.graphic, {0, 0, 64, 64});
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 11, 11, RED));
    EXPECT_TRUE(pixelNear(*img, 22, 22, RED)); // inside: the cell's edges blend with its neighbours
    EXPECT_TRUE(pixelNear(*img, 27, 27, CLEAR));
    EXPECT_TRUE(pixelNear(*img, 44, 4, CLEAR)) << "the green image is hidden";
    EXPECT_TRUE(pixelNear(*img, 2, 44, WHITE));
    EXPECT_TRUE(pixelNear(*img, 7, 44, WHITE));
    EXPECT_TRUE(pixelNear(*img, 9, 44, CLEAR)) << "the bar shows half its picture at half its width";
    EXPECT_TRUE(pixelNear(*img, 42, 44, CLEAR));
    EXPECT_TRUE(pixelNear(*img, 45, 44, BLUE));
    EXPECT_TRUE(pixelNear(*img, 51, 47, BLUE));
    EXPECT_TRUE(pixelNear(*img, 53, 44, CLEAR));
}

} // namespace
