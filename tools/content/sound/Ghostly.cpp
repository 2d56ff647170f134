/*
 * Turns a spoken line into a ghost's, and supplies the hall and the tape-like pitch bend this
 * needs. ghostly bends the voice twice, layers the two copies, then sends the sum through echo and
 * reverb. reverb works in place and lengthens the sound, while pitchGlide reads its source at a
 * changing speed and returns a new sound.
 */
#include "content/sound/Ghostly.h"

#include "content/sound/Filters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::sound {

namespace {

// One damped comb: its own delay line, the damping a one-pole low-pass in the feedback.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
    float process(float in, float feedback, float damp) {
        // Reading before writing makes the delay exactly one line length, so the line must not be
        // empty.
        float out = line[at];
        // Smoothing what is fed back makes high tones die sooner than low ones on each pass.
        store = out * (1 - damp) + store * damp;
        line[at] = in + store * feedback;
        at = (at + 1) % line.size();
        return out;
    }
};

struct AllPass {
    std::vector<float> line;
    size_t at = 0;
    float process(float in) {
        float buffered = line[at];
        line[at] = in + buffered * 0.5f;
        at = (at + 1) % line.size();
        return buffered - in;
    }
};

} // namespace

Pcm& reverb(Pcm& pcm, double roomSize, double wet, double tail) {
    pcm.resize(pcm.seconds() + std::max(0.0, tail));
    const double scale = pcm.sampleRate() / 44100.0;
    const int combTimes[] = {1557, 1617, 1491, 1422};
    const int allTimes[] = {556, 441};
    // Feedback runs from 0.7 to 0.98, below 1 so that the ringing dies away; a room of 0.8 gives
    // 0.924.
    float feedback = float(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0));
    int ch = pcm.channels();
    for (int c = 0; c < ch; ++c) {
        // Each channel gets its own lines, 23 steps longer per channel, so the sides of a stereo
        // hall ring differently. The extra 1 in each size keeps a line from being empty at low
        // sample rates.
        std::vector<Comb> combs;
        for (int t : combTimes)
            combs.push_back({std::vector<float>(size_t((t + c * 23) * scale) + 1, 0.0f)});
        std::vector<AllPass> alls;
        for (int t : allTimes)
            alls.push_back({std::vector<float>(size_t((t + c * 23) * scale) + 1, 0.0f)});
        for (size_t i = 0; i < pcm.frames(); ++i) {
            // The input is quartered because four combs are summed.
            float in = pcm.at(i, c) * 0.25f;
            float sum = 0;
            for (Comb& comb : combs)
                sum += comb.process(in, feedback, 0.25f);
            for (AllPass& a : alls)
                sum = a.process(sum);
            pcm.at(i, c) += float(wet) * sum;
        }
    }
    return pcm;
}

Pcm pitchGlide(const Pcm& pcm, double startSemitones, double endSemitones, double wobble, double wobbleRate) {
    Pcm out(pcm.channels(), pcm.sampleRate());
    if (pcm.frames() < 2) return out;
    const double total = double(pcm.frames());
    std::vector<float>& s = out.samples();
    double pos = 0;
    size_t n = 0;
    // Stopping one frame short keeps the i + 1 read below inside the source.
    while (pos < total - 1) {
        double t = pos / total;
        // The glide follows the position in the source, so it completes however long the result
        // becomes; the wobble counts output frames, so its rate is steady to the ear.
        double semis = startSemitones + (endSemitones - startSemitones) * t +
                       wobble * std::sin(2 * M_PI * wobbleRate * n / pcm.sampleRate());
        size_t i = size_t(pos);
        double f = pos - double(i);
        for (int c = 0; c < pcm.channels(); ++c)
            s.push_back(float(pcm.at(i, c) * (1 - f) + pcm.at(i + 1, c) * f));
        // At -12 semitones the step is 0.5 and the sound lasts twice as long.
        pos += std::pow(2.0, semis / 12.0);
        ++n;
    }
    return out;
}

Pcm ghostly(const Pcm& voice, const GhostlyTreatment& t) {
    Pcm out = pitchGlide(voice, t.glideFrom, t.glideTo, t.wobble);
    // An airy band: the chest of the voice thinned, the hiss above softened.
    highPass(out, 180);
    lowPass(out, 5200);
    // A second, slightly sharper voice just behind the first gives the line its hollow double.
    Pcm twin = pitchGlide(voice, t.glideFrom + 0.3, t.glideTo + 0.3, t.wobble * 1.5, 3);
    highPass(twin, 400);
    out.mix(twin, 0.025, 0.45);
    echo(out, t.echoDelay, t.echoFeedback, t.echoWet, t.echoDelay * 4);
    reverb(out, t.roomSize, t.reverbWet);
    // Levelling comes last because the double, the echo and the hall all add to the peak.
    out.fadeIn(0.02).fadeOut(0.3).normalise(0.85);
    return out;
}

} // namespace content::sound
