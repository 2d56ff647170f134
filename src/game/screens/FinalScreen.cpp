/*
 * Plays the result film of a finished game with a panel of best ranks over it, and turns clicks
 * and controller input into the ways on from there. load queues the atlases and films, enterStart
 * builds both players from OruGameStats and then resets and saves the statistics, and update draws
 * and reads input until the screen leaves. showingOverlay splits the input: while the panel is up
 * the film's buttons are disabled, and onClickOverlayBack hands control over to them. With simple
 * controls a highlighted button, kept in _selectedState, stands in for the mouse.
 */
#include "game/screens/FinalScreen.h"

#include "framework/apis/API.h"
#include "framework/apis/AbstractHighscores.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "framework/texture/TextureManager.h"
#include "game/controls/OruController.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/DigitDisplay.h"
#include "game/screens/TitleScreen.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Runtime.h"

#include <limits>

namespace {

constexpr const char* SOUND_CONFIRM = "sfx/menus/ORU menu CONFIRM.mp3";
constexpr const char* SOUND_MOVE = "sfx/menus/ORU menu MOVE.mp3";
constexpr const char* SOUND_BACK = "sfx/menus/ORU menu BACK.mp3";
constexpr const char* PANEL_FILM = "screens/finalOverlay/finalOverlay.amf";

void play(const char* file) {
    if (Audio::sfx) Audio::sfx->playShortAudioFile(file);
}

// The buttons down the right (the panel moved aside to leave room), or higher up.
struct Area {
    double x, y, w, h;
};
// Click areas for the film's three buttons. One whole set is picked by the mode's film layout, so
// a film whose buttons move needs its numbers changed here too.
struct Layout {
    Area menu, achieve, hiscores;
};
const Layout LOW = {{333, -35, 125, 138}, {333, 147, 128, 80}, {221, 151, 100, 80}};
const Layout HIGH = {{340, -245, 125, 138}, {300, -100, 128, 80}, {340, -5, 100, 80}};

} // namespace

FinalScreen::FinalScreen() {
    // Prepares the menu music ahead for this one game type. Whether it is played is a separate
    // choice, film.menuMusic in enterStart.
    if (OruGameStats::gameType == OruGameStats::TYPE_MURKHOLM) _musicToPrepare = {OruMusic::MENU};
}

// Also has to cope with a screen that never entered, hence the null tests. The click object goes
// first because it was built on a raw pointer to the player.
FinalScreen::~FinalScreen() {
    _submitSlot.disconnect();
    if (_overlayClick) _overlayClick->destroy();
    if (_overlayPlayer) {
        if (_overlayPlayer->graphic) _overlayPlayer->graphic->removeFromParent();
        _overlayPlayer->destroy();
    }
}

int FinalScreen::milliToMins(int ms) {
    return DigitDisplay::milliToMins(ms);
}
int FinalScreen::milliToSecs(int ms) {
    return DigitDisplay::milliToSecs(ms);
}
int FinalScreen::milliToMilli(int ms) {
    return DigitDisplay::milliToMilli(ms);
}

// Does nothing until enterStart has made the film.
void FinalScreen::setNumber(const std::string& name, int value, int digits) {
    if (screenPlayer) DigitDisplay::setNumber(*screenPlayer, name, value, digits);
}

// The quotient is cut down to a whole number: 125999 with a divider of 1000 gives 125. A divider
// of 0 or less counts as 1, so there is no division by zero. With a time of 4000000000 and a
// divider of 1 the result is held at 2147483647.
int32_t FinalScreen::scoreOf(uint32_t gameTime, int divider) {
    if (divider < 1) divider = 1;
    // A long game must not wrap round to a negative score.
    int64_t score = static_cast<int64_t>(gameTime) / divider;
    int64_t largest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(score > largest ? largest : score);
}

const GameMode& FinalScreen::mode() {
    // The pointer is kept, so load and enterStart work with the same mode even if the game type in
    // the statistics changes in between.
    if (!_mode) _mode = &GameModes::shown(OruGameStats::gameType, "[FinalScreen.load]");
    return *_mode;
}

