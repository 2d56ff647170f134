/*
 * Runs one tick of a townsperson: act picks a single branch from the person's flags, the branch
 * moves the person or chooses something new, and display then sets face, limbs and facing from the
 * result. Position is an edge plus a distance along it, moved by speed times direction. Derived
 * actions change the behaviour mainly through pickNewActivity, which is reached only when nothing
 * else claims the tick.
 */
#include "game/town/actions/PersonThinkingAction.h"

#include "game/town/actions/PathFollow.h"

#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/town/buildings/Building.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphPath.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonConvo.h"

void PersonThinkingAction::start() {
    OruAction::start();
    person = dynamic_cast<Person*>(actor());
    state = STATE_NOTHING;
}

int PersonThinkingAction::peopleLeft() const {
    return person ? person->peopleLeft() : 0;
}

void PersonThinkingAction::pickPosOrRoom(double positionChance) {
    if (Random::next() < positionChance)
        person->pickNewPos();
    else
        person->pickNewRoom();
}

void PersonThinkingAction::act() {
    if (!person) person = dynamic_cast<Person*>(actor());
    if (!person) return;
    if (enabled) {
        // The flag lives on the person, so another action taking over later doesn't repeat this
        // first pick. It gives a target at once, without waiting for a curiosity check; with four
        // or fewer people left it favours another room.
        if (!person->firstAct) {
            person->firstAct = true;
            state = STATE_NOTHING;
            pickPosOrRoom(peopleLeft() <= 4 ? 0.2 : 0.7);
        }
        // The order is the priority. Exiting and leaving come before shock and talk, and a leaving
        // person without a target just stands, since that branch never reaches pickNewActivity.
        if (person->isExiting) {
            runOut();
        } else if (person->isLeaving) {
            moveTowardsTarget();
        } else if (person->isShocked || person->isJumping) {
            person->speed = 0;
        } else if (person->isRunningUp) {
            // Speed is set afresh each tick, so it can't build up: with an accel of 0.5 and a
            // target, the step is (6 + 0.5) * 0.9 = 5.85.
            person->speed = 6;
            moveTowardsTarget();
        } else if (person->convo) {
            state = person->convo->personTalking == person ? STATE_TALKING : STATE_LISTENING;
            converse();
        } else if (person->hasTarget()) {
            state = STATE_NOTHING;
            moveTowardsTarget();
        } else {
            state = STATE_NOTHING;
            pickNewActivity();
        }
    }
    display();
}

void PersonThinkingAction::converse() {
    // Every other call returns here, so talk and its movement advance at half the tick rate.
    if (++_converseCount <= 1) return;
    _converseCount = 0;
    PersonConvo* convo = person->convo;
    convo->converse();
    moveTowardsTarget();
    // The check falls on every 16th pass, about 32 ticks of talk, unless a derived action also
    // raises the counter. A higher attention value makes leaving likelier. The person's convo is
    // read again because the talk may have ended during this pass.
    if (++_attentionCheck > 15) {
        _attentionCheck = 0;
        if (person->convo && Random::next() < person->attention / 120) person->convo->leave(person);
    }
}

bool PersonThinkingAction::curiousNow(double divisor) {
    if (++_curiosityCheck <= 30) return false;
    _curiosityCheck = 0;
    // With curiosity 1 and divisor 5, each check passes one time in five.
    return Random::next() < person->curiosity / divisor;
}

void PersonThinkingAction::pickNewActivity() {
    if (!curiousNow(5)) return;
    int pick = Random::below(3);
    if (pick < 2)
        person->lookForConversation();
    else
        pickPosOrRoom(0.7);
}

// Follows edges without a path or target, taking the first other edge at each node. Direction is
// left alone, so this counts on the edges being laid the same way round. Where no other edge
// exists, dist simply runs on past the end.
void PersonThinkingAction::runOut() {
    GraphPos& pos = person->currentGraphPos;
    if (!pos.vert) return;
    person->speed += person->runningAccel;
    person->speed *= 0.9;
    pos.dist += person->speed * person->direction;
    if (pos.dist > pos.vert->length) {
        GraphNode* node = pos.vert->node2;
        for (GraphVert* v : node ? node->verts : std::vector<GraphVert*>{})
            if (v != pos.vert) {
                pos.dist -= pos.vert->length;
                pos.vert = v;
                // Returning at once matters: the test compares with pos.vert, which has just
                // changed, so going on could switch edges a second time.
                return;
            }
    } else if (pos.dist < 0) {
        GraphNode* node = pos.vert->node1;
        for (GraphVert* v : node ? node->verts : std::vector<GraphVert*>{})
            if (v != pos.vert) {
                // Entering from the far end: dist -3 onto an edge of length 80 becomes 77.
                pos.dist += v->length;
                pos.vert = v;
                return;
            }
    }
}

