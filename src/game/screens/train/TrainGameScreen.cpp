/*
 * Runs the train level on GameScreen: one building whose cars each have their own atmosphere. The
 * live statistics hold a single atmosphere, that of the ghost's car, and the others wait in _cars;
 * updateBuildingStats swaps them when the ghost changes car. Around a save, onPreSave packs all
 * cars into the record and onPostSave puts the live figure back. Sky and ground are two films
 * which update renders along with the jolts, the track noise and the balloons' pull. The save
 * listeners must be disconnected and the level dropped before the screen goes.
 */
#include "game/screens/train/TrainGameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/ModeSettings.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingDef.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "game/town/physics/BuildingPhysics.h"
#include "platform/display/MeshBatch.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int FIRST_KIND = 400, LAST_KIND = 481;
// Drawn in front of the people and behind the back walls.
constexpr int FRONT_KINDS[] = {410, 431, 433, 469, 470, 477, 481};
// No kind is in both lists; one that is in neither gets both layer flags false in onBuildingMade.
constexpr int BACK_KINDS[] = {408, 447, 448, 449, 457, 458};
// Hanging kinds whose ropes are not of the usual length.
constexpr std::pair<int, double> ROPE_LENGTHS[] = {{432, 195}, {444, 155}, {459, -180}};

// Falls back to 720 until the viewport has a height, which keeps the sky formulas at their base
// value.
double viewportHeight() {
    return ResizableStage::viewport.height > 0 ? ResizableStage::viewport.height : 720;
}

} // namespace

// The engine's reversing lever and the carnival's strength tester stand upright; the carnival's bunch of
// balloons is kept tugging upwards by the rolling train.
const TrainGameScreen::Reached TrainGameScreen::FIXED_ROTATION[2] = {{416, 1}, {481, 1}};
// The second number counts from 1 among the hauntables of that kind, in list order; see reach.
const TrainGameScreen::Reached TrainGameScreen::PUSHED_UP = {460, 1};

// Returns 1, 0.8, 0.64 and so on after a jolt. Eleven steps bring the value to about 0.086, below
// 0.1, so the twelfth is the first that can start a new jolt, with a chance of one in ten per
// step.
double TrainGameScreen::Jolt::step() {
    if (_bump < 0.1 && Random::next() < 0.1) _bump = 1;
    const double up = _bump;
    _bump *= 0.8;
    return up;
}

// Full at y 0, half at 250 above or below, and silent from 500 on; max keeps it from going
// negative further away.
double TrainGameScreen::trackLoudness(double ghostY) {
    return std::max(0.0, 1 - std::abs(ghostY / 500));
}

// The sky height is worked out from the viewport at the time of the call: -900 for a view 720
// high. update sets it anew while the level runs.
BuildingDef TrainGameScreen::buildingDef() {
    return {.buildingID = Building::BUILDING_TRAIN,
            .buildingName = "train",
            .stats = OruGameStats::train.get(),
            .camBounds = {-3400, -1700, 6220, 1900},
            .signLeftFrame = 1,
            .signRightFrame = 2,
            .hudLeft = -604,
            .hudWidth = 161,
            .leftOfHome = true,
            .music = OruMusic::TRAIN,
            .animalBounds = gw::Rectangle{-3000, -3000, 6000, 3000},
            .groundY = 0,
            .groundOffsetX = 0,
            .groundMove = 0,
            .skyMove = 1,
            .skyWidth = 0,
            .skyHeight = -1000 + 100 * viewportHeight() / 720,
            .scareMultiplier = 0.7,
            .scareMultiplierMove = 0.8,
            .scareMultiplierLevel1 = 0.8,
            .scareMultiplierLevel2 = 1.2,
            .scareMultiplierLevel3 = 1.4,
            .manVoices = {"Coward"},
            .womVoices = {"Ruvek"},
            .boyVoices = {"Nerd"},
            .girVoices = {"Ruvek"},
            // The doors between the cars, from the engine back.
            .doorSounds = {{"door_2_3", "WoodDoor"},
                           {"door_6_7", "WoodDoor"},
                           {"door_11_12", "WoodDoor"},
                           {"door_16_17", "WoodDoor"},
                           {"door_21_22", "WoodDoor"}},
            .doorSoundDefault = "WoodDoor"};
}

