#pragma once

#include "framework/resize/ResizableStage.h"
#include "framework/screens/AbstractScreen.h"
#include "framework/screens/ScreenManager.h"
#include "platform/display/Quad.h"

// The bare application's only screen: the night sky over the whole visible area, on the GPU layer.
class BlankScreen : public AbstractScreen {
public:
    static constexpr uint32_t SKY = 0x141a3a;

    BlankScreen() : _sky(1, 1, SKY) {
        _graphic.setTouchable(false);
        _graphic.addChild(&_sky);
    }

    void addToDisplay(bool addToTop) override {
        if (screenManager) screenManager->display.addToGpu(&_graphic, !addToTop);
        onResize();
    }
    void removeFromDisplay() override { _graphic.removeFromParent(); }
    void onResize() override {
        const gw::Rectangle& v = ResizableStage::viewport;
        _sky.setPosition(v.x, v.y);
        _sky.setSize(v.width, v.height);
    }

private:
    gw::Sprite _graphic;
    gw::Quad _sky;
};
