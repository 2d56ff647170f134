#pragma once

#include "framework/texture/TextureManager.h"
#include "game/town/buildings/BuildingBackground.h"
#include "game/town/buildings/BuildingCamera.h"
#include "game/town/buildings/BuildingDef.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/buildings/BuildingPart.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/Graph.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/geom/Geometry.h"
#include "platform/runtime/Timers.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BuildingData;
class BuildingStats;
class Ghost;
namespace gw {
class ByteArray;
}
class KavuClip;
class KavuPlayer;

// Where the ghost may fly in the loaded building: a side without a neighbour locks it in, 100 inside the
// camera bounds.
struct GhostLocks {
    bool leftLock = true, rightLock = true, verticalLock = true;
    double lockEdgeLeft = 0, lockEdgeRight = 0, lockEdgeTop = 0, lockEdgeBottom = 0;
};

// One level: a building seen from the side with its rooms and parts. It is a display container placed at the
// negative of its camera's position, so moving the camera scrolls everything in it. Its definition's fields
// are its settings, which the screens may still change before init (and the camera's and signs' before
// loadBuilding).
class Building : public gw::Sprite, public BuildingDef {
public:
    static constexpr int BUILDING_MUSEUM = 1;
    static constexpr int BUILDING_HOSPITAL = 2;
    static constexpr int BUILDING_CLOCK = 3;
    static constexpr int BUILDING_THEATRE = 4;
    static constexpr int BUILDING_SHIP = 5;
    static constexpr int BUILDING_STORE = 6;
    static constexpr int BUILDING_MANSION = 7;
    static constexpr int BUILDING_TRAIN = 8;
    static constexpr int BUILDING_TUTORIAL = 9;

    // Shared by the buildings of a mode; owned by the mode's screen.
    static inline gw::DisplayObject* sky = nullptr;
    static inline gw::DisplayObject* ground = nullptr;
    static inline std::shared_ptr<KavuClip> signsClip;
    static inline KavuPlayer* signLeft = nullptr;
    static inline KavuPlayer* signRight = nullptr;
    // The current ghost's position, given by the ghost roster; without one the camera stays where it is and
    // sounds are placed from the camera.
    static inline std::function<std::optional<gw::Point>()> currentGhostPosition;
    // Called as a building goes (from destroy, while its parts are still there, and from the destructor), so
    // that what outlives it (the roster's ghosts) lets go of it and its parts first.
    static inline std::function<void(Building&)> onGone;

    // Makers of the parts that their own packages build; a part without a maker is absent.
    using PartMaker =
        std::function<std::unique_ptr<BuildingPart>(const std::shared_ptr<BuildingData>&, Building&)>;
    static inline PartMaker makePhysics, makeHauntables, makePeople, makeSpecials, makeAnimals;

    explicit Building(const BuildingDef& def);
    Building(int buildingID, std::string buildingName, BuildingStats* stats, bool singleLayer = false,
             bool hasGround = true, bool hasSky = true, bool camCanMove = true);
    ~Building() override;

    // The neighbours in the level's row; a side without one locks the ghost in.
    Building* buildingLeft = nullptr;
    Building* buildingRight = nullptr;

    std::string atlasNameRooms, atlasNameUnhaunted, atlasNameSpecials, atlasNameRoomsBG2, atlasNameRoomsBG,
        atlasNameForeground, atlasNameWalls, atlasNameAnimals, atlasNameDoors;

    // Parts.
    std::unique_ptr<BuildingCamera> camera;
    std::unique_ptr<BuildingBackground> background;
    std::unique_ptr<Graph> graph;
    std::unique_ptr<BuildingPart> physics, hauntables, people, specials;
    std::unique_ptr<BuildingDoors> doors;
    std::unique_ptr<BuildingPart> animals;
    std::unique_ptr<gw::Sprite> ghostLayer;
    // The ghosts in the building, in the order they came in: the one list of them that the level steps, a
    // special person's death adds to, and a floating ghost looks in for one to take over.
    std::vector<Ghost*> ghostList;
    std::vector<BuildingRoom*> roomLookup; // index = room id; 0 is empty
    std::vector<BuildingRoom*> roomList;
    std::shared_ptr<BuildingData> data;
    GhostLocks ghostLocks;

    void tightenCamera();
    void loosenCamera();

    // Reads the data file and makes the rooms and parts. False, after one log line, when the file is missing
    // or damaged: the building then has no parts and cannot load.
    bool init();
    // init in two halves, so that the file decodes on a worker in between: startInit reads the file (one log
    // line when there is none) and starts its decode; finishInit waits for the decode if it has not ended and
    // makes the rooms and parts, with init's result.
    void startInit();
    bool finishInit();
    // Whether finishInit would not wait: the decode has ended, or none runs.
    bool isDecoded() const;

    struct Decoded {
        std::shared_ptr<BuildingData> data;
        std::string why;
    };
    // Loads the atlases, builds the drawings and stacks them; calls back once, with false (after one log
    // line) when the building has no data or an atlas would not load. The work is spread over frames (one
    // atlas file, one texture sent to the GPU or one part's drawings a frame), so that no frame of a switch
    // holds it all; the building is whole when the callback comes.
    void loadBuilding(std::function<void(bool)> onLoadCallback);
    void unloadBuilding();
    void destroy();
    void update();
    void snapCameraToGhost();
    // Puts the ghost in the list (once) and its drawing on the ghost layer, and tells it its building.
    void addGhost(Ghost* ghost);
    // Takes the ghost out of the list and off the layer; a ghost that was in this building is in none after.
    void removeGhost(Ghost* ghost);
    // Writes a tiled picture of the building as name + ".png" in the storage folder; the file, or none.
    std::optional<std::string> takeSnapshot(int nx = 3, int ny = 3, double scale = 1, double offX = 0,
                                            double offY = 0, const std::string& name = "screenshot");

    bool isLoaded() const { return _loaded; }
    // The parts' layers that exist, from back to front, as the building stacks them.
    std::vector<gw::DisplayObject*> layerStack() const;
    // Every edge that a person of the building stands on; the doors open for them, not for the animals.
    void occupiedEdges(std::vector<const GraphVert*>& out) const;
    // Where sounds are heard from: the current ghost, else the camera.
    gw::Point listenerPosition() const;

private:
    std::vector<BuildingPart*> parts() const;
    std::vector<std::string> atlasNames() const;
    bool makeParts(std::shared_ptr<BuildingData> decoded, const std::string& why);
    void onAtlasesLoaded(bool ok);
    void runLoadStep();
    void finishLoad();
    void stackLayers();
    void placeGroundAndSky(bool withSky = true);

    std::vector<std::unique_ptr<BuildingRoom>> _rooms;
    std::function<void(bool)> _onLoadCallback;
    TextureBatchHandle _batch;
    // The load's remaining steps, run one a frame, and the timer of the next one.
    std::vector<std::function<void()>> _loadSteps;
    size_t _loadStep = 0;
    gw::TimerHandle _loadStepTimer;
    // The data file between startInit and finishInit, and its decode under way.
    std::shared_ptr<gw::ByteArray> _initBytes;
    std::future<Decoded> _decode;
    bool _loaded = false;
};
