#include "game/screens/murkholm/MurkholmGameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"

#include <string>

namespace {

// One building of the town, as the level makes it.
struct Row {
    int id;
    const char* name;
    std::shared_ptr<BuildingStats>* stats;
    bool singleLayer, hasGround;
    const char *man, *wom, *boy, *gir;
    std::vector<int> specials;
    gw::Rectangle camBounds;
    double arrowLimit;
    int signLeftFrame, signRightFrame;
    double signLeftOffset, signRightOffset;
    double hudLeft, hudWidth;
    bool leftOfHome;
    int music;
    gw::Rectangle animalBounds;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {1,
         "museum",
         &OruGameStats::museum,
         false,
         true,
         "Coward",
         "Ruvek",
         "Nerd",
         "Ruvek",
         {10, 2},
         {-1050, -1700, 2550, 2200},
         500,
         1,
         2,
         -100,
         230,
         -604,
         161,
         true,
         OruMusic::MUSEUM,
         {-3000, -3000, 6000, 3000}},
        {2,
         "hospital",
         &OruGameStats::hospital,
         false,
         true,
         "Weirdo",
         "Cool",
         "Nerd",
         "Sweet",
         {6, 7},
         {-1350, -1500, 2750, 2000},
         500,
         2,
         3,
         260,
         260,
         -395,
         191,
         true,
         OruMusic::HOSPITAL,
         {-3000, -3000, 6000, 3000}},
        {3,
         "clock",
         &OruGameStats::clock,
         true,
         true,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {},
         {-900, -2000, 1800, 2300},
         1000,
         3,
         4,
         200,
         170,
         -167,
         330,
         false,
         OruMusic::CLOCK,
         {-3000, -3000, 6000, 3000}},
        {4,
         "theatre",
         &OruGameStats::theatre,
         false,
         true,
         "Posh",
         "Posh",
         "Ruvek",
         "Sweet",
         {3, 4},
         {-1560, -1300, 3120, 2600},
         500,
         4,
         5,
         260,
         260,
         201,
         187,
         false,
         OruMusic::THEATRE,
         {-3000, -3000, 6000, 3000}},
        {5,
         "ship",
         &OruGameStats::ship,
         false,
         false,
         "Pezzo",
         "Cool",
         "Brat",
         "Ruvek",
         {5, 9, 8},
         {-1520, -1200, 3070, 1950},
         500,
         6,
         7,
         100,
         260,
         427,
         177,
         false,
         OruMusic::SHIP,
         {-2006.1, 100, 5000, 1000}},
    };
    return table;
}

// Time between the reads of the other buildings' music files, so that each comes in a frame of its own.
constexpr double PREPARE_SPACING_MS = 20;

// The colour at the foot of the ground picture, and how far below it the earth reaches.
constexpr uint32_t GROUND_BELOW_COLOUR = 0x0b1030;
constexpr double GROUND_BELOW_DEPTH = 80000;
// How far up the earth reaches over the picture's foot. The picture is drawn without blending, so its
// transparent edge, and what a scaled drawing samples of the atlas beside it, would show as a black line.
constexpr double GROUND_BELOW_OVERLAP = 4;

} // namespace

MurkholmGameScreen::MurkholmGameScreen() {
    // Only the hub's piece decodes while the level loads, so that it is ready when the level opens; the other
    // buildings' pieces follow once it plays.
    _musicToPrepare = {OruMusic::CLOCK};
}

MurkholmGameScreen::~MurkholmGameScreen() {
    // Dropped without being left (the application closing): nothing of the level may stay reachable.
    destroyBuildings();
    dropTownStatics();
}

