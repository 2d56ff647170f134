/*
 * Adapts the start-up to touch devices and shows a loading clip until the first screen is due. The
 * constructor applies the asset folders early and adds the clip, each stage resize places it, and
 * setupScreenManager removes it. In between, setupControls replaces the desktop version and delays
 * nextStep with a timer. The rating prompt is created during init and shown later on request.
 */
#include "game/OruGameMob.h"

#include "framework/apis/AbstractAchievements.h"
#include "framework/control/ControlManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kavu/clips/LoadingScreenClip.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/control/KavuControlDisplay.h"
#include "framework/screens/FrameTime.h"
#include "game/BuildProfile.h"
#include "game/data/OruConfig.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Log.h"

#include <cmath>

const gw::ReviewPromptTexts OruGameMob::REVIEW_TEXTS = {
    .title = "Rate Gloomwick!",
    .message = "Rating our game really helps, so please do if you have the time!",
    .rateButton = "Yes, I'll help!",
    .laterButton = "Not now, thank you",
    .neverButton = "Never",
};

OruGameMob::OruGameMob(bool startsFullScreen) : OruGameMob(BuildProfile::MOBILE, startsFullScreen) {}

OruGameMob::OruGameMob(const BuildProfile& profile, bool startsFullScreen)
    : OruGame(profile, startsFullScreen) {
    gw::Device::setSystemIdleMode("keepAwake");
    // The clip is read from the build's own folders, which the assets step sets again for the game.
    this->profile().applyAssets();
    _loadingClip = std::make_unique<LoadingScreenClip>();
    addChild(_loadingClip.get());
}

OruGameMob::~OruGameMob() {
    // The display list does not own the clip, so it is detached before its owner destroys it.
    // After setupScreenManager the pointer is already null.
    if (_loadingClip) _loadingClip->removeFromParent();
}

double OruGameMob::touchMargin(double inches) {
    if (!std::isfinite(inches) || inches <= 0) {
        gw::logLine("[OruGameMob.touchMargin] the screen's width is unknown: no touch margins");
        return 0;
    }
    // Five inches give 24 and four give 30. The margin does not fade out: just below six inches it
    // is about 20, at six it is 0.
    return inches < 6 ? 120 / inches : 0;
}

void OruGameMob::placeLoadingClip() {
    if (!_loadingClip || !_stage) return;
    const double w = _stage->stageWidth(), h = _stage->stageHeight();
    _loadingClip->setPosition(w / 2, h / 2);
    // Scaled by width alone to keep the proportions: a 1920 by 1080 stage gives scale 1.5 and
    // centre (960, 540).
    _loadingClip->setScale(w / 1280);
}

void OruGameMob::setupReviewPrompt() {
    gw::ReviewPrompt& prompt = gw::ReviewPrompt::instance();
    if (prompt.isSupported()) prompt.create(STORE_APP_ID, REVIEW_TEXTS);
}

void OruGameMob::showReviewPrompt() {
    gw::ReviewPrompt& prompt = gw::ReviewPrompt::instance();
    // The created check matters because setupReviewPrompt skips creation on an unsupported device.
    if (prompt.isSupported() && prompt.created() && !prompt.isCurrentVersionRated())
        prompt.show(REVIEW_TEXTS);
}

void OruGameMob::setupControls() {
    addDebugLine("[OruGameMob.setupControls] start");
    setupMobileButtons();
    setupMobileGameInput();
    // Outside the development environment the full-screen key is therefore not registered.
    if (isDevEnvironment) setupKeyboard();
    addDebugLine("[OruGameMob.setupControls] 1");
    ControlManager::kavuControlDisplay = std::make_unique<KavuControlDisplay>();
    profile().applyControls(GameInputControlManager::areDevicesFound());
    addDebugLine("[OruGameMob.setupControls] 2");
    MouseControlManager::mouseEnabled = true;
    const double margin = touchMargin(physWidth());
    KavuClick::paddingH = margin;
    KavuClick::paddingV = margin;
    gw::Device::setMultitouchInputMode("touchPoint");
    addDebugLine("[OruGameMob.setupControls] complete");
    // The start-up waits here until the timer fires; without this nextStep it would not go on.
    _controlsPause.after(CONTROLS_PAUSE_MS, [this] { nextStep(); });
}

void OruGameMob::setupScreenManager() {
    if (_loadingClip) {
        _loadingClip->removeFromParent();
        _loadingClip.reset();
    }
    addDebugLine("[OruGameMob.setupScreenManager]");
    OruGame::setupScreenManager();
}

void OruGameMob::onStageResize() {
    OruGame::onStageResize();
    placeLoadingClip();
}

void OruGameMob::onDeactivate() {
    OruGame::onDeactivate();
    FrameTime::reset();
}

void OruGameMob::createAchievements() {
    addDebugLine("[OruGameMob.setupAchievements] start");
    // Registers the plain name as the id, where OruGame would turn "GhostTown" into "GHOST_TOWN".
    if (AbstractAchievements* service = _login.registeringAchievements())
        for (const auto& a : OruConfig::ACHIEVEMENTS)
            service->addAchievement(std::string(a.name), std::string(a.name));
    addDebugLine("[OruGameMob.setupAchievements] complete");
}
