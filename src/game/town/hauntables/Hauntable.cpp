/*
 * Carries one hauntable between its still image and its possessed clip, and keeps image, rope,
 * clip and face point in line with its position and rotation. `load()` makes the still images;
 * `haunt()` requests the kind's atlas, and `onLoadHaunt()` swaps in the clip once it arrives;
 * `unhaunt()` reverses both. `updateGraphics()` does the placing and has to run after a move for
 * the images to follow. `_hauntedByKind` is shared by all instances: it counts the possessed ones
 * of each kind, so that the atlas they share is unloaded when the last one leaves.
 */
#include "game/town/hauntables/Hauntable.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/maths/Vector2D.h"
#include "framework/texture/TextureManager.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/HauntableData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// One row of the table indexed by display state: the clip's label, then the looping type of its
// "inner" part and whether that part plays or rests on frame 1.
struct StateDisplay {
    const char* label;
    int looping;
    bool playing;
};
// Looping types of the player: 1 loops, 3 plays once and stops.
const StateDisplay STATES[] = {{"still", 3, false}, {"still", 3, false}, {"move", 1, true},
                               {"move", 1, true},   {"haunt1", 3, true}, {"haunt2", 3, true},
                               {"haunt3", 3, true}};

// Turns a vector as a display object turned by `r` would turn it.
gw::Point turned(gw::Point v, double r) {
    // A quarter turn takes (1, 0) to (0, 1).
    double c = Vector2D::fastCos(r), s = Vector2D::fastSin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A missing texture gives an image of nothing rather than no image, so every caller can place it.
std::unique_ptr<gw::Image> imageOf(const std::string& atlas, const std::string& name) {
    auto texture = TextureManager::getTextureByName(atlas, name);
    if (!texture) {
        gw::logLine("[Hauntable.load] no texture " + name + " in " + atlas);
        texture = gw::ConcreteTexture::fromColor(1, 1, 0);
    }
    auto img = std::make_unique<gw::Image>(texture);
    img->setTouchable(false);
    return img;
}

} // namespace

Hauntable::Hauntable(HauntableData* d, Building* b, const std::vector<Hauntable*>& soFar)
    : data(d), building(b) {
    // Statistics count kinds, not instances, so only the first of a kind adds to the totals.
    bool first = true;
    for (const Hauntable* h : soFar)
        if (h->hauntableID() == hauntableID()) first = false;
    if (first && building && building->stats) {
        // A kind with 3 powers and a non-zero `moveType` adds 4; its further instances add
        // nothing.
        building->stats->hauntsTotal += static_cast<int>(data->powers.size()) + (data->moveType != 0 ? 1 : 0);
        building->stats->hauntablesTotal += 1;
    }
    if (data->kavuClip && building && building->data) {
        // The clip lives in the building's records; the player keeps them alive.
        hauntedPlayer =
            std::make_unique<KavuPlayer>(std::shared_ptr<KavuClip>(building->data, data->kavuClip));
        hauntedPlayer->gotoAndStop(2);
        hauntedPlayer->gotoAndStop(1, "inner");
        hauntedPlayer->gotoAndStop(1, "inner.$face");
        // Stays off until `onLoadHaunt()` has given the player its images.
        hauntedPlayer->enabled = false;
    }
}

Hauntable::~Hauntable() {
    *_alive = false;
    // One destroyed while possessed gives up its share of the atlas here, as `unhaunt()` would
    // have done.
    if (isHaunted && --_hauntedByKind[hauntableID()] <= 0) {
        _hauntedByKind.erase(hauntableID());
        TextureManager::unloadAtlas(atlasName());
    }
    if (hauntedPlayer) hauntedPlayer->destroy();
}

int Hauntable::hauntableID() const {
    return data->hauntableID;
}

std::string Hauntable::atlasName() const {
    return "hauntable" + std::to_string(hauntableID());
}

int Hauntable::faceFrame() const {
    return currentGhostFace ? currentGhostFace() : 1;
}

void Hauntable::setDisplayState(int state) {
    // Without this, repeating a state would restart its animation from frame 1.
    if (state == _displayState) return;
    _displayState = state;
    applyDisplayState();
}

void Hauntable::applyDisplayState() {
    // `STATES` has seven rows, so `DISPLAY_HAUNTING_THIRD` may not exceed 6 unless rows are added.
    if (hauntedPlayer && _displayState >= 0 && _displayState <= DISPLAY_HAUNTING_THIRD) {
        const StateDisplay& s = STATES[_displayState];
        hauntedPlayer->gotoAndStopLabel(s.label, "", true);
        hauntedPlayer->setLooping(s.looping, "inner");
        if (s.playing)
            hauntedPlayer->gotoAndPlay(1, "inner", true);
        else
            hauntedPlayer->gotoAndStop(1, "inner", true);
        // Set after the jumps above, so the face shows the ghost's frame whatever they selected.
        hauntedPlayer->gotoAndStop(faceFrame(), "inner.$face");
    }
    updateGraphics();
}

