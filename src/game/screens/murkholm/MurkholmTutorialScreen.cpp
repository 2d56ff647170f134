/*
 * Sets up the tutorial room and runs its lesson as a step machine: the step number picks a film
 * frame, a spoken line, the click areas and a row of settings for ghost, hauntables and HUD.
 * enterStart prepares the mode and loads the building; once that succeeds, onLoadBuilding makes
 * the film, HUD and controls and sets step 1. While running, update turns clicks and key releases
 * into next and back, and checkStep moves on when the player has done what a step waits for. The
 * last step shuts the iris and leads to the next screen. Both exitFinish and the destructor take
 * it all down through destroyAll.
 */
#include "game/screens/murkholm/MurkholmTutorialScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/control/KavuClick.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "game/controls/OruController.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/HauntedObject.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Runtime.h"

#include <utility>

namespace {

constexpr const char* FILM = "screens/tutorial/tutorial.amf";
constexpr const char* GHOST_ATLAS = "peopleghosts";
constexpr double AREA_W = 100, AREA_H = 50, AREA_SCALE = 4.0 / 3.0;
constexpr double BACK_X = -205, NEXT_X = 85;

// Silent when there is no sfx channel, so the buttons work the same without sound.
void playSfx(const char* file) {
    if (Audio::sfx) Audio::sfx->playShortAudioFile(file);
}

} // namespace

// The statistics go in as a bare pointer. Left at the default null, the result describes the room
// alone, as murkholmBuildings uses it; enterStart passes the screen's own _stats for the building
// that is played.
BuildingDef MurkholmTutorialScreen::buildingDef(BuildingStats* stats) {
    // One room, seen whole and still.
    return {.buildingID = BUILDING_ID,
            .buildingName = "tutorial",
            .stats = stats,
            .singleLayer = true,
            .hasGround = false,
            .hasSky = false,
            .camCanMove = false,
            .camBounds = {-640, -360, 0, 0},
            .lockVertical = false};
}

MurkholmTutorialScreen::MurkholmTutorialScreen() {
    _musicToPrepare = {OruMusic::CLOCK};
}

// This must happen before the members go: _stats is declared after tutorialBuilding, so it would
// be destroyed first and leave the building with a dangling pointer.
MurkholmTutorialScreen::~MurkholmTutorialScreen() {
    destroyAll();
}

void MurkholmTutorialScreen::load() {
    addAtlasToAdd("tutorial", "screens/tutorial/tutorial", {"tut"});
    addAtlasToLoad("tutorial");
    addAtlasToAdd("hud", "town/hudMurkholm/hudMurkholm", {"hud"});
    addAtlasToLoad("hud");
    // The ghosts' faces and tails; kept when the tutorial goes, since the level draws from it as well.
    if (!TextureManager::hasLoadedAtlas(GHOST_ATLAS)) {
        addAtlasToAdd(GHOST_ATLAS, "town/peopleghosts/peopleghosts", {"g", "p", "t"}, 1, false);
        addAtlasToLoad(GHOST_ATLAS, false);
    }
    // These two atlases are added without a matching addAtlasToLoad here, unlike the ones above.
    // The 65 is HAUNTABLE_ID, the kind of the room's one armchair.
    addAtlasToAdd("tutorialFore", "town/buildings/tutorial/tutorialFore", {"ab", "af", "r", "w", "g", "t"});
    addAtlasToAdd("hauntable65", "town/hauntables/haunt65", {"h"});
    // The title makes the shared iris; a tutorial that starts the run makes it itself.
    if (!Iris::instance && !TextureManager::hasLoadedAtlas("iris")) {
        addAtlasToAdd("iris", "iris/iris", {}, 1, false);
        addAtlasToLoad("iris", false);
    }
    PausableScreen::load();
}

