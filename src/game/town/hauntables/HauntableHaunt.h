#pragma once

#include "game/town/actions/GhostHauntingAction.h"
#include "game/town/ghosts/HauntedObject.h"

class Hauntable;

// One of the building's hauntables as the ghost haunts it, with the haunting action it keeps for all its
// possessions.
class HauntableHaunt : public HauntedObject {
public:
    explicit HauntableHaunt(Hauntable& hauntable) : hauntable(hauntable) {}

    Hauntable& hauntable;
    GhostHauntingAction action{this};

    const Vector2D& targetPosition() const override;
    void glow() override;
    void unGlow() override;
    AbstractAction* hauntingAction() override { return &action; }
    const HauntableData& hauntableData() const override;
    int hauntableRoomID() const override;
    gw::Point& force() override;
    double mass() const override;
    void haunt() override;
    void unhaunt() override;
    bool isLoading() const override;
    bool hasAnimation(std::string_view label) const override;
    void setDisplayState(int state) override;
    void setHaunting(bool haunting) override;
    const Vector2D& updateFacePos() override;
    // The hauntable shows the face of the ghost in play by itself.
    void showFace(int) override {}

private:
    mutable Vector2D _position;
    Vector2D _facePos;
};
