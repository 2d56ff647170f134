#include "content/sound/LevelMusic.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Random.h"
#include "content/sound/Sequencer.h"
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// The scales the themes are written in, as semitones above the key note.
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> HARMONIC_MINOR = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> PHRYGIAN = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};

enum class Drums { ClockTicks, Processional, Heartbeat, Cabaret, Shanty, Creep, SleighBells, Chug };

// The train's piece: an intro of INTRO_BARS bars of four that runs exactly TRAIN_LOOP_MS, then the journey
// that loops back to its end.
constexpr int INTRO_BARS = 16;
constexpr double TRAIN_LOOP_MS = 21289;
constexpr double TRAIN_BPM = INTRO_BARS * 4 * 60 / (TRAIN_LOOP_MS / 1000);

// What sets one piece apart: key, scale, tempo and metre, its chord walk, the rhythm of its tune, its sounds
// and its percussion.
struct Theme {
    std::string name;
    int keyMidi;
    std::vector<int> scale;
    double bpm;
    int beatsPerBar;
    std::vector<int> chords;     // scale degree of each bar of a phrase
    std::vector<double> rhythm;  // the tune's note lengths within one bar
    std::vector<double> bRhythm; // the middle section's
    Patch lead, pad, bass;
    double leadVibrato; // semitones
    bool arpeggio;      // the harmony also walks the chord in eighths
    Drums drums;
    uint64_t seed;
};

double midiFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The pitch of a scale degree (any integer; 7 is the octave above) of the theme's key.
double degreeMidi(const Theme& t, int degree) {
    int octave = static_cast<int>(std::floor(degree / 7.0));
    int step = degree - octave * 7;
    return t.keyMidi + octave * 12 + t.scale[step];
}

// A sung line with vibrato that starts a moment after the note: the spooky voice of the tunes.
Instrument vibratoLead(const Patch& p, double depth) {
    return [p, depth](double f, double seconds, double velocity) {
        const double length = seconds + p.release;
        Tone t;
        t.wave = p.wave;
        t.frequency = f;
        t.seconds = length;
        t.amplitude = p.amplitude * velocity;
        t.vibratoRate = 5.2;
        t.vibratoDepth = depth;
        Pcm pcm = tone(t);
        if (p.detune != 0) {
            t.frequency = f * std::pow(2.0, p.detune / 1200);
            t.amplitude *= 0.6;
            pcm.mix(tone(t));
        }
        if (p.cutoff > 0) lowPass(pcm, p.cutoff);
        Envelope::adsr(p.attack, p.decay, p.sustain, p.release, length).apply(pcm);
        return pcm;
    };
}

Pcm hit(double f0, double f1, double seconds, double amp, Wave wave = Wave::Sine) {
    Tone t;
    t.wave = wave;
    t.frequency = f0;
    t.endFrequency = f1;
    t.seconds = seconds;
    t.amplitude = amp;
    Pcm pcm = tone(t);
    Envelope::pluck(0.002, seconds).apply(pcm);
    return pcm;
}

Pcm noiseHit(double seconds, double amp, uint64_t seed, double lo, double hi) {
    Pcm pcm = noise(seconds, amp, seed);
    if (lo > 0) highPass(pcm, lo);
    if (hi > 0) lowPass(pcm, hi);
    Envelope::pluck(0.001, seconds).apply(pcm);
    return pcm;
}

// A shake of sleigh bells: a handful of tiny pellet bells struck within a few hundredths of a second, each
// ringing a high partial and its inharmonic overtone, over a hiss of metal. `seed` picks the bells of one
// shake, so no two shakes ring alike.
Pcm jingle(double velocity, uint64_t seed) {
    Random rng(seed);
    Pcm pcm = Pcm::silence(0.3);
    for (int k = 0; k < 7; ++k) {
        const double f = 2400 + rng.unit() * 3600;
        const double ring = 0.05 + rng.unit() * 0.12;
        Pcm bell = hit(f, f * 0.997, ring, 0.14 * velocity);
        bell.mix(hit(f * 2.37, f * 2.36, ring * 0.6, 0.05 * velocity));
        pcm.mix(bell, rng.unit() * 0.04);
    }
    pcm.mix(noiseHit(0.09, 0.22 * velocity, seed + 1, 5500, 0));
    return pcm;
}

