#pragma once

#include "framework/audio/AudioList.h"

// The music track's pieces by id: the menus, one piece per Murkholm building, the ending and the side modes.
class OruMusic : public AudioList {
public:
    static constexpr int MENU = 1;
    static constexpr int MUSEUM = 2;
    static constexpr int HOSPITAL = 3;
    static constexpr int CLOCK = 4;
    static constexpr int THEATRE = 5;
    static constexpr int SHIP = 6;
    static constexpr int ENDING = 7;
    static constexpr int HOLIDAYS = 8;
    static constexpr int RETRO = 9;
    static constexpr int TRAIN = 10;

    OruMusic();
};
