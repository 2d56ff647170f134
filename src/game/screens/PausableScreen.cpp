/*
 * Prepares a screen's audio and the shared options atlas, holds back entry while audio decodes,
 * and runs the pause overlay. The overlay is one static object that moves between screens:
 * showScreen hangs it on this screen's graphic and sets isPaused, and onOverlayExit undoes both.
 * While paused, updatePause has to run with each update, since it drives the overlay and swaps the
 * scene for a still picture. Signal connections are made in enterStart and dropped on the way out.
 */
#include "game/screens/PausableScreen.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractAchievements.h"
#include "framework/audio/Audio.h"
#include "framework/kavu/clips/LoadingScreenClip.h"
#include "framework/resize/ResizableStage.h"
#include "framework/texture/TextureManager.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

PausableScreen::PausableScreen() {
    shouldLoad = true;
    loadGraphicClass = [] { return std::make_unique<LoadingScreenClip>(); };
}

// The overlay outlives the screen and may already hang on another one, so it is detached only when
// its parent is this graphic.
PausableScreen::~PausableScreen() {
    _sceneStill.drop();
    // A screen destroyed while its overlay page is up takes the overlay's graphic off its own graphic first.
    if (_pauseOverlay && _pauseOverlay->graphic().parent() == &graphic)
        _pauseOverlay->graphic().removeFromParent();
}

void PausableScreen::reset() {
    // The next screen to enter asks the factory for a new overlay.
    _pauseOverlay.reset();
}

void PausableScreen::load() {
    // Shared by every screen for the whole run: added and sent to the GPU once, never unloaded.
    if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) {
        addAtlasToAdd(OPTIONS_ATLAS, OPTIONS_FILE, {OPTIONS_PREFIX}, 1, false);
        addAtlasToLoad(OPTIONS_ATLAS, false);
    }
    // Starts the decodes that enterWhenMusicPrepared polls. A derived screen must fill the id
    // lists before it calls this.
    if (Audio::music)
        for (int id : _musicToPrepare)
            Audio::music->prepareLongAudioID(id);
    if (Audio::ambient)
        for (int id : _ambientToPrepare)
            Audio::ambient->prepareLongAudioID(id);
    GpuScreen::load();
}

// The base handler is not called here: enterWhenMusicPrepared calls it once the wait is over.
void PausableScreen::onAtlasesLoaded() {
    enterWhenMusicPrepared(0);
}

// Checks again through after(1), counting the tries in waited. At 90 the screen goes on even if a
// piece is still decoding, so a slow decode delays entry but cannot block it.
void PausableScreen::enterWhenMusicPrepared(int waited) {
    bool preparing = false;
    if (Audio::music)
        for (int id : _musicToPrepare)
            preparing = preparing || Audio::music->isLongAudioIDPreparing(id);
    if (Audio::ambient)
        for (int id : _ambientToPrepare)
            preparing = preparing || Audio::ambient->isLongAudioIDPreparing(id);
    // On the manual clock (tests) a load takes the same frames however fast the machine is: the first play
    // waits for the decode instead.
    if (preparing && waited < MAX_MUSIC_WAIT_FRAMES && !gw::Clock::isManual()) {
        after(1, [this, waited] { enterWhenMusicPrepared(waited + 1); });
        return;
    }
    GpuScreen::onAtlasesLoaded();
}

void PausableScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    if (!_pauseOverlay && AbstractPauseOverlay::factory) _pauseOverlay = AbstractPauseOverlay::factory();
    // The focus connections last until exitFinish, so losing focus is still answered during the
    // exit transition, while the scale connection ends at exitStart.
    _deactivateSlot = ResizableStage::deactivate().add([this] { onDeactivate(); });
    _reactivateSlot = ResizableStage::reactivate().add([this] { onReactivate(); });
    // Called once directly, because the signal only reports later changes.
    onUIScale();
    _uiScaleSlot = OruGameStats::onUIScale.add([this] {
        onUIScale();
        retakeStill();
    });
}

void PausableScreen::exitStart(AbstractScreen* newScreen) {
    GpuScreen::exitStart(newScreen);
    _uiScaleSlot.disconnect();
    stopMoveSound();
}

