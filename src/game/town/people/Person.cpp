/*
 * Runs one townsperson: fear drives its behaviour, and its place on the building's graph drives
 * where it is drawn. setFear sorts the fear into bands and swaps between five action objects that
 * the person owns; the band also decides whether it wants to leave. Places are pairs of an edge
 * and a distance, and setTargetGraphPos turns a chosen one into a path and a direction. act runs
 * once per update, slowTick on every third act, and position is then derived from currentGraphPos.
 * Leaving goes through BuildingPeople::removePerson, with removed set so that further ticks stop.
 */
#include "game/town/people/Person.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/town/actions/PersonDreadingAction.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/actions/PersonPanickingAction.h"
#include "game/town/actions/PersonRelaxingAction.h"
#include "game/town/actions/PersonWorryingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/HauntedObject.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/PersonConvo.h"
#include "game/town/people/PersonVoice.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Redraws when a room choice is turned back by a scare's side; the choice itself then stands.
constexpr int ROOM_RESTARTS = 20;
// Redraws of the exit-seeking target; the last draw stands when none lies near the exit.
constexpr int EXIT_REDRAWS = 50;

const Ghost* currentGhost() {
    return GhostManager::instance().currentGhost;
}

} // namespace

void Person::resetPathIDs() {
    pathIDinner = pathIDinnerInner = pathIDinnerInnerFace = pathIDinnerInnerFaceInner =
        pathIDinnerInnerFaceInnerEyes = pathIDinnerInnerLegs = pathIDinnerInnerHandFront =
            pathIDinnerInnerHandBack = -1;
}

Person::Person(Building* building) : OruActor(building) {
    // A random start spreads the slow ticks of the people over different updates.
    _actCount = Random::next() < 0.5 ? 1 : 0;
    if (kavuClip) {
        player = std::make_unique<KavuPlayer>(kavuClip, "peopleghosts", "p");
        player->resetTimelineOnSwitch = false;
        // The ids are static, so the first person made after resetPathIDs looks them up for the
        // others.
        if (pathIDinner == -1) {
            pathIDinner = player->getPathID("inner");
            pathIDinnerInner = player->getPathID("inner.inner");
            pathIDinnerInnerFace = player->getPathID("inner.inner.face");
            pathIDinnerInnerFaceInner = player->getPathID("inner.inner.face.inner");
            pathIDinnerInnerFaceInnerEyes = player->getPathID("inner.inner.face.inner.eyes");
            pathIDinnerInnerLegs = player->getPathID("inner.inner.legs");
            pathIDinnerInnerHandFront = player->getPathID("inner.inner.handFront");
            pathIDinnerInnerHandBack = player->getPathID("inner.inner.handBack");
        }
        player->gotoAndStopByID(10, pathIDinnerInnerFaceInnerEyes);
    }
    gender = Random::next() > 0.5 ? MALE : FEMALE;
    age = Random::next() > 0.5 ? ADULT : CHILD;
    voice = PersonVoice::pickVoice(gender, age, building);
    // All five actions live as long as the person; the base class is handed bare pointers to them,
    // so setFear can switch back and forth without making new ones.
    _relaxing = std::make_unique<PersonRelaxingAction>();
    _worrying = std::make_unique<PersonWorryingAction>();
    _dreading = std::make_unique<PersonDreadingAction>();
    _panicking = std::make_unique<PersonPanickingAction>();
    _freaking = std::make_unique<PersonFreakingAction>();
    pushAction(_relaxing.get());
    walkingAccel += Random::next() * 0.05;
    runningAccel += Random::next() * 0.05;
    ladderAccel += Random::next() * 0.02;
    // These traits run from 1 to just under 5, curiosity from 4 to just under 8. rationality
    // speeds up calming and makes a run for the exit likelier; influence weighs the fear passed on
    // to others.
    _bravery = 1 + Random::next() * 4;
    rationality = 1 + Random::next() * 4;
    influence = 1 + Random::next() * 4;
    curiosity = 4 + Random::next() * 4;
    attention = 1 + Random::next() * 4;
    // Between 600 and 1199 acts, so that people don't all recompute their paths in the same
    // update.
    _graphResetNum = int(600 + Random::next() * 600);
    currentGraphPos = GraphPos();
    randomiseAppearance();
}