void MurkholmGameScreen::load() {
    addAtlasToAdd("skygroundsigns", "town/skygroundsigns/skygroundsigns", {"sig", "vig"});
    addAtlasToLoad("skygroundsigns");
    addAtlasToAdd("peopleghosts", "town/peopleghosts/peopleghosts", {"g", "p", "t"});
    addAtlasToLoad("peopleghosts");
    addAtlasToAdd("hud", "town/hudMurkholm/hudMurkholm", {"hud"});
    addAtlasToLoad("hud");
    // The buildings load their own layers, and a hauntable kind's atlas loads while a ghost is inside one.
    for (const char* name : {"museum", "hospital", "theatre", "ship"}) {
        const std::string stem = std::string("town/buildings/") + name + "/" + name;
        addAtlasToAdd(std::string(name) + "Back", stem + "Back", {"r"});
        addAtlasToAdd(std::string(name) + "Midd", stem + "Midd", {"s", "u"});
        addAtlasToAdd(std::string(name) + "Fore", stem + "Fore", {"ab", "af", "w", "b", "d", "f"});
    }
    addAtlasToAdd("clockFore", "town/buildings/clock/clockFore", {"ab", "af", "r", "w", "g", "t"});
    for (int n = 1; n <= 142; ++n)
        addAtlasToAdd("hauntable" + std::to_string(n), "town/hauntables/haunt" + std::to_string(n), {"h"});
    GameScreen::load();
}

void MurkholmGameScreen::enterStart(AbstractScreen* oldScreen) {
    OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
    ModeSettings::murkholm().apply();
    GameScreen::enterStart(oldScreen);
}

void MurkholmGameScreen::setupBuildings() {
    GameScreen::setupBuildings();
    auto sky = TextureManager::getTextureByName("skygroundsigns", "sky");
    auto ground = TextureManager::getTextureByName("skygroundsigns", "ground");
    _sky = std::make_unique<gw::Image>(sky);
    _sky->setBlendMode(gw::BlendMode::None);
    _sky->setSize(1800, 1200);
    _groundImage = std::make_unique<gw::Image>(ground);
    _groundImage->setBlendMode(gw::BlendMode::None);
    _groundImage->setSize(2000, ground ? _groundImage->height() : 420);
    // Below the picture the earth goes on in its deepest colour, as far down as a tall window can look.
    _groundBelow = std::make_unique<gw::Quad>(2000, GROUND_BELOW_DEPTH, GROUND_BELOW_COLOUR);
    _groundBelow->setBlendMode(gw::BlendMode::None);
    _groundBelow->setY(_groundImage->height() - GROUND_BELOW_OVERLAP);
    _ground = std::make_unique<gw::Sprite>();
    _ground->addChild(_groundImage.get());
    _ground->addChild(_groundBelow.get());
    _ground->setX(-650);
    Building::sky = _sky.get();
    Building::ground = _ground.get();
    if (!Building::signsClip) Building::signsClip = KavuFormatter::getFromAmfFile("town/signs/signs.amf");
    if (Building::signsClip) {
        _signLeft = std::make_unique<KavuPlayer>(Building::signsClip, "skygroundsigns", "sig");
        _signRight = std::make_unique<KavuPlayer>(Building::signsClip, "skygroundsigns", "sig");
        for (KavuPlayer* s : {_signLeft.get(), _signRight.get()})
            if (s->graphic) s->graphic->setY(2);
    }
    Building::signLeft = _signLeft.get();
    Building::signRight = _signRight.get();

    std::unique_ptr<Building>* slots[] = {&museum, &hospital, &clockTower, &theatre, &ship};
    for (size_t i = 0; i < rows().size(); ++i) {
        const Row& r = rows()[i];
        auto b = std::make_unique<Building>(r.id, r.name, r.stats->get(), r.singleLayer, r.hasGround);
        if (r.man) {
            b->manVoices = {r.man};
            b->womVoices = {r.wom};
            b->boyVoices = {r.boy};
            b->girVoices = {r.gir};
        }
        b->specialsList = r.specials;
        b->camBounds = r.camBounds;
        b->arrowLimit = r.arrowLimit;
        b->signLeftFrame = r.signLeftFrame;
        b->signRightFrame = r.signRightFrame;
        b->signLeftOffset = r.signLeftOffset;
        b->signRightOffset = r.signRightOffset;
        b->hudLeft = r.hudLeft;
        b->hudWidth = r.hudWidth;
        b->leftOfHome = r.leftOfHome;
        b->music = r.music;
        b->animalBounds = r.animalBounds;
        *slots[i] = std::move(b);
    }
    for (size_t i = 0; i < 5; ++i) {
        (*slots[i])->buildingLeft = i > 0 ? slots[i - 1]->get() : nullptr;
        (*slots[i])->buildingRight = i < 4 ? slots[i + 1]->get() : nullptr;
    }
    for (auto* slot : slots) {
        // The hauntables count their kinds again as they are made, so a continued game does not count twice.
        if ((*slot)->stats) {
            (*slot)->stats->hauntablesTotal = 0;
            (*slot)->stats->hauntsTotal = 0;
        }
    }
    currentBuilding = clockTower.get();
    initBuildings({museum.get(), hospital.get(), clockTower.get(), theatre.get(), ship.get()},
                  [this] { setDoorSounds(); });
}

