#include "game/town/buildings/Building.h"

#include "framework/assets/AssetManager.h"
#include "framework/files/FileManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "game/data/OruConfig.h"
#include "game/town/buildings/BuildingData.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

Building::Building(int buildingID, std::string buildingName, BuildingStats* stats, bool singleLayer,
                   bool hasGround, bool hasSky, bool camCanMove)
    : buildingID(buildingID), buildingName(std::move(buildingName)), stats(stats), singleLayer(singleLayer),
      hasGround(hasGround), hasSky(hasSky), camCanMove(camCanMove) {
    const std::string& n = this->buildingName;
    std::string fore = n + "Fore";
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
    if (onGone) onGone(*this);
    // A load still under way never calls back into a building that is gone.
    _batch.cancel();
    removeChildren();
}

void Building::tightenCamera() {
    camera->setCentre(640, 360, 1, 1);
}

void Building::loosenCamera() {
    camera->setCentre(640, 360, 400, 400);
}

bool Building::init() {
    std::string id = BuildingData::assetId(buildingName);
    AssetManager::ByteArrayPtr bytes = AssetManager::hasAsset(id) ? AssetManager::getByteArray(id) : nullptr;
    if (!bytes) {
        gw::logLine("[Building.init] no building data \"" + id + "\"");
        return false;
    }
    std::string why;
    data = BuildingData::read(bytes->bytes(), bytes->length(), &why);
    if (!data) {
        gw::logLine("[Building.init] damaged building data \"" + id + "\": " + why);
        return false;
    }

    _rooms.clear();
    roomLookup.assign(1, nullptr);
    roomList.clear();
    for (int i = 1; i <= BuildingData::ROOM_SLOTS; ++i) {
        _rooms.push_back(std::make_unique<BuildingRoom>(i));
        roomLookup.push_back(_rooms.back().get());
        roomList.push_back(_rooms.back().get());
    }

    background = std::make_unique<BuildingBackground>(data, *this);
    graph = std::make_unique<Graph>(*data, roomLookup, this);
    auto make = [this](const PartMaker& maker) { return maker ? maker(data, *this) : nullptr; };
    physics = make(makePhysics);
    hauntables = make(makeHauntables);
    people = make(makePeople);
    specials = make(makeSpecials);
    doors = std::make_unique<BuildingDoors>(data, *this);
    animals = make(makeAnimals);
    ghostLayer = std::make_unique<gw::Sprite>();
    return true;
}

std::vector<BuildingPart*> Building::parts() const {
    return {background.get(), hauntables.get(), specials.get(), doors.get(), animals.get()};
}

std::vector<std::string> Building::atlasNames() const {
    if (singleLayer) return {buildingName + "Fore"};
    return {buildingName + "Back", buildingName + "Midd", buildingName + "Fore"};
}

void Building::loadBuilding(std::function<void(bool)> onLoadCallback) {
    _batch.cancel();
    _onLoadCallback = std::move(onLoadCallback);
    if (!data) {
        gw::logLine("[Building.loadBuilding] \"" + buildingName + "\" has no building data");
        onAtlasesLoaded(false);
        return;
    }
    _batch = TextureManager::loadAtlasBatch(atlasNames(), [this](bool ok) { onAtlasesLoaded(ok); });
}