void PersonThinkingAction::moveTowardsTarget() {
    GraphPos& pos = person->currentGraphPos;
    if (!pos.vert) return;
    if (person->hasTarget()) {
        double accel = person->onLadder()                      ? person->ladderAccel
                       : person->fear() >= Person::FEAR_SCARED ? person->runningAccel
                                                               : person->walkingAccel;
        person->speed += accel;
        // The damping caps the speed: under a steady accel it settles at nine times that value, so
        // 0.5 levels off at 4.5.
        person->speed *= 0.9;
        pos.dist += person->speed * person->direction;
    }
    // Runs even without a target, to keep the position on its edge. It must come before the
    // arrival test, which reads the path it trims.
    if (followPath(pos, person->targetPath, person->direction)) person->speed = 0;
    if (person->hasTarget() && arrivedAt(pos, person->targetPath, person->targetGraphPos())) {
        // Path and target go together; once hasTarget is false, an otherwise idle person can reach
        // pickNewActivity.
        person->targetPath.reset();
        person->clearTarget();
        person->speed = 0;
    }
}

void PersonThinkingAction::display() {
    KavuPlayer* player = person->player.get();
    if (!player) return;
    double fear = person->fear();
    bool talking = state == STATE_TALKING;
    int emotion = fear < 10   ? (talking ? EMOTION_TALK_CALM : EMOTION_CALM)
                  : fear < 40 ? (talking ? EMOTION_TALK_NERVOUS : EMOTION_NERVOUS)
                  : fear < 60 ? EMOTION_SCARED
                  : fear < 90 ? EMOTION_PANICKED
                              : EMOTION_FREAKED;
    // The male faces follow the first seven frames: at fear 45 the frame is 3, or 10 for a male.
    if (person->gender == Person::MALE) emotion += 7;
    if (player->gotoAndStopByID(emotion, Person::pathIDinnerInnerFace))
        player->gotoAndPlayByID(1, Person::pathIDinnerInnerFaceInner);
    // The early return comes after the face is set but before facing, shock and jump, so a climber
    // keeps its last facing.
    if (person->onLadder()) {
        player->gotoAndStopByID(ANIMATION_STILL, Person::pathIDinner);
        player->gotoAndStopByID(0, Person::pathIDinnerInnerLegs);
        player->gotoAndStopByID(HANDS_CLIMB, Person::pathIDinnerInnerHandFront);
        player->gotoAndStopByID(HANDS_CLIMB, Person::pathIDinnerInnerHandBack);
        return;
    }
    PersonConvo* convo = person->convo;
    // Movement decides the facing first, then a jump, then talk; if none applies, the last facing
    // stays. Listeners turn toward the talker.
    if (person->speed > 1) {
        person->flipped = person->direction == -1;
    } else if (person->isJumping) {
        person->flipped = person->jumpFlip;
    } else if (convo && convo->personTalking == person) {
        if (person->isLookingAtPerson()) {
            person->flipped = person->isLookingToLeft();
        } else {
            convo->updateCenter();
            person->flipped = convo->center < person->currentGraphPos.dist;
        }
    } else if (convo && convo->personTalking) {
        person->flipped = convo->personTalking->position.x < person->position.x;
    }
    if (person->isShocked) {
        // Types 1 to 3 give frames 2 to 4; a 4 would land on the jump frame.
        int frame = ANIMATION_SHOCKED_1 + (person->shockedType - 1);
        if (player->gotoAndStopByID(frame, Person::pathIDinner))
            player->gotoAndPlayByID(1, Person::pathIDinnerInner);
        return;
    }
    if (person->isJumping) {
        if (player->gotoAndStopByID(ANIMATION_JUMP, Person::pathIDinner))
            player->gotoAndPlayByID(1, Person::pathIDinnerInner);
        return;
    }
    if (player->gotoAndStopByID(ANIMATION_STILL, Person::pathIDinner))
        player->gotoAndPlayByID(1, Person::pathIDinnerInner);
    // The limbs turn nervous at 20 but the face at 10, so a person at fear 15 has a nervous face
    // and calm limbs.
    bool calm = fear < 20;
    int legs, hands;
    // Running hands override both fear and talk; at lower speeds fear overrides talk.
    if (person->speed > 3) {
        legs = LEGS_RUN;
        hands = HANDS_RUN;
    } else if (person->speed > 0.5) {
        legs = LEGS_WALK;
        hands = !calm ? HANDS_NERVOUS : talking ? HANDS_TALK : HANDS_WALK;
    } else {
        legs = calm ? LEGS_STAND : LEGS_NERVOUS;
        hands = !calm ? HANDS_NERVOUS : talking ? HANDS_TALK : HANDS_STAND;
    }
    player->gotoAndStopByID(legs, Person::pathIDinnerInnerLegs);
    player->gotoAndStopByID(hands, Person::pathIDinnerInnerHandFront);
    player->gotoAndStopByID(hands, Person::pathIDinnerInnerHandBack);
}
