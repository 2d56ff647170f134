/*
 * Turns a Pcm into the bytes of one MP3 through LAME. Each call has its own encoder handle, which
 * is set up, fed the samples in chunks, flushed, and last asked for the info frame that replaces
 * the start of the output. A failure at any step is logged to stderr and gives an empty vector,
 * not the part encoded so far.
 */
#include "content/sound/Mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>

namespace content::sound {

namespace {

// Lets unique_ptr close the encoder on the early error returns too.
struct LameCloser {
    void operator()(lame_global_flags* gf) const { lame_close(gf); }
};

} // namespace

std::vector<uint8_t> encodeMp3(const Pcm& pcm, const Mp3Options& options) {
    static constexpr int RATES[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    if (std::find(std::begin(RATES), std::end(RATES), pcm.sampleRate()) == std::end(RATES)) {
        std::cerr << "[encodeMp3] " << pcm.sampleRate() << " Hz is not an MP3 sample rate\n";
        return {};
    }
    std::unique_ptr<lame_global_flags, LameCloser> gf(lame_init());
    if (!gf) {
        std::cerr << "[encodeMp3] LAME did not start\n";
        return {};
    }
    lame_set_num_channels(gf.get(), pcm.channels());
    lame_set_in_samplerate(gf.get(), pcm.sampleRate());
    // Equal to the input rate, as LAME may otherwise choose a lower one for the bitrate and
    // resample.
    lame_set_out_samplerate(gf.get(), pcm.sampleRate());
    lame_set_mode(gf.get(), pcm.channels() == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(gf.get(), options.kbps);
    lame_set_quality(gf.get(), std::clamp(options.quality, 0, 9));
    lame_set_bWriteVbrTag(gf.get(), 1);
    // An ID3v2 tag would come before the info frame, and the copy to the start of `out` below
    // relies on that frame being first.
    lame_set_write_id3tag_automatic(gf.get(), 0);
    if (lame_init_params(gf.get()) < 0) {
        std::cerr << "[encodeMp3] LAME refused " << pcm.sampleRate() << " Hz, " << pcm.channels()
                  << " channels, " << options.kbps << " kbps\n";
        return {};
    }

    // Clipped first: LAME's float input wraps badly beyond full scale.
    std::vector<float> clipped(pcm.samples());
    for (float& s : clipped)
        s = std::clamp(s, -1.0f, 1.0f);

    std::vector<uint8_t> out;
    constexpr size_t CHUNK = 8192; // frames per call
    // LAME's worst case for n frames is 1.25 n + 7200 bytes: 8192 + 2048 + 7200 = 17440 here.
    std::vector<uint8_t> buf(CHUNK + CHUNK / 4 + 7200);
    size_t frames = pcm.frames();
    for (size_t f = 0; f < frames; f += CHUNK) {
        int n = int(std::min(CHUNK, frames - f));
        // Samples are interleaved, so the second stereo chunk starts at sample 8192 * 2 = 16384.
        const float* p = clipped.data() + f * pcm.channels();
        int written =
            pcm.channels() == 1
                ? lame_encode_buffer_ieee_float(gf.get(), p, p, n, buf.data(), int(buf.size()))
                : lame_encode_buffer_interleaved_ieee_float(gf.get(), p, n, buf.data(), int(buf.size()));
        if (written < 0) {
            std::cerr << "[encodeMp3] LAME failed (" << written << ")\n";
            return {};
        }
        out.insert(out.end(), buf.begin(), buf.begin() + written);
    }
    // LAME holds back samples until a frame is full; without the flush the sound would lose its
    // end.
    int written = lame_encode_flush(gf.get(), buf.data(), int(buf.size()));
    if (written < 0) {
        std::cerr << "[encodeMp3] LAME failed to flush (" << written << ")\n";
        return {};
    }
    out.insert(out.end(), buf.begin(), buf.begin() + written);

    // The info frame was reserved as the first frame; now that the length is known it is filled in.
    size_t tag = lame_get_lametag_frame(gf.get(), buf.data(), buf.size());
    if (tag > 0 && tag <= out.size()) std::copy(buf.begin(), buf.begin() + tag, out.begin());
    return out;
}

} // namespace content::sound
