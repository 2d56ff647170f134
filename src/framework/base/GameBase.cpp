#include "framework/base/GameBase.h"

#include "framework/apis/API.h"

#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/FrameTime.h"
#include "framework/sequence/ConditionalStep.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

namespace {
bool appFileExists(const char* url) {
    auto path = gw::Files::resolveAppUrl(url);
    return path && gw::Files::exists(*path);
}
} // namespace

GameBase::GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                   bool showBlackBars, bool startsFullScreen)
    : ResizableStage(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, startsFullScreen) {
    base = this;
    isDevEnvironment = appFileExists("app:/dev.txt");
}

GameBase::~GameBase() {
    _loopConnections.clear();
    // The screens go before the layers they stand on.
    _screenManager.reset();
    // However the game ends (its own quit, the window closed), its last save is on disk before it is gone.
    SaveManager::flush();
    if (base == this) base = nullptr;
}

void GameBase::onAddedToStage() {
    ResizableStage::onAddedToStage();
    // An application object started after another leaves the login slots to the first. The slots call this
    // object's hooks, so an application class that extends them is heard.
    if (!API::logoutMethod) {
        _login.install();
        API::loginMethod = [this](API::LoginCallback callback) { return tryLogin(std::move(callback)); };
        API::logoutMethod = [this] { logoutFromAPI(); };
    }
    defineSetupSequence();
    nextStep();
}

void GameBase::defineSetupSequence() {
    _setupSequence = std::make_unique<Sequence>();
    auto step = [this](void (GameBase::*hook)()) {
        return std::make_unique<Step>([this, hook] { (this->*hook)(); });
    };
    _setupSequence->addStep(step(&GameBase::init));
    _setupSequence->addStep(step(&GameBase::setupAPI));
    _setupSequence->addStep(std::make_unique<ConditionalStep>(
        [this] { setupGraphics(); }, std::vector<const NamedProperties*>{this},
        std::vector<std::vector<std::string>>{{"isScreenSizeSet"}}, ConditionalStep::MODE_AND));
    _setupSequence->addStep(step(&GameBase::setupControls));
    _setupSequence->addStep(step(&GameBase::setupAssets));
    _setupSequence->addStep(step(&GameBase::setupAudio));
    _setupSequence->addStep(step(&GameBase::setupScreenManager));
}

void GameBase::nextStep() {
    if (_setupSequence) _setupSequence->nextStep();
}

void GameBase::init() {
    gw::logLine("[GameBase.init] complete");
    nextStep();
}

void GameBase::setupAPI() {
    gw::logLine("[GameBase.setupAPI] complete");
    nextStep();
}

void GameBase::onScreenSizeSet() {
    nextStep();
}

void GameBase::setupGraphics() {
    gw::logLine("[GameBase.setupGraphics] complete");
    nextStep();
}

void GameBase::setupControls() {
    gw::logLine("[GameBase.setupControls] complete");
    nextStep();
}

void GameBase::setupAssets() {
    gw::logLine("[GameBase.setupAssets] complete");
    nextStep();
}

void GameBase::setupAudio() {
    gw::logLine("[GameBase.setupAudio] complete");
    nextStep();
}

void GameBase::setupScreenManager() {
    _screenManager = std::make_unique<ScreenManager>();
    _screenManager->loadAssetList = [](const AssetList& list, std::function<void(LoadedAssets)> onLoad) {
        return AssetManager::loadImageList(list, std::move(onLoad));
    };
    ScreenDisplay& display = _screenManager->display;
    display.startOverlay(this);
    _loopConnections.emplace_back(
        display.onAddToOverlay.add([this](gw::DisplayObject* o) { onAddToOverlay(o); }));
    _loopConnections.emplace_back(_stage->enterFrame.add([this] { onEnterFrame(); }));
    onResize();
    _loopConnections.emplace_back(resize().add([this] { onResize(); }));
    gw::logLine("[GameBase.setupScreenManager] complete");
}

bool GameBase::tryLogin(std::function<void(bool)> callback) {
    return _login.tryLogin(std::move(callback));
}

void GameBase::logoutFromAPI() {
    _login.logoutFromAPI();
}

void GameBase::onLoadAchievements(bool success) {
    _login.completeLoad(success);
}

void GameBase::onEnterFrame() {
    _screenManager->update();
}

void GameBase::onResize() {
    if (!_screenManager) return;
    _screenManager->display.positionOverlay(stageCentre.x, stageCentre.y, scale, scale);
    _screenManager->onResize();
}

void GameBase::onAddToOverlay(gw::DisplayObject*) {
    relayerBlackBars();
}

void GameBase::onDeactivate() {
    // Read before the signal: its listeners (the game's pausable screens) silence the audio themselves, and
    // a second deactivation must not take the silence for the player's volume either.
    if (!_masterVolumeBeforeDeactivate) _masterVolumeBeforeDeactivate = Audio::masterVolume();
    ResizableStage::onDeactivate();
    FrameTime::reset();
    // Effects and speech are not resumed later; music and ambience keep their position.
    if (Audio::sfx) Audio::sfx->stopLongAudio();
    if (Audio::speech) Audio::speech->stopLongAudio();
    if (Audio::music) Audio::music->pauseLongAudio();
    if (Audio::ambient) Audio::ambient->pauseLongAudio();
    Audio::setMasterVolume(0);
    // A game in the background may be ended without a word.
    SaveManager::flush();
}

void GameBase::onReactivate() {
    ResizableStage::onReactivate();
    FrameTime::reset();
    // The player's own master volume comes back, not full volume.
    if (_masterVolumeBeforeDeactivate) {
        Audio::setMasterVolume(*_masterVolumeBeforeDeactivate);
        _masterVolumeBeforeDeactivate.reset();
    }
    if (Audio::music) Audio::music->resumeLongAudio();
    if (Audio::ambient) Audio::ambient->resumeLongAudio();
}
