#pragma once

#include "content/sound/Pcm.h"
#include "content/sound/Synth.h"

#include <functional>
#include <string_view>
#include <vector>

namespace content::sound {

// "A4" → 440; sharps "#" and flats "b", octaves from −1 to 9. 0 for anything else.
double noteFrequency(std::string_view name);

struct Note {
    double beat = 0;  // when it starts
    double beats = 1; // how long it is held
    double frequency = 440;
    double velocity = 1;
};

// Notes written one after another: "C4:2 E4 G4@0.6 -:1 C4+E4+G4:4". A token is pitches joined by "+" (a
// chord;
// "-" or "r" rests), then ":beats" (else the previous length, 1 at the start) and "@velocity" (else 1).
// A token that does not read is skipped.
std::vector<Note> parseNotes(std::string_view text, double startBeat = 0);

// Makes one note: its pitch, how long it is held, its velocity. It may ring on past the held time.
using Instrument = std::function<Pcm(double frequency, double seconds, double velocity)>;

// An oscillator under an envelope whose release follows the held time, with an optional low-pass and a second
// oscillator detuned by `detune` cents for width.
struct Patch {
    Wave wave = Wave::Triangle;
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;
    double amplitude = 0.4;
    double cutoff = 0;
    double detune = 0;
};
Instrument instrument(const Patch& patch);

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;
};

// A piece of a fixed length in beats at a tempo.
class Song {
public:
    Song(double bpm, double beats) : _bpm(bpm), _beats(beats) {}
    Song& add(Track track);
    double secondsPerBeat() const { return 60.0 / _bpm; }
    double seconds() const { return _beats * secondsPerBeat(); }

    // Stereo, exactly `seconds()` long. With `loop`, whatever rings on past the end comes back in at the
    // start, so the piece repeats without a seam; otherwise it is cut.
    Pcm render(bool loop = true, int sampleRate = Pcm::RATE) const;

private:
    double _bpm;
    double _beats;
    std::vector<Track> _tracks;
};

} // namespace content::sound
