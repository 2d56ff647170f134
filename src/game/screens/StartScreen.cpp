/*
 * Shows a side mode's start page, with its play and how-to buttons, and leads on to the level or
 * back to the title. load picks the row of MODES for the current game type, enterFinish builds the
 * film, click areas and key icons from it, and from then on handleControls and onClickScreen both
 * end in startGame, showHow or hideHow. _mode is null for a type without a row; enterStart then
 * turns back and sets _started, which keeps enterFinish from using it. _started also marks that
 * the screen is being left, so a game starts at most once.
 */
#include "game/screens/StartScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "game/controls/OruController.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/TitleScreen.h"
#include "game/town/filters/BlizzardFilter.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace {

using Mode = StartScreen::Mode;

// One row per side mode. play and how are click areas as x, y, width and height in the film's
// coordinates; in every row they lie side by side, as in the first, where play spans -181 to -16
// and how begins at -15.
const std::array<Mode, 3> MODES = {{
    {.type = GameType::TYPE_HOLIDAYS,
     .atlas = "screens/holidaysStart/holidaysStart",
     .film = "screens/holidaysStart/holidaysStart.amf",
     .play = {-181, -100, 165, 178},
     .how = {-15, -100, 165, 178},
     .irisInX = 0,
     .irisInY = 0,
     .music = OruMusic::HOLIDAYS,
     .musicStartMs = 0,
     .musicLoopMs = 0,
     .irisOutX = 220,
     .irisOutY = 110,
     .blizzard = true},
    {.type = GameType::TYPE_RETRO,
     .atlas = "screens/retroStart/retroStart",
     .film = "screens/retroStart/retroStart.amf",
     .play = {-131, -100, 165, 178},
     .how = {35, -100, 165, 178},
     .irisInX = -280,
     .irisInY = -210,
     .music = OruMusic::RETRO,
     .musicStartMs = 0,
     .musicLoopMs = 0,
     .irisOutX = -280,
     .irisOutY = -210,
     .blizzard = false},
    // The train's piece opens with a lead-in that its loops skip.
    {.type = GameType::TYPE_TRAIN,
     .atlas = "screens/trainStart/trainStart",
     .film = "screens/trainStart/trainStart.amf",
     .play = {-131, -100, 165, 178},
     .how = {35, -100, 165, 178},
     .irisInX = 0,
     .irisInY = 0,
     .music = OruMusic::TRAIN,
     .musicStartMs = 0.1,
     .musicLoopMs = 21289,
     .irisOutX = 0,
     .irisOutY = 0,
     .blizzard = false},
}};

// The blizzard behind the holiday page: the atlas's first picture at three times its size.
constexpr double BACKDROP_SCALE = 3, BACKDROP_X = -1000, BACKDROP_Y = -1000;
constexpr double BLIZZARD_SPEED = 0.2, BLIZZARD_THICKNESS = 0.1, BLIZZARD_WIND = 0.1;

void play(const char* file) {
    if (Audio::sfx) Audio::sfx->playShortAudioFile(file);
}

} // namespace

std::span<const Mode> StartScreen::modes() {
    return MODES;
}

// Returns a pointer into the constant table, valid for the whole run, or null for a type that has
// no start page.
const Mode* StartScreen::modeOf(GameType type) {
    for (const Mode& m : MODES)
        if (m.type == type) return &m;
    return nullptr;
}

StartScreen::StartScreen() {
    shouldLoad = true;
}

// Covers a screen destroyed without exitFinish; after exitFinish both pointers are empty and this
// does nothing.
StartScreen::~StartScreen() {
    disposeBlizzard();
}

// The music id and the page's files must be set before IrisScreen::load, which starts the
// preparation. Without a mode only the shared atlases are queued, and the screen still gets as far
// as enterStart, which turns back.
void StartScreen::load() {
    _mode = modeOf(OruGameStats::gameType);
    if (_mode) {
        addAtlasToAdd(ATLAS, _mode->atlas, {PREFIX});
        addAtlasToLoad(ATLAS);
        addFileToRead(_mode->film);
        _musicToPrepare = {_mode->music};
    }
    // The iris atlas is shared, so it is queued only when no iris exists and no earlier screen has
    // loaded it.
    if (!Iris::instance && !TextureManager::hasLoadedAtlas("iris")) {
        addAtlasToAdd("iris", "iris/iris", {}, 1, false);
        addAtlasToLoad("iris", false);
    }
    if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) addAtlasToLoad(OPTIONS_ATLAS, false);
    IrisScreen::load();
}

void StartScreen::onLoadFailed(const std::string& what) {
    // The title is shown again instead of a message about a page.
    _failure = what;
}

// A failed load is acted on here, not when it is reported, so that the way back runs from a screen
// that has begun to enter.
void StartScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    if (!_mode)
        return backToTitle("the game type " + std::to_string(typeNumber(OruGameStats::gameType)) +
                           " is not a side mode");
    if (!_failure.empty()) return backToTitle("cannot show the start page (" + _failure + ")");
}

