#pragma once

#include "content/atlas/AtlasPacker.h"
#include "platform/vector/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace gw::content {

// The townspeople's clip: root frame 1 an adult, 2 a child (the same figure at half size), standing on its
// feet at (0, 0) and facing right. "inner" poses the whole figure (still, three shocks, jump); inside it the
// figure "inner" holds "handBack", "legs", "body", "head", "face" and "handFront". Heads and bodies have
// PERSON_LOOKS frames each, women and girls from 1, men from 21, boys 13 to 24, each with its own hair,
// skin and clothes drawn from a fixed seed; "face" has 7 emotions for women and 7 for men, its "inner"
// carrying "eyes" (EYE_FRAMES gaze directions, frame 10 straight ahead) and "nose" (NOSE_FRAMES shapes).
// `set` picks how they dress.
struct PeopleSet;
std::shared_ptr<vector::MovieClip> peopleClip(const PeopleSet& set);
constexpr int PERSON_LOOKS = 40;
constexpr int EYE_FRAMES = 21;
constexpr int NOSE_FRAMES = 14;
constexpr int FACE_FRAMES = 14;
constexpr int LEG_FRAMES = 5;
constexpr int HAND_FRAMES = 7;
constexpr int BODY_POSES = 5;

// The townspeople of one mode: their clip and whether they are dressed for the snow (coats, hats, scarves,
// mittens and boots over the same figures).
struct PeopleSet {
    std::string clipStem;
    bool winter = false;
};
const PeopleSet& townPeople();
const PeopleSet& holidaysPeople();

// The people's clip converted: its file "amf/<clipStem>.amf" and its images under the prefix "p", to be
// packed into the mode's shared people-and-ghosts atlas.
struct PeopleFiles {
    AssetFile clip;
    std::vector<AtlasImage> images;
};
PeopleFiles peopleFiles(const PeopleSet& set);

// A special person of a building, to be placed as the child named by its ghost: frame 1 alive, frame
// "death" falling while its ghost rises. Its "inner" plays each state; in the death, "inner.ghost" shows only
// in the frames where the ghost leaves the body. `look` picks its head and clothes as a person's frames do.
std::shared_ptr<vector::MovieClip> specialPersonClip(int look);
constexpr int SPECIAL_DEATH_FRAMES = 48;
constexpr int SPECIAL_GHOST_FROM = 30;

// The special persons' lines, "mp3/voices/ghosts specials/<Name> Death.mp3", "... speak 1.mp3" and
// "... speak 2.mp3", and their phone-sized twins under "mp3-and/".
std::vector<AssetFile> specialVoiceFiles();

// The animals' sounds, "mp3/sfx/animals/<Name>.mp3" (cats, dogs, rats, bats, fish), and their twins under
// "mp3-and/".
std::vector<AssetFile> animalSoundFiles();

// The voice names of the main town's buildings per group: "Human Man <name>" and the others.
struct PeopleVoice {
    std::string group; // "Man", "Woman", "Boy", "Girl"
    std::string name;
};
const std::vector<PeopleVoice>& peopleVoices();

// Every line of one voice, "mp3/voices/people/<Kind> <n> Human<Group><Name>.mp3", and its phone-sized
// twin under "mp3-and/".
std::vector<AssetFile> peopleVoiceFiles(const PeopleVoice& voice);

} // namespace gw::content
