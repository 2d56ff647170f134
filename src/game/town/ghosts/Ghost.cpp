/*
 * Runs a ghost's flight, face, tails and voice. The constructor builds the drawing and load() puts
 * the floating action on the stack; from then on update() lets the current action act and, unless
 * the ghost is haunting, moves it by one step. simulate() turns the velocity into a new position,
 * rotation and head frame, and render() places the face from them. Tails are not recorded here in
 * update() but through the separate tail methods. The locks are static, so one building's settings
 * steer all ghosts at once.
 */
#include "game/town/ghosts/Ghost.h"

#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/data/OruGameStats.h"
#include "game/town/actions/GhostFloatingAction.h"
#include "game/town/actions/GhostHauntingAction.h"
#include "game/town/buildings/Building.h"
#include "platform/display/MeshBatch.h"

#include <cmath>

namespace {

std::string capitalised(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
    return name;
}

// The rows below are filled in by position, so the order of these fields must match the numbers in
// tailsOf().
struct TailRow {
    double x, y, startThick, dTail, thickDepth, wiggleDepth, xAdd;
    int thickType;
};

std::vector<TailRow> tailsOf(int type) {
    switch (type) {
    case Ghost::GHOST_BOY:
        return {{0, -10, 43, 2.2, 0.3, 0.5, 0, 5}};
    case Ghost::GHOST_THIEF:
        return {{0, -10, 40, 2, 0, 0.4, 0, 4}};
    case Ghost::GHOST_ACTOR:
        return {{0, -10, 28, 2.2, 0, 0.4, 0, 2}};
    case Ghost::GHOST_PHANTOM:
        return {{-10, -12, 18, 1.2, 0, 0.1, 0, 5},
                {0, -13, 25, 2, 0, 0.1, 0, 5},
                {10, -12, 18, 1.2, 0, 0.1, 0, 5}};
    case Ghost::GHOST_CAPTAIN:
        return {{0, -30, 14, 1, 0, 0.2, 0, 1}};
    case Ghost::GHOST_NURSE:
        return {{-30, 23, 10, 1, 0, 1, -0.3, 1}, {0, 0, 22, 2, 0, 0.05, 0, 1}, {30, 23, 10, 1, 0, 1, 0.3, 1}};
    case Ghost::GHOST_CLOWN:
        return {{0, -10, 36, 2, 0, 0.2, 0, 3}};
    case Ghost::GHOST_DIVER:
        return {{-12, -18, 12, 1.7, 0, 0.1, -0.3, 5},
                {-4, -22, 14, 1.7, 0, 0.1, -0.1, 5},
                {4, -22, 14, 1.7, 0, 0.1, 0.1, 5},
                {12, -18, 12, 1.7, 0, 0.1, 0.3, 5}};
    case Ghost::GHOST_CHEF:
        return {{0, -8, 18, 2.2, 0, 0, 0, 1}};
    case Ghost::GHOST_PHARAOH:
        return {{0, -10, 15, 2.2, 1, 1, 0, 1}};
    case Ghost::GHOST_GIRL:
        return {{0, -30, 36, 2.2, 0.3, 0.5, 0, 5}};
    case Ghost::GHOST_ORIGINAL:
        return {{0, -10, 56, 1.8, 0.3, 0.6, 0, 5}};
    case Ghost::GHOST_PUFF:
        // No rows, so this type has no tails, and the loops over them do nothing.
        return {};
    default:
        return {{0, -20, 36, 2.2, 0.3, 0.5, 0, 5}}; // the guests
    }
}

} // namespace

// The radial lock is not part of this: while it is on, simulate() ignores the edges set here.
void Ghost::setLocks(const GhostLocks& locks) {
    leftLock = locks.leftLock;
    rightLock = locks.rightLock;
    verticalLock = locks.verticalLock;
    lockEdgeLeft = locks.lockEdgeLeft;
    lockEdgeRight = locks.lockEdgeRight;
    lockEdgeTop = locks.lockEdgeTop;
    lockEdgeBottom = locks.lockEdgeBottom;
}

