#pragma once

#include "game/town/actions/OruActor.h"
#include "game/town/actions/ScareablePerson.h"
#include "game/town/graph/Graph.h"
#include "game/town/graph/GraphPos.h"

#include <memory>

class GraphNode;
class GraphVert;
class HauntedObject;
class KavuClip;
class KavuPlayer;
class PersonConvo;
class PersonVoice;
class PersonRelaxingAction;
class PersonWorryingAction;
class PersonDreadingAction;
class PersonPanickingAction;
class PersonFreakingAction;

// One townsperson: an actor walking the building's graph with random traits, a fear from 0 to 100 cut into
// five bands (each with its own behaviour action), a voice and an animation player.
class Person : public OruActor, public ScareablePerson {
public:
    static constexpr int FEAR_CALM = 0;
    static constexpr int FEAR_NERVOUS = 10;
    static constexpr int FEAR_SCARED = 40;
    static constexpr int FEAR_PANICKED = 60;
    static constexpr int FEAR_FREAKED = 90;
    static constexpr int MALE = 1;
    static constexpr int FEMALE = 2;
    static constexpr int ADULT = 1;
    static constexpr int CHILD = 2;

    // At or below this many people left, people seek rooms near the exits.
    static inline int exitSeekingThreshold = 4;
    static inline std::shared_ptr<KavuClip> kavuClip;
    // The element path ids, looked up once from the first person's player.
    static inline int pathIDinner = -1, pathIDinnerInner = -1, pathIDinnerInnerFace = -1,
                      pathIDinnerInnerFaceInner = -1, pathIDinnerInnerFaceInnerEyes = -1,
                      pathIDinnerInnerLegs = -1, pathIDinnerInnerHandFront = -1,
                      pathIDinnerInnerHandBack = -1;
    // Forgets the path ids, so a clip read anew is looked up again.
    static void resetPathIDs();

    explicit Person(Building* building);
    ~Person() override;

    int personID = 0;
    std::unique_ptr<KavuPlayer> player;

    // Traits; bravery is read through the haunt's interface.
    double rationality = 1, influence = 1, attention = 1, curiosity = 4;
    HauntedObject* lastScaredBy = nullptr;
    bool isShocked = false;
    int shockedType = 1, shockedCount = 0;
    bool isRunningUp = false, isJumping = false;
    int jumpCount = 0;
    bool jumpFlip = false;
    bool isLeaving = false, isExiting = false;
    double walkingAccel = 0.25, runningAccel = 0.45, ladderAccel = 0.15;
    double speed = 0;
    int direction = 1;
    GraphPos currentGraphPos;
    Graph::Path targetPath;
    PersonConvo* convo = nullptr;
    std::unique_ptr<PersonVoice> voice;
    int gender = MALE, age = ADULT, head = 1, body = 1, nose = 1;
    bool flipped = false;
    bool firstAct = false;
    // Set once the people part has queued the person's removal.
    bool removed = false;

    // ---- fear ----
    double fear() const override { return _fear; }
    void setFear(double value) override;
    int fearBand() const { return _fearSimple; }
    int fearCount() const { return _fearCount; }
    double voiceVolume() const;
    double voicePan() const;

    // ---- place and looks ----
    int roomID() const override;
    void setRoomID(int) override {}
    bool onLadder() const;
    Vector2D* eyePosition() const;
    bool isLookingAtPerson() const { return _lookingAtPerson; }
    bool isLookingToLeft() const { return _lookingAt.x < position.x; }
    const Vector2D& lookingAt() const { return _lookingAt; }
    bool hasTarget() const { return _targetGraphPos.vert != nullptr; }
    double distanceToTarget() const;
    const GraphPos& targetGraphPos() const { return _targetGraphPos; }
    void setTargetGraphPos(const GraphPos& target);
    void clearTarget() { setTargetGraphPos(GraphPos()); }

    void act() override;
    bool canSee(const Vector2D& pos) const override;
    void lookAtHaunt(const Vector2D& pos) override;
    void lookAtPerson(const Person& person);
    void lookAtPosition(const Vector2D& pos);
    void lookAhead();
    void pickNewPos();
    void pickNewRoom();
    void lookForConversation();
    void runUp(GraphNode* window);
    void jump(GraphNode* window);
    void randomiseAppearance();
    void randomisePosition();
    // Leaves its conversation, if any, so no group points at a person who is gone.
    void leaveConvo();
    int eyesFrame() const { return _eyesFrame; }
    int hauntLookCount() const { return _hauntLookCount; }

    // ---- what a haunt uses ----
    const Vector2D& personPosition() const override { return position; }
    double bravery() const override { return _bravery; }
    void setBravery(double bravery) { _bravery = bravery; }
    double firstScareFactor() const override { return _firstScareFactor; }
    void setFirstScareFactor(double factor) override { _firstScareFactor = factor; }
    void setLastScaredBy(HauntedObject* hauntable) override { lastScaredBy = hauntable; }

    // The number of people in the building (the people part's list).
    int peopleLeft() const;
    // The band of a fear value.
    static int bandOf(double fear) { return int(fear / 10); }

protected:
    void resetGraph();

private:
    bool herding(int& awaySide) const;
    GraphVert* pickRandomRoom();
    GraphPos randomPosOn(GraphVert* vert) const;
    void fearTick();
    void slowTick();
    void updateEyes();
    void placeGraphic();

    double _bravery = 1;
    double _firstScareFactor = 2;
    double _fear = 0;
    int _fearSimple = 0;
    int _fearCount = 0;
    int _actCount = 0;
    int _hauntLookCount = 0;
    Vector2D _lookingAt;
    bool _lookingAtPerson = false;
    Vector2D _eyeHeight{0, -120};
    int _graphResetCount = 0;
    int _graphResetNum = 600;
    int _eyesFrame = 10;
    GraphPos _targetGraphPos;

    std::unique_ptr<PersonRelaxingAction> _relaxing;
    std::unique_ptr<PersonWorryingAction> _worrying;
    std::unique_ptr<PersonDreadingAction> _dreading;
    std::unique_ptr<PersonPanickingAction> _panicking;
    std::unique_ptr<PersonFreakingAction> _freaking;
};