Person::~Person() {
    // Going for good: it leaves its group without picking anywhere new.
    isExiting = true;
    if (convo) convo->forceLeave(this);
    // Gone with its building, it freaks out no more; one who left the building freaking stays counted.
    if (!removed) _freaking->release();
    if (player) player->destroy();
}

int Person::peopleLeft() const {
    auto* people = building ? dynamic_cast<BuildingPeople*>(building->people.get()) : nullptr;
    return people ? int(people->personList.size()) : 0;
}

// ---- fear ----

void Person::setFear(double v) {
    double f = _fear;
    if (v >= FEAR_SCARED && convo) convo->leave(this);
    // _fearCount holds the fear up: while it is above 0, a lower value is ignored below. fearTick
    // takes 1 off per slow tick, so 150 lasts about 450 acts.
    if (f < FEAR_PANICKED && v >= FEAR_PANICKED) _fearCount = 150;
    if (f < FEAR_NERVOUS && v >= FEAR_NERVOUS) _fearCount = 150;
    if (f < FEAR_SCARED && v >= FEAR_SCARED) {
        _fearCount = 150;
        shockedType = 1 + Random::below(3);
        shockedCount = 14;
        isShocked = true;
    }
    // Checked last, so a leap that crosses both thresholds ends with the longer hold of 450 and
    // without the shock that the scared threshold has just set.
    if (f < FEAR_FREAKED && v >= FEAR_FREAKED) {
        _fearCount = 450;
        isShocked = false;
        shockedCount = 0;
    }
    bool rise = v > f;
    if (rise && building && building->stats) {
        // A rise of 10 with scareMultiplier 1 adds 0.34 to the building's atmosphere. Falling fear
        // takes nothing away.
        double a = building->stats->atmosphere() + building->scareMultiplier * 0.034 * (v - f);
        building->stats->setAtmosphere(std::min(100.0, a));
    }
    if (rise || _fearCount == 0) _fear = std::clamp(v, 0.0, 100.0);
    int band = bandOf(_fear);
    if (band == _fearSimple) return;
    _fearSimple = band;
    AbstractAction* action;
    bool leaving;
    // Band 0 relaxes, 1 to 3 worry, 4 and 5 dread, 6 to 8 panic and want to leave. From 9 up the
    // person freaks out, and a coin toss decides whether it wants to leave.
    if (band == 0) {
        action = _relaxing.get();
        leaving = false;
    } else if (band <= 3) {
        action = _worrying.get();
        leaving = false;
    } else if (band <= 5) {
        action = _dreading.get();
        leaving = false;
    } else if (band <= 8) {
        action = _panicking.get();
        leaving = true;
    } else {
        action = _freaking.get();
        leaving = Random::next() < 0.5;
    }
    // Heard when rising fear brings in a different action. Calming down is silent, and so is a
    // climb from band 1 to 2 while already worrying.
    if (rise && action != currentAction && voice) {
        double vol = voiceVolume(), pan = voicePan();
        if (band <= 3)
            voice->worried(vol, pan);
        else if (band <= 5) {
            if (Random::next() < 0.5)
                voice->worried(vol, pan);
            else
                voice->gasp(vol, pan);
        } else if (band <= 8)
            voice->scream(vol, pan);
        else
            voice->freakout(vol, pan);
    }
    replaceAction(action);
    isLeaving = leaving;
}

// Full volume up to 75 away from the current ghost, then 75 / d: at 300 it is 0.25. Without a
// current ghost the volume is 0.
double Person::voiceVolume() const {
    const Ghost* g = currentGhost();
    if (!g) return 0;
    double d = Vector2D::distance(position, g->position);
    if (d <= 75) return 1;
    return std::clamp(75 / d, 0.0, 1.0);
}

double Person::voicePan() const {
    const Ghost* g = currentGhost();
    if (!g) return 0;
    return std::clamp((position.x - g->position.x) / 500, -1.0, 1.0);
}

void Person::fearTick() {
    if (_fearCount > 0) --_fearCount;
    // With rationality 1 the fear drops by 0.13 per slow tick, with 4 by 0.22. setFear ignores the
    // drop while the hold runs and clamps the result at 0.
    if (_fear > 0) setFear(_fear - (1 + 0.3 * rationality) * 0.1);
}