// Percussion voices ignore the pitch: each drum is its own instrument.
// A puff of steam from the cylinders: a short hiss, fullest in the low middle.
Pcm steamChuff(double velocity, uint64_t seed) {
    Pcm p = noiseHit(0.16, 0.55 * velocity, seed + 11, 250, 2600);
    p.mix(hit(70, 50, 0.08, 0.2 * velocity, Wave::Triangle));
    return p;
}

// A wheel over a rail joint: a bright knock with a ring of steel.
Pcm railClack(double velocity) {
    Pcm p = hit(1900, 1500, 0.05, 0.22 * velocity, Wave::Square);
    p.mix(hit(420, 380, 0.09, 0.3 * velocity, Wave::Triangle));
    return p;
}

Instrument drum(std::function<Pcm(double velocity)> make) {
    return [make](double, double, double velocity) { return make(velocity); };
}

struct Beat {
    double at;
    double velocity;
};

// The piece's percussion as tracks, bar by bar.
void addDrums(Song& song, const Theme& t, int bars) {
    const int n = t.beatsPerBar;
    std::vector<Note> kick, snare, tick, tock, bells;
    auto put = [](std::vector<Note>& list, double beat, double velocity) {
        list.push_back({beat, 0.25, 440, velocity});
    };
    // The bells ignore the pitch too; a shake's number in the piece picks its bells instead.
    auto shake = [&bells](double beat, double velocity) {
        bells.push_back({beat, 0.25, double(bells.size()), velocity});
    };
    for (int bar = 0; bar < bars; ++bar) {
        const double b0 = bar * n;
        const bool fill = bar % 8 == 7;
        switch (t.drums) {
        case Drums::ClockTicks:
            // Tick-tock on every beat, a low toll on the bar.
            for (int i = 0; i < n; ++i)
                put(i % 2 ? tock : tick, b0 + i, i == 0 ? 1 : 0.7);
            put(kick, b0, 0.8);
            if (fill) put(snare, b0 + n - 0.5, 0.6);
            break;
        case Drums::Processional:
            put(kick, b0, 1);
            put(kick, b0 + 2, 0.6);
            put(snare, b0 + 3, 0.5);
            for (int i = 0; i < n * 2; ++i)
                put(tick, b0 + i * 0.5, i % 2 ? 0.25 : 0.4);
            if (fill) put(snare, b0 + 3.5, 0.4);
            break;
        case Drums::Heartbeat:
            // Lub-dub, and a monitor's blip every other bar.
            put(kick, b0, 1);
            put(kick, b0 + 0.4, 0.65);
            put(kick, b0 + 2, 0.9);
            put(kick, b0 + 2.4, 0.55);
            if (bar % 2 == 1) put(tock, b0 + 3, 0.5);
            if (fill) put(snare, b0 + 3.5, 0.4);
            break;
        case Drums::Cabaret:
            // A limping tango: the third beat early.
            put(kick, b0, 1);
            put(kick, b0 + 1.5, 0.7);
            put(snare, b0 + 2, 0.8);
            put(kick, b0 + 3, 0.6);
            for (int i = 0; i < n * 2; ++i)
                put(tick, b0 + i * 0.5, i % 2 ? 0.2 : 0.35);
            if (fill) {
                put(snare, b0 + 3.5, 0.6);
                put(snare, b0 + 3.75, 0.5);
            }
            break;
        case Drums::Shanty:
            // Six-eight swell: a stamp on one and four, hand claps on the off-beats.
            put(kick, b0, 1);
            put(kick, b0 + 3, 0.8);
            put(snare, b0 + 1.5, 0.45);
            put(snare, b0 + 4.5, 0.45);
            for (int i = 0; i < n; ++i)
                put(tick, b0 + i, 0.3);
            if (fill) put(snare, b0 + 5.5, 0.6);
            break;
        case Drums::Creep:
            put(kick, b0, 0.9);
            put(tock, b0 + 1.5, 0.4);
            put(snare, b0 + 3, 0.35);
            if (fill) put(kick, b0 + 3.5, 0.6);
            break;
        case Drums::Chug:
            // Four chuffs to the beat's pair, the first of each leaning hardest, and the wheels clacking over
            // a rail joint at the bar's end.
            put(kick, b0, 0.8);
            put(kick, b0 + 2, 0.5);
            for (int i = 0; i < n * 2; ++i)
                put(snare, b0 + i * 0.5, i % 4 == 0 ? 1 : i % 2 ? 0.45 : 0.7);
            put(tick, b0 + n - 0.5, 0.8);
            put(tick, b0 + n - 0.25, 0.6);
            if (fill) put(tick, b0 + n - 1.5, 0.5);
            break;
        case Drums::SleighBells:
            // Bells shaken on every eighth, hardest on the downbeat, over a soft thud on one; the last bar of
            // a phrase rolls them through its final beat.
            put(kick, b0, 0.7);
            for (int i = 0; i < n * 2; ++i)
                shake(b0 + i * 0.5, i == 0 ? 1 : i % 2 ? 0.35 : 0.6);
            if (fill)
                for (int i = 1; i < 4; ++i)
                    shake(b0 + n - 1 + i * 0.25, 0.45);
            break;
        }
    }
    const uint64_t s = t.seed;
    if (t.drums == Drums::Chug) {
        // The steam's chuff on the snare, the rail joints' clack on the ticks.
        song.add({drum([s](double v) { return steamChuff(v, s); }), snare, 0.8, 0});
        song.add({drum([](double v) { return railClack(v); }), tick, 0.55, 0.2});
        song.add({drum([](double v) { return hit(80, 40, 0.3, 0.7 * v); }), kick, 0.8, 0});
        return;
    }
    song.add({drum([](double v) { return hit(110, 42, 0.35, 0.75 * v); }), kick, 0.9, 0});
    song.add({drum([s](double v) {
                  Pcm p = noiseHit(0.18, 0.5 * v, s + 1, 900, 6000);
                  p.mix(hit(190, 150, 0.1, 0.25 * v, Wave::Triangle));
                  return p;
              }),
              snare, 0.7, 0.1});
    song.add({drum([s](double v) { return noiseHit(0.05, 0.35 * v, s + 2, 6000, 0); }), tick, 0.5, 0.3});
    song.add({drum([](double v) { return hit(1320, 1250, 0.06, 0.3 * v, Wave::Square); }), tock, 0.35, -0.3});
    song.add(
        {[s](double f, double, double v) { return jingle(v, s * 1000 + uint64_t(f)); }, bells, 0.8, 0.2});
}

