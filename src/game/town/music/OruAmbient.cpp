/*
 * Fills the ambient list, pairing each loop id with its file.
 */
#include "game/town/music/OruAmbient.h"

OruAmbient::OruAmbient() {
    addAudioFile(BLIZZARD, "sfx/holidays/blizzard.mp3");
    addAudioFile(TRAINTRACKS, "sfx/train/traintrack.mp3");
}