// ---- place ----

int Person::roomID() const {
    // An edge with roomID -1 leaves the room open, so the nearer end decides: at 60 of 100 it is
    // node2, at exactly half node1. Without an edge the answer is 0, which the choosing methods
    // treat as no room.
    const GraphVert* v = currentGraphPos.vert;
    if (!v) return 0;
    if (v->roomID != -1) return v->roomID;
    const GraphNode* n = currentGraphPos.dist > v->length / 2 ? v->node2 : v->node1;
    return n ? n->roomID : 0;
}

bool Person::onLadder() const {
    return currentGraphPos.vert && currentGraphPos.vert->type == GraphVert::LADDER;
}

Vector2D* Person::eyePosition() const {
    // The vector comes from a pool; the caller has to give it back with returnToPool.
    return position.add(_eyeHeight);
}

double Person::distanceToTarget() const {
    // Signed along the shared edge: negative means the target lies towards node1. The largest
    // double stands for a target on another edge or none.
    if (_targetGraphPos.vert && _targetGraphPos.vert == currentGraphPos.vert)
        return _targetGraphPos.dist - currentGraphPos.dist;
    return std::numeric_limits<double>::max();
}

void Person::setTargetGraphPos(const GraphPos& t) {
    if (!t.vert) {
        _targetGraphPos = GraphPos();
    } else {
        _targetGraphPos = t;
        _targetGraphPos.dist = std::clamp(t.dist, 0.0, t.vert->length);
    }
    // Also with neither edge set: a person not placed yet ends up facing back (-1).
    if (_targetGraphPos.vert == currentGraphPos.vert) {
        targetPath.reset();
        // 1 walks towards node2, where dist grows, and -1 towards node1.
        direction = currentGraphPos.dist < _targetGraphPos.dist ? 1 : -1;
    } else if (_targetGraphPos.vert) {
        targetPath = currentGraphPos.vert ? Graph::findPathPos(currentGraphPos, _targetGraphPos) : nullptr;
        if (!targetPath) {
            // Out of reach from here: no target rather than a walk that never arrives.
            _targetGraphPos = GraphPos();
            return;
        }
        // A path exists only when the person has an edge, so currentGraphPos.vert is not null
        // here. The first node of the path tells which end to walk to.
        direction = targetPath->node == currentGraphPos.vert->node2 ? 1 : -1;
    } else {
        targetPath.reset();
    }
}

void Person::resetGraph() {
    if (!building || !building->graph || !currentGraphPos.vert) return;
    currentGraphPos = GraphVert::getNearestPosition(building->graph->vertsList, position);
    // After the move to the nearest edge the old path may start from the wrong one, so it is
    // worked out again. A copy goes in because setTargetGraphPos overwrites _targetGraphPos while
    // it still reads its argument.
    setTargetGraphPos(GraphPos(_targetGraphPos));
}

// ---- act ----

void Person::act() {
    OruActor::act();
    if (removed) return;
    ++_graphResetCount;
    if (!isExiting && _graphResetCount > _graphResetNum) {
        _graphResetCount = 0;
        _graphResetNum = int(600 + Random::next() * 600);
        resetGraph();
    }
    // _actCount passes 0 and 1 and fires on 2, which gives one slow tick in three acts.
    if (_actCount++ > 1) {
        _actCount = 0;
        slowTick();
        if (removed) return;
    }
    // position follows the graph, so for a person on an edge a change to position alone lasts
    // until here. On a ladder the figure is moved 10 aside, to the side that matches its flip.
    if (currentGraphPos.vert) {
        Vector2D* p = currentGraphPos.getVector2D();
        if (p) {
            position.x = p->x + (onLadder() ? (flipped ? 10 : -10) : 0);
            position.y = p->y;
            p->returnToPool();
        }
    }
    placeGraphic();
}