// A phrase of tune over one chord walk: a seeded walk on the scale that lands on chord notes on the strong
// beats and ends on the key note.
std::vector<Note> phrase(const Theme& t, Random& rng, double startBeat, const std::vector<double>& rhythm,
                         int low, int high, double velocity) {
    std::vector<Note> notes;
    int degree = (low + high) / 2;
    const int bars = static_cast<int>(t.chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = t.chords[bar];
        double beat = startBeat + bar * t.beatsPerBar;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            const double len = rhythm[i];
            const bool strong = std::fmod(beat - startBeat, 1.0) < 1e-6;
            int step = static_cast<int>(std::lround(rng.signedUnit() * 2.2));
            if (step == 0 && rng.unit() < 0.5) step = rng.unit() < 0.5 ? -1 : 1;
            degree += step;
            if (strong) {
                // The nearest note of the chord.
                int best = degree, bestDist = 99;
                for (int c : {0, 2, 4})
                    for (int o = -14; o <= 14; o += 7) {
                        int d = chord + c + o;
                        if (std::abs(d - degree) < bestDist) best = d, bestDist = std::abs(d - degree);
                    }
                degree = best;
            }
            degree = std::clamp(degree, low, high);
            if (bar == bars - 1 && i == rhythm.size() - 1) degree = low + ((7 - low % 7) % 7);
            const bool rest = !strong && rng.unit() < 0.12;
            if (!rest)
                notes.push_back(
                    {beat, len * 0.92, midiFrequency(degreeMidi(t, degree)), velocity * (strong ? 1 : 0.8)});
            beat += len;
        }
    }
    return notes;
}