const std::vector<MurkholmGameScreen::DoorSound>& MurkholmGameScreen::doorSounds() {
    static const std::vector<DoorSound> table = {
        {"museum", "door_2_3", "WoodDoor"},      {"museum", "door_8_9", "WoodDoor"},
        {"museum", "door_12_13", "WoodDoor"},    {"hospital", "door_27_28", "MetalDoor"},
        {"hospital", "door_29_30", "MetalDoor"}, {"hospital", "door_31_32", "MetalDoor"},
        {"hospital", "door_33_34", "WoodDoor"},  {"theatre", "door_29_30", "WoodDoor"},
        {"theatre", "door_10_11", "WoodDoor"},   {"ship", "door_30_31", "Hatch"},
        {"ship", "door_32_33", "Hatch"},         {"ship", "door_17_35", "Hatch"},
        {"ship", "door_13_34", "WoodDoor"},      {"ship", "door_15_16", "WoodDoor"},
        {"ship", "door_36_37", "WoodDoor"}};
    return table;
}

void MurkholmGameScreen::setDoorSounds() {
    for (Building* b : {museum.get(), hospital.get(), clockTower.get(), theatre.get(), ship.get()}) {
        if (!b || !b->doors) continue;
        b->doors->doorSoundDefault = DOOR_SOUND_DEFAULT;
        for (const DoorSound& d : doorSounds())
            if (b->buildingName == d.building) b->doors->doorSoundLookup[d.door] = d.kind;
    }
}

void MurkholmGameScreen::onLoadFirstBuilding() {
    GhostManager& ghosts = GhostManager::instance();
    for (Ghost* g : ghosts.ghostList)
        g->pausableScreen = [this] { return isPaused; };
    for (Ghost* g : ghosts.ghostList) {
        if (!g->found || g == ghosts.currentGhost) continue;
        g->position.x = g->homePosition.x + Random::next() * 2 - 1;
        g->position.y = g->homePosition.y + Random::next() * 2 - 1;
        addGhost(clockTower.get(), g);
        g->showTail();
    }
    startGhost(0, -880, 0, -7);
    for (int i = 0; i < 2; ++i) {
        currentBuilding->update();
        if (ghosts.currentGhost) ghosts.currentGhost->update(1);
    }
    if (Audio::music) {
        Audio::music->playLongAudioID(OruMusic::CLOCK, 1, 2, 2147483647, false,
                                      Audio::music->getLongAudioPosition());
        // One piece a frame from the next, each file read apart from the frame that opens the level.
        int delay = 0;
        for (int id : {OruMusic::MUSEUM, OruMusic::HOSPITAL, OruMusic::THEATRE, OruMusic::SHIP})
            after(PREPARE_SPACING_MS * ++delay, [id] {
                if (Audio::music) Audio::music->prepareLongAudioID(id);
            });
    }
    OruGameStats::hasStartedGame = true;
    GameScreen::onLoadFirstBuilding();
}

void MurkholmGameScreen::onLoadNewBuilding() {
    if (currentBuilding == clockTower.get()) {
        if (currentBuilding->background)
            if (KavuPlayer* rooms = currentBuilding->background->roomsPlayer()) {
                for (int id = 1; id <= 10; ++id) {
                    Ghost* g = GhostManager::instance().ghost(id);
                    rooms->setVisible(!(g && g->found), "$" + std::string(Ghost::GHOST_NAMES[id]) + "Dust");
                }
                rooms->render();
            }
    } else if (currentBuilding == ship.get()) {
        // The great fish swims under a calm ship only: gone once anyone has fled the town by an exit.
        if (auto* animals = dynamic_cast<BuildingAnimals*>(currentBuilding->animals.get()))
            if (animals->kavuPlayerBack)
                animals->kavuPlayerBack->setVisible(OruGameStats::totalScared == 0, "fish_zariv");
    }
    if (Audio::music) _musicPos = Audio::music->getLongAudioPosition();
    GameScreen::onLoadNewBuilding();
}

