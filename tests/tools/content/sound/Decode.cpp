/*
 * Turns MP3 bytes back into float samples and estimates the pitch of a tone, so that the sound
 * tests can measure what was made.
 */
#include "Decode.h"

#include <mpg123.h>

#include <algorithm>

using content::sound::Pcm;

std::optional<Pcm> decodeMp3(const std::vector<uint8_t>& bytes) {
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) return std::nullopt;
    mpg123_param(mh, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clears the accepted output formats so that only 32-bit float is left to choose, which lets
    // the bytes read below be taken as floats.
    mpg123_format_none(mh);
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(mh, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    std::optional<Pcm> out;
    if (mpg123_open_feed(mh) == MPG123_OK && mpg123_feed(mh, bytes.data(), bytes.size()) == MPG123_OK) {
        std::vector<float> samples;
        long rate = 0;
        int channels = 0, encoding = 0;
        unsigned char buf[16384];
        for (;;) {
            size_t done = 0;
            int r = mpg123_read(mh, buf, sizeof buf, &done);
            const float* f = reinterpret_cast<const float*>(buf);
            samples.insert(samples.end(), f, f + done / sizeof(float));
            // The format is reported before its first samples. Running out of fed bytes also gives
            // a code other than OK, so the break is the normal end as well as the error path.
            if (r == MPG123_NEW_FORMAT)
                mpg123_getformat(mh, &rate, &channels, &encoding);
            else if (r != MPG123_OK)
                break;
        }
        if (rate > 0) {
            Pcm p(channels, int(rate));
            p.samples() = std::move(samples);
            p.resizeFrames(p.samples().size() / channels);
            out = std::move(p);
        }
    }
    mpg123_delete(mh);
    return out;
}

double zeroCrossingFrequency(const Pcm& pcm, double from, double to) {
    size_t a = size_t(std::max(0.0, from) * pcm.sampleRate());
    size_t b = std::min(pcm.frames(), size_t(std::min(to, pcm.seconds()) * pcm.sampleRate()));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        if ((pcm.at(i - 1) < 0) != (pcm.at(i) < 0)) ++crossings;
    // A plain tone crosses zero twice a cycle: 880 crossings in 1 s give 440. An empty span gives
    // 0 instead of dividing by zero.
    return b > a ? crossings / 2.0 / (double(b - a) / pcm.sampleRate()) : 0;
}