Pcm compose(const Theme& t) {
    const int phraseBars = static_cast<int>(t.chords.size());
    const double phraseSeconds = phraseBars * t.beatsPerBar * 60.0 / t.bpm;
    // A A' B A, repeated until the piece runs a minute or more.
    const int sections = std::max(4, static_cast<int>(std::ceil(62.0 / phraseSeconds)));
    const int bars = sections * phraseBars;
    const double beats = bars * t.beatsPerBar;
    Song song(t.bpm, beats);

    Random rng(t.seed);
    Random rngA(t.seed * 7 + 1);
    const std::vector<Note> a = phrase(t, rngA, 0, t.rhythm, 5, 12, 0.8);
    Random rngB(t.seed * 13 + 5);
    const std::vector<Note> b = phrase(t, rngB, 0, t.bRhythm, 7, 14, 0.75);
    std::vector<Note> lead, counter;
    const double phraseBeats = phraseBars * t.beatsPerBar;
    for (int s = 0; s < sections; ++s) {
        const int role = s % 4; // A, A (an octave answer below), B, A
        const std::vector<Note>& src = role == 2 ? b : a;
        for (Note n : src) {
            n.beat += s * phraseBeats;
            lead.push_back(n);
            if (role == 1) {
                n.frequency /= 2;
                n.velocity *= 0.55;
                counter.push_back(n);
            }
        }
    }
    song.add({vibratoLead(t.lead, t.leadVibrato), lead, 1, 0.15});
    if (!counter.empty()) song.add({instrument(t.lead), counter, 0.6, -0.35});

    // Harmony: the bar's chord held, and for some themes walked in eighths.
    std::vector<Note> pad, arp, bass;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = t.chords[bar % phraseBars];
        const double b0 = bar * t.beatsPerBar;
        for (int c : {0, 2, 4, 6}) {
            if (c == 6 && bar % 2 == 0) continue; // a seventh every other bar for unease
            pad.push_back({b0, t.beatsPerBar * 0.98, midiFrequency(degreeMidi(t, chord + c) - 12), 0.5});
        }
        if (t.arpeggio) {
            static const int WALK[] = {0, 2, 4, 7, 4, 2, 0, 4};
            for (int i = 0; i < t.beatsPerBar * 2; ++i)
                arp.push_back({b0 + i * 0.5, 0.45, midiFrequency(degreeMidi(t, chord + WALK[i % 8]) + 12),
                               0.35 + 0.1 * (i % 2 == 0)});
        }
        // Bass: the root on the bar, the fifth halfway, a step towards the next chord at the end.
        const int next = t.chords[(bar + 1) % phraseBars];
        bass.push_back({b0, t.beatsPerBar * 0.45, midiFrequency(degreeMidi(t, chord) - 24), 0.9});
        if (t.beatsPerBar >= 4) {
            bass.push_back({b0 + t.beatsPerBar / 2.0, t.beatsPerBar * 0.3,
                            midiFrequency(degreeMidi(t, chord + 4) - 24), 0.7});
            bass.push_back({b0 + t.beatsPerBar - 0.5, 0.45,
                            midiFrequency(degreeMidi(t, next + (next > chord ? -1 : 1)) - 24), 0.6});
        } else {
            bass.push_back({b0 + 1, 0.8, midiFrequency(degreeMidi(t, chord + 4) - 24), 0.55});
            bass.push_back({b0 + 2, 0.8, midiFrequency(degreeMidi(t, chord + 4) - 24), 0.5});
        }
        (void)rng;
    }
    song.add({instrument(t.pad), pad, 0.55, -0.1});
    if (!arp.empty()) song.add({instrument(t.lead), arp, 0.35, 0.4});
    song.add({instrument(t.bass), bass, 0.9, 0});
    addDrums(song, t, bars);

    Pcm pcm = song.render(true);
    // A hall behind it all; the repeats that run past the end come back at the start, so the loop stays
    // seamless.
    const size_t frames = pcm.frames();
    echo(pcm, 60.0 / t.bpm * 0.75, 0.35, 0.22, 2.0);
    for (size_t i = frames; i < pcm.frames(); ++i)
        for (int c = 0; c < pcm.channels(); ++c)
            pcm.at(i - frames, c) += pcm.at(i, c);
    pcm.resizeFrames(frames);
    pcm.normalise(0.85);
    return pcm;
}

