#include "game/screens/murkholm/MurkholmGameScreen.h"

#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"

MurkholmGameScreen::MurkholmGameScreen() : _sky(1, 1, 0x141a3a) {
    graphic.addChild(&_sky);
}

void MurkholmGameScreen::addToDisplay(bool addToTop) {
    PausableScreen::addToDisplay(addToTop);
    onResize();
}

void MurkholmGameScreen::onResize() {
    const gw::Rectangle& v = ResizableStage::viewport;
    _sky.setPosition(v.x, v.y);
    _sky.setSize(v.width, v.height);
}
