/*
 * Computes a sine as 16-bit samples, encodes it with LAME and writes the gapless header over the
 * reserved first frame. The settings must precede lame_init_params, and the header is fetched
 * after the flush, when the final totals are known.
 */
#include "ToneMp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<uint8_t> toneMp3(double ms, double amplitude, double frequency, int rate) {
    const int RATE = rate;
    const int samples = static_cast<int>(std::lround(ms * RATE / 1000));
    std::vector<short> pcm(samples);
    for (int i = 0; i < samples; ++i)
        pcm[i] = static_cast<short>(
            std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * frequency * i / RATE)));

    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, RATE);
    lame_set_out_samplerate(lame, RATE);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 192);
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    lame_init_params(lame);

    // LAME's worst case is 1.25 × samples + 7200 bytes; the extra 4096 leave room for the flush.
    std::vector<uint8_t> out(samples * 5 / 4 + 7200 + 4096);
    int n =
        lame_encode_buffer(lame, pcm.data(), pcm.data(), samples, out.data(), static_cast<int>(out.size()));
    n += lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    // LAME reports errors as negative counts, and a negative total becomes an empty result.
    out.resize(std::max(0, n));
    // The first frame was kept free for the header that tells the decoder the encoder's delay and padding.
    unsigned char tag[2880];
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag, tag + tagSize, out.begin());
    lame_close(lame);
    return out;
}