void FinalScreen::load() {
    addAtlasToAdd("final", mode().finalScreen.film, {"fin"});
    addAtlasToAdd("finalOverlay", "screens/finalOverlay/finalOverlay", {"fov"});
    addAtlasToLoad("final");
    addAtlasToLoad("finalOverlay");
    // The mode's film name does double duty: bare it is the atlas path, with ".amf" it is the film
    // file that enterStart plays.
    addFileToRead(std::string(mode().finalScreen.film) + ".amf");
    addFileToRead(PANEL_FILM);
    // The options atlas may still be loaded from an earlier screen, so it is queued just when it
    // is absent.
    if (!TextureManager::hasLoadedAtlas(OPTIONS_ATLAS)) addAtlasToLoad(OPTIONS_ATLAS, false);
    IrisScreen::load();
}

void FinalScreen::enterStart(AbstractScreen* oldScreen) {
    IrisScreen::enterStart(oldScreen);
    MouseControlManager::mouseEnabled = true;
    const GameMode::FinalScreenFilm& film = mode().finalScreen;
    const bool buttonsLow = film.layout == GameMode::FinalLayout::BUTTONS_LOW;

    screenPlayer = std::make_unique<KavuPlayer>(std::string(film.film) + ".amf", "final", "fin");
    KavuPlayer& p = *screenPlayer;
    setNumber("scared", OruGameStats::totalScared, 2);
    setNumber("killed", OruGameStats::totalKilled, 2);
    setNumber("jumped", OruGameStats::totalJumped, 2);
    p.gotoAndStop(OruGameStats::topGhost, "ghostFace");
    p.gotoAndStop(OruGameStats::topHaunt, "haunt");
    // The rank is used directly as a frame number in all three clips, so each needs a frame for
    // every rank.
    for (const char* path : {"back.sky", "back.sign.sign", "rank"})
        p.gotoAndStop(OruGameStats::gameRank, path);
    DigitDisplay::setTime(p, OruGameStats::gameTime);
    setNumber("spook", OruGameStats::totalHauntsUsed, 3);
    setNumber("outof", OruGameStats::totalHaunts, 3);
    p.setLooping(KavuPlayer::LOOPING_NONE, "back.sign");
    p.setLooping(KavuPlayer::LOOPING_NONE, "piggy");
    // A service that is absent hides its button here and gets no click area below, so the two stay
    // in step.
    bool scores = API::highscores != nullptr, achievements = API::achievements != nullptr;
    p.setVisible(scores, "hiscoresBtn");
    p.setVisible(achievements, "achieveBtn");
    graphic.addChild(p.graphic);

    const Layout& layout = buttonsLow ? LOW : HIGH;
    screenClick = std::make_unique<KavuClick>(screenPlayer.get(), &gw::Runtime::stage());
    // One callback serves every button. onClickScreen compares the path it receives with the names
    // given to add, so both must be spelled alike.
    auto click = [this](const std::string& path) { onClickScreen(path); };
    auto add = [&](const char* path, const Area& a) {
        screenClick->addArea(path, click, a.x, a.y, a.w, a.h, 11, AREA_SCALE);
    };
    add("menuBtn", layout.menu);
    if (achievements) add("achieveBtn", layout.achieve);
    if (scores) add("hiscoresBtn", layout.hiscores);
    screenClick->update();

    _overlayPlayer = std::make_unique<KavuPlayer>(PANEL_FILM, "finalOverlay", "fov");
    KavuPlayer& o = *_overlayPlayer;
    // Each mode names its own clip in the panel. This reads the best ranks, as the digits above
    // read the counts, before the statistics are reset at the end of this method.
    for (const GameMode& m : GameModes::all())
        o.gotoAndStop(OruGameStats::statsOf(m.type).bestRank, m.finalScreen.panelRankClip);
    o.onlyRenderWhenDirty = false;
    // With the buttons low the whole panel is moved 280 to the left. Its "blackout" clip takes a
    // transform of its own on top of that.
    if (buttonsLow) {
        o.graphic->setX(-280);
        o.setTransform(gw::Matrix::compose(-300, 0, 1, 1, 0, 0, 0), "blackout");
    }
    o.render();
    graphic.addChild(o.graphic);
    // The panel has a click object of its own, so its back button keeps working while everything
    // in screenClick is disabled.
    _overlayClick = std::make_unique<KavuClick>(_overlayPlayer.get(), &gw::Runtime::stage());
    _overlayClick->addArea(
        "backBtn", [this](const std::string& path) { onClickOverlayBack(path); }, -120, 150, 85, 35, 0,
        AREA_SCALE);
    _overlayClick->update();
    // These two settings belong together: the flag sends input to the panel, and the disabling
    // keeps clicks from reaching the buttons beneath it. onClickOverlayBack undoes both.
    showingOverlay = true;
    screenClick->setAllEnabled(false);

    if (!iris) createIris("final");
    irisIn(0, 0);

    if (auto& display = ControlManager::kavuControlDisplay) {
        OruController& c = OruController::controller();
        display->add(screenPlayer.get(), "menuBtn.key", &c.next);
        display->add(screenPlayer.get(), "hiscoresBtn.key", &c.hiscores);
        display->add(screenPlayer.get(), "achieveBtn.key", &c.achievs);
        display->add(_overlayPlayer.get(), "backBtn.key", &c.back);
        display->add(_overlayPlayer.get(), "infoBack", &c.back);
    }
    ControlManager::update(true);
    // Stores 1 and draws it in one step, so the highlight starts on menuBtn whatever was selected
    // before.
    if (ControlManager::isSimpleControls) showSelectedState(_selectedState = 1);

    p.onlyRenderWhenDirty = false;
    p.render();
    if (film.menuMusic && Audio::music) Audio::music->playLongAudioID(OruMusic::MENU);
    OruGameStats::reset();
    OruGameStats::save();
}

