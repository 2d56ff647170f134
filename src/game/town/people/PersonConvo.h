#pragma once

#include "game/town/graph/GraphPos.h"

#include <vector>

class Person;

// A group of townspeople talking on one edge: each member gets a place along the edge, one member talks,
// the talk passes around with a voice line, and the group closes up when a member leaves.
class PersonConvo {
public:
    // The first member talks first. A group needs two members to talk at all.
    explicit PersonConvo(std::vector<Person*> members);

    Person* personTalking = nullptr;
    int personTalkingMemberID = 0;
    std::vector<Person*> members;
    int membersNum = 0;
    std::vector<double> memberPositions;
    double center = 0;

    void converse();
    void join(Person* person);
    // Ignored for the talker: it stays until the talk passes on.
    void leave(Person* person);
    // Leaves even as the talker, passing the talk on first; for a person who is removed or moved.
    void forceLeave(Person* person);
    void updateCenter();
    // Lets every member go at once with nothing picked, as the building's people are destroyed.
    void disband();
    bool ended() const { return membersNum == 0; }
    int onLeftNum() const { return _onLeftNum; }
    int onRightNum() const { return _onRightNum; }
    const GraphPos& graphPos() const { return _graphPos; }

protected:
    void personLeaves(Person* person);
    void switchTalker(int to = -1);
    void pickPos(int memberID);

private:
    void end();
    int otherMember(int than) const;

    GraphPos _graphPos;
    int _convoCount = 0;
    int _onLeftNum = 0, _onRightNum = 0;
    static constexpr double _convoDist = 100;
};
