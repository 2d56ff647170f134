/*
 * Builds the people's and animals' sound files in code, from tables of speakers and lines plus a
 * little synthesised noise. Speech goes through spoken(), which throws rather than hand on an
 * empty clip, and finished sounds go through addMp3() into the caller's list. The living
 * townspeople combine two tables: a speaker gives the base pitch and speed, a kind gives the words
 * and the offsets added to them. The special persons and the animals carry their own words and
 * voices. The tables are fixed, and file names are put together from their strings, so editing a
 * name there also changes the paths.
 */
#include "content/art/People.h"
#include "content/art/SoundFiles.h"

#include "content/sound/Filters.h"
#include "content/sound/Levels.h"
#include "content/sound/Speech.h"
#include "content/sound/Synth.h"

#include <stdexcept>

namespace gw::content {

namespace snd = ::content::sound;

namespace {

// How each voice speaks: an espeak-ng voice, its pitch and speed.
struct Speaker {
    PeopleVoice voice;
    const char* espeak;
    // Pitch comes before speed here, whereas snd::SpeechVoice is filled with speed first, so the
    // two must be swapped when a voice is built.
    int pitch, wpm;
};

// The table is a local static, built on first call and never changed, so pointers and references
// to its rows stay valid.
const std::vector<Speaker>& speakers() {
    static const std::vector<Speaker> all = {
        {{"Man", "Coward"}, "en+m2", 62, 190},         {{"Man", "Weirdo"}, "en+m7", 35, 130},
        {{"Man", "Posh"}, "en-GB-x-rp+m1", 40, 145},   {{"Man", "Pezzo"}, "it+m3", 45, 170},
        {{"Woman", "Ruvek"}, "en+f2", 60, 165},        {{"Woman", "Cool"}, "en-US+f4", 48, 150},
        {{"Woman", "Posh"}, "en-GB-x-rp+f1", 66, 145}, {{"Boy", "Nerd"}, "en+m3", 88, 185},
        {{"Boy", "Ruvek"}, "en+m4", 82, 170},          {{"Boy", "Brat"}, "en+m5", 92, 200},
        {{"Girl", "Ruvek"}, "en+f3", 92, 175},         {{"Girl", "Sweet"}, "en+f5", 99, 160},
    };
    return all;
}

// The lines of each kind, several per kind; a voice speaks the n-th (from a rotation by its name) so that
// two voices of a building do not say the same words.
struct Kind {
    const char* kind;
    // Keep this no larger than the number of lines, or the voice repeats a text within the kind;
    // lines itself must not be empty, because its size is used as a divisor.
    int files;
    std::vector<const char*> lines;
    // Both are added to the speaker's base values and may be negative. A pitchAdd above 20 also
    // selects the stronger fourth speech value, 90 instead of 60.
    int pitchAdd, wpmAdd;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"Converse Bored",
         1,
         {"Hmm, yes, quite. The weather, again.", "And then I said, well, that is that.",
          "Mmm. Lovely. Very nice."},
         0,
         -20},
        {"Converse Interested",
         1,
         {"Really? Oh, tell me more!", "No! You don't say! And then what?", "How fascinating, go on!"},
         6,
         10},
        {"Converse Nervous",
         1,
         {"Did you hear that? Something moved.", "I don't like this place, not one bit.",
          "Is it cold in here, or is it just me?"},
         10,
         25},
        {"Worried",
         2,
         {"What was that?", "Hello? Who's there?", "Oh dear. Oh dear, oh dear.", "Hm? Did something fall?"},
         8,
         20},
        {"Gasp", 2, {"Hhhah!", "Uhh!", "Ohh!"}, 18, 40},
        {"Scream", 2, {"Aaaaaaaaah!", "Eeeeeeeeek!", "Aaaaaaargh!"}, 40, 30},
        {"Freakout",
         1,
         {"Ghost! Ghost! Get me out, get me out of here!", "Aaah! It's alive! Run! Run for your lives!",
          "No no no no no! Help! Heeelp!"},
         30,
         80},
    };
    return all;
}

// Both folders of one sound.
void addMp3(std::vector<AssetFile>& files, const std::string& id, const snd::Pcm& pcm) {
    // Ids start below the root folders, as in "voices/..." or "sfx/...", so callers leave out
    // "mp3/" and "mp3-and/".
    addSoundFiles(files, id, pcm.stereo(), {96, 2});
}

