#pragma once

#include "game/town/actions/ScareablePeople.h"
#include "game/town/buildings/BuildingPart.h"
#include "platform/display/DisplayObjectContainer.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class Building;
class GraphVert;
class Person;
class PersonConvo;

// The regular townspeople of one building: it makes them, ticks each once per update, draws each in the
// layer of the edge it stands on, lets people on one edge pass their fear on, and takes out and counts the
// people who have left.
class BuildingPeople : public BuildingPart, public ScareablePeople {
public:
    BuildingPeople(int peopleNum, Building& building);
    // Makes every building that is initialised from now on hold its regular people.
    static void install();
    ~BuildingPeople() override;

    Building* building;
    std::unique_ptr<gw::Sprite> background2Layer, background1Layer, foregroundLayer;
    std::map<int, Person*> personLookup;
    std::vector<Person*> personList;
    std::unordered_map<const GraphVert*, PersonConvo*> convoVertLookup;

    void update() override;
    void destroy() override;
    gw::DisplayObject* layer(BuildingLayer slot) const override;
    void occupiedEdges(std::vector<const GraphVert*>& out) const override;

    // Queued once, however often asked; taken out after the update's ticks.
    void removePerson(Person* person);
    std::vector<Person*> getPeopleInRoom(int roomID) const;
    std::vector<Person*> getPeopleOnVert(const GraphVert* vert) const;
    std::vector<ScareablePerson*> peopleInRoom(int roomID) override;
    void randomisePeoplePositions();
    void stopVoices();
    // A new conversation of these people, kept here until it has ended.
    PersonConvo* startConvo(std::vector<Person*> members);
    int removalsQueued() const { return int(_toRemove.size()); }

private:
    void updateVisibility();
    void moveToLayer(Person& person);
    void takeOutRemovals();
    void exchangeInfluence();

    std::vector<std::unique_ptr<Person>> _people;
    std::vector<std::unique_ptr<PersonConvo>> _convos;
    std::vector<Person*> _toRemove;
    int _influenceCount = 0;
};
