#pragma once

#include "game/town/actions/GhostHauntingAction.h"
#include "game/town/actions/HauntTriggers.h"
#include "game/town/actions/ScareablePeople.h"
#include "game/town/actions/ScareablePerson.h"
#include "game/town/buildings/BuildingPart.h"
#include "game/town/ghosts/HauntedObject.h"
#include "game/town/hauntables/HauntableData.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A hauntable as the ghost's actions see it, with its own haunting action.
class FakeHauntable : public HauntedObject {
public:
    explicit FakeHauntable(int id = 40, double x = 0, double y = 0) : position(x, y), facePos(x, y - 10) {
        data.hauntableID = id;
        data.moveType = HauntableData::MOVE_SIDE;
        data.moveStrength = 20;
    }
    // The powers are allocated one by one in addPower and held as plain pointers, so they are
    // deleted here.
    ~FakeHauntable() override {
        for (HauntPower* p : data.powers)
            delete p;
    }
    // Appends a power and its matching animation label: power 2 adds "haunt2", which makes
    // hasAnimation answer true for it. The order of the calls is the index that usePower takes.
    // The returned reference stays good when more powers are added, since the list holds pointers,
    // and it lasts as long as the hauntable.
    HauntPower& addPower(int powerID, double level, double strength, double volume, int length,
                         std::string sound = "") {
        auto* p = new HauntPower();
        p->powerID = powerID;
        p->level = level;
        p->strength = strength;
        p->volume = volume;
        p->length = length;
        if (!sound.empty()) p->sound = sound;
        data.powers.push_back(p);
        labels.insert("haunt" + std::to_string(powerID));
        return *p;
    }

    const Vector2D& targetPosition() const override { return position; }
    void glow() override { glowing = true; }
    void unGlow() override { glowing = false; }
    AbstractAction* hauntingAction() override { return &action; }
    const HauntableData& hauntableData() const override { return data; }
    int hauntableRoomID() const override { return roomID; }
    // Handed out by reference, so the push an action writes here can be read back by the test.
    gw::Point& force() override { return _force; }
    // A mass other than 1 shows whether a push was scaled by it: an acceleration of 18 must give a
    // force of 36.
    double mass() const override { return 2; }
    void haunt() override { haunted = true; }
    void unhaunt() override { haunted = false; }
    bool isLoading() const override { return loading; }
    bool hasAnimation(std::string_view label) const override { return labels.count(std::string(label)) > 0; }
    void setDisplayState(int s) override { displayState = s; }
    void setHaunting(bool h) override { isHaunting = h; }
    // Nothing is recalculated: a test that moves position has to set facePos as well.
    const Vector2D& updateFacePos() override { return facePos; }
    void showFace(int frame) override { faceFrame = frame; }

    HauntableData data;
    Vector2D position, facePos;
    int roomID = 1;
    bool glowing = false, haunted = false, loading = false, isHaunting = false;
    // The display state starts at -1, so a state of 0 set by an action differs from one that was
    // never set.
    int displayState = -1, faceFrame = 0;
    std::set<std::string> labels;
    gw::Point _force;
    GhostHauntingAction action{this};
};

// The hauntables of a building: those over the ghost are chosen by the test.
class FakeHauntables : public BuildingPart, public HauntableTargets {
public:
    bool targetsEnabled() const override { return enabled; }
    // Switching targets off empties this list but not the circle search below, which goes on
    // answering from its own list.
    std::vector<HauntableTarget*> overHauntables() override {
        return enabled ? over : std::vector<HauntableTarget*>{};
    }
    // The edge of the circle counts as inside, and the results keep the order of the list.
    std::vector<HauntableTarget*> hauntablesInCircle(double x, double y, double r) override {
        std::vector<HauntableTarget*> out;
        for (HauntableTarget* h : all)
            if (Vector2D::distance(h->targetPosition(), Vector2D(x, y)) <= r) out.push_back(h);
        return out;
    }
    bool enabled = true;
    // Neither list owns its hauntables, so each one has to outlive its use here.
    std::vector<HauntableTarget*> over, all;
};

// A townsperson as a haunt reaches it.
class FakePerson : public ScareablePerson {
public:
    FakePerson(double x, double y, bool seesGhost, double bravery = 3, double firstScare = 2)
        : position(x, y), sees(seesGhost), _bravery(bravery), _firstScare(firstScare) {}
    const Vector2D& personPosition() const override { return position; }
    // Sight is a fixed answer, whatever the point asked about, which lets a test vary distance and
    // sight apart from each other.
    bool canSee(const Vector2D&) const override { return sees; }
    double fear() const override { return _fear; }
    void setFear(double f) override { _fear = f; }
    double bravery() const override { return _bravery; }
    double firstScareFactor() const override { return _firstScare; }
    void setFirstScareFactor(double f) override { _firstScare = f; }
    void lookAtHaunt(const Vector2D& p) override { lookedAt = p; }
    void setLastScaredBy(HauntedObject* h) override { lastScaredBy = h; }

    Vector2D position;
    bool sees;
    double _bravery, _firstScare, _fear = 0;
    // Stays empty until the person is made to look, so that "never turned" can be told from
    // "looked at the origin".
    std::optional<Vector2D> lookedAt;
    HauntedObject* lastScaredBy = nullptr;
};

class FakePeople : public BuildingPart, public ScareablePeople {
public:
    std::vector<ScareablePerson*> peopleInRoom(int roomID) override {
        std::vector<ScareablePerson*> out;
        for (auto& [room, person] : people)
            if (room == roomID) out.push_back(person.get());
        return out;
    }
    // Takes ownership and returns a reference that stays good as more people are added: the list
    // may move its pointers, but the person stays where it was allocated.
    FakePerson& add(int room, std::unique_ptr<FakePerson> p) {
        people.emplace_back(room, std::move(p));
        return *people.back().second;
    }
    std::vector<std::pair<int, std::unique_ptr<FakePerson>>> people;
};

// Both kinds of call go into one list, as in "pre 40" or "trigger 40", so a test can check their
// order as well as their number.
class FakeTriggers : public BuildingPart, public HauntTriggers {
public:
    void checkHauntablePreTrigger(int id) override { calls.push_back("pre " + std::to_string(id)); }
    void checkHauntableTrigger(int id) override { calls.push_back("trigger " + std::to_string(id)); }
    std::vector<std::string> calls;
};