snd::Pcm spoken(const std::string& text, const snd::SpeechVoice& voice) {
    std::optional<snd::Pcm> pcm = snd::speak(text, voice);
    if (!pcm || pcm->empty()) throw std::runtime_error("espeak-ng could not speak " + text);
    // The short fade keeps the clip from ending abruptly, which could be heard as a click.
    pcm->fadeOut(0.02);
    return *pcm;
}

// The special persons while they live: what each says now and then, and its last cry.
struct SpecialLines {
    const char* name;
    const char* espeak;
    int pitch, wpm;
    const char *speak1, *speak2, *death;
};

const SpecialLines SPECIALS[] = {
    {"Thief", "en+m2", 45, 170, "Nobody saw nothing.", "That jewel will look lovely on me.",
     "Aaargh! Caught at last!"},
    {"Actor", "en-GB-x-rp+m1", 50, 140, "To be, or not to be!", "Where is my dressing room?",
     "Alas! I die! Aaaah!"},
    {"Phantom", "en+m7", 30, 120, "Sing for me.", "The music of the night.", "Nooo! My opera!"},
    {"Captain", "en+m1", 25, 130, "Steady as she goes.", "All hands on deck!",
     "I'm going down with the ship!"},
    {"Nurse", "en+f2", 70, 160, "Time for your medicine.", "Please keep the noise down.", "Oh! Oh my heart!"},
    {"Clown", "en+m3", 85, 190, "Honk honk!", "Who wants a balloon?", "Waaah! Not funny!"},
    {"Diver", "en+m4", 40, 150, "The water's lovely today.", "Has anyone seen my flippers?",
     "Blub! Help! Blub blub!"},
    {"Chef", "it+m3", 50, 170, "More garlic!", "Who touched my soup?", "Ahh! Mamma mia!"},
    {"Pharaoh", "en+m6", 30, 110, "Bow before me.", "My treasure is mine forever.", "Curses! Aaaargh!"},
};

} // namespace

std::vector<AssetFile> specialVoiceFiles() {
    std::vector<AssetFile> files;
    for (const SpecialLines& s : SPECIALS) {
        snd::SpeechVoice v{s.espeak, s.wpm, s.pitch, 60};
        std::string base = std::string("voices/ghosts specials/") + s.name;
        addMp3(files, base + " speak 1.mp3", spoken(s.speak1, v));
        addMp3(files, base + " speak 2.mp3", spoken(s.speak2, v));
        // The last cry is the same voice, faster and higher, with pitch capped at 99: the Thief
        // goes from 45 to 75, while the Clown's 85 + 30 stops at 99.
        snd::SpeechVoice cry{s.espeak, s.wpm + 30, std::min(99, s.pitch + 30), 95};
        addMp3(files, base + " Death.mp3", spoken(s.death, cry));
    }
    return files;
}