void FinalScreen::enterFinish(AbstractScreen* oldScreen) {
    // The connection is held in _submitSlot so that leaving the screen can cut it before an answer
    // arrives.
    IrisScreen::enterFinish(oldScreen);
    if (AbstractHighscores* board = API::highscores.get()) {
        int32_t score = scoreOf(OruGameStats::gameTime, OruConfig::HISCORE_DIVIDER);
        // The answer may come after this screen has gone: then it shows nothing.
        _submitSlot = board->submitHighscore(score, OruConfig::HISCORE_BOARD_ID)
                          .addOnce(guarded(std::function<void(bool)>([this](bool ok) { onSubmitted(ok); })));
    }
}

void FinalScreen::onSubmitted(bool success) {
    _submitSlot.disconnect();
    // The board opens by itself after a successful submission, unless the screen has stopped
    // running or the service has gone by the time the answer comes.
    if (success && isRunning && API::highscores) API::highscores->showHighscores(OruConfig::HISCORE_BOARD_ID);
}

void FinalScreen::exitStart(AbstractScreen* newScreen) {
    _submitSlot.disconnect();
    IrisScreen::exitStart(newScreen);
    // The panel's click object ends with the exit, while its player stays until the destructor.
    // That is why update tests _overlayClick before using it.
    if (_overlayClick) {
        _overlayClick->destroy();
        _overlayClick.reset();
    }
}

// Lights button n, counted from 1, and draws the other two plain. For n = 2, hiscoresBtn goes to
// frame 2 and the others to frame 1 with their key icons hidden. The lit button shows its icon
// when getFeatureFrame gives a frame above 0. _selectedState is not touched here, so callers
// assign it themselves.
void FinalScreen::showSelectedState(int n) {
    if (!screenPlayer) return;
    const char* const BUTTONS[] = {"menuBtn", "hiscoresBtn", "achieveBtn"};
    OruController& c = OruController::controller();
    for (int i = 0; i < 3; ++i) {
        bool lit = i + 1 == n;
        screenPlayer->gotoAndStop(lit ? 2 : 1, BUTTONS[i]);
        int frame = lit ? ControlManager::getFeatureFrame(c.next) : 0;
        std::string key = std::string(BUTTONS[i]) + ".key";
        screenPlayer->setVisible(frame > 0, key);
        if (frame > 0) screenPlayer->gotoAndStop(frame, key);
    }
}