bool Hauntable::hasDisplayState(int state) const {
    // Holds even without a clip, since the still image can show it.
    if (state == DISPLAY_NORMAL) return true;
    if (state < 0 || state > DISPLAY_HAUNTING_THIRD || !hauntedPlayer) return false;
    return hauntedPlayer->hasFrameLabel(STATES[state].label);
}

std::string Hauntable::ropeColourText() const {
    char buf[8];
    // The mask keeps six hex digits, which fit the buffer with the terminator. A colour of 16
    // gives "000010", and -1 gives "ffffff" instead of eight digits cut short.
    std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(data->ropeColour) & 0xffffffu);
    return buf;
}

void Hauntable::load() {
    const std::string& atlas = building ? building->atlasNameUnhaunted : std::string();
    unhauntedGraphic = imageOf(atlas, "u" + std::to_string(data->unhauntedImageID));
    unhauntedGraphic->setScale(overQuality);
    if (ropePos) {
        std::string colour = ropeColourText();
        rope = imageOf(atlas, "rope" + colour);
        rope->setScale(0.5);
        // The pivot lies on the rope's top edge, so the rope swings about `ropePos`.
        rope->setPivot(2.5, 0);
        rope->setPosition(ropePos->x, ropePos->y);
        if (useRopeBases) {
            ropeBase = imageOf(atlas, "base" + colour);
            ropeBase->setPosition(ropePos->x - 40, ropePos->y - 5);
        }
    }
    updateGraphics();
}

void Hauntable::unload() {
    // The player is kept: it belongs to the object's whole life, and `load()` can make these three
    // again.
    unhauntedGraphic.reset();
    rope.reset();
    ropeBase.reset();
}

void Hauntable::release() {
    TextureManager::destroyAtlas(atlasName());
}

void Hauntable::haunt() {
    isHaunted = isLoading = true;
    facePos = position;
    if (building && building->camera) {
        building->camera->springConst = 0.3;
        building->camera->damping = 0.1;
    }
    // Each call needs one matching `unhaunt()`. A second call in between would leave the count too
    // high and the atlas loaded.
    ++_hauntedByKind[hauntableID()];
    // The load may finish after this object is gone. The callback therefore checks the flag, which
    // the destructor clears, before it touches `this`.
    std::weak_ptr<bool> alive = _alive;
    TextureManager::loadAtlas(
        atlasName(),
        [this, alive](bool) {
            auto a = alive.lock();
            if (a && *a) onLoadHaunt();
        },
        true);
}

void Hauntable::onLoadHaunt() {
    // Left again before the atlas came: nothing to show.
    if (!isHaunted || !isLoading) return;
    // Cleared before `updateGraphics()` below, which renders the clip only when nothing is
    // loading. The clip thus stands in its place before it joins the layer.
    isLoading = false;
    if (unhauntedGraphic) unhauntedGraphic->setVisible(false);
    if (hauntedPlayer) {
        hauntedPlayer->setImageList(atlasName(), "h");
        hauntedPlayer->gotoAndStop(2);
        hauntedPlayer->gotoAndStop(1, "inner");
        hauntedPlayer->enabled = true;
        hauntedPlayer->gotoAndStop(faceFrame(), "inner.$face");
    }
    updateGraphics();
    if (gw::DisplayObjectContainer* layer = layerOf ? layerOf(true) : nullptr) {
        if (rope) layer->addChild(rope.get());
        if (ropeBase) layer->addChild(ropeBase.get());
        if (hauntedPlayer) layer->addChild(hauntedPlayer->graphic);
    }
    if (rope) setRope(true);
}

void Hauntable::unhaunt() {
    // Remembered because the count may only be lowered for a hauntable that was really possessed.
    bool was = isHaunted;
    isHaunted = false;
    // Makes an atlas callback that arrives later return without effect.
    isLoading = false;
    if (unhauntedGraphic) unhauntedGraphic->setVisible(true);
    if (gw::DisplayObjectContainer* layer = layerOf ? layerOf(false) : nullptr) {
        if (rope) layer->addChild(rope.get());
        if (ropeBase) layer->addChild(ropeBase.get());
    }
    if (hauntedPlayer && hauntedPlayer->graphic && hauntedPlayer->graphic->parent())
        hauntedPlayer->graphic->parent()->removeChild(hauntedPlayer->graphic);
    if (building && building->camera) {
        building->camera->springConst = 0.7;
        building->camera->damping = 0.3;
    }
    force = {0, 0};
    if (hauntedPlayer) {
        // The player lets go of the atlas images before the atlas may be unloaded below.
        hauntedPlayer->setImageList("", "");
        hauntedPlayer->gotoAndStop(2);
        hauntedPlayer->gotoAndStop(1, "inner");
        hauntedPlayer->enabled = false;
    }
    // Another possessed instance of the kind still draws from the atlas.
    if (was && --_hauntedByKind[hauntableID()] <= 0) {
        // With two possessed, the first to leave brings the count to 1 and the atlas stays; the
        // second brings it to 0 and ends here.
        _hauntedByKind.erase(hauntableID());
        TextureManager::unloadAtlas(atlasName());
    }
    if (rope) setRope(false);
}

