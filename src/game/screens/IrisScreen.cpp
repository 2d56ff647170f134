/*
 * Runs both iris wipes as one tween on the radius of a mask that is made once and handed from
 * screen to screen. Opening grows it from 0 to 1000 and then hides it; closing shrinks it to 0,
 * after which gotoNextScreen waits 100 ms and swaps in the stored screen. The two flags keep a
 * repeated call from starting a second tween, and irisingOut also shuts the click areas and
 * controls in updateMenu. createIris has to come first, since both wipes return at once without a
 * mask.
 */
#include "game/screens/IrisScreen.h"

#include "framework/control/ControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "game/controls/OruController.h"
#include "game/data/OruGameStats.h"
#include "game/town/hud/Iris.h"
#include "platform/display/MeshBatch.h"

IrisScreen::IrisScreen() = default;

// The tween and the timer call back into this object, so they stop first. The mask belongs to
// Iris::instance and is only detached, and only if no other screen has taken it since.
IrisScreen::~IrisScreen() {
    irisTween.cancel();
    _swapTimer.cancel();
    if (iris && iris->parent() == &graphic) iris->removeFromParent();
    if (screenClick) screenClick->destroy();
    if (screenPlayer) screenPlayer->destroy();
}

void IrisScreen::createIris(const std::string& atlasName) {
    if (!Iris::instance)
        Iris::instance = std::make_unique<Iris>(TextureManager::getTextureByName(atlasName, "box"),
                                                TextureManager::getTextureByName(atlasName, "corner"));
    iris = Iris::instance.get();
    graphic.addChild(iris);
}

void IrisScreen::setRadius(double r) {
    if (iris) iris->setRadius(r);
}

void IrisScreen::irisIn(double x, double y, double delay) {
    onUIScale();
    if (!iris) return;
    iris->setPosition(x, y);
    if (irisingIn) return;
    iris->setVisible(true);
    graphic.addChild(iris);
    // Closed at once, since the tween may first wait out its delay with the mask already showing.
    setRadius(0);
    irisingIn = true;
    auto tween = std::make_unique<gw::Tween>(WIPE_SECONDS);
    tween->fromTo([this](double r) { setRadius(r); }, 0, OPEN_RADIUS).delay(delay).onComplete([this] {
        if (iris) iris->setVisible(false);
        irisingIn = false;
    });
    irisTween = gw::Tweens::add(std::move(tween));
}

void IrisScreen::irisOut(std::unique_ptr<AbstractScreen> next, double x, double y) {
    if (!iris) return;
    iris->setPosition(x, y);
    // The screen of the latest call follows, also during a running wipe.
    nextScreen = std::move(next);
    if (irisingOut) return;
    iris->setVisible(true);
    graphic.addChild(iris);
    irisTween.cancel();
    irisingOut = true;
    // The opening was cancelled above, so its flag is cleared here rather than in its onComplete.
    irisingIn = false;
    // Starts from the present radius, so a half-open iris does not jump: at 400 it closes from 400
    // to 0, still in 0.6 seconds.
    const double from = iris->radius();
    auto tween = std::make_unique<gw::Tween>(WIPE_SECONDS);
    tween->fromTo([this](double r) { setRadius(r); }, from, 0).onComplete([this] { gotoNextScreen(); });
    irisTween = gw::Tweens::add(std::move(tween));
}

void IrisScreen::gotoNextScreen() {
    irisTween.cancel();
    // nextScreen is read when the timer fires, so an irisOut during the wait still changes which
    // screen follows.
    _swapTimer = after(SWAP_DELAY_MS, [this] {
        if (screenManager && nextScreen) screenManager->replaceScreen(std::move(nextScreen));
    });
}

void IrisScreen::updateMenu(const std::function<void()>& controls) {
    KavuPlayerController::timeStep();
    if (!irisingOut && !isPaused && screenClick) screenClick->update();
    if (screenPlayer) {
        screenPlayer->enabled = !isPaused;
        screenPlayer->render();
    }
    if (!irisingOut && !isPaused && screenPlayer) controls();
    updatePause();
    ControlManager::update();
    OruController::controller().reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}

void IrisScreen::onUIScale() {
    if (screenPlayer && screenPlayer->graphic) screenPlayer->graphic->setScale(OruGameStats::uiScale());
}

void IrisScreen::exitStart(AbstractScreen* newScreen) {
    PausableScreen::exitStart(newScreen);
    // The icons may point into the film, which lives on until exitFinish, so they go first.
    if (ControlManager::kavuControlDisplay) ControlManager::kavuControlDisplay->clear();
    if (screenClick) {
        screenClick->destroy();
        screenClick.reset();
    }
}

void IrisScreen::exitFinish(AbstractScreen* newScreen) {
    PausableScreen::exitFinish(newScreen);
    // A wipe of this screen never runs on after it has gone.
    irisTween.cancel();
    _swapTimer.cancel();
    if (iris && iris->parent() == &graphic) iris->removeFromParent();
    if (screenPlayer) {
        screenPlayer->destroy();
        screenPlayer.reset();
    }
}
