/*
 * Turns written notes into sound. parseNotes reads text into notes timed in beats, and instrument
 * wraps a patch in a function that plays one note. Song::render then converts beats to seconds,
 * calls the instrument of each track for its notes and mixes the results into one stereo buffer,
 * which it finally cuts to the length of the song.
 */
#include "content/sound/Sequencer.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace content::sound {

namespace {

// True only when the whole text is one finite number, so "2x" and "inf" fail. The copy supplies
// the ending null that strtod needs; `out` may be overwritten even on failure.
bool readNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    std::string copy(s);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

} // namespace

double noteFrequency(std::string_view name) {
    static constexpr int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2) return 0;
    char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = SEMITONES[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    auto [ptr, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (ec != std::errc() || ptr != name.data() + name.size() || octave < -1 || octave > 9) return 0;
    // Semitones count from C, so the octave changes there: A4 is 12 * 5 + 9 = 69, giving 440, and
    // Cb4 is 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<Note> parseNotes(std::string_view text, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat, length = 1;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        if (end == pos) break;
        std::string_view token = text.substr(pos, end - pos);
        pos = end;

        double velocity = 1, beats = length;
        if (size_t at = token.find('@'); at != std::string_view::npos) {
            if (!readNumber(token.substr(at + 1), velocity)) continue;
            token = token.substr(0, at);
        }
        if (size_t colon = token.find(':'); colon != std::string_view::npos) {
            if (!readNumber(token.substr(colon + 1), beats) || beats <= 0) continue;
            token = token.substr(0, colon);
        }
        std::vector<double> pitches;
        bool rest = token == "-" || token == "r", ok = !token.empty();
        while (!rest && !token.empty()) {
            size_t plus = token.find('+');
            double f = noteFrequency(token.substr(0, plus));
            if (f <= 0) {
                ok = false;
                break;
            }
            pitches.push_back(f);
            token = plus == std::string_view::npos ? std::string_view() : token.substr(plus + 1);
        }
        if (!ok) continue;
        for (double f : pitches)
            notes.push_back({beat, beats, f, velocity});
        // Moves on once per token, so the pitches of a chord share a start and a rest leaves a
        // gap. "C4:2 E4 G4" starts at beats 0, 2 and 4, as the length carries over. Skipped tokens
        // never get here and take no time.
        beat += beats;
        length = beats;
    }
    return notes;
}

// The patch is captured by value, so the function stays valid after the caller's patch is gone.
Instrument instrument(const Patch& p) {
    return [p](double frequency, double seconds, double velocity) {
        double total = seconds + p.release;
        Tone t;
        t.wave = p.wave;
        t.frequency = frequency;
        t.seconds = total;
        t.amplitude = p.amplitude * velocity;
        Pcm out = tone(t);
        if (p.detune != 0) {
            // 1200 cents make an octave: 7 cents turn 440 into about 441.8. Each oscillator is
            // scaled by 0.6 to make room for the other.
            t.frequency = frequency * std::pow(2.0, p.detune / 1200);
            out.gain(0.6).mix(tone(t), 0, 0.6);
        }
        if (p.cutoff > 0) lowPass(out, p.cutoff);
        return Envelope::adsr(p.attack, p.decay, p.sustain, p.release, total).apply(out);
    };
}

Song& Song::add(Track track) {
    _tracks.push_back(std::move(track));
    return *this;
}

Pcm Song::render(bool loop, int rate) const {
    Pcm out(2, rate);
    out.resize(seconds());
    double spb = secondsPerBeat();
    for (const Track& t : _tracks) {
        // Calling an empty std::function would throw.
        if (!t.instrument) continue;
        for (const Note& n : t.notes) {
            Pcm note = t.instrument(n.frequency, n.beats * spb, n.velocity);
            // Notes ringing past the end make the buffer grow; that tail is what the loop below
            // folds back.
            out.mix(note, n.beat * spb, t.gain, t.pan);
        }
    }
    size_t length = static_cast<size_t>(std::llround(seconds() * rate));
    if (loop && length > 0)
        for (size_t i = length; i < out.frames(); ++i)
            for (int c = 0; c < 2; ++c)
                out.at(i % length, c) += out.at(i, c);
    return out.resizeFrames(length);
}

} // namespace content::sound
