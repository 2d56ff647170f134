/*
 * Holds the values in which the modes differ and copies one mode's row into the static fields that
 * the town code reads. Each factory starts from the struct's defaults and sets its board id, its
 * two clips and whatever else it needs; nothing takes effect until apply is called.
 */
#include "game/screens/ModeSettings.h"

#include "framework/kavu/data/KavuFormatter.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonVoice.h"

// Writes all eight statics, defaults included, which is what clears the previous mode's values. An
// empty clip path gives a null clip without a file being read.
void ModeSettings::apply() const {
    OruConfig::HISCORE_BOARD_ID = hiscoreBoardID;
    Ghost::faceAnims = ghostFaceClip.empty() ? nullptr : KavuFormatter::getFromAmfFile(ghostFaceClip);
    Person::kavuClip = peopleClip.empty() ? nullptr : KavuFormatter::getFromAmfFile(peopleClip);
    PersonFreakingAction::windowRadius = windowRadius;
    PersonVoice::voiceVolume = voiceVolume;
    Person::exitSeekingThreshold = exitSeekingThreshold;
    Hauntable::overQuality = overQuality;
    Hauntable::useRopeBases = useRopeBases;
}

ModeSettings ModeSettings::murkholm() {
    ModeSettings s;
    // The mode's entry and its board id are both dereferenced unchecked, so both must exist by
    // now.
    s.hiscoreBoardID = *GameModes::of(GameType::TYPE_MURKHOLM)->hiscoreBoardID;
    s.ghostFaceClip = "town/ghost/ghost.amf";
    s.peopleClip = "town/people/people.amf";
    return s;
}

ModeSettings ModeSettings::holidays() {
    ModeSettings s;
    s.hiscoreBoardID = *GameModes::of(GameType::TYPE_HOLIDAYS)->hiscoreBoardID;
    s.ghostFaceClip = "town/holidaysGhost/holidaysGhost.amf";
    s.peopleClip = "town/holidaysPeople/holidaysPeople.amf";
    // The one value here that departs from the defaults; radius 80, volume 1 and threshold 4 stay.
    s.overQuality = StillQuality::STORE;
    return s;
}

ModeSettings ModeSettings::retro() {
    ModeSettings s;
    s.hiscoreBoardID = *GameModes::of(GameType::TYPE_RETRO)->hiscoreBoardID;
    s.ghostFaceClip = "town/retroGhost/retroGhost.amf";
    s.peopleClip = "town/people/people.amf";
    // Five times the default of 80.
    s.windowRadius = 400;
    s.voiceVolume = 1;
    s.exitSeekingThreshold = 4;
    s.overQuality = StillQuality::of("mansion");
    s.useRopeBases = true;
    return s;
}

ModeSettings ModeSettings::train() {
    ModeSettings s;
    s.hiscoreBoardID = *GameModes::of(GameType::TYPE_TRAIN)->hiscoreBoardID;
    s.ghostFaceClip = "town/trainGhost/trainGhost.amf";
    s.peopleClip = "town/people/people.amf";
    s.windowRadius = 80;
    s.voiceVolume = 0.6;
    s.exitSeekingThreshold = 14;
    s.overQuality = StillQuality::TOWN;
    // The only row that turns this off.
    s.useRopeBases = false;
    return s;
}
