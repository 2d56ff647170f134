/*
 * Checks the game base that adds GPU layers, in a run where no GPU object is available. One part
 * follows the layers from start and the first resize to their parents, position and scale; the
 * other follows a focus change through the signals, the audio and the animation clock. The order
 * in which these act is read from a log that the game and the test's listeners share.
 */
#include "framework/base/GpuGameBase.h"
#include "framework/audio/Audio.h"
#include "platform/display/GpuLayer.h"
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ClockedGame : public GpuGameBase {
public:
    explicit ClockedGame(std::vector<std::string>& log)
        : GpuGameBase(1280, 720, 80000, 80000, false, false), _log(log) {}

protected:
    // Replaces the real clock switch with a log entry. The master volume is written as tenths cut
    // to a whole number, so silence reads 0 and full volume 10.
    void setAnimationClockEnabled(bool on) override {
        _log.push_back(std::string(on ? "clock on" : "clock off") + " at master " +
                       std::to_string(static_cast<int>(Audio::masterVolume() * 10)));
    }

private:
    std::vector<std::string>& _log;
};

class GpuGameBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResizableStage::reset();
        Audio::reset();
        gw::Clock::useManual(true);
        stage.setSize(1280, 720, false);
    }
    void TearDown() override {
        gw::GpuLayer::stop();
        Audio::reset();
        gw::Clock::useManual(false);
        ResizableStage::reset();
    }
    gw::Stage stage;
};

} // namespace

TEST_F(GpuGameBaseTest, WithoutGlTheLayersStillExistAndArePlaced) {
    std::vector<std::string> log;
    ClockedGame game(log);
    game.start(stage);
    stage.setSize(1920, 1080);
    ASSERT_NE(game.gpuRoot(), nullptr);
    // A missing GPU must not stop the layers from being built: gpu() is null while gpuRoot()
    // exists, and captureFrame reports false.
    EXPECT_EQ(game.gpu(), nullptr);
    EXPECT_EQ(game.screenManager()->display.gpuRoot(), game.gpuRoot());
    EXPECT_EQ(game.gpuRoot()->parent(), &gw::GpuLayer::root());
    EXPECT_EQ(game.parent(), &gw::GpuLayer::overlay());
    // 960 is half of the 1920 width, and 1.5 is 1080 / 720.
    EXPECT_EQ(game.gpuRoot()->x(), 960);
    EXPECT_EQ(game.gpuRoot()->scaleY(), 1.5);
    EXPECT_FALSE(game.captureFrame());
}

TEST_F(GpuGameBaseTest, TheAnimationClockSwitchesAfterTheBaseHasQuietedTheAudio) {
    std::vector<std::string> log;
    ClockedGame game(log);
    game.start(stage);
    ResizableStage::deactivate().add([&] { log.push_back("deactivate signal"); });
    ResizableStage::reactivate().add([&] { log.push_back("reactivate signal"); });
    stage.setActive(false);
    stage.setActive(true);
    // Each signal comes first, then the audio change, then the clock. The clock therefore stops
    // when the volume is already 0 and starts again when it is back at full.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate signal", "clock off at master 0",
                                             "reactivate signal", "clock on at master 10"}));
}
