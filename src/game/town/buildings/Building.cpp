/*
 * Carries a building from its data file to a running scene and back. init(), or startInit()
 * followed by finishInit(), decodes the data and makes the parts; loadBuilding() then fetches the
 * atlases and works through a queue of small steps, one per timer tick, ending in finishLoad().
 * update() advances the parts, then the camera, and shifts the whole building against it. The
 * timer, the atlas batch and the queued steps point back to this object and its parts, so they are
 * cancelled or cleared before the parts are taken down.
 */
#include "game/town/buildings/Building.h"

#include "framework/assets/AssetManager.h"
#include "framework/files/FileManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/texture/TextureData.h"
#include "game/data/OruConfig.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/Ghost.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Workers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>

Building::Building(int buildingID, std::string buildingName, BuildingStats* stats, bool singleLayer,
                   bool hasGround, bool hasSky, bool camCanMove)
    : Building(BuildingDef{.buildingID = buildingID,
                           .buildingName = std::move(buildingName),
                           .stats = stats,
                           .singleLayer = singleLayer,
                           .hasGround = hasGround,
                           .hasSky = hasSky,
                           .camCanMove = camCanMove}) {}

Building::Building(const BuildingDef& def) : BuildingDef(def) {
    const std::string& n = this->buildingName;
    std::string fore = n + "Fore";
    // A building named "Barn" uses "BarnBack", "BarnMidd" and "BarnFore", or "BarnFore" for
    // everything when it has a single layer. atlasNames() has to list the same names, as those are
    // what gets loaded.
    atlasNameRooms = singleLayer ? fore : n + "Back";
    atlasNameUnhaunted = atlasNameSpecials = singleLayer ? fore : n + "Midd";
    atlasNameRoomsBG2 = atlasNameRoomsBG = atlasNameForeground = atlasNameWalls = atlasNameAnimals =
        atlasNameDoors = fore;
    camera = std::make_unique<BuildingCamera>(1280, 720, camCanMove);
    camera->springConst = 0.7;
    camera->damping = 0.3;
    if (OruConfig::TOUCH_CONTROLS) loosenCamera();
}

Building::~Building() {
    // destroy() makes this call as well, so a handler has to cope with being told twice about the
    // same building.
    if (onGone) onGone(*this);
    // A load still under way never calls back into a building that is gone; a decode is waited for.
    _batch.cancel();
    _loadStepTimer.cancel();
    if (_decode.valid()) _decode.wait();
    // The parts and ghostLayer are members and are freed after this body, so their drawings are
    // detached while they still exist.
    removeChildren();
}

// Differs from loosenCamera() only in the last two arguments; the centre is half of the 1280 by
// 720 camera in both.
void Building::tightenCamera() {
    camera->setCentre(640, 360, 1, 1);
}

void Building::loosenCamera() {
    camera->setCentre(640, 360, 400, 400);
}

namespace {
// How far past the view's edges the sky reaches, so that no rounding shows a line of the clear colour.
constexpr double SKY_MARGIN = 2;

// The bytes of a building's data file; null, after one log line, when there is none.
AssetManager::ByteArrayPtr dataBytes(const std::string& buildingName) {
    std::string id = BuildingData::assetId(buildingName);
    AssetManager::ByteArrayPtr bytes = AssetManager::hasAsset(id) ? AssetManager::getByteArray(id) : nullptr;
    if (!bytes) gw::logLine("[Building.init] no building data \"" + id + "\"");
    return bytes;
}

// Uses nothing but the bytes, so it can run on a worker as well as on the calling thread. On
// failure data is null and why holds the reason that makeParts() logs.
Building::Decoded decode(const gw::ByteArray& bytes) {
    Building::Decoded d;
    d.data = BuildingData::read(bytes.bytes(), bytes.length(), &d.why);
    return d;
}
} // namespace

// Does everything in one blocking call; false means that the data file is missing or damaged.
bool Building::init() {
    _initBytes = dataBytes(buildingName);
    return finishInit();
}

