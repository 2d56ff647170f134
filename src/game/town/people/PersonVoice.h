#pragma once

#include "framework/audio/AudioTrack.h"

#include <string>
#include <vector>

class Building;

// The voice lines of one townsperson, by kind, named after its voice; one line plays at a time on the speech
// track, and a new one cuts off the person's previous line.
class PersonVoice {
public:
    // A factor on every person's line; the train speaks softer.
    static inline double voiceVolume = 1;

    // One name drawn from the building's list for the person's group; none when the list is empty.
    static std::unique_ptr<PersonVoice> pickVoice(int gender, int age, const Building* building);

    // `name` is the full voice name, "Human Man Coward".
    PersonVoice(const std::string& name, const std::string& building, bool male);

    void converseBored(double volume, double pan) { play(_converseBored, volume, pan); }
    void converseInterested(double volume, double pan) { play(_converseInterested, volume, pan); }
    void converseNervous(double volume, double pan) { play(_converseNervous, volume, pan); }
    void worried(double volume, double pan) { play(_worried, volume, pan); }
    void gasp(double volume, double pan) { play(_gasp, volume, pan); }
    void scream(double volume, double pan) { play(_scream, volume, pan); }
    void freakout(double volume, double pan) { play(_freakout, volume, pan); }
    // Stops the line played last while that line still plays; a later sound on the same mixer channel is
    // another play and is left alone.
    void stop();

    const std::string& suffix() const { return _suffix; }
    const std::vector<std::string>& lines(const std::string& kind) const;
    const AudioTrack::Handle& playedSound() const { return _playedSound; }

protected:
    AudioTrack::Handle _playedSound;

private:
    void play(const std::vector<std::string>& list, double volume, double pan);

    std::string _suffix;
    std::vector<std::string> _converseBored, _converseInterested, _converseNervous, _worried, _gasp, _scream,
        _freakout;
};