void Building::onAtlasesLoaded(bool ok) {
    std::function<void(bool)> callback = std::move(_onLoadCallback);
    _onLoadCallback = nullptr;
    if (!ok) {
        if (data) gw::logLine("[Building.loadBuilding] an atlas of \"" + buildingName + "\" did not load");
        if (callback) callback(false);
        return;
    }
    for (BuildingPart* part : parts())
        if (part) part->load();
    if (signLeft && signRight) {
        signLeft->gotoAndStop(signLeftFrame);
        signRight->gotoAndStop(signRightFrame);
        signLeft->render();
        signRight->render();
        if (signLeft->graphic) signLeft->graphic->setX(camBounds.left() + signLeftOffset);
        if (signRight->graphic) signRight->graphic->setX(camBounds.right() - signRightOffset);
    }
    stackLayers();
    ghostLocks.leftLock = buildingLeft == nullptr;
    ghostLocks.rightLock = buildingRight == nullptr;
    ghostLocks.verticalLock = lockVertical;
    ghostLocks.lockEdgeLeft = camBounds.left() + 100;
    ghostLocks.lockEdgeRight = camBounds.right() - 100;
    ghostLocks.lockEdgeTop = camBounds.top() + 100;
    ghostLocks.lockEdgeBottom = camBounds.bottom() - 100;
    camera->setBounds(camBounds.left(), camBounds.right(), camBounds.top(), camBounds.bottom());
    _loaded = true;
    if (callback) callback(true);
}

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
    if (touch) {
        setTouchable(true);
        if (background)
            for (BuildingLayer slot : {BuildingLayer::ROOMS_BG2, BuildingLayer::ROOMS_BG,
                                       BuildingLayer::ROOMS, BuildingLayer::FOREGROUND, BuildingLayer::WALLS})
                if (gw::DisplayObject* o = background->layer(slot)) o->setTouchable(true);
    }
}

void Building::occupiedEdges(std::vector<const GraphVert*>& out) const {
    for (const BuildingPart* part : {people.get(), animals.get()})
        if (part) part->occupiedEdges(out);
}

gw::Point Building::listenerPosition() const {
    if (currentGhostPosition)
        if (std::optional<gw::Point> p = currentGhostPosition()) return *p;
    return {camera->x(), camera->y()};
}

void Building::update() {
    bool twice = OruConfig::TARGETING_30_FPS;
    if (physics) physics->update();
    if (specials) specials->update();
    if (people) {
        people->update();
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
    if (ground && hasGround) {
        ground->setX(-bx / sx - groundOffsetX - w * 0.5 * groundMove);
        ground->setY(groundY + by < -h * 0.5 ? groundY - by / sy - h * 0.5 : groundY);
    }
    if (sky && hasSky && withSky) {
        sky->setX(-bx / sx * skyMove - skyWidth * 0.5);
        sky->setY(-by / sy * skyMove - skyHeight * 0.5 - 200);
    }
}

void Building::snapCameraToGhost() {
    if (currentGhostPosition)
        if (std::optional<gw::Point> p = currentGhostPosition()) camera->snapTo(p->x, p->y);
    setX(-camera->x());
    setY(-camera->y());
    placeGroundAndSky();
}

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
            if (!tile) continue;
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
    if (file.empty() || file == "." || file == "..") file = "screenshot";
    auto saved = FileManager::savePNGFile(gw::Files::storageDir() / (file + ".png"), result);
    if (!saved) return std::nullopt;
    return saved->string();
}

void Building::unloadBuilding() {
    _batch.cancel();
    _onLoadCallback = nullptr;
    for (BuildingPart* part : parts())
        if (part) part->unload();
    if (ghostLayer) ghostLayer->removeFromParent();
    for (const char* suffix : {"Back", "Midd", "Fore"})
        TextureManager::unloadAtlas(buildingName + suffix);
    _loaded = false;
}

void Building::destroy() {
    _batch.cancel();
    _onLoadCallback = nullptr;
    for (BuildingPart* part :
         {static_cast<BuildingPart*>(background.get()), hauntables.get(), specials.get()})
        if (part) part->unload();
    for (const char* suffix : {"Back", "Midd", "Fore"})
        TextureManager::destroyAtlas(buildingName + suffix);
    for (BuildingPart* part :
         {static_cast<BuildingPart*>(background.get()), hauntables.get(), people.get(), physics.get(),
          specials.get(), static_cast<BuildingPart*>(doors.get()), animals.get()})
        if (part) part->destroy();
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