TrainGameScreen::TrainGameScreen() {
    // These are the two tracks that onWarmedUp starts.
    _musicToPrepare = {OruMusic::TRAIN};
    _ambientToPrepare = {OruAmbient::TRAINTRACKS};
}

TrainGameScreen::~TrainGameScreen() {
    // Dropped without being left (the application closing): nothing of the level may stay reachable.
    _preSave.disconnect();
    _postSave.disconnect();
    dropLevel();
}

void TrainGameScreen::load() {
    addLevelAtlases("trainpeopleghosts", "hudTrain", {}, FIRST_KIND, LAST_KIND, "trainskygroundsigns",
                    {"sig", "vig", "sky", "gnd"});
    // The train loads its own layers; its back layer holds the rooms behind the cars as well.
    const std::string stem = "town/buildings/train/train";
    addAtlasToAdd("trainBack", stem + "Back", {"r", "b"});
    addAtlasToAdd("trainMidd", stem + "Midd", {"s", "u"});
    addAtlasToAdd("trainFore", stem + "Fore", {"ab", "af", "w", "d", "f"});
    GameScreen::load();
}

void TrainGameScreen::enterStart(AbstractScreen* oldScreen) {
    OruGameStats::gameType = OruGameStats::TYPE_TRAIN;
    ModeSettings::train().apply();
    GameScreen::enterStart(oldScreen);
}

void TrainGameScreen::setupBuildings() {
    GameScreen::setupBuildings();
    if (OruGameStats::train) {
        // From here on the record's atmosphere means the current car's alone, until onPreSave
        // packs the cars again. Car numbers start at 1, so the engine's figure is at index 0.
        _cars = TrainCars::load(*OruGameStats::train);
        // The ghost starts in the engine.
        OruGameStats::train->setAtmosphere(_cars[0]);
    }
    _currentCarID = TrainCars::ENGINE;
    // Both listeners hold this screen, so exitStart and the destructor must disconnect them.
    _preSave = OruGameStats::onPreSave.add([this] { onPreSave(); });
    _postSave = OruGameStats::onPostSave.add([this] { onPostSave(); });
    for (const auto& [kind, length] : ROPE_LENGTHS)
        BuildingPhysics::ropeLengths[kind] = length;

    // Each film at its own scale inside the holder that the building places and grows with the view.
    auto film = [](std::unique_ptr<KavuPlayer>& player, const char* clip, const char* prefix, double scale,
                   int framerate) {
        // The player stays in its member so that update can render it, while the holder with its
        // graphic goes to the backdrop.
        player = std::make_unique<KavuPlayer>(clip, "skygroundsigns", prefix);
        player->setFramerate(framerate, "scroll");
        player->render();
        auto holder = std::make_unique<gw::Sprite>();
        if (player->graphic) {
            player->graphic->setScale(scale);
            holder->addChild(player->graphic);
        }
        return holder;
    };
    // Under the ground the night's earth goes on down.
    auto withEarth = [](std::unique_ptr<gw::Sprite> ground) {
        if (ground->numChildren() > 0) {
            gw::DisplayObject* film = ground->getChildAt(0);
            // The bounds are taken with the film's own scale applied, as the earth becomes its
            // sibling in the holder. If the film's lower edge is at 100 and its scale is 2, the
            // earth begins at 200.
            const gw::Rectangle r = film->boundsUnder(film->transformationMatrix());
            ground->adopt(LevelBackdrop::earthBelow(r.x, r.width, r.y + r.height));
        }
        return ground;
    };
    auto sky = film(_skyPlayer, "town/trainGhostSky/trainGhostSky.amf", "sky", 2.22222223, 240);
    auto ground = film(_groundPlayer, "town/trainGhostGround/trainGhostGround.amf", "gnd", 2, 60);
    _backdrop.set(std::move(sky), withEarth(std::move(ground)));
    // The train has no street signs.
    Building::signLeft = Building::signRight = nullptr;

    const std::vector<Building*> made = makeBuildings({buildingDef()}, {&train});
    // Both room layers draw from the back atlas that load added. The names must be set before
    // initBuildings makes the building.
    train->atlasNameRoomsBG = train->atlasNameRoomsBG2 = "trainBack";
    currentBuilding = train.get();
    initBuildings(made, [this] { onBuildingMade(); });
}

