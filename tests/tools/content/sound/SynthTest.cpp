/*
 * Checks the building blocks of synthesised sound: tones, noise, envelopes, filters, echo and the
 * editing of samples. Inputs are chosen so that the right answer can be worked out by hand, such
 * as a steady level of 1 under an envelope or a single sample through an echo. Pitch is measured
 * by zeroCrossingFrequency and brightness by roughness.
 */
#include "Decode.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace content::sound;

namespace {

// Mean size of the step from one sample to the next: high for bright sounds, low for dull ones.
double roughness(const Pcm& p) {
    double sum = 0;
    for (size_t i = 1; i < p.frames(); ++i)
        sum += std::fabs(p.at(i) - p.at(i - 1));
    // Being a mean, it compares sounds of different lengths. It grows with loudness too, so it
    // suits sounds of like level.
    return sum / double(p.frames());
}

Pcm sine(double f, double seconds = 1) {
    Tone t;
    t.frequency = f;
    t.seconds = seconds;
    return tone(t);
}

} // namespace

TEST(Synth, EveryWaveHasItsPitchLengthAndLevel) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle})
        for (double f : {110.0, 440.0, 1000.0}) {
            Tone t;
            t.wave = w;
            t.frequency = f;
            t.seconds = 0.75;
            t.amplitude = 0.5;
            Pcm p = tone(t);
            EXPECT_EQ(p.frames(), size_t(0.75 * Pcm::RATE));
            // The margin grows with the pitch: 3.1 Hz at 110 Hz, 12 Hz at 1000 Hz.
            EXPECT_NEAR(zeroCrossingFrequency(p), f, f * 0.01 + 2) << int(w) << " at " << f;
            EXPECT_NEAR(p.peak(), 0.5, 0.08) << int(w) << " at " << f;
        }
}

TEST(Synth, GlideAndVibratoMoveThePitch) {
    Tone t;
    t.frequency = 200;
    // 200 to 800 Hz is two octaves, so halfway through the glide stands one octave up, at 400 Hz;
    // a glide even in hertz would be at 500.
    t.endFrequency = 800;
    t.seconds = 2;
    Pcm p = tone(t);
    EXPECT_NEAR(zeroCrossingFrequency(p, 0, 0.1), 200, 15);
    EXPECT_NEAR(zeroCrossingFrequency(p, 0.95, 1.05), 400, 20) << "halfway in octaves";
    EXPECT_NEAR(zeroCrossingFrequency(p, 1.9, 2), 775, 30);

    // An end frequency of 0 means no glide. The vibrato then swings between 400 Hz at 0.25 s and
    // 100 Hz at 0.75 s, the middles of the two windows measured.
    t.endFrequency = 0;
    t.vibratoRate = 1;
    t.vibratoDepth = 12; // an octave up at the quarter second
    Pcm v = tone(t);
    EXPECT_GT(zeroCrossingFrequency(v, 0.2, 0.3), 350);
    EXPECT_LT(zeroCrossingFrequency(v, 0.7, 0.8), 115);
}

TEST(Synth, NoiseIsSeededAndColoured) {
    Pcm a = noise(0.5, 0.8, 7), b = noise(0.5, 0.8, 7), c = noise(0.5, 0.8, 8);
    EXPECT_EQ(a.samples(), b.samples());
    EXPECT_NE(a.samples(), c.samples());
    EXPECT_LE(a.peak(), 0.8);
    EXPECT_GT(a.rms(), 0.3);

    Pcm pink = noise(0.5, 0.8, 7, NoiseColour::Pink), brown = noise(0.5, 0.8, 7, NoiseColour::Brown);
    EXPECT_GT(roughness(a), 2 * roughness(pink));
    EXPECT_GT(roughness(pink), 2 * roughness(brown));
    EXPECT_GT(brown.rms(), 0.05) << "still audible";
}

TEST(Synth, EnvelopesShapeTheLoudness) {
    // The last argument is the whole length, release included: the release starts at 1.0 - 0.2 =
    // 0.8 s from level 0.5, is at 0.25 by 0.9 s, and past the end the level stays 0.
    Envelope e = Envelope::adsr(0.1, 0.1, 0.5, 0.2, 1.0);
    struct Case {
        double t, level;
    };
    for (Case k : {Case{0, 0},
                   {0.05, 0.5},
                   {0.1, 1},
                   {0.15, 0.75},
                   {0.5, 0.5},
                   {0.8, 0.5},
                   {0.9, 0.25},
                   {1.0, 0},
                   {2.0, 0}})
        EXPECT_NEAR(e.levelAt(k.t), k.level, 1e-9) << k.t;

    Pcm p = Pcm::silence(1.0);
    for (float& s : p.samples())
        s = 1;
    e.apply(p);
    EXPECT_NEAR(p.at(size_t(0.5 * Pcm::RATE)), 0.5, 1e-6);
    EXPECT_NEAR(p.at(p.frames() - 1), 0, 1e-3);

    // Shorter than attack + decay + release: the release still starts after the decay.
    Envelope shortOne = Envelope::adsr(0.1, 0.1, 0.5, 0.2, 0.1);
    // Counting back from the length would start the release at -0.1 s. It starts at 0.2 s instead,
    // when the decay ends, and runs out at 0.4 s.
    EXPECT_NEAR(shortOne.levelAt(0.2), 0.5, 1e-9);
    EXPECT_NEAR(shortOne.levelAt(0.4), 0, 1e-9);
}

