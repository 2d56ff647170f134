#pragma once

#include "BlankScreen.h"
#include "framework/base/GpuGameBase.h"

// A bare application on the GPU application base: the game's design area, every start-up step of the base,
// and an empty screen.
class BareGame : public GpuGameBase {
public:
    explicit BareGame(bool startsFullScreen = true)
        : GpuGameBase(1280, 720, 80000, 80000, false, startsFullScreen) {}

protected:
    void setupScreenManager() override {
        GpuGameBase::setupScreenManager();
        _screenManager->pushScreen(std::make_unique<BlankScreen>());
        addDebugLine("[BareGame.setupScreenManager] complete");
    }
};
