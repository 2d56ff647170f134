/*
 * Speaks short lines through the speech engine and measures the samples, directly and after an MP3
 * round trip.
 */
#include "Decode.h"

#include "content/sound/Mp3.h"
#include "content/sound/Speech.h"

#include <gtest/gtest.h>

using namespace content::sound;

TEST(Speech, SpeaksHeadlessIntoSamples) {
    auto said = speak("Who goes there?");
    ASSERT_TRUE(said.has_value()) << "espeak-ng with espeak-ng-data works without an audio device";
    EXPECT_EQ(said->sampleRate(), Pcm::RATE);
    EXPECT_EQ(said->channels(), 1);
    EXPECT_GT(said->seconds(), 0.5);
    EXPECT_LT(said->seconds(), 4);
    EXPECT_GT(said->rms(), 0.02);

    auto again = speak("Who goes there?");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->samples(), said->samples()) << "the same line, the same samples";

    // The words are the same, so the greater length shows that the voice settings were applied.
    auto slow = speak("Who goes there?", {"en+m3", 100, 20, 30});
    ASSERT_TRUE(slow.has_value());
    EXPECT_GT(slow->seconds(), said->seconds() * 1.2);
}

TEST(Speech, AVoiceThatIsNotThereGivesNothing) {
    // The order matters: a failed voice must not leave the engine unable to speak the next line.
    EXPECT_FALSE(speak("hello", {"xx-no-such-voice"}).has_value());
    EXPECT_TRUE(speak("hello").has_value()) << "and the next line still speaks";
}

TEST(Speech, SpokenLinesEncodeToMp3) {
    auto said = speak("Boo!", {"en+f2", 150, 70, 60});
    ASSERT_TRUE(said.has_value());
    auto back = decodeMp3(encodeMp3(*said));
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->seconds(), said->seconds(), 0.002);
    // The loose bound is enough to show that speech came back rather than silence.
    EXPECT_GT(back->rms(), 0.5 * said->rms());
}
