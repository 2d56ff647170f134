#include "game/town/music/OruMusic.h"

OruMusic::OruMusic() {
    addAudioFile(MENU, "music/menu.mp3", 0.8);
    addAudioFile(MUSEUM, "music/museum.mp3", 0.8);
    addAudioFile(HOSPITAL, "music/hospital.mp3", 0.8);
    addAudioFile(CLOCK, "music/clock.mp3", 0.8);
    addAudioFile(THEATRE, "music/theatre.mp3", 0.8);
    addAudioFile(SHIP, "music/ship.mp3", 0.8);
    addAudioFile(ENDING, "music/ending.mp3", 0.8);
    addAudioFile(HOLIDAYS, "music/holidays.mp3", 0.8);
    // The mansion and train pieces are mixed quieter, so their list raises them.
    addAudioFile(RETRO, "music/mansion.mp3", 1.2);
    addAudioFile(TRAIN, "music/train.mp3", 1.5);
}