void Person::slowTick() {
    auto* people = building ? dynamic_cast<BuildingPeople*>(building->people.get()) : nullptr;
    if (building) {
        const gw::Rectangle& b = building->camBounds;
        if (position.x > b.x + b.width + 100 || position.x < b.x - 100) {
            if (people) people->removePerson(this);
            removed = true;
            return;
        }
    }
    fearTick();
    if (currentGraphPos.vert && currentGraphPos.vert->roomID == 0) isExiting = true;
    // A jump outranks a shock. When jumpCount runs out the jumper is queued with isJumping still
    // true, which makes BuildingPeople count it as jumped and not as scared.
    if (isJumping) {
        speed = 0;
        if (jumpCount > 0 && --jumpCount == 0) {
            if (people) people->removePerson(this);
            removed = true;
        }
    } else if (isShocked) {
        speed = 0;
        if (shockedCount > 0 && --shockedCount == 0) isShocked = false;
    }
    if (_hauntLookCount > 0 && --_hauntLookCount == 0) lookAhead();
    updateEyes();
}

void Person::updateEyes() {
    Vector2D* e = eyePosition();
    int frame = 10;
    // The point (0, 0) means nothing to look at. Then, or when jumping, the eyes rest on frame 10.
    if (!isJumping && !_lookingAt.equalsNum(0, 0) && !_lookingAt.equals(*e)) {
        double dx = _lookingAt.x - e->x, dy = _lookingAt.y - e->y;
        // atan2(dx, -dy) is 0 straight up and grows clockwise. A target level to the right gives
        // 1.57 - 0.3 + 1.57 = 2.84, and 1 + int(9.04) = frame 10. A flipped figure is drawn
        // mirrored, so its angle is mirrored too, and a target level to the left gives the same
        // frame.
        double a = std::atan2(dx, -dy) - 0.3;
        if (flipped) a = -std::atan2(dx, -dy) - 0.3;
        if (!std::isfinite(a)) a = 0;
        a += M_PI / 2;
        while (a < 0)
            a += 2 * M_PI;
        while (a > 2 * M_PI)
            a -= 2 * M_PI;
        frame = 1 + int(10 * a / M_PI);
    }
    e->returnToPool();
    _eyesFrame = frame;
    if (player) player->gotoAndStopByID(frame, pathIDinnerInnerFaceInnerEyes);
}

void Person::placeGraphic() {
    if (!player || !player->graphic) return;
    player->graphic->setPosition(position.x, position.y);
    player->graphic->setScaleX(flipped ? -1 : 1);
    // Rendering is skipped for people outside the view; BuildingPeople::updateVisibility sets the
    // flag before the ticks.
    if (player->graphic->visible()) player->render();
}

// ---- looks ----

bool Person::canSee(const Vector2D& pos) const {
    // Compares x alone, in the walking direction: height and walls play no part.
    return (direction > 0 && pos.x > position.x) || (direction < 0 && pos.x < position.x);
}

void Person::lookAtHaunt(const Vector2D& pos) {
    _lookingAt.x = pos.x;
    _lookingAt.y = pos.y;
    _lookingAtPerson = false;
    _hauntLookCount = 50 + Random::below(30);
}

void Person::lookAtPerson(const Person& other) {
    Vector2D* e = other.eyePosition();
    _lookingAt.x = e->x;
    _lookingAt.y = e->y;
    e->returnToPool();
    _lookingAtPerson = true;
}

void Person::lookAtPosition(const Vector2D& pos) {
    _lookingAt.x = pos.x;
    _lookingAt.y = pos.y;
    _lookingAtPerson = false;
}

void Person::lookAhead() {
    _lookingAt.x = _lookingAt.y = 0;
    _lookingAtPerson = false;
}

// ---- choosing ----

bool Person::herding(int& awaySide) const {
    if (!building || !building->stats || !lastScaredBy) return false;
    // At atmosphere 90 this throw succeeds half the time, at 100 about 56 times in 100. The dice
    // are thrown anew per call, and awaySide is written just when the result is true.
    if (!(Random::next() < building->stats->atmosphere() / 180)) return false;
    if (_fear < FEAR_SCARED || roomID() != lastScaredBy->hauntableRoomID()) return false;
    awaySide = lastScaredBy->targetPosition().x > position.x ? -1 : 1;
    return true;
}

GraphPos Person::randomPosOn(GraphVert* vert) const {
    return GraphPos(vert, vert ? Random::next() * vert->length : 0);
}