// Finds the given instance of a kind by counting matches in list order: {416, 1} is the first
// hauntable of kind 416. A miss is logged and gives null, which the callers accept, so that part
// merely goes without its special treatment.
Hauntable* TrainGameScreen::reach(const Reached& r) const {
    auto* hauntables = train ? dynamic_cast<BuildingHauntables*>(train->hauntables.get()) : nullptr;
    int seen = 0;
    if (hauntables)
        for (Hauntable* h : hauntables->hauntableList)
            if (h->hauntableID() == r.kind && ++seen == r.instance) return h;
    gw::logLine("[TrainGameScreen.reach] the train has no hauntable " + std::to_string(r.kind) + " #" +
                std::to_string(r.instance) + "; it is left as it is");
    return nullptr;
}

void TrainGameScreen::onBuildingMade() {
    auto* hauntables = train ? dynamic_cast<BuildingHauntables*>(train->hauntables.get()) : nullptr;
    // A train that could not be made has no parts; its load ends the level.
    if (!hauntables) return;
    // The physics may be missing or of another type, and a physicsID may lie outside the body
    // list; bodyOf answers null in these cases and the hauntable is passed over.
    auto* physics = dynamic_cast<BuildingPhysics*>(train->physics.get());
    auto bodyOf = [physics](const Hauntable* h) -> gw::PhysicsBody* {
        if (!physics || !h || h->physicsID < 0 || h->physicsID >= int(physics->hauntableBodies.size()))
            return nullptr;
        return physics->hauntableBodies[h->physicsID];
    };
    for (const Reached& r : FIXED_ROTATION)
        if (gw::PhysicsBody* body = bodyOf(reach(r))) body->setFixedRotation(true);
    // A borrowed pointer into the train's hauntables; dropLevel clears it before the train goes.
    _pushed = reach(PUSHED_UP);
    if (train->doors) train->doors->doorSoundDefault = "WoodDoor";
    for (Hauntable* h : hauntables->hauntableList) {
        const int kind = h->hauntableID();
        h->isFrontLayer =
            std::find(std::begin(FRONT_KINDS), std::end(FRONT_KINDS), kind) != std::end(FRONT_KINDS);
        h->isBackLayer =
            std::find(std::begin(BACK_KINDS), std::end(BACK_KINDS), kind) != std::end(BACK_KINDS);
    }
}

void TrainGameScreen::onLoadFirstBuilding() {
    GhostManager& ghosts = GhostManager::instance();
    for (Ghost* g : ghosts.ghostList)
        g->pausableScreen = [this] { return isPaused; };
    // The ghost starts out moving upwards, and the second phase of the warm-up sets the same speed
    // again. Music and level wait until both phases are over.
    startGhost(START_X, START_Y, 0, -1);
    warmUp({{20, {}},
            {6,
             [] {
                 if (Ghost* g = GhostManager::instance().currentGhost) g->velocity.setFromNumbers(0, -1);
             }}},
           [this] { onWarmedUp(); });
}

void TrainGameScreen::onWarmedUp() {
    if (Audio::music)
        Audio::music->playLongAudioID(OruMusic::TRAIN, 1, 2, 2147483647, false, MUSIC_START_MS,
                                      MUSIC_LOOP_MS);
    if (Audio::ambient) {
        // The track noise starts almost silent; update then sets its loudness from the ghost's
        // height.
        Audio::ambient->setVolumeMod(0.01);
        Audio::ambient->playLongAudioID(OruAmbient::TRAINTRACKS, 0.01);
    }
    OruGameStats::hasStartedGameTrain = true;
    GameScreen::onLoadFirstBuilding();
    // In front of every layer of the cars: the ground rushes past below the windows.
    if (_backdrop.ground()) currentBuilding->addChild(_backdrop.ground());
}

