#include "game/town/buildings/BuildingCamera.h"
#include "framework/resize/ResizableStage.h"

#include <gtest/gtest.h>

namespace {

class BuildingCameraTest : public ::testing::Test {
protected:
    void SetUp() override { ResizableStage::viewportScaled = {0, 0, 1280, 720}; }
    void TearDown() override { ResizableStage::reset(); }
};

TEST_F(BuildingCameraTest, FollowsWithSpringAndDamping) {
    BuildingCamera cam(1280, 720);
    // The centre box is 2 by 2 about (640, 360): one frame toward a point far right.
    cam.follow(1000, 360);
    EXPECT_DOUBLE_EQ(cam.x(), (1000 - 641) * 0.8 * 0.4);
    EXPECT_EQ(cam.viewport().x, -525);
    // Once the point sits in the box the speed dies away and is cut to nothing.
    BuildingCamera still(1280, 720);
    for (int i = 0; i < 30; ++i)
        still.follow(645, 360);
    double settled = still.x();
    EXPECT_NEAR(settled, 645, 3);
    still.follow(645, 360);
    EXPECT_DOUBLE_EQ(still.x(), settled);
}

TEST_F(BuildingCameraTest, BoundsTable) {
    struct Case {
        const char* what;
        bool canMove;
        double viewW, viewH;  // the stage's scaled visible area
        gw::Rectangle bounds; // camera bounds; empty width means none
        double followX, followY;
        double x, y; // where the camera ends after many frames
        double viewportWidth;
    };
    const Case cases[] = {
        {"unbounded", true, 1280, 720, {0, 0, -1, 0}, 5000, -3000, 4999, -2999, 1280},
        {"tutorial's zero bounds", false, 1280, 720, {-640, -360, 0, 0}, 900, 900, 0, 0, 1280},
        {"museum clamps right", true, 1280, 720, {-1050, -1700, 2550, 2200}, 9000, 0, 1500 - 640, 0, 1280},
        {"wide screen widens the view",
         true,
         2560,
         1080,
         {-1050, -1700, 2550, 2200},
         9000,
         0,
         1500 - 1280 * (2560.0 / 1080) / 1.7777777777777777 / 2,
         0,
         1280 * (2560.0 / 1080) / 1.7777777777777777},
        {"fixed camera keeps 1280",
         false,
         2560,
         1080,
         {-1050, -1700, 2550, 2200},
         9000,
         0,
         1500 - 640,
         0,
         1280},
        {"narrower than the view: left edge wins",
         true,
         1280,
         720,
         {0, 0, 100, 100},
         9000,
         9000,
         640,
         360,
         1280},
    };
    for (const Case& c : cases) {
        ResizableStage::viewportScaled = {0, 0, c.viewW, c.viewH};
        BuildingCamera cam(1280, 720, c.canMove);
        if (c.bounds.width >= 0)
            cam.setBounds(c.bounds.left(), c.bounds.right(), c.bounds.top(), c.bounds.bottom());
        for (int i = 0; i < 400; ++i)
            cam.follow(c.followX, c.followY);
        EXPECT_NEAR(cam.x(), c.x, 3) << c.what;
        EXPECT_NEAR(cam.y(), c.y, 3) << c.what;
        EXPECT_DOUBLE_EQ(cam.viewport().width, c.viewportWidth) << c.what;
    }
}

TEST_F(BuildingCameraTest, AResizeMidLevelMovesTheBounds) {
    BuildingCamera cam(1280, 720);
    cam.setBounds(-1050, 1500, -1700, 500);
    cam.snapTo(9000, 0);
    EXPECT_DOUBLE_EQ(cam.x(), 860);
    // The window is made wider while the level runs: the view widens and the camera keeps it inside.
    ResizableStage::viewportScaled = {0, 0, 2560, 1080};
    cam.follow(9000, 0);
    double half = 1280 * (2560.0 / 1080) / 1.7777777777777777 / 2;
    EXPECT_NEAR(cam.x(), 1500 - half, 1e-9);
    ResizableStage::viewportScaled = {0, 0, 1280, 720};
    cam.snapTo(9000, 0);
    EXPECT_DOUBLE_EQ(cam.x(), 860);
    EXPECT_DOUBLE_EQ(cam.viewport().x, 220);
}

} // namespace