TEST(Synth, FiltersPassAndStopTheirBands) {
    struct Case {
        const char* name;
        Pcm& (*filter)(Pcm&, double, double, double);
        double cutoff, q;
        double passes, stops;
    };
    for (const Case& k :
         {Case{"low", lowPass, 800, 0.7071, 200, 6000}, Case{"high", highPass, 3000, 0.7071, 9000, 300},
          Case{"band", bandPass, 1000, 2, 1000, 8000}}) {
        Pcm pass = sine(k.passes), stop = sine(k.stops);
        // Both tones are made at the same default level, so this one measure serves for the
        // stopped tone as well.
        double before = pass.rms();
        // An end cutoff of 0 keeps the cutoff steady, where the low-pass below glides from 200 to
        // 10000 Hz.
        k.filter(pass, k.cutoff, 0, k.q);
        k.filter(stop, k.cutoff, 0, k.q);
        EXPECT_GT(pass.rms(), 0.8 * before) << k.name;
        EXPECT_LT(stop.rms(), 0.1 * before) << k.name;
    }

    // A gliding low-pass opens up over the sound.
    Pcm n = noise(1, 0.8, 3);
    lowPass(n, 200, 10000);
    Pcm first = n, last = n;
    first.resize(0.2);
    last.samples().erase(last.samples().begin(), last.samples().begin() + long(0.8 * Pcm::RATE));
    EXPECT_GT(roughness(last), 4 * roughness(first));
}

TEST(Synth, EchoRepeatsAndDiesAway) {
    Pcm p = Pcm::silence(0.1);
    // With a single full sample as input, the later readings are the echo's gain alone: 0.8 for
    // the first, then halved to 0.4 and 0.2.
    p.at(0) = 1;
    echo(p, 0.25, 0.5, 0.8, 1.0);
    EXPECT_NEAR(p.seconds(), 1.1, 1e-3);
    size_t d = size_t(0.25 * Pcm::RATE);
    EXPECT_NEAR(p.at(d), 0.8, 1e-6);
    EXPECT_NEAR(p.at(2 * d), 0.4, 1e-6);
    EXPECT_NEAR(p.at(3 * d), 0.2, 1e-6);
    EXPECT_NEAR(p.at(d + 1), 0, 1e-6);
}

TEST(Synth, PcmMixesPansAndResamples) {
    Pcm base(2);
    Pcm beep = sine(440, 0.5);
    base.mix(beep, 1.0, 1, -1);
    EXPECT_NEAR(base.seconds(), 1.5, 1e-3);
    size_t f = size_t(1.2 * Pcm::RATE);
    double left = 0, right = 0;
    for (size_t i = f; i < f + 1000; ++i)
        left += std::fabs(base.at(i, 0)), right += std::fabs(base.at(i, 1));
    // The small constant makes two silent channels fail, since 0 is not greater than 1e-9.
    EXPECT_GT(left, 100 * right + 1e-9) << "hard left";

    Pcm low = sine(440, 1).resampled(22050);
    EXPECT_EQ(low.frames(), 22050u);
    EXPECT_NEAR(zeroCrossingFrequency(low), 440, 3);
    EXPECT_NEAR(low.resampled(Pcm::RATE).rms(), sine(440).rms(), 0.01);

    Pcm a = sine(300, 0.5);
    // Two halves of 0.5 s with a gap of 0.25 s make 1.25 s, and 0.6 s falls inside the gap.
    a.append(sine(300, 0.5), 0.25);
    EXPECT_NEAR(a.seconds(), 1.25, 1e-3);
    EXPECT_EQ(a.at(size_t(0.6 * Pcm::RATE)), 0.0f);
    a.normalise(0.5);
    EXPECT_NEAR(a.peak(), 0.5, 1e-6);
    a.fadeOut(0.25);
    EXPECT_EQ(a.at(a.frames() - 1), 0.0f);
}