void FinalScreen::toTitle() {
    play(SOUND_CONFIRM);
    irisOut(std::make_unique<TitleScreen>(), 0, 0);
}

void FinalScreen::showBoard() {
    if (API::highscores) API::highscores->showHighscores(OruConfig::HISCORE_BOARD_ID);
}

void FinalScreen::onClickScreen(const std::string& path) {
    if (path == "menuBtn") {
        toTitle();
    } else if (path == "hiscoresBtn") {
        if (API::highscores) {
            play(SOUND_CONFIRM);
            showBoard();
        }
    } else if (path == "achieveBtn") {
        showAchievements();
    }
}

// The flag test makes a second call harmless. The back button's area is disabled rather than the
// click object destroyed, because this can be called from that object's own callback.
void FinalScreen::onClickOverlayBack(const std::string&) {
    if (!showingOverlay) return;
    play(SOUND_BACK);
    _overlayClick->setEnabled("backBtn", false);
    screenClick->setAllEnabled(true);
    if (_overlayPlayer->graphic) _overlayPlayer->graphic->removeFromParent();
    showingOverlay = false;
}

void FinalScreen::update() {
    if (!isRunning) return;
    OruController& c = OruController::controller();
    // A closing iris or a pause stops drawing and input here, while the pause, control and reset
    // calls at the end still run.
    if (!irisingOut && !isPaused) {
        KavuPlayerController::timeStep();
        if (screenClick) screenClick->update();
        if (showingOverlay && _overlayClick) _overlayClick->update();
        if (screenPlayer) screenPlayer->render();
        // The flag is read again because the click update just above may have closed the panel.
        if (showingOverlay) _overlayPlayer->render();

        bool scores = API::highscores != nullptr, achievements = API::achievements != nullptr;
        if (showingOverlay) {
            if (c.next.consumeJustOff() || (c.noOptionsAchieves() && c.back.consumeJustOff()))
                onClickOverlayBack("backBtn");
        } else if (ControlManager::isSimpleControls) {
            // This branch waits for a press, whereas the panel closes on a release. Letting go of
            // the button that closed the panel therefore cannot also choose menuBtn.
            if (c.next.consumeJustOn()) {
                play(SOUND_CONFIRM);
                // Leaves directly instead of through toTitle, which would play the confirm sound a
                // second time.
                if (_selectedState == 1)
                    irisOut(std::make_unique<TitleScreen>(), 0, 0);
                else if (_selectedState == 2 && scores)
                    showBoard();
                else if (_selectedState == 3 && achievements)
                    showAchievements();
            } else if (c.left.consumeJustOn() || c.up.consumeJustOn()) {
                play(SOUND_MOVE);
                int s = _selectedState - 1;
                if (s < 1) s = 3;
                if (s == 2 && !scores) s = 1;
                if (s == 3 && !achievements) s = 1;
                showSelectedState(_selectedState = s);
            } else if (c.right.consumeJustOn() || c.down.consumeJustOn()) {
                play(SOUND_MOVE);
                // The order of the tests matters. From 1 with neither service present, s becomes
                // 2, then 3, then 1 again, so the highlight never lands on a hidden button.
                int s = _selectedState + 1;
                if (s > 3) s = 1;
                if (s == 2 && !scores) s = 3;
                if (s == 3 && !achievements) s = 1;
                showSelectedState(_selectedState = s);
            } else if (c.noHiscoresOptionsAchieves() && c.quit.consumeJustOff()) {
                showQuit();
            }
        } else {
            // Without simple controls each button has its own input and nothing is highlighted.
            // Reading consumes the release, so it is used up even when the service behind it is
            // absent.
            if (c.next.consumeJustOff()) {
                toTitle();
            } else if (c.achievs.consumeJustOff()) {
                if (achievements) showAchievements();
            } else if (c.hiscores.consumeJustOff()) {
                showBoard();
            } else if (c.noHiscoresOptionsAchieves() && c.quit.consumeJustOff()) {
                showQuit();
            }
        }
    }
    updatePause();
    ControlManager::update();
    // Has to follow every test of c in this frame, since it closes the frame's input.
    c.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}