void Person::pickNewPos() {
    if (isExiting || roomID() <= 0 || convo || !building) return;
    int room = roomID();
    if (room >= int(building->roomLookup.size()) || !building->roomLookup[room]) return;
    const std::vector<GraphVert*>& verts = building->roomLookup[room]->verts;
    std::optional<GraphPos> pos = GraphVert::getRandomPosition(verts);
    if (!pos) return;
    int away = 0;
    bool herd = herding(away);
    auto wrong = [&](const GraphPos& p) {
        if (p.vert->isolated) return true;
        if (!herd) return false;
        Vector2D* v = p.getVector2D();
        bool bad = v && ((away < 0 && v->x > position.x) || (away > 0 && v->x < position.x));
        if (v) v->returnToPool();
        return bad;
    };
    // After 100 redraws the last place stands as it is, so a room with no fitting edge can't keep
    // the loop going.
    for (int i = 0; i < 100 && wrong(*pos); ++i)
        if (std::optional<GraphPos> again = GraphVert::getRandomPosition(verts)) pos = again;
    setTargetGraphPos(*pos);
}

GraphVert* Person::pickRandomRoom() {
    if (!building || building->roomList.empty()) return nullptr;
    int own = roomID();
    GraphVert* vert = nullptr;
    for (int restart = 0; restart <= ROOM_RESTARTS; ++restart) {
        BuildingRoom* room = building->roomList[Random::below(int(building->roomList.size()))];
        auto unfit = [&](BuildingRoom* r) { return r->roomID == own || r->verts.empty() || r->isolated; };
        // Looks for another room that has edges and isn't isolated. After 500 tries a room with
        // edges is accepted as it is, even the person's own.
        for (int i = 0; i < 500 && unfit(room); ++i)
            room = building->roomList[Random::below(int(building->roomList.size()))];
        if (room->verts.empty()) {
            // No room with edges came up: any room with edges will do, else there is nowhere to go.
            room = nullptr;
            for (BuildingRoom* r : building->roomList)
                if (!r->verts.empty() && (!room || room->roomID == own)) room = r;
            if (!room) return nullptr;
        }
        vert = room->verts[Random::below(int(room->verts.size()))];
        for (int i = 0; i < 100 && vert->isolated; ++i)
            vert = room->verts[Random::below(int(room->verts.size()))];
        int away = 0;
        // Herding is asked anew per round. A midpoint on the scare's side starts another round,
        // and after 21 rounds the last edge is returned as it is.
        if (!herding(away)) return vert;
        double midX =
            vert->node1 && vert->node2 ? (vert->node1->position->x + vert->node2->position->x) / 2 : 0;
        bool wrongSide = (away < 0 && midX > position.x) || (away > 0 && midX < position.x);
        if (!wrongSide) return vert;
    }
    return vert;
}

void Person::pickNewRoom() {
    if (isExiting || convo || !building || !building->graph) return;
    const std::vector<GraphVert*>& exits = building->graph->exitVerts;
    // At rationality 1.5 half of the tries make for an exit; from 3 up every one does.
    if (isLeaving && Random::next() < rationality / 3) {
        if (exits.empty()) {
            // A building without exits gives nowhere to run: no target rather than a crash.
            clearTarget();
            return;
        }
        gw::logLine("[Person.pickNewRoom] GET OUT!");
        GraphVert* exit = exits[Random::below(int(exits.size()))];
        setTargetGraphPos(GraphPos(exit, exit->length / 2));
        return;
    }
    GraphVert* vert = pickRandomRoom();
    if (!vert) return;
    GraphPos target = randomPosOn(vert);
    int people = peopleLeft();
    // The fewer people are left, the likelier the exits: with a threshold of 10, 10 people give a
    // chance of 0.4, and 4 or fewer make it certain. The test for a threshold above 0 also guards
    // the division.
    if (people <= exitSeekingThreshold && exitSeekingThreshold > 0 && !exits.empty() &&
        Random::next() < 1.4 - double(people) / exitSeekingThreshold) {
        gw::logLine("Moving to exits");
        GraphVert* exit = exits[Random::below(int(exits.size()))];
        GraphPos exitMid(exit, exit->length / 2);
        // Far means no path, or more than 5 in verts at the last step of the path.
        auto far = [&](const GraphPos& t) {
            Graph::Path path = Graph::findPathPos(t, exitMid);
            if (!path) return true;
            const GraphPath* last = path.get();
            while (last->next)
                last = last->next;
            return last->verts > 5;
        };
        for (int i = 0; i < EXIT_REDRAWS && far(target); ++i) {
            GraphVert* again = pickRandomRoom();
            if (again) target = randomPosOn(again);
        }
    }
    setTargetGraphPos(target);
}