void Ghost::resetStatics() {
    faceAnims.reset();
    radialLock = verticalLock = leftLock = rightLock = false;
    // Goes through the setter because simulate() compares with the squared radius, which has to
    // change along with the plain one.
    setRadialLockRadius(230);
    lockEdgeTop = -250;
    lockEdgeBottom = 250;
    lockEdgeLeft = 250;
    lockEdgeRight = -250;
}

// An ID outside the name table gives an empty name. The three positions are held by reference and
// must outlive the ghost.
Ghost::Ghost(int ghostID, Vector2D& homePosition, Vector2D& leavePosition, Vector2D& humanPosition,
             int hauntableTrigger, int hauntableFace, int moansNum)
    : ghostID(ghostID),
      ghostName(ghostID >= 0 && ghostID < int(GHOST_NAMES.size()) ? std::string(GHOST_NAMES[ghostID]) : ""),
      ghostInnerName(ghostName + ".inner.ghost"), homePosition(homePosition), leavePosition(leavePosition),
      humanPosition(humanPosition), hauntableTrigger(hauntableTrigger), hauntableFace(hauntableFace) {
    std::string display = capitalised(ghostName);
    possessSound = "voices/ghosts specials/" + display + " Possess.mp3";
    unpossessSound = "voices/ghosts specials/" + display + " Unpossess.mp3";
    for (int n = 1; n <= moansNum; ++n)
        moanSounds.push_back("voices/ghosts specials/" + display + " Moan " + std::to_string(n) + ".mp3");

    // Starts the ghost close to home rather than exactly on it: a draw of 0.5 puts x 0.01 to the
    // right, and a draw of 0.5 leaves y unchanged.
    position.setFromNumbers(homePosition.x + Random::next() * 2 - 0.99,
                            homePosition.y + Random::next() * 2 - 1);

    // The faces must be set before the ghost is made. Without them there is no face player, which
    // is why its uses below are guarded.
    if (faceAnims) {
        _facePlayer = std::make_unique<KavuPlayer>(faceAnims, "", "g");
        _facePlayer->onlyRenderWhenDirty = false;
    }
    graphics = std::make_unique<gw::Sprite>();
    setTailFromType();
    // Added after the tails, so the face is drawn in front of them.
    if (_facePlayer && _facePlayer->graphic) graphics->addChild(_facePlayer->graphic);
}

// Only what the ghost owns: an object's haunting action on its stack may be gone already.
Ghost::~Ghost() {
    if (_floatingAction) _floatingAction->destroy();
    if (_facePlayer) {
        if (graphics && _facePlayer->graphic) graphics->removeChild(_facePlayer->graphic);
        _facePlayer->destroy();
    }
}

// Appends to the tails, so it is meant to run once, from the constructor. Each tail keeps a plain
// pointer back to this ghost.
void Ghost::setTailFromType() {
    for (const TailRow& t : tailsOf(ghostID)) {
        auto tail = std::make_unique<GhostTail>(Vector2D(t.x, t.y), t.startThick, t.dTail, t.thickDepth,
                                                t.wiggleDepth, t.xAdd, t.thickType);
        tail->ghost = this;
        graphics->addChild(tail->graphic.get());
        _tails.push_back(std::move(tail));
    }
    _tailsNum = static_cast<int>(_tails.size());
}

void Ghost::setAtlasName(const std::string& name) {
    if (_facePlayer) _facePlayer->setImageList(name, "g");
    for (auto& tail : _tails)
        tail->setAtlasName(name);
}

void Ghost::load() {
    if (_facePlayer) {
        _facePlayer->gotoAndStop(ghostID);
        _facePlayer->gotoAndStop(1, "head");
        _facePlayer->gotoAndStop(1, "head.face");
    }
    // Puts the face at the ghost's position before the first update.
    render();
    // One floating action for the ghost's life: loading again after an unload must not stack a second.
    if (!_floatingAction) {
        _floatingAction = std::make_unique<GhostFloatingAction>();
        pushAction(_floatingAction.get());
    }
}

