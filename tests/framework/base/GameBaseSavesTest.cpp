#include "framework/base/GameBase.h"
#include "framework/save/SaveManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the times it was asked to finish what it was handed.
class CountingSaveMethod : public AbstractSaveMethod {
public:
    explicit CountingSaveMethod(int& flushes) : _flushes(flushes) {}
    void flush() override { ++_flushes; }

private:
    int& _flushes;
};

class PlainGame : public GameBase {
public:
    PlainGame() : GameBase(1280, 720, 80000, 80000, false, false) {}
};

class GameBaseSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResizableStage::reset();
        SaveManager::reset();
        SaveManager::setSaveMethod(std::make_unique<CountingSaveMethod>(flushes));
    }
    void TearDown() override {
        SaveManager::reset();
        ResizableStage::reset();
    }
    int flushes = 0;
    gw::Stage stage;
};

} // namespace

// A save handed to the writer is on disk before the game can be stopped without a word: when it goes to the
// background (a phone may end it there) and when it ends, by its own quit or by the window's close.
TEST_F(GameBaseSavesTest, SavesAreFinishedWhenTheGameGoesToTheBackgroundAndWhenItEnds) {
    auto game = std::make_unique<PlainGame>();
    game->start(stage);
    stage.setSize(1280, 720);
    EXPECT_EQ(flushes, 0);
    stage.setActive(false);
    EXPECT_EQ(flushes, 1);
    stage.setActive(true);
    EXPECT_EQ(flushes, 1);
    game.reset();
    EXPECT_EQ(flushes, 2);
}
