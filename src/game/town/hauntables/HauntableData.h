/*
 * Plain record of one kind, which the HUD reads to choose its slot layout and fill the slots.
 */
#pragma once

#include "framework/kavu/data/KavuClip.h"
#include "game/town/hauntables/HauntPower.h"
#include "platform/bytes/AmfRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Vector2D;

// One kind of hauntable object of a building and its powers.
class HauntableData {
public:
    static constexpr int MOVE_NONE = 0;
    static constexpr int MOVE_SIDE = 1;
    static constexpr int MOVE_FLOAT = 2;
    static constexpr int MOVE_SWING = 3;
    static constexpr int MOVE_HANG = 4;

    int32_t hauntableID = 0;
    int32_t unhauntedImageID = 0;
    Vector2D* unhauntedCenter = nullptr;
    KavuClip* kavuClip = nullptr;
    int32_t instances = 0;
    int32_t moveType = MOVE_NONE;
    double moveStrength = 0;
    std::optional<std::string> moveSound;
    bool isSolid = false;
    int32_t ropeColour = 0;
    // Order matters: the HUD gives entry 0 to slot 1 for MOVE_NONE, but to slot 2 for other kinds,
    // whose slot 1 shows MOVE.
    std::vector<HauntPower*> powers;

    static void amfMembers(gw::AmfMembers<HauntableData>& m);
};
