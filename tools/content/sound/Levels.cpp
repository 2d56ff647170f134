#include "content/sound/Levels.h"

#include "platform/sound/Mp3Decoder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content::sound {

const SoundLevel SOUND_LEVELS[3] = {
    {SoundKind::Music, "music", -20, -2},
    {SoundKind::Effect, "effects", -18, -2},
    {SoundKind::Voice, "voices", -18, -2},
};

namespace {

constexpr double SILENT_DB = -200;
// Loudness counts 50 ms blocks: those under HEARD_DB are not heard at all, and of the rest those more than
// GATE_DB under their mean (a tail, a pause) do not count.
constexpr double BLOCK_SECONDS = 0.05;
constexpr double HEARD_DB = -70;
constexpr double GATE_DB = -20;
// How far ahead of a peak the limiter starts to turn down, and how fast it comes back after it.
constexpr double LIMIT_ATTACK_SECONDS = 0.002;
constexpr double LIMIT_RELEASE_SECONDS = 0.05;
// How near the decoded sound should come to its kind's loudness and peak level, and how many encodings may
// try.
constexpr double CODING_SLACK_DB = 0.25;
constexpr double CODING_HEADROOM_DB = 1;
constexpr int CODING_ROUNDS = 8;

double dbToGain(double db) {
    return std::pow(10.0, db / 20);
}

// Holds every sample at or under `ceiling`: the gain each frame needs, ramped down ahead of each peak and
// back up after it, both sides alike.
void limit(Pcm& pcm, double ceiling) {
    const size_t frames = pcm.frames();
    const int channels = pcm.channels();
    std::vector<float> gain(frames, 1.0f);
    bool any = false;
    for (size_t f = 0; f < frames; ++f) {
        float peak = 0;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::fabs(pcm.at(f, c)));
        if (peak > ceiling) {
            gain[f] = float(ceiling / peak);
            any = true;
        }
    }
    if (!any) return;
    const double attack = 1 - std::exp(-1 / (LIMIT_ATTACK_SECONDS * pcm.sampleRate()));
    const double release = 1 - std::exp(-1 / (LIMIT_RELEASE_SECONDS * pcm.sampleRate()));
    for (size_t f = frames - 1; f-- > 0;)
        gain[f] = std::min(gain[f], float(gain[f + 1] + (1 - gain[f + 1]) * attack));
    for (size_t f = 1; f < frames; ++f)
        gain[f] = std::min(gain[f], float(gain[f - 1] + (1 - gain[f - 1]) * release));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            pcm.at(f, c) *= gain[f];
}

} // namespace

const SoundLevel& soundLevel(SoundKind kind) {
    return SOUND_LEVELS[static_cast<int>(kind)];
}

SoundKind soundKindOf(std::string_view assetId) {
    if (assetId.starts_with("music/")) return SoundKind::Music;
    if (assetId.starts_with("voices/")) return SoundKind::Voice;
    return SoundKind::Effect;
}

double loudnessDb(const Pcm& pcm) {
    const size_t frames = pcm.frames();
    const size_t block = std::max<size_t>(1, size_t(BLOCK_SECONDS * pcm.sampleRate()));
    std::vector<double> powers;
    for (size_t start = 0; start < frames; start += block) {
        const size_t end = std::min(frames, start + block);
        double sum = 0;
        for (size_t f = start; f < end; ++f)
            for (int c = 0; c < pcm.channels(); ++c)
                sum += double(pcm.at(f, c)) * pcm.at(f, c);
        powers.push_back(sum / double((end - start) * pcm.channels()));
    }
    // The mean of the blocks that are heard at all, then of those near it.
    auto meanAbove = [&](double floor) {
        double sum = 0;
        size_t count = 0;
        for (double p : powers)
            if (p > floor) {
                sum += p;
                ++count;
            }
        return count ? sum / double(count) : 0.0;
    };
    const double heard = meanAbove(std::pow(10.0, HEARD_DB / 10));
    if (heard <= 0) return SILENT_DB;
    return 10 * std::log10(meanAbove(heard * std::pow(10.0, GATE_DB / 10)));
}

Pcm levelled(Pcm pcm, double loudness, double peakDb) {
    const double ceiling = dbToGain(peakDb);
    // Each limiting takes a little of the loudness: a few rounds find the gain again.
    for (int round = 0; round < 6; ++round) {
        const double now = loudnessDb(pcm);
        if (now <= SILENT_DB) break;
        const double off = loudness - now;
        if (std::fabs(off) < 0.05 && pcm.peak() <= ceiling) break;
        pcm.gain(dbToGain(off));
        limit(pcm, ceiling);
    }
    return pcm;
}

std::vector<uint8_t> encodeSound(std::string_view assetId, const Pcm& pcm, const Mp3Options& options) {
    const SoundLevel& level = soundLevel(soundKindOf(assetId));
    // What the levelling aims at, moved each round by what the coding did to the last try. The limiter starts
    // a little under the peak level, for what coding adds.
    double loudness = level.loudnessDb, peakDb = level.peakDb - CODING_HEADROOM_DB;
    // The try that ships: one within the peak level before any other, then the one nearest the loudness.
    struct Try {
        std::vector<uint8_t> mp3;
        double off = INFINITY, over = INFINITY;
        bool fits() const { return over <= 0; }
        bool beats(const Try& other) const {
            if (fits() != other.fits()) return fits();
            return fits() ? std::fabs(off) < std::fabs(other.off) : over < other.over;
        }
    };
    Try best;
    for (int round = 0; round < CODING_ROUNDS; ++round) {
        Try now{encodeMp3(levelled(pcm, loudness, peakDb), options)};
        const std::optional<Pcm> heard = decodeSound(now.mp3);
        if (!heard || heard->peak() <= 0) return best.mp3.empty() ? now.mp3 : best.mp3;
        now.off = level.loudnessDb - loudnessDb(*heard);
        now.over = 20 * std::log10(heard->peak()) - level.peakDb;
        loudness += now.off;
        peakDb -= std::max(0.0, now.over + CODING_SLACK_DB / 2);
        const bool done = now.fits() && std::fabs(now.off) < CODING_SLACK_DB;
        if (now.beats(best)) best = std::move(now);
        if (done) break;
    }
    return best.mp3;
}

std::optional<Pcm> decodeSound(const std::vector<uint8_t>& mp3) {
    std::string error;
    auto decoded = gw::Mp3Decoder::decode(mp3.data(), mp3.size(), error);
    if (!decoded || decoded->channels < 1 || decoded->channels > 2) return std::nullopt;
    Pcm pcm(decoded->channels, static_cast<int>(decoded->rate));
    pcm.samples() = std::move(decoded->samples);
    return pcm;
}

} // namespace content::sound