void MurkholmTutorialScreen::enterStart(AbstractScreen* oldScreen) {
    PausableScreen::enterStart(oldScreen);
    OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
    ModeSettings::murkholm().apply();
    Hauntable::overQuality = StillQuality::of("tutorial");
    if (!Iris::instance)
        Iris::instance = std::make_unique<Iris>(TextureManager::getTextureByName("iris", "box"),
                                                TextureManager::getTextureByName("iris", "corner"));
    GhostManager::instance().reset();
    // New statistics on entry mean that no power counts as used yet, which doing() relies on at
    // step 8. They must exist before the building, whose definition points to them.
    _stats = std::make_unique<BuildingStats>(0, 0);
    tutorialBuilding = std::make_unique<Building>(buildingDef(_stats.get()));
    // When init or the load fails, isTutorialLoaded stays false and update leaves the building,
    // film, ghost and HUD alone.
    if (!tutorialBuilding->init()) return;
    tutorialBuilding->loadBuilding(guarded(std::function<void(bool)>([this](bool ok) {
        if (ok) onLoadBuilding();
    })));
}

void MurkholmTutorialScreen::onLoadBuilding() {
    isTutorialLoaded = true;
    // The lock is static and so outlives this screen; exitFinish switches it off again, or it
    // would still be on in the level.
    Ghost::radialLock = true;
    Ghost::setRadialLockRadius(400);
    graphic.addChild(tutorialBuilding.get());
    tutorialBuilding->setTouchable(true);

    GhostManager::instance().setAtlasName(GHOST_ATLAS);
    if (Ghost* g = GhostManager::instance().currentGhost) {
        g->position.x = 110;
        g->position.y = -40;
        g->velocity.x = g->velocity.y = 0;
        // The ghost cannot be steered during step 1. setTutorial turns the controls on at step 2
        // and takes this false as the sign that it is the first time.
        g->controlsEnabled = false;
        g->pausableScreen = [this] { return isPaused; };
        tutorialBuilding->addGhost(g);
        for (int i = 0; i < 40; ++i)
            g->suckTail(1);
        g->groupTail();
    }

    tutorialPlayer = std::make_unique<KavuPlayer>(FILM, "tutorial", "tut");
    tutorialPlayer->onlyRenderWhenDirty = false;
    tutorialPlayer->resetTimelineOnSwitch = false;
    tutorialPlayer->checkForChangeOnGoto = false;
    tutorialPlayer->gotoAndStop(1, "nextBtn");
    // The click handler is given the film's bare pointer, so destroyAll must take the handler down
    // before the film.
    screenClick = std::make_unique<KavuClick>(tutorialPlayer.get(), &gw::Runtime::stage());
    // These areas are short-lived: setTutorial(1) below removes both and adds them again at the
    // height given by the row of step 1.
    addButtons(1);
    if (tutorialPlayer->graphic) graphic.addChild(tutorialPlayer->graphic);

    hud = std::make_unique<HUD>(OruGameStats::gameType, true);
    hud->pausableScreen = this;
    // Later children are drawn over earlier ones: building, film, iris, then the HUD's graphic.
    // The iris therefore closes over the room and the film while the HUD stays in front of it.
    if (hud->iris) graphic.addChild(hud->iris);
    if (hud->graphic) graphic.addChild(hud->graphic);
    // Both bars start hidden and appear when a step's row switches them on in applyRow.
    hud->setTopVisible(false);
    hud->setBottomVisible(false);
    // The people counts are fixed figures for show, since this screen has no such buildings behind
    // them.
    hud->setPeopleMuseum(20);
    hud->setPeopleHospital(20);
    hud->setPeopleTheatre(20);
    hud->setPeopleShip(20);
    hud->setBuilding(3);
    hud->setGhost(Ghost::GHOST_BOY);
    hud->setGhostsFound(1);
    hud->setHaunting(true);
    if (auto* parts = dynamic_cast<BuildingHauntables*>(tutorialBuilding->hauntables.get()))
        if (!parts->hauntableList.empty()) hud->setHauntable(parts->hauntableList.front()->data);
    hud->setAtmosphere(0);
    // The iris is shut until the timer opens it 500 ms later. The callback tests hud again, and
    // destroyAll cancels the timer.
    if (hud->iris) hud->iris->setRadius(0);
    _irisTimer = after(IRIS_DELAY_MS, [this] {
        if (hud) hud->irisIn(0, 0);
    });
    hud->update();

    // This also starts the first spoken line, so the voice begins about half a second before the
    // iris opens.
    setTutorial(1);
    tutorialPlayer->render();

    // The icons are registered with the film's bare pointer; exitStart clears them while the film
    // still exists.
    if (IControlDisplay* icons = ControlManager::kavuControlDisplay.get()) {
        OruController& c = OruController::controller();
        KavuPlayer* p = tutorialPlayer.get();
        icons->add(p, "infoBack", &c.back);
        icons->add(p, "backBtn.key", &c.back);
        icons->add(p, "nextBtn.key", &c.next);
        icons->add(p, "movement", &c.possess);
        icons->add(p, "possessKey", &c.possess);
        icons->add(p, "leaveKey", &c.possess);
        icons->add(p, "ringKey", &c.action1);
    }
    // The menu piece fades into the clock tower's, from the same place in the bar; the level goes on with it.
    if (Audio::music)
        Audio::music->playLongAudioID(OruMusic::CLOCK, 1, 2, 2147483647, false,
                                      Audio::music->getLongAudioPosition());
    // The film and HUD have only just been made, so an earlier scale change could not reach them.
    onUIScale();
}

