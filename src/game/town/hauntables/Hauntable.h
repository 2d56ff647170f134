#pragma once

#include "game/town/hauntables/StillQuality.h"
#include "platform/geom/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Building;
class HauntableData;
class KavuPlayer;
namespace gw {
class DisplayObjectContainer;
class Image;
class FragmentFilter;
} // namespace gw

// One object of a building that a ghost can slip into: a still image from the building's atlas while nobody
// is inside, the kind's possessed clip from its own atlas "hauntable<id>" while a ghost is. The building's
// physics owns its body and copies position and rotation in every frame.
class Hauntable {
public:
    static constexpr int DISPLAY_NORMAL = 0;
    static constexpr int DISPLAY_POSSESSED = 1;
    static constexpr int DISPLAY_MOVING = 2;
    static constexpr int DISPLAY_FLOATING = 3;
    static constexpr int DISPLAY_HAUNTING_FIRST = 4;
    static constexpr int DISPLAY_HAUNTING_SECOND = 5;
    static constexpr int DISPLAY_HAUNTING_THIRD = 6;

    // The scale of the still image, set by the mode screens from their buildings' row of StillQuality.
    static inline double overQuality = StillQuality::TOWN;
    static inline bool useRopeBases = true;
    // The face frame of the ghost in play ("inner.$face"); frame 1 while the roster gives none.
    static inline std::function<int()> currentGhostFace;
    // Counts a use of a kind while it is possessed; the game statistics by default.
    static inline std::function<void(int)> reportUsage;

    // `soFar` holds the hauntables of the building made before this one: the first of its kind counts the
    // kind into the building's totals.
    Hauntable(HauntableData* data, Building* building, const std::vector<Hauntable*>& soFar);
    ~Hauntable();
    Hauntable(const Hauntable&) = delete;
    Hauntable& operator=(const Hauntable&) = delete;

    HauntableData* const data;
    Building* const building;
    int physicsID = -1; // no body until the physics gives one
    double mass = 1;
    gw::Point center;
    int roomID = 0;
    bool isBackLayer = false, isFrontLayer = false;
    bool isLoading = false, isHaunted = false, isHaunting = false;
    gw::Point force, position, facePos;
    double rotation = 0;

    std::unique_ptr<gw::Image> unhauntedGraphic, rope, ropeBase;
    std::optional<gw::Point> ropePos;
    std::unique_ptr<KavuPlayer> hauntedPlayer; // none for a kind without a clip

    // Where the container puts a hauntable's drawings: the inactive or active layer of its pair.
    std::function<gw::DisplayObjectContainer*(bool active)> layerOf;

    int hauntableID() const;
    std::string atlasName() const;
    int displayState() const { return _displayState; }
    void setDisplayState(int state);
    bool hasDisplayState(int state) const;

    void haunt();
    void onLoadHaunt();
    void unhaunt();
    void glow();
    void unGlow();
    void addRope(double x, double y);
    void setRope(bool haunted);
    void updateGraphics();
    void updateFacePos();
    void load();
    void unload();
    void release();

    // The atlas's possessed instances of each kind, which keep it loaded.
    static int hauntedInstances(int hauntableID);
    static void reset();

private:
    void applyDisplayState();
    void placeFace();
    std::string ropeColourText() const;
    int faceFrame() const;

    int _displayState = DISPLAY_NORMAL;
    int _usage = 0;
    gw::Point _p;
    // Gone with the hauntable, so a load that answers later does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The marks of the ghost's choice, for a machine that can afford a glow and for one that cannot.
    std::shared_ptr<gw::FragmentFilter> _glowFilter, _lightFilter;
    static inline std::map<int, int> _hauntedByKind;
};