void MurkholmGameScreen::updateGhostInBuilding(Ghost* ghost) {
    Building* b = currentBuilding;
    const gw::Rectangle& cb = b->camBounds;
    const bool current = ghost == GhostManager::instance().currentGhost;
    Building* to = nullptr;
    double homeX = 0;
    if (b->buildingLeft && ghost->position.x < cb.left() + 50) {
        to = b->buildingLeft;
        homeX = clockTower->camBounds.right() - 100;
    } else if (b->buildingRight && ghost->position.x > cb.right() - 50) {
        to = b->buildingRight;
        homeX = clockTower->camBounds.left() + 100;
    }
    if (!to) return;
    if (current) {
        if (hud->irisingOut) return;
        nextBuilding = to;
        hud->irisOut(guarded([this] { switchBuildings(); }), ghostScreenX(), ghostScreenY());
    } else {
        // A ghost left behind flies home to the clock tower.
        removeGhost(b, ghost);
        ghost->position.x = homeX;
        addGhost(clockTower.get(), ghost);
    }
}

void MurkholmGameScreen::updateSideArrows() {
    Ghost* g = GhostManager::instance().currentGhost;
    if (!g || !currentBuilding) return;
    const gw::Rectangle& cb = currentBuilding->camBounds;
    const double limit = currentBuilding->arrowLimit;
    hud->setSideArrowY((g->position.y + currentBuilding->y()) * 0.5);
    if (g->position.x > 0 && !Ghost::rightLock) {
        hud->setSideArrowOnLeft(false);
        hud->setSideArrowAlpha((g->position.x - (cb.right() - limit)) / (limit * 0.54));
    } else if (g->position.x < 0 && !Ghost::leftLock) {
        hud->setSideArrowOnLeft(true);
        hud->setSideArrowAlpha((cb.left() + limit - g->position.x) / (limit * 0.54));
    } else {
        hud->setSideArrowAlpha(0);
    }
}

void MurkholmGameScreen::updateBuildingStats() {
    GameScreen::updateBuildingStats();
    hud->setPeopleMuseum(OruGameStats::museum ? OruGameStats::museum->people : 0);
    hud->setPeopleHospital(OruGameStats::hospital ? OruGameStats::hospital->people : 0);
    hud->setPeopleTheatre(OruGameStats::theatre ? OruGameStats::theatre->people : 0);
    hud->setPeopleShip(OruGameStats::ship ? OruGameStats::ship->people : 0);
}

void MurkholmGameScreen::playEnding() {
    OruGameStats::hasCompletedGame = true;
    if (screenManager) screenManager->replaceScreen(std::make_unique<MurkholmEndingScreen>());
    // Leaving the level has scored the game: the win is in the save from now on, not only once the final
    // screen saves at the end of the film.
    OruGameStats::saveCompleted();
}

void MurkholmGameScreen::exitFinish(AbstractScreen* newScreen) {
    GameScreen::exitFinish(newScreen);
    destroyBuildings();
    dropTownStatics();
    _signLeft.reset();
    _signRight.reset();
    _ground.reset();
    _groundBelow.reset();
    _groundImage.reset();
}

void MurkholmGameScreen::dropTownStatics() {
    // By the time a left screen is destroyed the next level may have put its own pieces there.
    if (Building::signLeft == _signLeft.get()) Building::signLeft = nullptr;
    if (Building::signRight == _signRight.get()) Building::signRight = nullptr;
    if (Building::sky == _sky.get()) Building::sky = nullptr;
    if (Building::ground == _ground.get()) Building::ground = nullptr;
}

void MurkholmGameScreen::destroyBuildings() {
    for (std::unique_ptr<Building>* slot : {&museum, &hospital, &clockTower, &theatre, &ship})
        if (*slot) {
            (*slot)->removeFromParent();
            (*slot)->destroy();
            slot->reset();
        }
}
