#include "platform/sound/MixerSoundBackend.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/Resampler.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace gw {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int FRAME_BYTES = 4; // 16-bit stereo

// The loudest the mix may be, a little under full scale, and how fast the limiter lets go after a peak.
constexpr float LIMIT = 0.89f; // -1 dBFS
constexpr float LIMIT_RELEASE_S = 0.15f;

// What the channels of one buffer add up to, before the limiter turns it into the device's samples. The
// channels add their samples here instead of into SDL_mixer's 16-bit sum, which would clip them; the mixer's
// post effect limits the sum. Audio thread only, once the device runs.
struct MasterBus {
    std::vector<float> sum;   // stereo frames of the buffer being mixed
    std::vector<int> written; // frames each mixer channel has added to it so far
    float gain = 1;           // the limiter's, carried from buffer to buffer
    float release = 1 - std::exp(-1 / (LIMIT_RELEASE_S * FREQUENCY));

    float* at(int channel, int frames) {
        const auto end = 2 * static_cast<std::size_t>(written[channel] + frames);
        if (sum.size() < end) sum.resize(end, 0.0f); // only for a buffer larger than the one asked for
        float* out = &sum[2 * static_cast<std::size_t>(written[channel])];
        written[channel] += frames;
        return out;
    }
};

// What the audio thread needs of one mixer channel. The plain fields are written by the main thread before a
// play starts (the mixer's own lock orders those writes before the next mix); the atomics change while it
// plays.
struct ChannelDsp {
    std::atomic<float> gainLeft{1}, gainRight{1};
    std::atomic<float> peakLeft{0}, peakRight{0};
    const int16_t* pcm = nullptr; // stereo frames of the sound
    uint32_t frames = 0;
    uint32_t loopFrame = 0;
    int passes = 0; // passes after the first one; -1 endless
    std::atomic<uint32_t> cursor{0};
    std::atomic<int> passesDone{0};
    std::atomic<bool> ended{false};
    std::atomic<uint64_t> serial{0};
    MasterBus* bus = nullptr;
};

std::atomic<ChannelDsp*> g_dsp{nullptr};
std::atomic<int> g_numChannels{0};
MixerSoundBackend::State* g_state = nullptr; // main thread only
uint64_t g_nextSerial = 1;

// The mixer plays this silence on an endless loop under every sound; the channel's effect writes the sound's
// own samples over it. So a pass runs into the next one (an intro into its loop point) within one buffer,
// without waiting for the main thread.
constexpr std::size_t CARRIER_BYTES = 16 * 4096;
Uint8 g_carrier[CARRIER_BYTES] = {};

void finishedOnMainThread(uint64_t serial);

// Runs on the audio thread: the sound's samples from the cursor with gain (levels above 1 are kept, not cut)
// and pan, added to the master bus, its peaks, and the turn to the loop point at the end of each pass. What
// SDL_mixer gets of the channel is silence. It only posts to the main thread.
void SDLCALL channelEffect(int chan, void* stream, int len, void* udata) {
    auto& dsp = *static_cast<ChannelDsp*>(udata);
    const int frames = len / FRAME_BYTES;
    std::memset(stream, 0, static_cast<std::size_t>(len));
    float* out = dsp.bus->at(chan, frames);
    const float gl = dsp.gainLeft.load(std::memory_order_relaxed);
    const float gr = dsp.gainRight.load(std::memory_order_relaxed);
    float peakL = 0, peakR = 0;
    uint32_t cursor = dsp.cursor.load(std::memory_order_relaxed);
    int i = 0;
    while (i < frames && !dsp.ended.load(std::memory_order_relaxed)) {
        const int run =
            static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(frames - i), dsp.frames - cursor));
        const int16_t* in = dsp.pcm + 2 * static_cast<std::size_t>(cursor);
        for (int k = 0; k < run; ++k, ++i) {
            const float l = in[2 * k] * gl;
            const float r = in[2 * k + 1] * gr;
            out[2 * i] += l;
            out[2 * i + 1] += r;
            peakL = std::max(peakL, std::fabs(l));
            peakR = std::max(peakR, std::fabs(r));
        }
        cursor += static_cast<uint32_t>(run);
        if (cursor < dsp.frames) break;
        const int done = dsp.passesDone.load(std::memory_order_relaxed);
        if (dsp.passes < 0 || done < dsp.passes) {
            cursor = dsp.loopFrame;
            dsp.passesDone.store(done < INT_MAX ? done + 1 : done, std::memory_order_relaxed);
        } else {
            dsp.ended.store(true, std::memory_order_relaxed);
            const uint64_t serial = dsp.serial.load();
            MainQueue::post([serial] { finishedOnMainThread(serial); });
        }
    }
    dsp.cursor.store(cursor, std::memory_order_relaxed);
    dsp.peakLeft.store(std::min(peakL / 32768.0f, 1.0f), std::memory_order_relaxed);
    dsp.peakRight.store(std::min(peakR / 32768.0f, 1.0f), std::memory_order_relaxed);
}

