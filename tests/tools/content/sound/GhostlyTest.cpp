/*
 * Checks the ghostly treatments by measuring the length, pitch and level of synthesised sounds
 * rather than by comparing samples.
 */
#include "Decode.h"

#include "content/sound/Ghostly.h"
#include "content/sound/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace content::sound;

TEST(Ghostly, AGlideBendsThePitchAndTheLengthTogether) {
    Pcm a = tone({Wave::Sine, 440, 0, 1.0, 0.5});
    // Twelve semitones down halves the playing rate, so 1 s at 440 Hz becomes 2 s at 220 Hz.
    Pcm down = pitchGlide(a, -12, -12);
    EXPECT_NEAR(down.seconds(), 2.0, 0.01) << "an octave down plays at half speed";
    EXPECT_NEAR(zeroCrossingFrequency(down, 0.2, 1.8), 220, 3);
    Pcm falling = pitchGlide(a, 0, -12);
    EXPECT_GT(zeroCrossingFrequency(falling, 0, 0.2),
              zeroCrossingFrequency(falling, falling.seconds() - 0.3));
}

TEST(Ghostly, TheHallRingsOnAfterTheSoundEnds) {
    Pcm click = Pcm::silence(0.2);
    click.at(100) = 0.9f;
    double before = click.seconds();
    reverb(click, 0.8, 0.5, 0.8);
    EXPECT_NEAR(click.seconds(), before + 0.8, 0.01);
    double tail = 0;
    // The click lay within the first 0.2 s, so sound between 0.3 and 0.6 s can only be the
    // reverb's.
    for (size_t i = size_t(0.3 * Pcm::RATE); i < size_t(0.6 * Pcm::RATE); ++i)
        tail = std::max(tail, double(std::abs(click.at(i))));
    EXPECT_GT(tail, 0.001);
}

TEST(Ghostly, ATreatedLineIsLongerHollowAndNeverClips) {
    Pcm line = tone({Wave::Saw, 180, 0, 0.8, 0.7});
    Pcm ghost = ghostly(line);
    EXPECT_GT(ghost.seconds(), line.seconds() + 0.8);
    EXPECT_LE(ghost.peak(), 0.85 + 1e-6);
    EXPECT_GT(ghost.rms(), 0.01);
}