// The row sets the height alone; the two areas keep their x. Before the building has loaded there
// is no click handler and nothing happens.
void MurkholmTutorialScreen::addButtons(int row) {
    if (!screenClick) return;
    const double y = TutorialSteps::buttonsY(row);
    screenClick->addArea(
        "backBtn.inner", [this](const std::string&) { back(); }, BACK_X, y, AREA_W, AREA_H, 0, AREA_SCALE);
    screenClick->addArea(
        "nextBtn.inner", [this](const std::string&) { next(); }, NEXT_X, y, AREA_W, AREA_H, 0, AREA_SCALE);
}

// The next area may be gone already, since checkStep removes it while a step waits, so this relies
// on removeArea accepting a name that has no area.
void MurkholmTutorialScreen::removeButtons() {
    if (!screenClick) return;
    screenClick->removeArea("backBtn.inner");
    screenClick->removeArea("nextBtn.inner");
}

// Takes a fresh snapshot of what the player has done. The power check reads _stats, so it works
// only while the building plays into that same object. Without a ghost, possessing is false.
TutorialSteps::Doing MurkholmTutorialScreen::doing() const {
    TutorialSteps::Doing d;
    Ghost* g = GhostManager::instance().currentGhost;
    d.possessing = g && g->haunting;
    d.firstPowerUsed = _stats && _stats->isHauntUsed(HAUNTABLE_ID, 1);
    d.touchControls = OruConfig::TOUCH_CONTROLS;
    return d;
}

// Unchanged, a negative atmosphere and a backFrame of 0 all mean "keep what is there", so a
// setting carries over from the step shown before, also when the player goes back. An atmosphere
// of 0 is a real value and is applied. TouchOnly lets the ghost leave on touch devices and forbids
// it elsewhere.
void MurkholmTutorialScreen::applyRow(const TutorialSteps::Row& row) {
    using L = TutorialSteps::Leave;
    using S = TutorialSteps::Switch;
    if (Ghost* g = GhostManager::instance().currentGhost) {
        if (row.leave != L::Unchanged)
            g->leavingEnabled =
                row.leave == L::Yes || (row.leave == L::TouchOnly && OruConfig::TOUCH_CONTROLS);
    }
    if (auto* parts = dynamic_cast<BuildingHauntables*>(tutorialBuilding ? tutorialBuilding->hauntables.get()
                                                                         : nullptr))
        if (row.objects != S::Unchanged) parts->enabled = row.objects == S::On;
    if (row.atmosphere >= 0 && _stats) _stats->setAtmosphere(row.atmosphere);
    if (hud) {
        if (row.top != S::Unchanged) hud->setTopVisible(row.top == S::On);
        if (row.bottom != S::Unchanged) hud->setBottomVisible(row.bottom == S::On);
    }
    if (row.backFrame > 0 && tutorialPlayer) tutorialPlayer->gotoAndStop(row.backFrame, "backBtn");
}