// Runs on the audio thread after every channel of a buffer: the bus's sum through a limiter into the
// device's samples. A peak above the limit lowers the gain at once, both sides alike, so no sample passes it;
// the gain then recovers smoothly. Sounds that stay under the limit pass untouched.
void SDLCALL masterEffect(int, void* stream, int len, void* udata) {
    auto& bus = *static_cast<MasterBus*>(udata);
    auto* out = static_cast<int16_t*>(stream);
    const int frames = len / FRAME_BYTES;
    if (bus.sum.size() < 2 * static_cast<std::size_t>(frames))
        bus.sum.resize(2 * static_cast<std::size_t>(frames));
    const float* sum = bus.sum.data();
    for (int f = 0; f < frames; ++f) {
        const float l = sum[2 * f], r = sum[2 * f + 1];
        const float peak = std::max(std::fabs(l), std::fabs(r)) / 32768.0f;
        const float wanted = peak > LIMIT ? LIMIT / peak : 1.0f;
        bus.gain = wanted < bus.gain ? wanted : bus.gain + (wanted - bus.gain) * bus.release;
        out[2 * f] = static_cast<int16_t>(std::lrintf(l * bus.gain));
        out[2 * f + 1] = static_cast<int16_t>(std::lrintf(r * bus.gain));
    }
    std::fill(bus.sum.begin(), bus.sum.end(), 0.0f);
    std::fill(bus.written.begin(), bus.written.end(), 0);
}

class MixerSound;

class MixerChannel : public SoundChannel, public std::enable_shared_from_this<MixerChannel> {
public:
    std::shared_ptr<const MixerSound> sound;
    std::weak_ptr<MixerSoundBackend::State> state;
    Mix_Chunk chunk{};
    int mix = -1;
    uint64_t serial = 0;
    double lengthMs = 0;
    int loops = 0;
    double vol = 1, panning = 0;
    bool isPlaying = true;
    double endPosition = 0;
    int endedPasses = 0; // what passesDone() tells once the handle no longer plays

    ~MixerChannel() override { finish(); }

    void stop() override;
    bool playing() const override { return isPlaying; }
    double position() const override;
    int loopsLeft() const override;
    int passesDone() const override;
    double volume() const override { return vol; }
    void setVolume(double v) override {
        vol = v;
        applyGains();
    }
    double pan() const override { return panning; }
    void setPan(double p) override {
        panning = p;
        applyGains();
    }
    double leftPeak() const override {
        auto* d = dsp();
        return d ? d->peakLeft.load(std::memory_order_relaxed) : 0;
    }
    double rightPeak() const override {
        auto* d = dsp();
        return d ? d->peakRight.load(std::memory_order_relaxed) : 0;
    }

    ChannelDsp* dsp() const;
    void applyGains() {
        if (auto* d = dsp()) {
            d->gainLeft.store(static_cast<float>(std::max(0.0, vol) * panGainLeft(panning)));
            d->gainRight.store(static_cast<float>(std::max(0.0, vol) * panGainRight(panning)));
        }
    }
    // No longer playing, for whatever reason; the sound counts one play less.
    void finish();
    void ended() {
        endPosition = lengthMs;
        endedPasses = loops >= LOOP_FOREVER ? loops : loops + 1;
        finish();
        _complete.dispatch();
    }
};

class MixerSound : public Sound, public std::enable_shared_from_this<MixerSound> {
public:
    MixerSound(std::weak_ptr<MixerSoundBackend::State> state, std::vector<int16_t> pcm)
        : _state(std::move(state)), _pcm(std::move(pcm)) {}

    double length() const override { return frames() * 1000.0 / FREQUENCY; }
    std::shared_ptr<SoundChannel> play(double startMs, int loops, double volume, double pan) override {
        return playWithLoop(startMs, startMs, loops, volume, pan);
    }
    std::shared_ptr<SoundChannel> playWithLoop(double startMs, double loopStartMs, int loops, double volume,
                                               double pan) override;
    std::size_t sampleBytes() const override { return _pcm.size() * sizeof(int16_t); }
    bool isPlaying() const override { return plays > 0; }

    mutable int plays = 0; // handles of it still playing; main thread only

private:
    std::size_t frames() const { return _pcm.size() / 2; }
    uint32_t frameAt(double ms) const {
        const double wanted = std::floor(std::max(0.0, ms) * FREQUENCY / 1000.0);
        return static_cast<uint32_t>(std::min<double>(wanted, static_cast<double>(frames())));
    }
    std::weak_ptr<MixerSoundBackend::State> _state;
    std::vector<int16_t> _pcm;
};

} // namespace

