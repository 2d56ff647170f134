#pragma once

#include "game/screens/PausableScreen.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

class Iris;
class KavuClick;
class KavuPlayer;

// The base of the menu and film screens: opens the shared iris on entering, closes it on a point before the
// next screen replaces this one, and keeps the screen's film with its click areas, scaled with the interface.
class IrisScreen : public PausableScreen {
public:
    static constexpr double WIPE_SECONDS = 0.6;
    static constexpr double OPEN_RADIUS = 1000;
    static constexpr double SWAP_DELAY_MS = 100;

    IrisScreen();
    ~IrisScreen() override;

    Iris* iris = nullptr;
    gw::TweenHandle irisTween;
    bool irisingIn = false;
    bool irisingOut = false;
    std::unique_ptr<AbstractScreen> nextScreen;
    std::unique_ptr<KavuPlayer> screenPlayer;
    std::unique_ptr<KavuClick> screenClick;

    // Makes the shared mask from the atlas's "box" and "corner" the first time; the atlas only matters then.
    void createIris(const std::string& atlasName);
    void irisIn(double x = 0, double y = 0, double delay = 0);
    void irisOut(std::unique_ptr<AbstractScreen> next, double x = 0, double y = 0);

    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

protected:
    void onUIScale() override;
    // A menu page's frame: the film's clock and click areas, then `controls` unless a wipe out runs or the
    // game is paused, then the pause, the control icons and the controller's end of frame.
    void updateMenu(const std::function<void()>& controls);
    virtual void gotoNextScreen();

private:
    void setRadius(double r);
    gw::TimerHandle _swapTimer;
};
