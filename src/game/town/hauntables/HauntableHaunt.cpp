/*
 * Forwards the ghost's haunting calls to the referenced hauntable, which holds the state and must
 * outlive this adapter.
 */
#include "game/town/hauntables/HauntableHaunt.h"

#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"

// The reference points to a member rewritten on the next call, so copy the value to keep an
// earlier position.
const Vector2D& HauntableHaunt::targetPosition() const {
    _position.setFromNumbers(hauntable.position.x, hauntable.position.y);
    return _position;
}
void HauntableHaunt::glow() {
    hauntable.glow();
}
void HauntableHaunt::unGlow() {
    hauntable.unGlow();
}
const HauntableData& HauntableHaunt::hauntableData() const {
    return *hauntable.data;
}
int HauntableHaunt::hauntableRoomID() const {
    return hauntable.roomID;
}
// Hands out the hauntable's own vector: what the caller writes here changes the object directly.
gw::Point& HauntableHaunt::force() {
    return hauntable.force;
}
double HauntableHaunt::mass() const {
    return hauntable.mass;
}
void HauntableHaunt::haunt() {
    hauntable.haunt();
}
void HauntableHaunt::unhaunt() {
    hauntable.unhaunt();
}
bool HauntableHaunt::isLoading() const {
    return hauntable.isLoading;
}
// "haunt2" maps to 5; an unknown label gives -1 and fails before the hauntable is asked.
bool HauntableHaunt::hasAnimation(std::string_view label) const {
    int state = label == "haunt1"   ? Hauntable::DISPLAY_HAUNTING_FIRST
                : label == "haunt2" ? Hauntable::DISPLAY_HAUNTING_SECOND
                : label == "haunt3" ? Hauntable::DISPLAY_HAUNTING_THIRD
                                    : -1;
    return state > 0 && hauntable.hasDisplayState(state);
}
void HauntableHaunt::setDisplayState(int state) {
    hauntable.setDisplayState(state);
}
void HauntableHaunt::setHaunting(bool haunting) {
    hauntable.isHaunting = haunting;
}
// Refresh first, then copy, or the face would lag behind.
const Vector2D& HauntableHaunt::updateFacePos() {
    hauntable.updateFacePos();
    _facePos.setFromNumbers(hauntable.facePos.x, hauntable.facePos.y);
    return _facePos;
}