struct MixerSoundBackend::State {
    int numChannels = 0;
    std::unique_ptr<ChannelDsp[]> dsp;
    std::vector<uint64_t> owner; // serial of the handle on each mixer channel, 0 when free
    std::unordered_map<uint64_t, std::shared_ptr<MixerChannel>> live;
    MasterBus bus;
    bool open = true;

    int freeChannel() const {
        for (int i = 0; i < numChannels; ++i)
            if (owner[i] == 0 && !Mix_Playing(i)) return i;
        return -1;
    }
    // Takes the handle off its mixer channel, which is free again at once.
    void release(const MixerChannel& ch) {
        live.erase(ch.serial);
        if (ch.mix >= 0 && owner[ch.mix] == ch.serial) {
            owner[ch.mix] = 0;
            if (open) Mix_HaltChannel(ch.mix);
        }
    }
};

namespace {

void finishedOnMainThread(uint64_t serial) {
    if (!g_state) return;
    auto it = g_state->live.find(serial);
    if (it == g_state->live.end()) return; // stopped meanwhile
    auto ch = it->second;
    g_state->release(*ch);
    ch->ended();
}

void MixerChannel::finish() {
    if (!isPlaying) return;
    isPlaying = false;
    if (sound) --sound->plays;
}

ChannelDsp* MixerChannel::dsp() const {
    if (!isPlaying || mix < 0) return nullptr;
    auto st = state.lock();
    return st && st->open ? &st->dsp[mix] : nullptr;
}

double MixerChannel::position() const {
    if (auto* d = dsp()) return d->cursor.load(std::memory_order_relaxed) * 1000.0 / FREQUENCY;
    return endPosition;
}

int MixerChannel::loopsLeft() const {
    if (loops >= LOOP_FOREVER) return LOOP_FOREVER;
    auto* d = dsp();
    if (!d) return 0;
    return std::max(0, loops - d->passesDone.load(std::memory_order_relaxed));
}

int MixerChannel::passesDone() const {
    if (auto* d = dsp()) return d->passesDone.load(std::memory_order_relaxed);
    return endedPasses;
}

void MixerChannel::stop() {
    if (!isPlaying) return;
    auto self = shared_from_this(); // the live table may hold the last reference
    endPosition = position();
    endedPasses = passesDone();
    auto st = state.lock();
    if (st) st->release(*this);
    finish();
}

std::shared_ptr<SoundChannel> MixerSound::playWithLoop(double startMs, double loopStartMs, int loops,
                                                       double volume, double pan) {
    auto st = _state.lock();
    if (!st || !st->open) return nullptr;

    auto ch = std::make_shared<MixerChannel>();
    ch->sound = shared_from_this();
    ch->state = st;
    ch->serial = g_nextSerial++;
    ch->loops = std::max(0, loops);
    ch->vol = volume;
    ch->panning = pan;
    ch->lengthMs = length();
    ++plays;

    uint32_t cursor = frameAt(startMs);
    const uint32_t loopFrame = frameAt(loopStartMs);
    const auto total = static_cast<uint32_t>(frames());
    // An empty loop region adds nothing after the first pass.
    int passes = loopFrame >= total ? 0 : (ch->loops >= LOOP_FOREVER ? -1 : ch->loops);
    int passesDone = 0;
    if (cursor >= total && passes != 0) {
        // The first pass is empty: the loop passes follow at once.
        cursor = loopFrame;
        passesDone = 1;
    }
    ch->endPosition = cursor * 1000.0 / FREQUENCY;

    if (cursor >= total) {
        // Nothing left to play from there: the sound is over at once.
        st->live[ch->serial] = ch;
        const uint64_t serial = ch->serial;
        MainQueue::post([serial] { finishedOnMainThread(serial); });
        return ch;
    }

    const int mix = st->freeChannel();
    if (mix < 0) {
        ch->finish();
        return nullptr;
    }
    ch->mix = mix;

    ChannelDsp& dsp = st->dsp[mix];
    dsp.serial.store(ch->serial);
    dsp.pcm = _pcm.data();
    dsp.frames = total;
    dsp.loopFrame = loopFrame;
    dsp.passes = passes;
    dsp.cursor.store(cursor);
    dsp.passesDone.store(passesDone);
    dsp.ended.store(false);
    dsp.peakLeft.store(0);
    dsp.peakRight.store(0);
    ch->applyGains();

    ch->chunk.allocated = 0;
    ch->chunk.abuf = g_carrier;
    ch->chunk.alen = static_cast<Uint32>(CARRIER_BYTES);
    ch->chunk.volume = MIX_MAX_VOLUME;

    // Effects go when a channel stops, so each play registers its own; the channel is idle, so the audio
    // thread cannot mix it before both are in place.
    Mix_UnregisterAllEffects(mix);
    if (!Mix_RegisterEffect(mix, channelEffect, nullptr, &dsp) || Mix_PlayChannel(mix, &ch->chunk, -1) < 0) {
        Mix_UnregisterAllEffects(mix);
        ch->finish();
        return nullptr;
    }
    st->owner[mix] = ch->serial;
    st->live[ch->serial] = ch;
    return ch;
}

// Samples at the device's rate and layout: 16-bit stereo at 44.1 kHz.
std::vector<int16_t> toDeviceFormat(const Mp3Decoder::Pcm& pcm) {
    std::vector<float> resampled;
    if (pcm.rate != FREQUENCY) resampled = Resampler::convert(pcm.samples, pcm.channels, pcm.rate, FREQUENCY);
    const std::vector<float>& samples = pcm.rate != FREQUENCY ? resampled : pcm.samples;
    const auto channels = static_cast<std::size_t>(pcm.channels);
    const std::size_t frames = samples.size() / channels;
    std::vector<int16_t> out(frames * 2);
    auto toShort = [](float v) {
        return static_cast<int16_t>(std::lrintf(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
    };
    const std::size_t right = channels > 1 ? 1 : 0;
    for (std::size_t f = 0; f < frames; ++f) {
        const float* in = &samples[f * channels];
        out[2 * f] = toShort(in[0]);
        out[2 * f + 1] = toShort(in[right]);
    }
    return out;
}

// Containers SDL_mixer reads itself; everything else is taken for MP3.
bool isOtherContainer(const uint8_t* data, std::size_t size) {
    if (size < 4) return false;
    for (const char* magic : {"RIFF", "OggS", "FORM", "fLaC"})
        if (std::memcmp(data, magic, 4) == 0) return true;
    return false;
}

} // namespace

std::unique_ptr<MixerSoundBackend> MixerSoundBackend::open(int channels) {
    if (g_state) {
        logLine("[MixerSoundBackend.open] the mixer is open already");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("[MixerSoundBackend.open] no audio: ") + SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: SDL converts to this format, so every decoded sound and every effect buffer
    // is 16-bit stereo at 44.1 kHz.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        logLine(std::string("[MixerSoundBackend.open] no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->numChannels = Mix_AllocateChannels(std::max(1, channels));
    state->dsp = std::make_unique<ChannelDsp[]>(state->numChannels);
    state->owner.assign(state->numChannels, 0);
    state->bus.sum.assign(2 * 4096, 0.0f);
    state->bus.written.assign(state->numChannels, 0);
    for (int i = 0; i < state->numChannels; ++i) {
        Mix_Volume(i, MIX_MAX_VOLUME);
        state->dsp[i].bus = &state->bus;
    }
    // Registering takes the mixer's lock, so the audio thread sees the bus as made here.
    Mix_RegisterEffect(MIX_CHANNEL_POST, masterEffect, nullptr, &state->bus);
    g_dsp.store(state->dsp.get());
    g_numChannels.store(state->numChannels);
    g_state = state.get();
    return std::unique_ptr<MixerSoundBackend>(new MixerSoundBackend(std::move(state)));
}

MixerSoundBackend::MixerSoundBackend(std::shared_ptr<State> state) : _state(std::move(state)) {}

MixerSoundBackend::~MixerSoundBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (auto& [serial, ch] : _state->live) {
        ch->endPosition = ch->position();
        ch->endedPasses = ch->passesDone();
        ch->finish();
    }
    _state->open = false;
    _state->live.clear();
    g_numChannels.store(0);
    g_dsp.store(nullptr);
    g_state = nullptr;
}

std::shared_ptr<Sound> MixerSoundBackend::decode(const uint8_t* data, std::size_t size, std::string& error) {
    if (!data || size == 0) {
        error = "no data";
        return nullptr;
    }
    if (size > static_cast<std::size_t>(INT_MAX)) {
        error = "too large";
        return nullptr;
    }
    std::vector<int16_t> pcm;
    if (isOtherContainer(data, size)) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        pcm.resize(chunk->alen / FRAME_BYTES * 2);
        std::memcpy(pcm.data(), chunk->abuf, pcm.size() * sizeof(int16_t));
        Mix_FreeChunk(chunk);
    } else {
        auto mp3 = Mp3Decoder::decode(data, size, error);
        if (!mp3) return nullptr;
        pcm = toDeviceFormat(*mp3);
    }
    if (pcm.empty()) {
        error = "no audio in the data";
        return nullptr;
    }
    if (pcm.size() / 2 >= UINT32_MAX) {
        error = "too long";
        return nullptr;
    }
    return std::make_shared<MixerSound>(_state, std::move(pcm));
}

} // namespace gw
