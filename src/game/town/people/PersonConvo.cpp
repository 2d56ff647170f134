/*
 * Keeps a group of people talking on one graph vert. The constructor anchors the group near its
 * first member, registers it in the building's convoVertLookup and hands out places along the
 * vert. After that converse() is called repeatedly and now and then moves the gaze or passes the
 * talk on. The vectors members and memberPositions run in parallel and membersNum mirrors their
 * size, so the three change together. When leave() brings the group down to one member it calls
 * end(), which empties it, and membersNum 0 then makes the other calls return early.
 */
#include "game/town/people/PersonConvo.h"

#include "framework/utils/Random.h"
#include "game/town/buildings/Building.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonVoice.h"

#include <algorithm>

namespace {

// Gives null for a person without a building or when the people part is of another type; callers
// then skip the lookup table.
BuildingPeople* peopleOf(Person* p) {
    return p && p->building ? dynamic_cast<BuildingPeople*>(p->building->people.get()) : nullptr;
}

double plusMinus() {
    return Random::next() * 2 - 1;
}

} // namespace

PersonConvo::PersonConvo(std::vector<Person*> list) : members(std::move(list)) {
    membersNum = int(members.size());
    if (members.empty()) return;
    Person* founder = members[0];
    // The anchor falls between 10% and 90% of the founder's own distance: at 400 it lies from 40
    // to 360.
    _graphPos =
        GraphPos(founder->currentGraphPos.vert, founder->currentGraphPos.dist * (0.1 + 0.8 * Random::next()));
    memberPositions.push_back(_graphPos.dist);
    founder->convo = this;
    founder->setTargetGraphPos(GraphPos(_graphPos.vert, _graphPos.dist));
    if (BuildingPeople* people = peopleOf(founder)) people->convoVertLookup[_graphPos.vert] = this;
    for (int i = 1; i < membersNum; ++i) {
        // The slot must exist before pickPos() runs, since that writes memberPositions by index.
        memberPositions.push_back(0);
        pickPos(i);
        members[i]->convo = this;
    }
    switchTalker(0);
    updateCenter();
}

// Gives -1 when there is nobody else, which callers must check before indexing members.
int PersonConvo::otherMember(int than) const {
    if (membersNum < 2) return -1;
    int other = than;
    // Drawn until it differs; with two or more members that ends quickly.
    for (int tries = 0; other == than && tries < 1000; ++tries)
        other = Random::below(membersNum);
    // Fallback if every draw hit the same member: the next one in the list, wrapping at the end.
    if (other == than) other = (than + 1) % membersNum;
    return other;
}

// Places go outward from the anchor in steps of about 100, jittered by up to 10, with a counter
// for each side. With the anchor at 300 and one place taken on the right, the next is 490 to 510;
// if the vert is only 450 long, the first left place is used instead, 190 to 210.
void PersonConvo::pickPos(int memberID) {
    Person* m = members[memberID];
    double len = _graphPos.vert ? _graphPos.vert->length : 0;
    Vector2D* anchor = _graphPos.getVector2D();
    double anchorX = anchor ? anchor->x : 0;
    if (anchor) anchor->returnToPool();
    double place;
    if (anchorX - m->position.x >= 0) {
        place = _graphPos.dist + (_onRightNum + 1) * _convoDist + 10 * plusMinus();
        if (place > len) {
            place = _graphPos.dist - (_onLeftNum + 1) * _convoDist + 10 * plusMinus();
            ++_onLeftNum;
        } else {
            ++_onRightNum;
        }
    } else {
        place = _graphPos.dist - (_onLeftNum + 1) * _convoDist + 10 * plusMinus();
        if (place < 0) {
            place = _graphPos.dist + (_onRightNum + 1) * _convoDist + 10 * plusMinus();
            ++_onRightNum;
        } else {
            ++_onLeftNum;
        }
    }
    memberPositions[memberID] = place;
    m->setTargetGraphPos(GraphPos(_graphPos.vert, place));
}

void PersonConvo::join(Person* person) {
    if (!person || !_graphPos.vert || membersNum == 0) return;
    // Caps the group by the vert's length: on 500 the limit is 4, so a fourth person gets in and a
    // fifth is ignored.
    if (!(membersNum < _graphPos.vert->length * 0.8 / 100)) return;
    members.push_back(person);
    memberPositions.push_back(0);
    ++membersNum;
    person->convo = this;
    if (personTalking) person->lookAtPerson(*personTalking);
    pickPos(membersNum - 1);
    updateCenter();
}

