/*
 * Keeps a building's regular people alive, ticked, drawn and counted. The unique pointers in
 * _people own them, while personList and personLookup hold bare pointers that are dropped along
 * with the owner. An update sets visibility first, then ticks everybody and sorts their graphics
 * into layers, then takes out those queued by removePerson, then spreads fear and lastly frees
 * ended conversations. That order matters: a person may ask for its own removal in the middle of
 * its tick, so deletion has to wait until the ticks are over.
 */
#include "game/town/people/BuildingPeople.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonConvo.h"
#include "game/town/people/PersonVoice.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"

#include <algorithm>

BuildingPeople::BuildingPeople(int peopleNum, Building& building)
    : building(&building), background2Layer(std::make_unique<gw::Sprite>()),
      background1Layer(std::make_unique<gw::Sprite>()), foregroundLayer(std::make_unique<gw::Sprite>()) {
    for (int id = 0; id < peopleNum; ++id) {
        _people.push_back(std::make_unique<Person>(&building));
        Person* p = _people.back().get();
        p->randomisePosition();
        personLookup[id] = p;
        personList.push_back(p);
        p->personID = id;
        if (p->player && p->player->graphic) foregroundLayer->addChild(p->player->graphic);
    }
}

void BuildingPeople::install() {
    Building::makePeople = [](const std::shared_ptr<BuildingData>&,
                              Building& b) -> std::unique_ptr<BuildingPart> {
        return std::make_unique<BuildingPeople>(b.stats ? b.stats->regular : 0, b);
    };
}

BuildingPeople::~BuildingPeople() {
    // The groups let go first: nobody picks a place in a building that is going.
    for (auto& c : _convos)
        c->disband();
    for (Person* p : personList)
        if (p->player && p->player->graphic) p->player->graphic->removeFromParent();
    // ~Person calls forceLeave on a conversation it still points to, so the people must go before
    // the conversations are freed.
    _people.clear();
    _convos.clear();
}

gw::DisplayObject* BuildingPeople::layer(BuildingLayer slot) const {
    switch (slot) {
    case BuildingLayer::PEOPLE_BACKGROUND2:
        return background2Layer.get();
    case BuildingLayer::PEOPLE_BACKGROUND1:
        return background1Layer.get();
    case BuildingLayer::PEOPLE_FOREGROUND:
        return foregroundLayer.get();
    default:
        return nullptr;
    }
}

void BuildingPeople::occupiedEdges(std::vector<const GraphVert*>& out) const {
    for (const Person* p : personList)
        if (p->currentGraphPos.vert) out.push_back(p->currentGraphPos.vert);
}

void BuildingPeople::update() {
    updateVisibility();
    // A snapshot: people queued for removal stay in the list until the ticks are done.
    std::vector<Person*> list = personList;
    for (Person* p : list) {
        p->act();
        moveToLayer(*p);
    }
    takeOutRemovals();
    exchangeInfluence();
    std::erase_if(_convos, [](const std::unique_ptr<PersonConvo>& c) { return c->ended(); });
}

void BuildingPeople::updateVisibility() {
    if (!building->camera) return;
    const gw::Rectangle& view = ResizableStage::viewport;
    double halfW = view.width / 2, halfH = view.height / 2;
    for (Person* p : personList) {
        double sx = p->position.x - building->camera->x(), sy = p->position.y - building->camera->y();
        // Measured from the camera in the middle of the view: with a view 800 wide, a person at sx
        // 440 is still shown and one at 460 is not. Hidden people go on ticking;
        // Person::placeGraphic just skips their render.
        bool shown = !(sx < -halfW - 50 || sx > halfW + 50 || sy < -halfH - 130 || sy > halfH + 230);
        if (p->player) {
            p->player->setVisible(shown);
            if (p->player->graphic) p->player->graphic->setVisible(shown);
        }
    }
}

