#pragma once

#include "game/screens/IrisScreen.h"

#include <functional>
#include <memory>

namespace gw {
class Image;
}

// The opening credits film of a new main-town game, between a back picture and an old cinema's flicker and
// frame bars. It ends itself at its frame 545; a touch or the next control skips there.
class MurkholmCreditsScreen : public IrisScreen {
public:
    static constexpr int END_FRAME = 545;
    static constexpr int LAST_FRAME = 564;

    // The screen that follows the credits: the tutorial unless a test says otherwise.
    static inline std::function<std::unique_ptr<AbstractScreen>()> nextScreenMaker;

    MurkholmCreditsScreen();
    ~MurkholmCreditsScreen() override;

    int frameCount = 1;
    int updateCount = 0;
    std::unique_ptr<gw::Image> flicker, frameTop, frameBot;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

    void onFinishCredits();

private:
    void onTouch();

    std::unique_ptr<gw::Image> _background;
    gw::ScopedConnection _touchSlot, _mouseSlot;
    bool _finished = false;
};
