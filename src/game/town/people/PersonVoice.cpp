/*
 * Picks a voice for a person and plays its lines on the speech track. The constructor turns the
 * voice name into file paths, one list for each kind of line, and play() draws one at random. The
 * handle of the last sound is kept so that the next line can cut it off.
 */
#include "game/town/people/PersonVoice.h"

#include "framework/audio/Audio.h"
#include "framework/utils/Random.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/Person.h"

namespace {

// File numbers start at 1: "Gasp" with 2 files and suffix " HumanManCoward" gives
// "voices/people/Gasp 1 HumanManCoward.mp3" and the same with 2.
std::vector<std::string> paths(const std::string& kind, int files, const std::string& suffix) {
    std::vector<std::string> out;
    for (int n = 1; n <= files; ++n)
        out.push_back("voices/people/" + kind + " " + std::to_string(n) + suffix + ".mp3");
    return out;
}

} // namespace

std::unique_ptr<PersonVoice> PersonVoice::pickVoice(int gender, int age, const Building* building) {
    if (!building) return nullptr;
    // Any gender other than MALE counts as female, and any age other than ADULT as a child.
    bool male = gender == Person::MALE, adult = age == Person::ADULT;
    const std::vector<std::string>& list = male ? (adult ? building->manVoices : building->boyVoices)
                                                : (adult ? building->womVoices : building->girVoices);
    if (list.empty()) return nullptr;
    const char* group =
        male ? (adult ? "Human Man " : "Human Boy ") : (adult ? "Human Woman " : "Human Girl ");
    return std::make_unique<PersonVoice>(group + list[Random::below(int(list.size()))],
                                         building->buildingName, male);
}

PersonVoice::PersonVoice(const std::string& name, const std::string&, bool) {
    _suffix = " ";
    // Spaces are dropped from the name while the leading one stays, so "Human Man Coward" becomes
    // " HumanManCoward".
    for (char c : name)
        if (c != ' ') _suffix += c;
    _converseBored = paths("Converse Bored", 1, _suffix);
    _converseInterested = paths("Converse Interested", 1, _suffix);
    _converseNervous = paths("Converse Nervous", 1, _suffix);
    _worried = paths("Worried", 2, _suffix);
    _gasp = paths("Gasp", 2, _suffix);
    _scream = paths("Scream", 2, _suffix);
    _freakout = paths("Freakout", 1, _suffix);
}

const std::vector<std::string>& PersonVoice::lines(const std::string& kind) const {
    // Static because a reference is returned; an unknown kind gets this empty list.
    static const std::vector<std::string> none;
    if (kind == "Converse Bored") return _converseBored;
    if (kind == "Converse Interested") return _converseInterested;
    if (kind == "Converse Nervous") return _converseNervous;
    if (kind == "Worried") return _worried;
    if (kind == "Gasp") return _gasp;
    if (kind == "Scream") return _scream;
    if (kind == "Freakout") return _freakout;
    return none;
}

void PersonVoice::play(const std::vector<std::string>& list, double volume, double pan) {
    // Too quiet a line returns before stop(), so the person's previous line plays on. The test
    // uses the volume before the voiceVolume factor.
    if (volume < 0.1 || list.empty()) return;
    stop();
    if (!Audio::speech) return;
    _playedSound = Audio::speech->playShortAudioFile(list[Random::below(int(list.size()))],
                                                     volume * voiceVolume, 0, pan);
}

void PersonVoice::stop() {
    if (_playedSound && _playedSound->playing()) _playedSound->stop();
    // The handle is dropped even if the sound had already ended, so playedSound() is empty until
    // the next play.
    _playedSound.reset();
}