// The swap waits SWAP_DELAY_MS instead of replacing the screen from inside its own enterStart.
void StartScreen::backToTitle(const std::string& why) {
    gw::logLine("[StartScreen.enterStart] " + why + "; back to the title");
    _started = true;
    after(SWAP_DELAY_MS, [this] {
        if (screenManager) screenManager->replaceScreen(std::make_unique<TitleScreen>());
    });
}

void StartScreen::enterFinish(AbstractScreen* oldScreen) {
    IrisScreen::enterFinish(oldScreen);
    // On the way back to the title _mode may be null and the atlas may not have loaded, so nothing
    // below may run.
    if (_started) return;
    if (_mode->blizzard && OruConfig::HIGH_SPEC) {
        _backdrop = std::make_unique<gw::Image>(TextureManager::getTextureByName(ATLAS, "srt0"));
        // The size is noted before any scaling, so each later placeBackdrop computes from the same
        // base instead of from an already grown picture.
        _backdropSize = {_backdrop->width(), _backdrop->height()};
        placeBackdrop();
        _blizzard = std::make_shared<BlizzardFilter>(blizzardSeed);
        _blizzard->speed = BLIZZARD_SPEED;
        _blizzard->thickness = BLIZZARD_THICKNESS;
        _blizzard->wind = BLIZZARD_WIND;
        _backdrop->setFilter(_blizzard);
        // Index 0 puts it behind everything else on the screen.
        graphic.addChildAt(_backdrop.get(), 0);
    }

    screenPlayer = std::make_unique<KavuPlayer>(_mode->film, ATLAS, PREFIX);
    if (screenPlayer->graphic) graphic.addChild(screenPlayer->graphic);
    screenPlayer->onlyRenderWhenDirty = false;
    screenPlayer->gotoAndStop(PAGE_START);

    screenClick = std::make_unique<KavuClick>(screenPlayer.get(), &gw::Runtime::stage());
    auto click = [this](const std::string& path) { onClickScreen(path); };
    const std::pair<const char*, Area> AREAS[] = {
        {"playBtn", _mode->play}, {"howBtn", _mode->how}, {"backBtn", BACK_AREA}};
    // All three areas are registered once; showHow and hideHow then only switch them on and off to
    // match the page.
    for (const auto& [path, a] : AREAS)
        screenClick->addArea(path, click, a.x, a.y, a.w, a.h, 0, AREA_SCALE);
    screenClick->setEnabled("backBtn", false);

    if (auto& display = ControlManager::kavuControlDisplay) {
        OruController& c = OruController::controller();
        // The icons must agree with handleControls: next plays, while back opens the how-to page
        // and also closes it.
        const std::pair<const char*, ControllerFeature*> KEYS[] = {{"playBtn.key", &c.next},
                                                                   {"howBtn.key", &c.back},
                                                                   {"controls", &c.next},
                                                                   {"backBtn.key", &c.back}};
        for (const auto& [path, feature] : KEYS)
            display->add(screenPlayer.get(), path, feature);
        display->update(true);
    }
    // With simple controls one button is always selected, and the page opens with play.
    if (ControlManager::isSimpleControls) showSelectedState(SELECT_PLAY);
    MouseControlManager::mouseEnabled = true;
    screenPlayer->render();

    createIris("iris");
    irisIn(_mode->irisInX, _mode->irisInY);
    if (Audio::music)
        Audio::music->playLongAudioID(_mode->music, 1, 2, 2147483647, false, _mode->musicStartMs,
                                      _mode->musicLoopMs);
}

void StartScreen::onResize() {
    IrisScreen::onResize();
    placeBackdrop();
}

void StartScreen::placeBackdrop() {
    // A resize can come before the backdrop is made, and modes without a blizzard have none.
    if (!_backdrop) return;
    // Three times its size from (-1000, -1000); a window taller or wider than that reaches sees it grown
    // about the screen's centre until it covers the window, so no edge of it shows.
    const double w = _backdropSize.first * BACKDROP_SCALE, h = _backdropSize.second * BACKDROP_SCALE;
    const gw::Rectangle& view = ResizableStage::viewport;
    // Each quotient is the growth that one side needs. With a picture 700 wide, w is 2100 and the
    // backdrop reaches from -1000 to 1100; a view from -1200 to 1200 needs 1.2 on the left and
    // about 1.09 on the right. The largest wins, and at 1.2 the picture spans -1200 to 1320.
    // Growth never falls below 1.
    double grow = 1;
    if (w > 0 && h > 0)
        grow = std::max({1.0, view.left() / BACKDROP_X, view.top() / BACKDROP_Y,
                         view.right() / (BACKDROP_X + w), view.bottom() / (BACKDROP_Y + h)});
    // Scale and position grow by the same factor, which keeps the point (0, 0) fixed.
    _backdrop->setScale(BACKDROP_SCALE * grow);
    _backdrop->setPosition(BACKDROP_X * grow, BACKDROP_Y * grow);
}

// The backdrop draws from ATLAS, so it goes before the atlas is destroyed.
void StartScreen::exitFinish(AbstractScreen* newScreen) {
    IrisScreen::exitFinish(newScreen);
    disposeBlizzard();
    TextureManager::destroyAtlas(ATLAS);
}

