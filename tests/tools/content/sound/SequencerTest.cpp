/*
 * Checks the way from note text to pitches and beats, and from there to a rendered song of exact
 * length.
 */
#include "Decode.h"

#include "content/sound/Sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace content::sound;

TEST(Sequencer, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        double hz;
    };
    for (Case k : {Case{"A4", 440},
                   {"A3", 220},
                   {"C4", 261.6256},
                   {"C#4", 277.1826},
                   {"Db4", 277.1826},
                   {"B-1", 15.4339},
                   {"G9", 12543.854},
                   {"a4", 440}})
        EXPECT_NEAR(noteFrequency(k.name), k.hz, 1e-3) << k.name;
    // A refused name gives 0 rather than an error. The octave is required, as "A" and "Cb" show,
    // and "A10" has a digit too many.
    for (const char* bad : {"", "H4", "A", "A10", "A4x", "#4", "Cb"})
        EXPECT_EQ(noteFrequency(bad), 0) << bad;
}

TEST(Sequencer, NoteTextReadsChordsRestsLengthsAndVelocities) {
    // Starting at beat 4, C4 takes 2 beats and E4 inherits that length, ending at 8. The rest
    // moves on to 9 and its length of 1 passes to G4, whose velocity of 0.5 is not passed on. The
    // chord shares beat 10. X9:3, Q and A4:x are dropped without taking time or changing the
    // length, so B4 follows at 10.5 with the chord's 0.5.
    auto notes = parseNotes("C4:2 E4 -:1 G4@0.5 C4+E4:0.5 X9:3 Q A4:x B4", 4);
    struct Want {
        double beat, beats, hz, velocity;
    };
    std::vector<Want> want = {{4, 2, 261.6256, 1},    {6, 2, 329.6276, 1},    {9, 1, 391.9954, 0.5},
                              {10, 0.5, 261.6256, 1}, {10, 0.5, 329.6276, 1}, {10.5, 0.5, 493.8833, 1}};
    ASSERT_EQ(notes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, want[i].beat) << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, want[i].beats) << i;
        EXPECT_NEAR(notes[i].frequency, want[i].hz, 1e-3) << i;
        EXPECT_DOUBLE_EQ(notes[i].velocity, want[i].velocity) << i;
    }
    EXPECT_TRUE(parseNotes("   ").empty());
}

TEST(Sequencer, SongsAreExactlyTheirLengthAndLoopWithoutASeam) {
    Patch bell;
    bell.wave = Wave::Sine;
    bell.release = 1.0;
    Song song(120, 8); // 4 seconds
    // Beat 7 is at 3.5 s, so the bell is held to the song's end at 4 s and its 1 s release falls
    // wholly past it.
    song.add({instrument(bell), parseNotes("A4:1", 7), 1, 0.3});
    song.add({instrument(Patch{}), parseNotes("A3:2 -:2 E3:2"), 0.8, -0.3});

    Pcm looped = song.render(true), cut = song.render(false);
    EXPECT_EQ(looped.channels(), 2);
    EXPECT_EQ(looped.frames(), size_t(4 * Pcm::RATE));
    EXPECT_EQ(cut.frames(), looped.frames());

    // The bell struck on the last beat rings into the start of the next pass only when looping.
    auto energy = [](const Pcm& p, double from, double to) {
        double e = 0;
        for (size_t i = size_t(from * Pcm::RATE); i < size_t(to * Pcm::RATE); ++i)
            e += std::fabs(p.at(i, 1));
        return e;
    };
    // The held A3 sounds in both renders, so the surplus is the bell's release wrapped round to
    // the start.
    EXPECT_GT(energy(looped, 0.05, 0.3), energy(cut, 0.05, 0.3) + 100);
    EXPECT_GT(energy(cut, 0.5, 0.9), 100) << "the held A3";
    EXPECT_LT(energy(cut, 1.4, 1.9), energy(cut, 0.5, 0.9) / 1000) << "the rest after its release";
    EXPECT_EQ(song.render(true).samples(), looped.samples()) << "the same song, the same samples";
}