// The train leaving the station: a two-note whistle, then the chuffs quicken from one every two beats to
// four to the beat's pair as the engine gathers speed, under the journey's chords; its tail is cut, as the
// journey's own loop brings in what rings on.
Pcm trainIntro(const Theme& t) {
    Song song(t.bpm, INTRO_BARS * 4);
    std::vector<Note> chuffs, clacks, pad, bass, whistle;
    for (int bar = 0; bar < INTRO_BARS; ++bar) {
        const double b0 = bar * 4;
        const double step = bar < 4 ? 2 : bar < 8 ? 1 : 0.5;
        for (double b = 0; b < 4; b += step)
            chuffs.push_back({b0 + b, 0.25, 440, (b == 0 ? 1 : 0.6) * std::min(1.0, 0.5 + bar * 0.05)});
        if (bar >= 8) {
            clacks.push_back({b0 + 3.5, 0.25, 440, 0.7});
            clacks.push_back({b0 + 3.75, 0.25, 440, 0.5});
        }
        const int chord = t.chords[bar % t.chords.size()];
        if (bar >= 4)
            for (int c : {0, 2, 4})
                pad.push_back({b0, 3.9, midiFrequency(degreeMidi(t, chord + c) - 12), 0.25 + 0.02 * bar});
        if (bar >= 8) {
            bass.push_back({b0, 1.8, midiFrequency(degreeMidi(t, chord) - 24), 0.85});
            bass.push_back({b0 + 2, 1.8, midiFrequency(degreeMidi(t, chord + 4) - 24), 0.7});
        }
    }
    // The whistle blows twice as the train pulls out, and once more as it reaches speed.
    for (double at : {0.0, 4.0, 48.0}) {
        whistle.push_back({at, at == 4 ? 5 : 3, midiFrequency(t.keyMidi + 24), 0.8});
        whistle.push_back({at, at == 4 ? 5 : 3, midiFrequency(t.keyMidi + 28), 0.6});
    }
    const uint64_t seed = t.seed;
    song.add({drum([seed](double v) { return steamChuff(v, seed); }), chuffs, 0.8, 0});
    song.add({drum([](double v) { return railClack(v); }), clacks, 0.55, 0.2});
    song.add({instrument(t.pad), pad, 0.5, -0.1});
    song.add({instrument(t.bass), bass, 0.9, 0});
    song.add({vibratoLead(Patch{Wave::Square, 0.08, 0.2, 0.8, 0.4, 0.1, 1800, 14}, 0.15), whistle, 0.7, 0.3});
    Pcm pcm = song.render(false);
    pcm.resizeFrames(static_cast<size_t>(std::lround(TRAIN_LOOP_MS / 1000 * pcm.sampleRate())));
    return pcm;
}

