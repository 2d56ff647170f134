#pragma once

#include "game/town/ghosts/Ghost.h"
#include "platform/display/Quad.h"

#include <memory>
#include <vector>

// One steam puff: an image that drifts, slows down and shows its thirty frames, two steps each, then ends.
class Puff : public gw::Image {
public:
    static constexpr int FRAMES = 30;
    static constexpr int STEPS_PER_FRAME = 2;

    // `frames` are the puff's pictures in order; the first one shows from the start.
    Puff(std::shared_ptr<const std::vector<std::shared_ptr<gw::Texture>>> frames, double vx, double vy);

    int textureNumber = 0;
    int stepCounter = 0;
    bool donePuffin = false;
    double vx, vy;

    // One step: it moves and slows, and every second step it shows its next frame; after the last it is done.
    void update();

private:
    std::shared_ptr<const std::vector<std::shared_ptr<gw::Texture>>> _frames;
};

// The train's ghost: a puff of steam without tails that leaves steam puffs behind it as it flies, hissing
// now and then. The puffs are drawn within the face's own batch, right after its "head.back" element, so
// that they cost no draw call of their own.
class GhostPuff : public Ghost {
public:
    // The atlas of the puff pictures, "t0" to "t29".
    static constexpr const char* PUFF_ATLAS = "peopleghosts";

    GhostPuff(int ghostID, Vector2D& homePosition, Vector2D& leavePosition, Vector2D& humanPosition,
              int hauntableTrigger, int hauntableFace, int moansNum);
    ~GhostPuff() override;

    // Steps between two puffs at that speed: fewer the faster the ghost flies, never below 2.
    static int interval(double speed);
    // Puffs that pass silently between two puff sounds at that speed, 0 to 4.
    static int soundCap(double speed);

    // A floating step: emits a puff when its time has come, then steps every puff and drops the ended ones.
    void updateTail() override;

    const std::vector<std::unique_ptr<Puff>>& puffs() const { return _puffs; }
    int emissionCounter() const { return _emissionCounter; }

private:
    void addPuff(double x, double y, double vx, double vy, double speed);
    void drawPuffs();

    int _emissionCounter = 0;
    int _soundCounter = 0;
    std::vector<std::unique_ptr<Puff>> _puffs; // oldest first
    std::shared_ptr<const std::vector<std::shared_ptr<gw::Texture>>> _frames;
};