// First half of an init that decodes in the background. finishInit() must follow to make the
// parts, and isDecoded() tells whether that would have to wait.
void Building::startInit() {
    _initBytes = dataBytes(buildingName);
    if (!_initBytes) return;
    // The readers' class table is filled here, so the worker only looks it up.
    BuildingData::registerClasses();
    try {
        // The lambda holds its own share of the bytes, so they outlive whatever happens to
        // _initBytes.
        _decode = gw::Workers::start([bytes = _initBytes] { return decode(*bytes); });
    } catch (const std::exception&) {
        // No thread to spare: finishInit decodes it.
    }
}

// Waits for the worker if it is still busy. It uses up the bytes, so a second call without a new
// startInit() returns false.
bool Building::finishInit() {
    AssetManager::ByteArrayPtr bytes = std::move(_initBytes);
    _initBytes = nullptr;
    if (!bytes) return false;
    Decoded decoded = _decode.valid() ? _decode.get() : decode(*bytes);
    return makeParts(std::move(decoded.data), decoded.why);
}

// Also true when no decode was ever started or no thread could be had, so it says nothing about
// success.
bool Building::isDecoded() const {
    return !_decode.valid() || _decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The order matters: the graph is built from the data and the room table, and the parts are handed
// a building that already has both.
bool Building::makeParts(std::shared_ptr<BuildingData> decoded, const std::string& why) {
    data = std::move(decoded);
    if (!data) {
        gw::logLine("[Building.init] damaged building data \"" + BuildingData::assetId(buildingName) +
                    "\": " + why);
        return false;
    }

    _rooms.clear();
    // Slot 0 is a null filler so that room 1 sits at index 1. roomList holds the same rooms
    // without the filler, and _rooms owns them.
    roomLookup.assign(1, nullptr);
    roomList.clear();
    for (int i = 1; i <= BuildingData::ROOM_SLOTS; ++i) {
        _rooms.push_back(std::make_unique<BuildingRoom>(i));
        roomLookup.push_back(_rooms.back().get());
        roomList.push_back(_rooms.back().get());
    }

    background = std::make_unique<BuildingBackground>(data, *this);
    graph = std::make_unique<Graph>(*data, roomLookup, this);
    // The makers are optional hooks, such as the one BuildingAnimals::install() sets. Without one
    // the part stays null, which is why the code below tests parts before using them.
    auto make = [this](const PartMaker& maker) { return maker ? maker(data, *this) : nullptr; };
    physics = make(makePhysics);
    hauntables = make(makeHauntables);
    people = make(makePeople);
    specials = make(makeSpecials);
    doors = std::make_unique<BuildingDoors>(data, *this);
    doors->doorSoundLookup = doorSounds;
    doors->doorSoundDefault = doorSoundDefault;
    animals = make(makeAnimals);
    ghostLayer = std::make_unique<gw::Sprite>();
    return true;
}

// The parts that load and unload drawings, in loading order. Physics and people are not among
// them, and entries can be null.
std::vector<BuildingPart*> Building::parts() const {
    return {background.get(), hauntables.get(), specials.get(), doors.get(), animals.get()};
}

std::vector<std::string> Building::atlasNames() const {
    if (singleLayer) return {buildingName + "Fore"};
    return {buildingName + "Back", buildingName + "Midd", buildingName + "Fore"};
}

// Starting again drops a load still under way, and its callback is never called. Without data the
// new callback gets false before this returns; otherwise the answer comes in a later frame.
void Building::loadBuilding(std::function<void(bool)> onLoadCallback) {
    _batch.cancel();
    _loadStepTimer.cancel();
    _onLoadCallback = std::move(onLoadCallback);
    if (!data) {
        gw::logLine("[Building.loadBuilding] \"" + buildingName + "\" has no building data");
        onAtlasesLoaded(false);
        return;
    }
    // The first file is read in the next frame, not in the one that unloaded the building before.
    _loadStepTimer = gw::Timers::after(1, [this] {
        _batch = TextureManager::loadAtlasBatch(
            atlasNames(), [this](bool ok) { onAtlasesLoaded(ok); }, true);
    });
}

void Building::onAtlasesLoaded(bool ok) {
    // The callback is moved out first because it may call loadBuilding() and store a new one.
    std::function<void(bool)> callback = std::move(_onLoadCallback);
    _onLoadCallback = nullptr;
    if (!ok) {
        if (data) gw::logLine("[Building.loadBuilding] an atlas of \"" + buildingName + "\" did not load");
        if (callback) callback(false);
        return;
    }
    // Each texture goes to the GPU in a frame of its own, not all at the first drawing; then the parts make
    // their drawings in their order.
    _loadSteps.clear();
    // The step shares ownership of the texture, so it stays alive until its upload has run.
    for (const std::string& name : atlasNames())
        if (TextureData* atlas = TextureManager::getAtlas(name))
            for (const TextureData::Part& part : atlas->parts)
                if (std::shared_ptr<gw::ConcreteTexture> texture = part.texture)
                    _loadSteps.push_back([texture] { texture->upload(); });
    // These steps hold bare part pointers, so the queue has to be cleared before a part is freed.
    for (BuildingPart* part : parts())
        if (part) _loadSteps.push_back([part] { part->load(); });
    // With 3 textures and 5 parts this is the ninth step, so the callback comes nine ticks after
    // the atlases arrived.
    _loadSteps.push_back([this, callback = std::move(callback)] {
        finishLoad();
        if (callback) callback(true);
    });
    _loadStep = 0;
    _loadStepTimer = gw::Timers::after(1, [this] { runLoadStep(); });
}

void Building::runLoadStep() {
    if (_loadStep >= _loadSteps.size()) return;
    // The step may be the last, whose callback may unload or load this building again.
    std::function<void()> step = std::move(_loadSteps[_loadStep++]);
    // The next tick is booked before the step runs, so a step that unloads the building can still
    // cancel it.
    if (_loadStep < _loadSteps.size()) _loadStepTimer = gw::Timers::after(1, [this] { runLoadStep(); });
    step();
}

// Runs inside the last step. Clearing the queue here is possible because runLoadStep() moved that
// step into a local first.
void Building::finishLoad() {
    _loadSteps.clear();
    // Signs are placed only as a pair. They are rendered before stackLayers(), which reads their
    // graphic.
    if (signLeft && signRight) {
        signLeft->gotoAndStop(signLeftFrame);
        signRight->gotoAndStop(signRightFrame);
        signLeft->render();
        signRight->render();
        if (signLeft->graphic) signLeft->graphic->setX(camBounds.left() + signLeftOffset);
        if (signRight->graphic) signRight->graphic->setX(camBounds.right() - signRightOffset);
    }
    stackLayers();
    // A side without a neighbouring building is locked. The lock edges lie 100 units inside the
    // camera bounds: bounds from -800 to 800 give -700 and 700.
    ghostLocks.leftLock = buildingLeft == nullptr;
    ghostLocks.rightLock = buildingRight == nullptr;
    ghostLocks.verticalLock = lockVertical;
    ghostLocks.lockEdgeLeft = camBounds.left() + 100;
    ghostLocks.lockEdgeRight = camBounds.right() - 100;
    ghostLocks.lockEdgeTop = camBounds.top() + 100;
    ghostLocks.lockEdgeBottom = camBounds.bottom() - 100;
    camera->setBounds(camBounds.left(), camBounds.right(), camBounds.top(), camBounds.bottom());
    _loaded = true;
}

// Lists the drawings from back to front. Sky, ground and signs come first, then the slots of
// ORDER; where several parts answer the same slot, the order of the array below decides. Null
// layers are left out.
std::vector<gw::DisplayObject*> Building::layerStack() const {
    std::vector<gw::DisplayObject*> stack;
    auto add = [&](gw::DisplayObject* o) {
        if (o) stack.push_back(o);
    };
    if (hasSky) add(sky);
    if (hasGround) add(ground);
    if (signLeft) add(signLeft->graphic);
    if (signRight) add(signRight->graphic);
    static const BuildingLayer ORDER[] = {BuildingLayer::ROOMS_BG2,
                                          BuildingLayer::ANIMALS_BACK,
                                          BuildingLayer::PEOPLE_BACKGROUND2,
                                          BuildingLayer::ROOMS_BG,
                                          BuildingLayer::HAUNTABLES_INACTIVE_BACK,
                                          BuildingLayer::HAUNTABLES_ACTIVE_BACK,
                                          BuildingLayer::PEOPLE_BACKGROUND1,
                                          BuildingLayer::ROOMS,
                                          BuildingLayer::HAUNTABLES_INACTIVE,
                                          BuildingLayer::HAUNTABLES_ACTIVE,
                                          BuildingLayer::ANIMALS_FORE,
                                          BuildingLayer::SPECIALS,
                                          BuildingLayer::PEOPLE_FOREGROUND,
                                          BuildingLayer::DOORS,
                                          BuildingLayer::FOREGROUND,
                                          BuildingLayer::HAUNTABLES_INACTIVE_FRONT,
                                          BuildingLayer::HAUNTABLES_ACTIVE_FRONT,
                                          BuildingLayer::GHOSTS,
                                          BuildingLayer::WALLS};
    const BuildingPart* all[] = {background.get(), physics.get(), hauntables.get(), people.get(),
                                 specials.get(),   doors.get(),   animals.get()};
    for (BuildingLayer slot : ORDER) {
        if (slot == BuildingLayer::GHOSTS) {
            add(ghostLayer.get());
            continue;
        }
        for (const BuildingPart* part : all)
            if (part) add(part->layer(slot));
    }
    return stack;
}

void Building::stackLayers() {
    // Adding a layer that is already here moves it to the top, so every load rebuilds the same order.
    bool touch = OruConfig::TOUCH_CONTROLS;
    for (gw::DisplayObject* layer : layerStack())
        addChild(layer);
    // With touch controls the building itself and five background layers take touches.
    if (touch) {
        setTouchable(true);
        if (background)
            for (BuildingLayer slot : {BuildingLayer::ROOMS_BG2, BuildingLayer::ROOMS_BG,
                                       BuildingLayer::ROOMS, BuildingLayer::FOREGROUND, BuildingLayer::WALLS})
                if (gw::DisplayObject* o = background->layer(slot)) o->setTouchable(true);
    }
}

void Building::occupiedEdges(std::vector<const GraphVert*>& out) const {
    if (people) people->occupiedEdges(out);
}

// The current ghost's position when there is one, otherwise the camera's.
gw::Point Building::listenerPosition() const {
    if (currentGhostPosition)
        if (std::optional<gw::Point> p = currentGhostPosition()) return *p;
    return {camera->x(), camera->y()};
}

// The order matters: parts move first, the camera then follows the ghost, the building is shifted
// by the new camera position, and ground and sky are placed from that shift.
void Building::update() {
    bool twice = OruConfig::TARGETING_30_FPS;
    if (physics) physics->update();
    if (specials) specials->update();
    if (people) {
        people->update();
        // At 30 frames a second people and doors take two steps per frame to keep their pace; the
        // other parts are updated once.
        if (twice) people->update();
    }
    if (background) background->update();
    if (doors) {
        doors->update();
        if (twice) doors->update();
    }
    if (animals) animals->update();
    if (currentGhostPosition)
        if (std::optional<gw::Point> p = currentGhostPosition()) camera->follow(p->x, p->y);
    setX(-camera->x());
    setY(-camera->y());
    placeGroundAndSky();
}

void Building::placeGroundAndSky(bool withSky) {
    double bx = x(), by = y(), sx = scaleX(), sy = scaleY();
    double w = ResizableStage::viewport.width, h = ResizableStage::viewport.height;
    // The visible area in the building's own units: its centre and half its size.
    double viewX = -bx / sx, viewY = -by / sy, halfW = w * 0.5 / sx, halfH = h * 0.5 / sy;
    if (ground && hasGround) {
        // A groundMove of 1 keeps the ground's left edge at the view's left edge, less
        // groundOffsetX; smaller values let it start further right.
        ground->setX(-bx / sx - groundOffsetX - w * 0.5 * groundMove);
        ground->setY(groundY + by < -h * 0.5 ? groundY - by / sy - h * 0.5 : groundY);
        // A window wider than the picture widens it, so it still reaches past both sides of the view.
        double own = ground->boundsUnder(gw::Matrix()).width;
        double reach = viewX + halfW + groundOffsetX - ground->x();
        // With the view centred at 300 in a 1280 wide window, groundMove 1 and no offset, the
        // ground starts at -340 and has to reach 940, so a 1000 wide picture is stretched by 1.28.
        // The test of own avoids a division by zero.
        ground->setScaleX(own > 0 ? std::max(1.0, reach / own) : 1);
    }
    if (sky && hasSky && withSky) {
        // The sky is grown about its centre until it covers the view, so no window shape shows past it.
        double cx = -bx / sx * skyMove, cy = -by / sy * skyMove - 200;
        // For a view centred at 300 and skyMove 0.5 the sky's centre is 150; half of a 1280 view
        // then needs 150 + 640 + 2 = 792, so a sky 1280 wide grows by 792 / 640, about 1.24. The
        // larger need of the two axes wins, which keeps the proportions.
        double grow = 1;
        if (skyWidth > 0 && skyHeight > 0)
            grow = std::max({1.0, (std::abs(viewX - cx) + halfW + SKY_MARGIN) / (skyWidth * 0.5),
                             (std::abs(viewY - cy) + halfH + SKY_MARGIN) / (skyHeight * 0.5)});
        sky->setScale(grow);
        // Position is the top left corner, so half the grown size is taken off to keep the centre
        // in place.
        sky->setX(cx - skyWidth * 0.5 * grow);
        sky->setY(cy - skyHeight * 0.5 * grow);
    }
}

// Adding a ghost twice keeps one entry in the list but moves its graphics to the top of
// ghostLayer. The list holds bare pointers, so a ghost has to be removed before it is freed.
void Building::addGhost(Ghost* ghost) {
    if (!ghost) return;
    if (std::find(ghostList.begin(), ghostList.end(), ghost) == ghostList.end()) ghostList.push_back(ghost);
    // Between the people and what stands in front of them.
    if (ghostLayer && ghost->graphics) ghostLayer->addChild(ghost->graphics.get());
    ghost->setBuilding(this);
}

void Building::removeGhost(Ghost* ghost) {
    if (!ghost) return;
    ghostList.erase(std::remove(ghostList.begin(), ghostList.end(), ghost), ghostList.end());
    // A ghost that has already moved on keeps its new parent and building; only ties to this one
    // are cut.
    if (ghostLayer && ghost->graphics && ghost->graphics->parent() == ghostLayer.get())
        ghostLayer->removeChild(ghost->graphics.get());
    if (ghost->building == this) ghost->setBuilding(nullptr);
}

// Jumps where update() would follow, and places the building at once so that the next drawing
// shows the new spot.
void Building::snapCameraToGhost() {
    if (currentGhostPosition)
        if (std::optional<gw::Point> p = currentGhostPosition()) camera->snapTo(p->x, p->y);
    setX(-camera->x());
    setY(-camera->y());
    placeGroundAndSky();
}

// Draws the stage nx by ny times with the building shifted by one stage size between tiles and
// joins the tiles into one picture. The sky is hidden meanwhile. Position and sky are put back
// afterwards; the scale ends at 1 whatever it was before.
std::optional<std::string> Building::takeSnapshot(int nx, int ny, double scale, double offX, double offY,
                                                  const std::string& name) {
    gw::Renderer* renderer = gw::GpuLayer::started() ? gw::GpuLayer::renderer() : nullptr;
    int w = gw::Runtime::stage().stageWidth(), h = gw::Runtime::stage().stageHeight();
    double s = ResizableStage::scale > 0 ? ResizableStage::scale : 1;
    if (!renderer || w <= 0 || h <= 0 || nx <= 0 || ny <= 0) {
        gw::logLine("[Building.takeSnapshot] no stage to draw");
        return std::nullopt;
    }
    gw::RgbaImage result(w * nx, h * ny);
    // Centres the grid on the given offset: two tiles across a 1280 wide stage at scale 1 start at
    // +640 and go on to -640.
    offX += (nx - 1) * w * 0.5 / s;
    offY += (ny - 1) * h * 0.5 / s;
    bool skyShown = sky && sky->visible();
    if (sky) sky->setVisible(false);
    setScale(scale);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            setX(offX - i * w / s);
            setY(offY - j * h / s);
            placeGroundAndSky(false);
            std::optional<gw::RgbaImage> tile =
                renderer->drawToImage(gw::GpuLayer::root(), gw::Rectangle{0, 0, double(w), double(h)});
            // A tile that could not be drawn leaves its area as the new image had it, and the rest
            // goes on.
            if (!tile) continue;
            // Rows are copied singly because the result is wider than a tile. For i = 1, j = 0 and
            // w = 1280 the first row goes to byte 1280 * 4 = 5120. The limits on rows and columns
            // keep an odd-sized tile inside its own cell.
            for (int row = 0; row < tile->height && row < h; ++row)
                std::memcpy(&result.pixels[(static_cast<size_t>(j * h + row) * result.width + i * w) * 4],
                            &tile->pixels[static_cast<size_t>(row) * tile->width * 4],
                            static_cast<size_t>(std::min(tile->width, w)) * 4);
        }
    }
    setScale(1);
    if (sky) sky->setVisible(skyShown);
    setX(-camera->x());
    setY(-camera->y());
    placeGroundAndSky();
    // Debug pictures go to the storage folder, under a plain file name.
    std::string file = std::filesystem::path(name).filename().string();
    // A name like "shots/a" is cut to "a"; one that leaves no usable file name becomes
    // "screenshot".
    if (file.empty() || file == "." || file == "..") file = "screenshot";
    auto saved = FileManager::savePNGFile(gw::Files::storageDir() / (file + ".png"), result);
    if (!saved) return std::nullopt;
    return saved->string();
}