void PersonConvo::converse() {
    if (membersNum == 0) return;
    // Only one call in membersNum goes on to the random draws, so if each member calls this once
    // per tick, the pace of the talk does not depend on the group's size.
    if (++_convoCount < membersNum) return;
    _convoCount = 0;
    if (Random::next() < 1.0 / 150) switchTalker();
    if (Random::next() < 1.0 / 60) {
        int other = otherMember(personTalkingMemberID);
        if (other >= 0) personTalking->lookAtPerson(*members[other]);
    }
}

void PersonConvo::switchTalker(int to) {
    if (membersNum == 0) return;
    // With two members the talk simply flips between index 0 and 1; otherwise another member is
    // drawn. A lone member gets -1 here and falls back to index 0.
    if (to < 0) to = membersNum == 2 ? 1 - personTalkingMemberID : otherMember(personTalkingMemberID);
    if (to < 0) to = 0;
    personTalkingMemberID = to;
    personTalking = members[to];
    int other = otherMember(to);
    if (other >= 0) personTalking->lookAtPerson(*members[other]);
    for (int i = 0; i < membersNum; ++i)
        if (i != to) members[i]->lookAtPerson(*personTalking);
    // A person may have no voice, in which case the talk passes silently. Fear below 10 picks a
    // bored or interested line with even odds, and from 10 up a nervous one.
    if (PersonVoice* v = personTalking->voice.get()) {
        double vol = personTalking->voiceVolume(), pan = personTalking->voicePan();
        if (personTalking->fear() < 10) {
            if (Random::next() < 0.5)
                v->converseBored(vol, pan);
            else
                v->converseInterested(vol, pan);
        } else {
            v->converseNervous(vol, pan);
        }
    }
}

void PersonConvo::leave(Person* person) {
    if (!person || person == personTalking || membersNum == 0) return;
    if (std::find(members.begin(), members.end(), person) == members.end()) return;
    // The coin decides which part of the list closes the gap: members listed before the leaver
    // move up by about 100, or those after it move down.
    bool flag = Random::next() < 0.5;
    bool met = false;
    for (int i = 0; i < membersNum;) {
        if (!met && !flag)
            memberPositions[i] += _convoDist + 5 * plusMinus();
        else if (met && flag)
            memberPositions[i] -= _convoDist + 5 * plusMinus();
        if (members[i] == person) {
            met = true;
            // The counters count places handed out on each side; they never go below 0.
            if (memberPositions[i] < _graphPos.dist && _onLeftNum > 0) --_onLeftNum;
            if (memberPositions[i] > _graphPos.dist && _onRightNum > 0) --_onRightNum;
            personLeaves(person);
            members.erase(members.begin() + i);
            memberPositions.erase(memberPositions.begin() + i);
            // Keeps the index on the same talker after the erase: with the talker at 2 and member
            // 0 leaving, it becomes 1.
            if (i < personTalkingMemberID) --personTalkingMemberID;
            --membersNum;
            continue;
        }
        members[i]->setTargetGraphPos(GraphPos(_graphPos.vert, memberPositions[i]));
        ++i;
    }
    updateCenter();
    if (membersNum == 1) end();
}

void PersonConvo::forceLeave(Person* person) {
    if (!person || membersNum == 0) return;
    if (person == personTalking) {
        if (membersNum <= 1) {
            end();
            return;
        }
        // The talk passes on first, so the person can leave like any listener.
        switchTalker(otherMember(personTalkingMemberID));
    }
    leave(person);
}

void PersonConvo::end() {
    if (BuildingPeople* people = peopleOf(members.empty() ? nullptr : members[0])) {
        auto it = people->convoVertLookup.find(_graphPos.vert);
        // The entry is erased only if it still points here, so another group registered on the
        // same vert keeps its own.
        if (it != people->convoVertLookup.end() && it->second == this) people->convoVertLookup.erase(it);
    }
    // The group is emptied before anyone is released, so a call that comes back here from
    // personLeaves() finds membersNum 0 and returns.
    std::vector<Person*> last = members;
    members.clear();
    memberPositions.clear();
    membersNum = 0;
    personTalking = nullptr;
    for (Person* p : last)
        personLeaves(p);
}

// Unlike end(), this calls no methods on the members and leaves convoVertLookup as it is.
void PersonConvo::disband() {
    for (Person* p : members)
        p->convo = nullptr;
    members.clear();
    memberPositions.clear();
    membersNum = 0;
    personTalking = nullptr;
}

void PersonConvo::personLeaves(Person* person) {
    // Cleared first, so code reached through pickNewPos() already sees a person without a group.
    person->convo = nullptr;
    person->lookAhead();
    person->pickNewPos();
}

// The mean of the places handed out, not of where members stand now; places 200, 300 and 400 give
// 300.
void PersonConvo::updateCenter() {
    if (membersNum == 0) return;
    double sum = 0;
    for (double p : memberPositions)
        sum += p;
    center = sum / membersNum;
}