void Ghost::destroy() {
    if (auto* current = dynamic_cast<GhostAction*>(currentAction)) current->destroy();
    // While the ghost floats, this is also the current action destroyed above, so the action's
    // destroy() has to bear a repeated call.
    if (_floatingAction) _floatingAction->destroy();
    if (_facePlayer) {
        if (graphics && _facePlayer->graphic) graphics->removeChild(_facePlayer->graphic);
        _facePlayer->destroy();
        _facePlayer.reset();
    }
}

void Ghost::dropHaunting() {
    if (!haunting || !_floatingAction) return;
    if (auto* current = dynamic_cast<GhostAction*>(currentAction);
        current && current != _floatingAction.get())
        current->destroy();
    // Replaces the whole stack instead of popping one entry, so only the floating action remains,
    // whatever lay above it.
    _actionList.assign(1, _floatingAction.get());
    currentAction = _floatingAction.get();
    haunting = false;
    hauntable = nullptr;
    // Comes last, so floating starts with the haunting flag and the target already cleared.
    _floatingAction->start();
}

void Ghost::setBuilding(Building* newBuilding) {
    // What the ghost possesses or has chosen belongs to the building it leaves, which may be going.
    if (newBuilding != building) {
        dropHaunting();
        // dropHaunting() returns early for a ghost that is not haunting, so a target merely
        // selected while floating is cleared here.
        hauntable = nullptr;
    }
    // Read only after dropHaunting(), which may have replaced the current action. That action then
    // hears of the old building before the new one, and the new one may be null.
    auto* current = dynamic_cast<GhostAction*>(currentAction);
    if (building && current) current->removedFromBuilding(building);
    building = newBuilding;
    if (current) current->addedToBuilding(newBuilding);
}

bool Ghost::faceVisible() const {
    return _facePlayer && _facePlayer->graphic && _facePlayer->graphic->visible();
}

void Ghost::setFaceVisible(bool visible) {
    if (_facePlayer && _facePlayer->graphic) _facePlayer->graphic->setVisible(visible);
}

void Ghost::showTail() {
    for (auto& tail : _tails)
        tail->graphic->setVisible(true);
}

void Ghost::update(double time) {
    if (found) act();
    // The haunting flag is read after act(), so a ghost that begins to haunt there does not also
    // fly in the same update.
    if (found && !haunting) simulate(time);
    if (humanControl) {
        // The count is compared before it goes up, so the report comes on the 62nd update under
        // human control, then every 62 again. Updates without control neither count nor reset it.
        if (_usageCount++ > 60) {
            OruGameStats::reportGhostUsage(ghostID);
            _usageCount = 0;
        }
    }
}

int Ghost::headFrameForSpeed(double speed) {
    // Speeds below 2.5 give frame 1, 2.5 gives 2, 4 gives 3, and from 16 upward it stays at 11.
    int stage = speed < 2 ? 0 : static_cast<int>((speed - 1) / 1.5);
    return std::min(stage + 1, SPEED_FRAMES);
}