// Releases drawings and atlases but keeps the data, graph and parts, so loadBuilding() can follow
// without another init. A pending load callback is dropped without being called.
void Building::unloadBuilding() {
    _batch.cancel();
    _loadStepTimer.cancel();
    _loadSteps.clear();
    _onLoadCallback = nullptr;
    // The parts let go of their drawings before the atlases are unloaded.
    for (BuildingPart* part : parts())
        if (part) part->unload();
    if (ghostLayer) ghostLayer->removeFromParent();
    for (const char* suffix : {"Back", "Midd", "Fore"})
        TextureManager::unloadAtlas(buildingName + suffix);
    _loaded = false;
}

// Goes further than unloadBuilding(): the parts themselves are freed, so init() has to run again
// before the building can be loaded. The data, graph and rooms stay until then or until the
// destructor.
void Building::destroy() {
    if (onGone) onGone(*this);
    _batch.cancel();
    _loadStepTimer.cancel();
    _loadSteps.clear();
    // The worker is waited for, and its result is then thrown away unused.
    if (_decode.valid()) _decode.wait();
    _decode = {};
    _initBytes = nullptr;
    _onLoadCallback = nullptr;
    for (BuildingPart* part :
         {static_cast<BuildingPart*>(background.get()), hauntables.get(), specials.get()})
        if (part) part->unload();
    for (const char* suffix : {"Back", "Midd", "Fore"})
        TextureManager::destroyAtlas(buildingName + suffix);
    // Unlike parts(), this list includes people and physics, because they too have to be destroyed
    // before the pointers are reset.
    for (BuildingPart* part :
         {static_cast<BuildingPart*>(background.get()), hauntables.get(), people.get(), physics.get(),
          specials.get(), static_cast<BuildingPart*>(doors.get()), animals.get()})
        if (part) part->destroy();
    // Detaches what is still a child while its owner exists, since the resets below free the
    // parts.
    removeChildren();
    background.reset();
    hauntables.reset();
    people.reset();
    physics.reset();
    specials.reset();
    doors.reset();
    animals.reset();
    _loaded = false;
}
