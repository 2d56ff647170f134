/*
 * Checks that the two display layers ignore adds and placement until they are given a sprite, and
 * that afterwards they add at the asked end, tell their own listeners and take position and scale.
 */
#include "framework/screens/ScreenDisplay.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ScreenDisplay, EachLayerAddsOnTopOrAtTheBottomAndTellsOnlyOnceStarted) {
    ScreenDisplay display;
    gw::Sprite overlay, gpu;
    gw::Quad a, b, c;
    std::vector<gw::DisplayObject*> overlayAdds, gpuAdds;
    display.onAddToOverlay.add([&](gw::DisplayObject* o) { overlayAdds.push_back(o); });
    display.onAddToGpu.add([&](gw::DisplayObject* o) { gpuAdds.push_back(o); });

    // Before the layers start nothing is added, placed or told.
    display.addToOverlay(&a);
    display.addToGpu(&a);
    display.positionOverlay(5, 5, 2, 2);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(overlayAdds.empty() && gpuAdds.empty());

    display.startOverlay(&overlay);
    display.startGpu(&gpu);
    display.addToOverlay(&a);
    // True asks for the bottom, so b takes index 0 and a, added first, moves up to 1.
    display.addToOverlay(&b, true);
    display.addToGpu(&c);
    EXPECT_EQ(overlay.getChildAt(0), &b);
    EXPECT_EQ(overlay.getChildAt(1), &a);
    // Listeners hear of adds in the order of the calls, not in the stacking order.
    EXPECT_EQ(overlayAdds, (std::vector<gw::DisplayObject*>{&a, &b}));
    EXPECT_EQ(gpuAdds, std::vector<gw::DisplayObject*>{&c});

    display.positionOverlay(640, 360, 1.5, 1.5);
    // The two scales differ, so passing the wrong one to scaleY would show.
    display.positionGpu(100, 50, 0.5, 0.25);
    EXPECT_EQ(overlay.x(), 640);
    EXPECT_EQ(overlay.scaleY(), 1.5);
    EXPECT_EQ(gpu.y(), 50);
    EXPECT_EQ(gpu.scaleY(), 0.25);
}