// The clamped step doubles as the film's frame: step 5 shows frame 5. Both click areas are taken
// away and added again, as their height can differ between rows.
void MurkholmTutorialScreen::setTutorial(int tutStep) {
    tutorialStep = TutorialSteps::clamp(tutStep);
    if (!tutorialPlayer) return;
    tutorialPlayer->gotoAndStop(tutorialStep);
    // The last step has no line of its own; the one before it may play on while the iris closes.
    if (tutorialStep < TutorialSteps::LAST) playLine(tutorialStep);
    removeButtons();
    const TutorialSteps::Row& row = TutorialSteps::row(tutorialStep);
    addButtons(row.buttons);
    // The first time the controls come on, the ghost gets a small push to the left.
    if (tutorialStep == 2)
        if (Ghost* g = GhostManager::instance().currentGhost) {
            // controlsEnabled serves as the "first time" mark, so coming back to step 2 from step
            // 3 gives no second push.
            if (!g->controlsEnabled) g->velocity.x = -3;
            g->controlsEnabled = true;
        }
    applyRow(row);
    // _leaving is never cleared, so the way out starts once, even if the last step is set again.
    if (tutorialStep == TutorialSteps::LAST && hud && !hud->irisingOut && !_leaving) {
        Ghost* g = GhostManager::instance().currentGhost;
        // The ghost's position is relative to the building, and the building's own place is added
        // for the iris. A ghost at x 110 in a building at x -50 gives 60.
        const double x = g ? g->position.x + tutorialBuilding->x() : 0;
        const double y = g ? g->position.y + tutorialBuilding->y() : 0;
        _leaving = true;
        hud->irisOut(guarded([this] { gotoNextScreen(); }), x, y);
    }
    tutorialPlayer->render();
}

void MurkholmTutorialScreen::playLine(int line) {
    if (lineSound) lineSound->stop();
    lineSound.reset();
    if (Audio::speech)
        lineSound = Audio::speech->playShortAudioFile("voices/tutorial/line" + std::to_string(line) + ".mp3");
}

void MurkholmTutorialScreen::next() {
    playSfx(SOUND_CONFIRM);
    // Getting the same step back means that the move is not allowed now: the sound is heard, but
    // the step is not set again and its line does not restart.
    const int to = TutorialSteps::next(tutorialStep, doing());
    if (to != tutorialStep) setTutorial(to);
}

void MurkholmTutorialScreen::back() {
    playSfx(SOUND_BACK);
    const int to = TutorialSteps::back(tutorialStep, doing());
    if (to != tutorialStep) setTutorial(to);
}

// The iris calls this through the HUD, and changing the screen ends in destroyAll, which destroys
// the HUD. The 100 ms timer lets that call return first.
void MurkholmTutorialScreen::gotoNextScreen() {
    _nextTimer = after(NEXT_SCREEN_DELAY_MS, [this] {
        if (!screenManager) return;
        screenManager->replaceScreen(nextScreenMaker ? nextScreenMaker()
                                                     : std::make_unique<MurkholmGameScreen>());
    });
}

// Runs after the input in update, so it sees a step that next or back has just set. Steps 5 and 8
// wait for possession and for the first power, and step 9 on touch waits for the ghost to leave
// the armchair. The next button is on frame 2 while waiting and on frame 1 otherwise.
void MurkholmTutorialScreen::checkStep() {
    const TutorialSteps::Doing d = doing();
    const int before = tutorialStep;
    auto setNextFrame = [this](int frame) { tutorialPlayer->gotoAndStop(frame, "nextBtn"); };
    if (tutorialStep == 5 || tutorialStep == 8) {
        const bool done = tutorialStep == 5 ? d.possessing : d.firstPowerUsed;
        setNextFrame(done ? 1 : 2);
        if (done)
            setTutorial(TutorialSteps::onItsOwn(tutorialStep, d));
        else if (screenClick)
            screenClick->removeArea("nextBtn.inner");
    } else if (tutorialStep == 9 && d.touchControls) {
        setNextFrame(2);
        removeButtons();
        if (!d.possessing) {
            setNextFrame(1);
            tutorialPlayer->gotoAndStop(1, "nextBtn.inner");
            setTutorial(TutorialSteps::onItsOwn(tutorialStep, d));
        }
    } else {
        setNextFrame(1);
    }
    // Example: the key that possesses at step 5 is also bound to next and is still down when the
    // step moves on. _nextSpent becomes true, and update swallows the release a few frames later
    // instead of skipping the new step.
    if (tutorialStep != before) {
        OruController& c = OruController::controller();
        _nextSpent = c.next.on();
        _backSpent = c.back.on();
    }
}