void Hauntable::setRope(bool haunted) {
    const std::string& atlas = building ? building->atlasNameUnhaunted : std::string();
    // A texture that is not found leaves the present one showing.
    std::string suffix = haunted ? "ghost" : ropeColourText();
    if (rope)
        if (auto t = TextureManager::getTextureByName(atlas, "rope" + suffix)) rope->setTexture(t);
    if (useRopeBases && ropeBase)
        if (auto t = TextureManager::getTextureByName(atlas, "base" + suffix)) ropeBase->setTexture(t);
}

void Hauntable::glow() {
    // There is no still image before `load()` or after `unload()`.
    if (!unhauntedGraphic) return;
    // The ghost marks its choice on every frame it hovers: each filter is made once, on its first use.
    if (OruConfig::HIGH_SPEC) {
        if (!_glowFilter) _glowFilter = std::make_shared<gw::GlowFilter>(0xFFFFFF, 2, 2, 0.5);
        unhauntedGraphic->setFilter(_glowFilter);
    } else {
        if (!_lightFilter) {
            auto light = std::make_shared<gw::ColorMatrixFilter>();
            light->adjustBrightness(0.3);
            _lightFilter = light;
        }
        unhauntedGraphic->setFilter(_lightFilter);
    }
}

void Hauntable::unGlow() {
    if (unhauntedGraphic) unhauntedGraphic->setFilter(nullptr);
}

void Hauntable::addRope(double x, double y) {
    // Needed before `load()`, which makes a rope image only when this is set.
    ropePos = gw::Point{x, y};
}

void Hauntable::updateGraphics() {
    if (unhauntedGraphic) {
        gw::Point uc = data->unhauntedCenter ? gw::Point{data->unhauntedCenter->x, data->unhauntedCenter->y}
                                             : gw::Point{};
        // Subtracting the turned centre makes the image rotate about `position`. With centres
        // adding up to (10, 20) and position (100, 100), the image goes to (90, 80) unturned and
        // to (120, 90) after a quarter turn.
        gw::Point h = turned({center.x + uc.x, center.y + uc.y}, rotation);
        unhauntedGraphic->setRotation(rotation);
        unhauntedGraphic->setPosition(position.x - h.x, position.y - h.y);
    }
    gw::Point c = turned(center, rotation);
    if (rope && ropePos) {
        // From the rope's fixed end to the hauntable's origin.
        gw::Point r{position.x - c.x - ropePos->x, position.y - c.y - ropePos->y};
        // The angle from straight up, clockwise, as the vector type measures it.
        double angle = std::atan2(r.x, -r.y);
        // A rope hanging straight down, r = (0, 100), measures PI, and adding PI makes a full
        // turn, so the image keeps its upright pose. Its vertical scale is then 100 / 200 = 0.5.
        rope->setRotation(angle + PI);
        rope->setScaleY(std::hypot(r.x, r.y) / 200);
    }
    if (!isHaunted) return;
    // After a reset eleven calls pass quietly and the twelfth reports, so usage is sent on every
    // twelfth update while possessed.
    if (_usage++ > 10) {
        _usage = 0;
        if (reportUsage)
            reportUsage(hauntableID());
        else
            OruGameStats::reportHauntableUsage(hauntableID());
    }
    _p = {position.x - c.x, position.y - c.y};
    if (hauntedPlayer && !isLoading) {
        // The face frame is chosen before the render, so that the render draws it.
        hauntedPlayer->gotoAndStop(faceFrame(), "inner.$face");
        gw::Matrix m;
        m.concat(
            {std::cos(rotation), std::sin(rotation), -std::sin(rotation), std::cos(rotation), _p.x, _p.y});
        hauntedPlayer->render(&m);
    }
    placeFace();
}

void Hauntable::updateFacePos() {
    // The clip has not been rendered for this possession yet, so its face matrix cannot be used.
    if (isLoading) {
        facePos = position;
        return;
    }
    placeFace();
}

void Hauntable::placeFace() {
    const gw::Matrix* face = hauntedPlayer ? hauntedPlayer->getStateMatrix("inner.$face") : nullptr;
    if (!face) {
        facePos = position;
        return;
    }
    // The player was rendered under the turn and p, so the face's matrix already stands there: only the
    // (10, 10) inside the face is still to be turned and added.
    double cs = std::cos(rotation), sn = std::sin(rotation);
    // Unturned, the point is (tx + 10, ty + 10); after a quarter turn it is (tx - 10, ty + 10).
    facePos = {face->tx + 10 * cs - 10 * sn, face->ty + 10 * sn + 10 * cs};
}

int Hauntable::hauntedInstances(int id) {
    // Uses `find` because indexing would add an empty entry for each kind asked about.
    auto it = _hauntedByKind.find(id);
    return it == _hauntedByKind.end() ? 0 : it->second;
}

void Hauntable::reset() {
    // An instance still possessed can leave afterwards: its missing count drops to -1, which the
    // `<= 0` tests treat as the last one.
    _hauntedByKind.clear();
    overQuality = StillQuality::TOWN;
    useRopeBases = true;
}