void TrainGameScreen::update() {
    GameScreen::update();
    // Nothing below runs while the level is paused, loading or closing its iris, so the train
    // stands still then. It does run while the iris opens.
    if (!isRunning || !hud || hud->irisingOut || isPaused || isLoadingBuilding || !train) return;
    // Upwards is negative y, so subtracting the jolt lifts the train.
    train->setY(train->y() - _jolt.step());
    if (_skyPlayer) _skyPlayer->render();
    if (_groundPlayer) _groundPlayer->render();
    if (train->background) {
        if (KavuPlayer* walls = train->background->wallsPlayer()) walls->render();
        if (KavuPlayer* rear = train->background->roomsBG2Player()) rear->render();
    }
    // The body is looked up on each frame rather than kept. The upward impulse acts at a point 40
    // above the body's origin that turns with it, so on a tilted body it also pulls back towards
    // upright.
    if (!hud->irisingIn && _pushed) {
        auto* physics = dynamic_cast<BuildingPhysics*>(train->physics.get());
        const int slot = _pushed->physicsID;
        if (physics && slot >= 0 && slot < int(physics->hauntableBodies.size()))
            if (gw::PhysicsBody* body = physics->hauntableBodies[slot])
                body->applyImpulseAt({0, -100}, body->localToWorld({0, -40}));
    }
    // Gives -500 for a view 720 high and -250 for one 1080 high.
    train->skyHeight = -1000 + 500 * viewportHeight() / 720;
    if (Ghost* g = GhostManager::instance().currentGhost)
        if (Audio::ambient) Audio::ambient->setVolumeMod(trackLoudness(g->position.y));
}

// The live atmosphere always belongs to _currentCarID, and that car's entry in _cars is out of
// date until it is written back. Moving from car 1 at 40 to car 2 stored at 10 puts 40 into
// _cars[0] and makes 10 live. The HUD was given its atmosphere before the swap, so the new car's
// figure shows from the next call. Without a ghost the car stays the same.
void TrainGameScreen::updateBuildingStats() {
    if (!currentBuilding || !currentBuilding->stats) return;
    BuildingStats& live = *currentBuilding->stats;
    hud->setAtmosphere(live.atmosphere());
    Ghost* g = GhostManager::instance().currentGhost;
    const int car = g ? TrainCars::carAt(g->position.x) : _currentCarID;
    if (car != _currentCarID) {
        _cars[_currentCarID - 1] = live.atmosphere();
        live.setAtmosphere(_cars[car - 1]);
    }
    _currentCarID = car;
    hud->setBuilding(car);
    // People are counted for the whole train, not by car.
    hud->setPeopleTrain(live.people);
}

// Writes the live figure into its slot first; otherwise the save would hold the value the current
// car had when the ghost entered it.
void TrainGameScreen::onPreSave() {
    if (currentBuilding && currentBuilding->stats)
        _cars[_currentCarID - 1] = currentBuilding->stats->atmosphere();
    if (OruGameStats::train) TrainCars::store(*OruGameStats::train, _cars);
}

// Play goes on with the current car's own atmosphere instead of what the packing left in the
// record.
void TrainGameScreen::onPostSave() {
    if (OruGameStats::train) OruGameStats::train->setAtmosphere(_cars[_currentCarID - 1]);
}

void TrainGameScreen::playEnding() {
    // Set before updateAchievements, so that the check can see the completed game.
    OruGameStats::hasCompletedGameTrain = true;
    OruGameStats::updateAchievements(true);
    if (screenManager) screenManager->replaceScreen(std::make_unique<FinalScreen>());
}

void TrainGameScreen::exitStart(AbstractScreen* newScreen) {
    GameScreen::exitStart(newScreen);
    // From here on the record holds the packed cars, as every save of it outside the level writes them.
    onPreSave();
    // Once the record is packed the listeners have to go: another onPreSave would take the packed
    // value for the current car's atmosphere and spoil its slot.
    _preSave.disconnect();
    _postSave.disconnect();
}

void TrainGameScreen::exitFinish(AbstractScreen* newScreen) {
    GameScreen::exitFinish(newScreen);
    dropLevel();
}

// Called from exitFinish and again from the destructor, where it finds the films already reset.
// _pushed is cleared first because it points into the train.
void TrainGameScreen::dropLevel() {
    _pushed = nullptr;
    dropBuilding(train);
    _backdrop.drop();
    for (std::unique_ptr<KavuPlayer>* film : {&_skyPlayer, &_groundPlayer})
        if (*film) {
            // The graphic is taken off its parent before the player is destroyed, so no holder
            // keeps showing it.
            if ((*film)->graphic) (*film)->graphic->removeFromParent();
            (*film)->destroy();
            film->reset();
        }
}