void Person::lookForConversation() {
    if (isExiting || roomID() <= 0 || !currentGraphPos.vert || currentGraphPos.vert->length < 90) return;
    auto* people = building ? dynamic_cast<BuildingPeople*>(building->people.get()) : nullptr;
    if (!people) return;
    // A group already on this edge goes first. Otherwise the first other person in sight is taken,
    // by joining their conversation or starting one for two.
    auto it = people->convoVertLookup.find(currentGraphPos.vert);
    if (it != people->convoVertLookup.end()) {
        it->second->join(this);
        return;
    }
    for (Person* other : people->getPeopleOnVert(currentGraphPos.vert)) {
        if (other == this || !canSee(other->position)) continue;
        if (other->convo)
            other->convo->join(this);
        else
            people->startConvo({this, other});
        return;
    }
}

void Person::runUp(GraphNode* window) {
    if (!window || window->verts.empty()) return;
    GraphVert* vert = window->verts[0];
    // One unit short of the window's end: on an edge of length 200 that is 199 at node2, or 1 at
    // node1.
    double dist = window == vert->node2 ? vert->length - 1 : 1;
    isRunningUp = true;
    if (convo) gw::logLine("[Person.runUp] CONVO");
    setTargetGraphPos(GraphPos(vert, dist));
}

void Person::jump(GraphNode* window) {
    speed = 0;
    isJumping = true;
    // Counted down by slowTick, so the jumper is taken out after 15 slow ticks, about 45 acts.
    jumpCount = 15;
    jumpFlip = window && window->position && window->position->x < position.x;
}

void Person::randomiseAppearance() {
    bool adult = age == ADULT;
    // Frame ranges for head and body: male adults 21 to 40, male children 13 to 24, female adults
    // 1 to 20, female children 1 to 12. They are drawn even without a player, so the fields are
    // filled either way.
    if (gender == MALE)
        head = adult ? 21 + Random::below(20) : 13 + Random::below(12);
    else
        head = adult ? 1 + Random::below(20) : 1 + Random::below(12);
    if (gender == MALE)
        body = adult ? 21 + Random::below(20) : 13 + Random::below(12);
    else
        body = adult ? 1 + Random::below(20) : 1 + Random::below(12);
    _eyeHeight = adult ? Vector2D(0, -120) : Vector2D(0, -60);
    nose = 1 + Random::below(14);
    if (!player) return;
    player->gotoAndStop(age);
    player->gotoAndStop(head, "inner.inner.head");
    player->gotoAndStop(body, "inner.inner.body");
    player->gotoAndStop(nose, "inner.inner.face.inner.nose");
}

void Person::leaveConvo() {
    if (convo) convo->forceLeave(this);
}

void Person::randomisePosition() {
    if (isExiting || isJumping) return;
    // Drops what belonged to the old place (group, gaze, scare and target) before a new one is
    // chosen.
    leaveConvo();
    lookAhead();
    lastScaredBy = nullptr;
    clearTarget();
    if (!building || !building->graph || building->graph->vertsList.empty()) return;
    const std::vector<GraphVert*>& all = building->graph->vertsList;
    GraphVert* vert = all[Random::below(int(all.size()))];
    // Wants an edge that isn't isolated, in a room numbered 1 or higher; after 100 redraws the
    // last one stands.
    for (int i = 0; i < 100 && (vert->roomID < 1 || vert->isolated); ++i)
        vert = all[Random::below(int(all.size()))];
    currentGraphPos = randomPosOn(vert);
    Vector2D* p = currentGraphPos.getVector2D();
    if (p) {
        position.x = p->x;
        position.y = p->y;
        p->returnToPool();
    }
}