std::vector<Theme> themes() {
    Patch celesta{Wave::Sine, 0.003, 0.4, 0.25, 0.5, 0.32, 0, 7};
    Patch harpsichord{Wave::Saw, 0.002, 0.25, 0.15, 0.25, 0.22, 2600, 4};
    Patch organ{Wave::Triangle, 0.25, 0.4, 0.8, 0.6, 0.18, 1400, 12};
    Patch theremin{Wave::Sine, 0.12, 0.2, 0.85, 0.35, 0.3, 0, 0};
    Patch musicBox{Wave::Triangle, 0.002, 0.5, 0.1, 0.6, 0.28, 0, 3};
    Patch accordion{Wave::Square, 0.05, 0.2, 0.75, 0.2, 0.12, 2200, 9};
    Patch fiddle{Wave::Saw, 0.06, 0.2, 0.7, 0.25, 0.15, 3000, 6};
    Patch bassPluck{Wave::Triangle, 0.005, 0.3, 0.4, 0.15, 0.5, 900, 0};
    Patch tuba{Wave::Saw, 0.03, 0.2, 0.7, 0.15, 0.28, 500, 0};
    Patch choir{Wave::Saw, 0.4, 0.5, 0.8, 0.8, 0.1, 1100, 15};
    Patch fog{Wave::Square, 0.5, 0.3, 0.8, 0.9, 0.08, 700, 20};
    Patch frostFlute{Wave::Triangle, 0.05, 0.2, 0.7, 0.35, 0.3, 3200, 5};
    Patch strings{Wave::Saw, 0.35, 0.4, 0.8, 0.7, 0.1, 1600, 11};
    // An old home computer's sound chip: bare square and triangle voices that start and stop at once.
    Patch chipLead{Wave::Square, 0.002, 0.08, 0.6, 0.05, 0.2, 0, 0};
    Patch chipPulse{Wave::Square, 0.002, 0.05, 0.45, 0.04, 0.09, 0, 0};
    Patch chipBass{Wave::Triangle, 0.002, 0.1, 0.8, 0.05, 0.5, 0, 0};

    return {
        // The title: a slow theremin waltzing over a choir, harmonic minor for its gothic turn.
        {"menu",
         59,
         HARMONIC_MINOR,
         84,
         3,
         {0, 5, 3, 4, 0, 5, 1, 4},
         {1.5, 0.5, 1},
         {1, 1, 1},
         theremin,
         choir,
         bassPluck,
         0.35,
         false,
         Drums::Creep,
         11},
        // The clock tower: clockwork in three, a celesta over ticking and tolling.
        {"clock",
         62,
         MINOR,
         104,
         3,
         {0, 3, 6, 4, 0, 5, 3, 4},
         {1, 1, 0.5, 0.5},
         {2, 1},
         celesta,
         organ,
         bassPluck,
         0.1,
         true,
         Drums::ClockTicks,
         23},
        // The museum: a stately harpsichord procession through dusty halls.
        {"museum",
         57,
         HARMONIC_MINOR,
         92,
         4,
         {0, 3, 4, 0, 5, 3, 1, 4},
         {1, 0.5, 0.5, 1, 1},
         {2, 1, 1},
         harpsichord,
         organ,
         tuba,
         0.05,
         true,
         Drums::Processional,
         37},
        // The hospital: a broken music box in the Phrygian mode over a heartbeat.
        {"hospital",
         64,
         PHRYGIAN,
         76,
         4,
         {0, 1, 0, 6, 3, 1, 4, 0},
         {1.5, 0.5, 1, 1},
         {0.5, 0.5, 1, 2},
         musicBox,
         choir,
         bassPluck,
         0.2,
         true,
         Drums::Heartbeat,
         41},
        // The theatre: a limping cabaret tango on an accordion.
        {"theatre",
         55,
         HARMONIC_MINOR,
         112,
         4,
         {0, 0, 3, 4, 5, 3, 4, 4},
         {0.75, 0.25, 1, 0.5, 0.5, 1},
         {1, 0.5, 0.5, 2},
         accordion,
         organ,
         tuba,
         0.15,
         false,
         Drums::Cabaret,
         53},
        // The ship: a drowned sea shanty in six-eight, a fiddle over a foghorn drone.
        {"ship",
         60,
         DORIAN,
         126,
         6,
         {0, 6, 5, 4, 0, 3, 6, 0},
         {1, 0.5, 0.5, 1, 1, 1, 1},
         {2, 1, 3},
         fiddle,
         fog,
         tuba,
         0.12,
         false,
         Drums::Shanty,
         67},
        // The ending: the title's waltz come home in major, a music box over the choir.
        {"ending",
         59,
         MAJOR,
         80,
         3,
         {0, 3, 4, 0, 5, 3, 4, 0},
         {1.5, 0.5, 1},
         {1, 1, 1},
         musicBox,
         choir,
         bassPluck,
         0.3,
         false,
         Drums::Creep,
         79},
        // The store at midwinter: a carol turned into a chilly waltz, a frosted flute over strings and sleigh
        // bells, its chords falling by fifths.
        {"holidays",
         64,
         MINOR,
         132,
         3,
         {0, 3, 6, 2, 5, 3, 4, 4},
         {1, 1, 1},
         {2, 0.5, 0.5},
         frostFlute,
         strings,
         bassPluck,
         0.25,
         false,
         Drums::SleighBells,
         97},
        // The mansion: a brisk minor jig on the sound chip, its chords walked in quick arpeggios.
        {"mansion",
         57,
         MINOR,
         140,
         4,
         {0, 5, 3, 4, 0, 5, 6, 4},
         {0.5, 0.5, 1, 0.5, 0.5, 1},
         {1, 1, 0.5, 0.5, 1},
         chipLead,
         chipPulse,
         chipBass,
         0.08,
         true,
         Drums::Heartbeat,
         303},
        // The night train: a fiddle reel in the Dorian mode over the chuffing engine and the rails, a
        // plucked bass walking under it.
        {"train",
         52,
         DORIAN,
         TRAIN_BPM,
         4,
         {0, 6, 3, 4, 0, 6, 2, 4},
         {0.5, 0.5, 0.5, 0.5, 1, 1},
         {1, 1, 0.5, 0.5, 1},
         fiddle,
         strings,
         bassPluck,
         0.1,
         true,
         Drums::Chug,
         131},
    };
}

} // namespace