std::vector<AssetFile> animalSoundFiles() {
    std::vector<AssetFile> files;
    // Cats, dogs and rats are voiced; a small animal is a voice pitched high and spoken fast.
    const std::pair<const char*, std::vector<std::pair<const char*, snd::SpeechVoice>>> voiced[] = {
        {"CatMiaow",
         {{"Meeeeoow", {"en+f5", 120, 99, 90}},
          {"Mrrow?", {"en+f4", 160, 95, 80}},
          {"Miaaaow!", {"en+f3", 140, 99, 99}}}},
        {"DogBark",
         {{"Woof!", {"en+m1", 200, 15, 70}},
          {"Rruff! Rruff!", {"en+m2", 240, 20, 80}},
          {"Wowf!", {"en+m7", 220, 10, 60}}}},
        {"RatSqueak",
         {{"Eek!", {"en+f5", 300, 99, 99}},
          {"Eek eek!", {"en+f4", 320, 99, 99}},
          {"Squeak!", {"en+f5", 340, 99, 99}}}},
    };
    // The position in the list gives the file number, counted from 1, so reordering the lines
    // swaps the contents of, say, CatMiaow1 and CatMiaow2.
    for (const auto& [kind, lines] : voiced)
        for (size_t n = 0; n < lines.size(); ++n)
            addMp3(files, "sfx/animals/" + std::string(kind) + std::to_string(n + 1) + ".mp3",
                   spoken(lines[n].first, lines[n].second));
    // Bats flap: quick soft bursts of low noise. Fish swim: a bubbling swish.
    for (int n = 1; n <= 2; ++n) {
        // The four bursts must fit in this length. With n = 2 they start 0.13 apart, the last at
        // 0.41, and at 0.06 long it ends at 0.47.
        snd::Pcm flaps = snd::Pcm::silence(0.5);
        for (int k = 0; k < 4; ++k) {
            snd::Pcm burst = snd::noise(0.06, 0.8, uint64_t(n * 10 + k), snd::NoiseColour::Pink);
            // The result of the chain is not kept; the next line mixes burst itself, so this
            // relies on the filter and fades changing it in place.
            snd::lowPass(burst, 900 + 300 * n).fadeIn(0.01).fadeOut(0.04);
            flaps.mix(burst, 0.02 + k * (0.09 + 0.02 * n));
        }
        addMp3(files, "sfx/animals/BatFlap" + std::to_string(n) + ".mp3", flaps);
        snd::Pcm swish = snd::noise(0.6, 0.7, uint64_t(100 + n), snd::NoiseColour::Brown);
        snd::bandPass(swish, 300 * n, 900 * n, 2).fadeIn(0.1).fadeOut(0.3);
        // The bubbles go in after the swish has been filtered and faded, so neither step touches
        // them. The last starts at 0.45, inside the 0.6 of the swish.
        for (int k = 0; k < 5; ++k)
            swish.mix(
                snd::tone({snd::Wave::Sine, 600.0 + 150 * k * n, 1100.0 + 200 * k, 0.05, 0.3}).fadeOut(0.03),
                0.05 + 0.1 * k);
        addMp3(files, "sfx/animals/FishSwim" + std::to_string(n) + ".mp3", swish);
    }
    return files;
}

// Copied once from the speaker table in its order, so a new speaker row turns up here without
// further edits.
const std::vector<PeopleVoice>& peopleVoices() {
    static const std::vector<PeopleVoice> all = [] {
        std::vector<PeopleVoice> v;
        for (const Speaker& s : speakers())
            v.push_back(s.voice);
        return v;
    }();
    return all;
}

std::vector<AssetFile> peopleVoiceFiles(const PeopleVoice& voice) {
    const Speaker* speaker = nullptr;
    // Group and name must both match, since names recur: "Ruvek" is a woman, a boy and a girl.
    for (const Speaker& s : speakers())
        if (s.voice.group == voice.group && s.voice.name == voice.name) speaker = &s;
    if (!speaker) throw std::runtime_error("no speaker for " + voice.group + " " + voice.name);
    // The sum of the character codes gives a voice the same starting line on every run. "Man" +
    // "Posh" adds up to 694, so for the four "Worried" lines file 1 takes 695 % 4 = 3 and file 2
    // wraps round to 0.
    size_t rotation = 0;
    for (char c : voice.group + voice.name)
        rotation += size_t(c);
    std::string suffix = " Human" + voice.group + voice.name;
    std::vector<AssetFile> files;
    for (const Kind& k : kinds()) {
        for (int n = 1; n <= k.files; ++n) {
            const char* text = k.lines[(rotation + size_t(n)) % k.lines.size()];
            // The caps matter for voices that are already high: the Nerd's 88 + 18 for a "Gasp"
            // becomes 99. No present sum of speeds reaches 300; the largest is the Brat's
            // "Freakout" at 280.
            snd::SpeechVoice sv{speaker->espeak, std::min(300, speaker->wpm + k.wpmAdd),
                                std::min(99, speaker->pitch + k.pitchAdd), k.pitchAdd > 20 ? 90 : 60};
            // Gives, for example, "voices/people/Worried 2 HumanManPosh.mp3"; the number is the
            // file's place within the kind, not the index of the line spoken.
            std::string id =
                "voices/people/" + std::string(k.kind) + " " + std::to_string(n) + suffix + ".mp3";
            addMp3(files, id, spoken(text, sv));
        }
    }
    return files;
}

} // namespace gw::content
