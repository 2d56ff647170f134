/*
 * Encodes synthesised sound to MP3, decodes it again with decodeMp3 and compares length, pitch and
 * level, since lossy coding rules out comparing samples.
 */
#include "Decode.h"

#include "content/sound/Mp3.h"
#include "content/sound/Sequencer.h"
#include "content/sound/Synth.h"

#include <gtest/gtest.h>

using namespace content::sound;

TEST(Mp3, EncodedTonesDecodeToTheirLengthPitchAndLevel) {
    struct Case {
        int rate, channels, kbps;
        double seconds;
    };
    // 0.37 s at 44100 Hz is 16317 samples, not a whole number of MP3 frames of 1152, so the length
    // comes back right only if the padding is trimmed.
    for (Case k : {Case{44100, 1, 96, 1.0}, {44100, 2, 128, 0.37}, {22050, 1, 64, 2.5}}) {
        Tone t;
        t.frequency = 440;
        t.seconds = k.seconds;
        t.amplitude = 0.5;
        Pcm src = tone(t, k.rate);
        if (k.channels == 2) src = src.stereo();
        auto bytes = encodeMp3(src, {k.kbps, 2});
        ASSERT_FALSE(bytes.empty());

        auto back = decodeMp3(bytes);
        ASSERT_TRUE(back.has_value()) << k.rate;
        EXPECT_EQ(back->sampleRate(), k.rate);
        EXPECT_EQ(back->channels(), k.channels);
        EXPECT_NEAR(back->seconds(), k.seconds, 0.002)
            << "the info frame trims the encoder's delay and padding";
        EXPECT_NEAR(back->rms(), src.rms(), 0.02) << "not silent, not clipped";
        EXPECT_NEAR(zeroCrossingFrequency(back->mono(), 0.05, k.seconds - 0.05), 440, 5);
    }
}

TEST(Mp3, SameInputSameBytes) {
    Song song(100, 4);
    song.add({instrument(Patch{}), parseNotes("C4 E4 G4 C5"), 1, 0});
    // Rendered twice, so the equality below covers the song's rendering as well as the encoder.
    // Four beats at 100 a minute last 2.4 s.
    Pcm a = song.render(), b = song.render();
    EXPECT_EQ(encodeMp3(a), encodeMp3(b));
    auto back = decodeMp3(encodeMp3(a));
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->seconds(), 2.4, 0.002);
    EXPECT_GT(back->rms(), 0.05);
}

TEST(Mp3, RefusedInputGivesNoBytes) {
    EXPECT_TRUE(encodeMp3(tone(Tone{}, 1234)).empty()) << "not an MP3 sample rate";
    // Silence is valid input and must encode, unlike the refused rate above.
    auto silent = encodeMp3(Pcm::silence(0.5));
    auto back = decodeMp3(silent);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->seconds(), 0.5, 0.002);
    EXPECT_LT(back->peak(), 1e-3);
}