void StartScreen::disposeBlizzard() {
    // The picture holds the filter, so it is released before the filter is disposed.
    if (_backdrop) {
        _backdrop->removeFromParent();
        _backdrop.reset();
    }
    if (_blizzard) {
        _blizzard->dispose();
        _blizzard.reset();
    }
}

void StartScreen::update() {
    if (isRunning) updateMenu([this] { handleControls(); });
}

// The how-to page takes all input while it is up, so next cannot start a game from there.
// consumeJustOff uses up the release, so the one that opens the page does not close it again on
// the next update.
void StartScreen::handleControls() {
    OruController& c = OruController::controller();
    if (_showingHow) {
        if (c.noOptionsAchieves() && c.back.consumeJustOff()) hideHow();
        return;
    }
    if (ControlManager::isSimpleControls) {
        // Simple controls act on the press and go through a selection: next confirms the selected
        // button and back leaves for the title. With only two buttons, left and right both just
        // flip the selection.
        if (c.next.consumeJustOn()) {
            if (_selectedState == SELECT_PLAY)
                startGame();
            else
                showHow();
        } else if (c.noOptionsAchieves() && c.back.consumeJustOn()) {
            // Set before the wipe, so that startGame does nothing while the screen closes.
            _started = true;
            irisOut(std::make_unique<TitleScreen>(), 0, 0);
        } else if (c.left.consumeJustOn() || c.right.consumeJustOn()) {
            play(SOUND_MOVE);
            showSelectedState(_selectedState == SELECT_PLAY ? SELECT_HOW : SELECT_PLAY);
        }
        return;
    }
    // noOptionsAchieves is asked first, so when it says no the release of back is left unconsumed.
    if (c.next.consumeJustOff())
        startGame();
    else if (c.noOptionsAchieves() && c.back.consumeJustOff())
        showHow();
}

void StartScreen::onClickScreen(const std::string& path) {
    // Clicks arrive from the stage and not through update, so the wipe and the pause have to be
    // checked here.
    if (irisingOut || isPaused) return;
    if (path == "backBtn")
        hideHow();
    else if (path == "playBtn")
        startGame();
    else if (path == "howBtn")
        showHow();
}

void StartScreen::showHow() {
    play(SOUND_CONFIRM);
    screenPlayer->gotoAndStop(PAGE_HOW);
    screenClick->setEnabled("backBtn", true);
    screenClick->setEnabled("playBtn", false);
    screenClick->setEnabled("howBtn", false);
    // The back button starts on its first frame, whatever state an earlier visit left it in.
    screenPlayer->gotoAndStop(1, "backBtn");
    ControlManager::update(true);
    _showingHow = true;
}

void StartScreen::hideHow() {
    play(SOUND_BACK);
    screenClick->setEnabled("playBtn", true);
    screenClick->setEnabled("howBtn", true);
    screenClick->setEnabled("backBtn", false);
    screenPlayer->gotoAndStop(PAGE_START);
    // Both buttons go to frame 1 before showSelectedState, which puts the selected one on frame 2;
    // the other order would lose the highlight.
    screenPlayer->gotoAndStop(1, "playBtn");
    screenPlayer->gotoAndStop(1, "howBtn");
    ControlManager::update(true);
    // The selection stays on the button that opened the page.
    if (ControlManager::isSimpleControls) showSelectedState(SELECT_HOW);
    _showingHow = false;
}

// Only the selected button shows a key icon. With SELECT_HOW and an icon frame of 5, howBtn stands
// on 2 with its key on 5, and playBtn stands on 1 with its key hidden. An icon frame of 0 hides
// both keys.
void StartScreen::showSelectedState(int state) {
    _selectedState = state;
    const int icon = ControlManager::getFeatureFrame(OruController::controller().next);
    const std::pair<const char*, int> BUTTONS[] = {{"playBtn", SELECT_PLAY}, {"howBtn", SELECT_HOW}};
    for (const auto& [button, n] : BUTTONS) {
        screenPlayer->gotoAndStop(n == state ? 2 : 1, button);
        const std::string key = std::string(button) + ".key";
        const int frame = n == state ? icon : 0;
        screenPlayer->setVisible(frame > 0, key);
        if (frame > 0) screenPlayer->gotoAndStop(frame, key);
    }
}

void StartScreen::startGame() {
    // The first play wins: the wipe under way keeps its level.
    if (_started) return;
    play(SOUND_CONFIRM);
    // A mode may have no entry or no continueGame; the player then gets the title instead of a
    // level.
    const GameMode* mode = GameModes::of(_mode->type);
    if (!mode || !mode->continueGame) {
        gw::logLine("[StartScreen.startGame] this mode's level is not in this build; back to the title");
        _started = true;
        irisOut(std::make_unique<TitleScreen>(), 0, 0);
        return;
    }
    _started = true;
    // continueGame builds the next screen right here, before the wipe closes on the mode's own
    // point.
    irisOut(mode->continueGame(), _mode->irisOutX, _mode->irisOutY);
}