// The locks act as springs on the velocity and never move the ghost directly, so it can overshoot
// an edge and be drawn back.
void Ghost::simulate(double time) {
    if (radialLock) {
        if (position.lengthSqr() > _radialLockRadiusSqr) {
            // The pull is towards the origin and grows with distance: at x = 300 it takes 1.5 off
            // the sideways velocity.
            velocity.x -= position.x * 0.005;
            velocity.y -= position.y * 0.005;
        }
    } else {
        if (verticalLock) {
            // With the top edge at -250, a ghost at -270 gains 0.2 downward.
            if (position.y < lockEdgeTop) velocity.y -= (position.y - lockEdgeTop) * 0.01;
            if (position.y > lockEdgeBottom) velocity.y += (lockEdgeBottom - position.y) * 0.01;
        }
        if (rightLock && position.x > lockEdgeRight) velocity.x -= (position.x - lockEdgeRight) * 0.01;
        if (leftLock && position.x < lockEdgeLeft) velocity.x += (lockEdgeLeft - position.x) * 0.01;
    }
    velocity.multiplyVectorMod(friction);
    // The cap comes before the scaling by time, so it limits the speed for a time of 1, not the
    // step itself.
    if (velocity.lengthSqr() > MAX_SPEED * MAX_SPEED) velocity.normalisedMod(MAX_SPEED);
    // Friction falls back to the drag after each step, so a value set from outside lasts for one
    // step only.
    friction.setFromNumbers(drag, drag);
    velocity.multiplyMod(time);
    position.addMod(velocity);

    double s = velocity.length();
    // At a standstill there is no direction of flight: the face keeps the turn it had.
    if (s > 0) rotation.setFromNumbers(velocity.y / s, -velocity.x / s);
    if (_facePlayer) {
        _facePlayer->gotoAndStop(headFrameForSpeed(s * time), "head");
        // The moan ends when the mouth reaches its last frame. This is checked only in free
        // flight, so a moan cut off by haunting ends after the ghost floats again.
        if (_isMoaning && _facePlayer->getCurrentFrame("head.face") == moanLength) {
            _facePlayer->gotoAndStop(1, "head.face");
            _isMoaning = false;
        }
    }
    render();
}

void Ghost::render() {
    // The added quarter turn undoes the right angle kept in rotation, so the face turns with the
    // direction of flight.
    double angle = rotation.angle() + M_PI / 2;
    double c = std::cos(angle), s = std::sin(angle);
    _faceMatrix = gw::Matrix{c, s, -s, c, position.x, position.y};
    if (_facePlayer) _facePlayer->render(&_faceMatrix);
}

void Ghost::updateTail() {
    for (auto& tail : _tails) {
        // Each tail gets fresh copies, so nothing it does to them reaches the ghost or the next
        // tail.
        Vector2D p = position, r = rotation, v = velocity;
        tail->recordPositionFloat(p, r, v);
    }
}

void Ghost::suckTail(double time) {
    for (auto& tail : _tails) {
        // Only the copy of the velocity is scaled by time; the ghost's own stays as it is.
        Vector2D p = position, r = rotation, v(velocity.x * time, velocity.y * time);
        tail->recordPositionSuckIn(p, r, v);
    }
}

void Ghost::groupTail() {
    for (auto& tail : _tails) {
        Vector2D p = position, r = rotation;
        tail->groupTail(p, r);
    }
}

void Ghost::resetSuck() {
    for (auto& tail : _tails)
        tail->suckCount = 0;
}

void Ghost::moan() {
    // A ghost already moaning is not interrupted, and one made with no moans stays silent.
    if (_isMoaning || moanSounds.empty()) return;
    const std::string& sound = moanSounds[Random::below(static_cast<int>(moanSounds.size()))];
    if (Audio::speech) Audio::speech->playShortAudioFile(sound, 0.5);
    // Frame 1 is the resting mouth, so the moan plays from 2 until simulate() sees moanLength.
    if (_facePlayer) _facePlayer->gotoAndPlay(2, "head.face");
    _isMoaning = true;
}

// One button for both ways: the type of the current action decides whether the ghost enters an
// object or leaves it. With any other action nothing happens.
void Ghost::action() {
    if (auto* floating = dynamic_cast<GhostFloatingAction*>(currentAction))
        floating->possess();
    else if (auto* haunting = dynamic_cast<GhostHauntingAction*>(currentAction))
        haunting->unpossess();
}

void Ghost::usePower(int index) {
    // Powers belong to the possessed object, so the buttons do nothing while the ghost floats.
    // They are numbered from 1 and the index from 0.
    if (auto* haunting = dynamic_cast<GhostHauntingAction*>(currentAction)) haunting->usePower(index);
}

void Ghost::power1() {
    usePower(0);
}
void Ghost::power2() {
    usePower(1);
}
void Ghost::power3() {
    usePower(2);
}