void PausableScreen::exitFinish(AbstractScreen* newScreen) {
    GpuScreen::exitFinish(newScreen);
    _deactivateSlot.disconnect();
    _reactivateSlot.disconnect();
    _overlayExitSlot.disconnect();
}

void PausableScreen::stopMoveSound() {
    if (Audio::sfx) Audio::sfx->stopLongAudio();
}

// The move sound is stopped rather than paused, so onReactivate does not bring it back; music and
// ambient are paused and carry on.
void PausableScreen::onDeactivate() {
    stopMoveSound();
    if (Audio::music) Audio::music->pauseLongAudio();
    if (Audio::ambient) Audio::ambient->pauseLongAudio();
    Audio::setMasterVolume(0);
}

void PausableScreen::onReactivate() {
    Audio::setMasterVolume(OruConfig::MASTER_VOLUME);
    if (Audio::music) Audio::music->resumeLongAudio();
    if (Audio::ambient) Audio::ambient->resumeLongAudio();
}

void PausableScreen::quitGame() {
    gw::Runtime::quit();
}

void PausableScreen::onResize() {
    GpuScreen::onResize();
    retakeStill();
}

// Resetting the count makes updatePause let two more paused updates pass before it takes a new
// picture.
void PausableScreen::retakeStill() {
    _sceneStill.drop();
    _updatesPaused = 0;
}

// Opened in the middle of an update, the overlay gets its first call here with the count going to
// 1 and the scene still drawn live; the second call makes it 2 and takes the picture. isPaused is
// tested again because the overlay's update can run onOverlayExit.
void PausableScreen::updatePause() {
    if (!_pauseOverlay || !isPaused) return;
    _pauseOverlay->update();
    // The update that opened the overlay may have run partly unpaused; the next one shows the scene as it
    // stays. The overlay's own update may just have closed it.
    if (isPaused && !_sceneStill.showing() && ++_updatesPaused >= 2)
        _sceneStill.take(graphic, &_pauseOverlay->graphic());
}

namespace {
void playConfirm() {
    if (Audio::sfx) Audio::sfx->playShortAudioFile(PausableScreen::SOUND_CONFIRM);
}
} // namespace

void PausableScreen::showPause() {
    playConfirm();
    showScreen(AbstractPauseOverlay::PAGE_PAUSE, true);
}

void PausableScreen::showOptions() {
    playConfirm();
    showScreen(AbstractPauseOverlay::PAGE_OPTIONS, false);
}

void PausableScreen::showQuit() {
    playConfirm();
    showScreen(AbstractPauseOverlay::PAGE_QUIT_GAME, false);
}

// Without a service nothing happens, not even the sound. A service with its own collection view
// shows that instead, and the game is not paused by this screen.
void PausableScreen::showAchievements() {
    AbstractAchievements* service = API::achievements.get();
    if (!service) return;
    playConfirm();
    if (service->useAPICollection) {
        service->showAchievements();
        return;
    }
    showScreen(GameModes::achievementsPageOf(OruGameStats::gameType), false);
}

// Without an overlay the game does not pause. The mode is set before showPage, so the page is
// built with it.
void PausableScreen::showScreen(int page, bool pause) {
    if (!_pauseOverlay) return;
    _pauseOverlay->pauseMode = pause;
    // One subscription however many pages are shown while the overlay is up, so one exit runs once.
    if (!_overlayExitSlot.connected())
        _overlayExitSlot = _pauseOverlay->onExit.addOnce([this](int action) { onOverlayExit(action); });
    _pauseOverlay->showPage(page);
    graphic.addChild(&_pauseOverlay->graphic());
    // Moving from page to page while paused keeps the picture already taken; only a fresh pause
    // starts over.
    if (!isPaused) retakeStill();
    isPaused = true;
    stopMoveSound();
}

// The scene is live and unpaused before any quit runs. Actions other than the two quits simply
// resume the game.
void PausableScreen::onOverlayExit(int action) {
    _overlayExitSlot.disconnect();
    _sceneStill.drop();
    if (_pauseOverlay) _pauseOverlay->graphic().removeFromParent();
    isPaused = false;
    if (action == AbstractPauseOverlay::ACTION_QUIT_GAME)
        quitGame();
    else if (action == AbstractPauseOverlay::ACTION_QUIT_TITLE)
        quitToTitle();
}
