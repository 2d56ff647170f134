#include "content/art/People.h"

#include "content/sound/Mp3.h"
#include "content/sound/Speech.h"

#include <stdexcept>

namespace gw::content {

namespace snd = ::content::sound;

namespace {

// How each voice speaks: an espeak-ng voice, its pitch and speed.
struct Speaker {
    PeopleVoice voice;
    const char* espeak;
    int pitch, wpm;
};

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
    int files;
    std::vector<const char*> lines;
    int pitchAdd, wpmAdd;
    double gain;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"Converse Bored",
         1,
         {"Hmm, yes, quite. The weather, again.", "And then I said, well, that is that.",
          "Mmm. Lovely. Very nice."},
         0,
         -20,
         0.8},
        {"Converse Interested",
         1,
         {"Really? Oh, tell me more!", "No! You don't say! And then what?", "How fascinating, go on!"},
         6,
         10,
         0.85},
        {"Converse Nervous",
         1,
         {"Did you hear that? Something moved.", "I don't like this place, not one bit.",
          "Is it cold in here, or is it just me?"},
         10,
         25,
         0.85},
        {"Worried",
         2,
         {"What was that?", "Hello? Who's there?", "Oh dear. Oh dear, oh dear.", "Hm? Did something fall?"},
         8,
         20,
         0.9},
        {"Gasp", 2, {"Hhhah!", "Uhh!", "Ohh!"}, 18, 40, 1},
        {"Scream", 2, {"Aaaaaaaaah!", "Eeeeeeeeek!", "Aaaaaaargh!"}, 40, 30, 1},
        {"Freakout",
         1,
         {"Ghost! Ghost! Get me out, get me out of here!", "Aaah! It's alive! Run! Run for your lives!",
          "No no no no no! Help! Heeelp!"},
         30,
         80,
         1},
    };
    return all;
}

} // namespace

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
    for (const Speaker& s : speakers())
        if (s.voice.group == voice.group && s.voice.name == voice.name) speaker = &s;
    if (!speaker) throw std::runtime_error("no speaker for " + voice.group + " " + voice.name);
    size_t rotation = 0;
    for (char c : voice.group + voice.name)
        rotation += size_t(c);
    std::string suffix = " Human" + voice.group + voice.name;
    std::vector<AssetFile> files;
    for (const Kind& k : kinds()) {
        for (int n = 1; n <= k.files; ++n) {
            const char* text = k.lines[(rotation + size_t(n)) % k.lines.size()];
            snd::SpeechVoice sv{speaker->espeak, std::min(300, speaker->wpm + k.wpmAdd),
                                std::min(99, speaker->pitch + k.pitchAdd), k.pitchAdd > 20 ? 90 : 60};
            std::optional<snd::Pcm> pcm = snd::speak(text, sv);
            if (!pcm || pcm->empty())
                throw std::runtime_error(std::string("espeak-ng could not speak ") + text);
            pcm->normalise(0.9 * k.gain).fadeOut(0.02);
            std::vector<uint8_t> mp3 = snd::encodeMp3(pcm->stereo(), {96, 2});
            if (mp3.empty()) throw std::runtime_error(std::string("could not encode ") + text);
            std::string id =
                "voices/people/" + std::string(k.kind) + " " + std::to_string(n) + suffix + ".mp3";
            files.push_back({"mp3-and/" + id, mp3});
            files.push_back({"mp3/" + id, std::move(mp3)});
        }
    }
    return files;
}

} // namespace gw::content