std::vector<std::string> levelMusicNames() {
    std::vector<std::string> names;
    for (const Theme& t : themes())
        names.push_back(t.name);
    return names;
}

Pcm levelMusic(const std::string& name) {
    for (const Theme& t : themes())
        if (t.name == name) {
            if (t.drums != Drums::Chug) return compose(t);
            // The journey after the train's intro; together they stay within the other pieces' peak.
            Pcm intro = trainIntro(t);
            intro.normalise(0.85);
            Pcm journey = compose(t);
            const size_t start = intro.frames();
            intro.resizeFrames(start + journey.frames());
            for (size_t i = 0; i < journey.frames(); ++i)
                for (int c = 0; c < journey.channels(); ++c)
                    intro.at(start + i, c) = journey.at(i, c);
            return intro;
        }
    return Pcm(2);
}

double levelMusicLoopMs(const std::string& name) {
    return name == "train" ? TRAIN_LOOP_MS : 0;
}

Pcm scareSting(int n) {
    // A shriek of strings falling or rising onto a low boom, and a cluster of the next semitones; each of
    // the nine picks its own pitch, direction and grit.
    Random rng(900 + n);
    const double base = 330 + 60 * (n % 5) + rng.unit() * 40;
    const bool rising = n % 3 == 0;
    Pcm pcm = Pcm::silence(1.6, 2);
    for (int v = 0; v < 4; ++v) {
        Tone t;
        t.wave = v % 2 ? Wave::Saw : Wave::Square;
        t.frequency = base * std::pow(2.0, (v * (1 + n % 2)) / 12.0) * (rising ? 0.7 : 1.6);
        t.endFrequency = base * std::pow(2.0, (v * (1 + n % 2)) / 12.0) * (rising ? 1.5 : 0.8);
        t.seconds = 1.2;
        t.amplitude = 0.18;
        t.vibratoRate = 9 + v * 1.7;
        t.vibratoDepth = 0.6;
        Pcm voice = tone(t);
        bandPass(voice, base * 3, base * (rising ? 5 : 2), 1.2);
        Envelope({{0, 0}, {0.01, 1}, {0.3, 0.7}, {1.2, 0}}).apply(voice);
        pcm.mix(voice, 0, 1, -0.6 + 0.4 * v);
    }
    Pcm boom = hit(90, 30, 1.2, 0.9);
    boom.mix(noiseHit(0.4, 0.4, 77 + n, 0, 400));
    pcm.mix(boom, 0, 1, 0);
    echo(pcm, 0.11, 0.3, 0.25, 0.4);
    pcm.resize(1.6).fadeOut(0.3).normalise(0.9);
    return pcm;
}

} // namespace content::sound