void MurkholmTutorialScreen::update() {
    if (!isRunning) return;
    KavuPlayerController::timeStep();
    // While the iris moves, clicks, keys, steps and the ghost stand still; the building is still
    // updated and the film still rendered.
    const bool irising = hud && (hud->irisingIn || hud->irisingOut);
    if (screenClick && !irising && !isPaused) screenClick->update();
    OruController& c = OruController::controller();
    if (isTutorialLoaded) {
        if (tutorialPlayer) {
            tutorialPlayer->enabled = !isPaused;
            if (tutorialPlayer->graphic) tutorialPlayer->graphic->setVisible(!isPaused);
        }
        tutorialBuilding->update();
        if (tutorialPlayer) tutorialPlayer->render();
        if (!irising && !isPaused) {
            // A spent press whose release went elsewhere (to the pause overlay) is forgotten.
            _nextSpent = _nextSpent && (c.next.on() || c.next.justOff());
            _backSpent = _backSpent && (c.back.on() || c.back.justOff());
            // The chain handles at most one of next, back and quit in a frame. std::exchange
            // clears the mark with the release it swallows, so the press after that counts again.
            if (c.next.consumeJustOff()) {
                if (!std::exchange(_nextSpent, false)) next();
            } else if (c.noOptionsAchieves() && c.back.consumeJustOff()) {
                if (!std::exchange(_backSpent, false)) back();
            } else if (c.noHiscoresOptionsAchieves() && c.quit.consumeJustOff()) {
                // On the release, as in the level: the quit page takes the release of quit as its yes.
                showQuit();
            }
            checkStep();
            Ghost* g = GhostManager::instance().currentGhost;
            if (g) {
                g->update(1);
                // At 30 frames a second the ghost takes two steps a frame, which keeps its speed
                // the same as at 60.
                if (OruConfig::TARGETING_30_FPS) g->update(1);
            }
            if (hud) {
                hud->setGhostPos(g ? g->position.x * 0.18 : 0);
                auto* haunted = g ? dynamic_cast<HauntedObject*>(g->hauntable) : nullptr;
                hud->setHauntable(haunted ? const_cast<HauntableData*>(&haunted->hauntableData()) : nullptr);
                hud->setHaunting(g && g->haunting);
                hud->update();
                hud->setAtmosphere(_stats ? _stats->atmosphere() : 0);
            }
        }
    }
    updatePause();
    ControlManager::update();
    // Kept last because the steps and the pause handling above still read this frame's control
    // states.
    c.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}

void MurkholmTutorialScreen::onUIScale() {
    const double s = OruGameStats::uiScale();
    if (tutorialPlayer && tutorialPlayer->graphic) tutorialPlayer->graphic->setScale(s);
    if (hud && hud->graphic) hud->graphic->setScale(s);
}

void MurkholmTutorialScreen::exitStart(AbstractScreen* newScreen) {
    if (ControlManager::kavuControlDisplay) ControlManager::kavuControlDisplay->clear();
    PausableScreen::exitStart(newScreen);
}

// The base finishes first, while the pieces still exist. The destructor calls destroyAll again
// later and finds nothing left.
void MurkholmTutorialScreen::exitFinish(AbstractScreen* newScreen) {
    PausableScreen::exitFinish(newScreen);
    Ghost::radialLock = false;
    destroyAll();
}

// May be called at any stage, even if the building never loaded, because each piece is tested and
// then reset. The timers go first, as their callbacks use the screen and its HUD.
void MurkholmTutorialScreen::destroyAll() {
    _irisTimer.cancel();
    _nextTimer.cancel();
    if (lineSound) lineSound->stop();
    lineSound.reset();
    // The pieces below own what the screen's graphic shows.
    while (graphic.numChildren() > 0)
        graphic.removeChildAt(0);
    if (screenClick) {
        screenClick->destroy();
        screenClick.reset();
    }
    if (hud) {
        hud->destroy();
        hud.reset();
    }
    if (tutorialPlayer) {
        tutorialPlayer->destroy();
        tutorialPlayer.reset();
    }
    if (tutorialBuilding) {
        // The ghost comes from GhostManager, not from this screen, so it is taken out before the
        // building is destroyed.
        if (Ghost* g = GhostManager::instance().currentGhost) tutorialBuilding->removeGhost(g);
        tutorialBuilding->removeFromParent();
        tutorialBuilding->destroy();
        tutorialBuilding.reset();
    }
}