void BuildingPeople::moveToLayer(Person& p) {
    if (!p.player || !p.player->graphic || p.removed) return;
    gw::Sprite* to = foregroundLayer.get();
    // Somebody jumping is drawn in the foreground whatever edge they were on.
    if (!p.isJumping && p.currentGraphPos.vert) {
        if (p.currentGraphPos.vert->type == GraphVert::STAIRS_FRONT) to = background1Layer.get();
        if (p.currentGraphPos.vert->type == GraphVert::STAIRS_BACK) to = background2Layer.get();
    }
    if (p.player->graphic->parent() != to) to->addChild(p.player->graphic);
}

void BuildingPeople::removePerson(Person* person) {
    gw::logLine("[BuildingPeople.removePerson]");
    // Null, a person already queued and a person not in this building's list are ignored, so
    // nobody is counted out twice.
    if (!person || std::find(_toRemove.begin(), _toRemove.end(), person) != _toRemove.end()) return;
    if (std::find(personList.begin(), personList.end(), person) == personList.end()) return;
    person->removed = true;
    _toRemove.push_back(person);
}

void BuildingPeople::takeOutRemovals() {
    if (_toRemove.empty()) return;
    BuildingStats* stats = building->stats;
    for (Person* p : _toRemove) {
        // A person who leaves freaking out stays in the freaking count: its behaviour is not stopped.
        p->leaveConvo();
        std::erase(personList, p);
        personLookup.erase(p->personID);
        if (p->player && p->player->graphic) p->player->graphic->removeFromParent();
        if (stats) {
            if (p->isJumping)
                ++stats->jumped;
            else
                ++stats->scared;
            --stats->regular;
            --stats->people;
        }
        // Frees the person, so p must not be used after this. Its removed flag is set, which keeps
        // ~Person from releasing the freaking action.
        std::erase_if(_people, [p](const std::unique_ptr<Person>& q) { return q.get() == p; });
    }
    _toRemove.clear();
    OruGameStats::save();
}

// On every 30th update, people on the same edge pull each other's fear closer. With
// scareMultiplier 1, a at 20 and b at 60 with influence 4, a gains 40 * 4 / 200 = 0.8. Pairs are
// worked through in turn, so b is later compared with a at 20.8. setFear ignores a fall while its
// hold still runs.
void BuildingPeople::exchangeInfluence() {
    if (++_influenceCount < 30) return;
    _influenceCount = 0;
    for (Person* a : personList)
        for (Person* b : personList)
            if (a != b && a->currentGraphPos.vert && a->currentGraphPos.vert == b->currentGraphPos.vert)
                a->setFear(a->fear() +
                           building->scareMultiplier * (b->fear() - a->fear()) * b->influence / 200);
}

std::vector<Person*> BuildingPeople::getPeopleInRoom(int roomID) const {
    std::vector<Person*> out;
    for (Person* p : personList)
        if (p->roomID() == roomID) out.push_back(p);
    return out;
}

std::vector<ScareablePerson*> BuildingPeople::peopleInRoom(int roomID) {
    std::vector<ScareablePerson*> out;
    for (Person* p : getPeopleInRoom(roomID))
        out.push_back(p);
    return out;
}

// A null vert matches the people who have no edge yet.
std::vector<Person*> BuildingPeople::getPeopleOnVert(const GraphVert* vert) const {
    std::vector<Person*> out;
    for (Person* p : personList)
        if (p->currentGraphPos.vert == vert) out.push_back(p);
    return out;
}

void BuildingPeople::randomisePeoplePositions() {
    for (Person* p : personList)
        p->randomisePosition();
}

void BuildingPeople::stopVoices() {
    for (Person* p : personList)
        if (p->voice) p->voice->stop();
}

// Fewer than two members give null. The returned pointer stays owned here and goes stale once an
// update finds the conversation ended.
PersonConvo* BuildingPeople::startConvo(std::vector<Person*> members) {
    if (members.size() < 2) return nullptr;
    _convos.push_back(std::make_unique<PersonConvo>(std::move(members)));
    return _convos.back().get();
}

// The clip and the path ids are shared by all Person objects. They are dropped together because
// the ids were looked up in that clip; -1 makes the next person look them up again.
void BuildingPeople::destroy() {
    Person::kavuClip.reset();
    Person::resetPathIDs();
}
