#include "platform/sound/MixerSoundBackend.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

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

// What the audio thread needs of one mixer channel. Written by the main thread before a play starts (the
// mixer's own lock orders those writes before the next mix) or through the atomics while it plays.
struct ChannelDsp {
    std::atomic<float> gainLeft{1}, gainRight{1};
    std::atomic<float> peakLeft{0}, peakRight{0};
    std::atomic<uint32_t> passBytes{0};
    std::atomic<uint32_t> bytesInPass{0};
    std::atomic<int> passesDone{0};
    std::atomic<uint64_t> serial{0};
};

std::atomic<ChannelDsp*> g_dsp{nullptr};
std::atomic<int> g_numChannels{0};
MixerSoundBackend::State* g_state = nullptr; // main thread only
uint64_t g_nextSerial = 1;

// Runs on the audio thread: gain with clipping (levels above 1 are kept, not cut), pan, peaks and the place
// in the pass. SDL_mixer never hands an effect a buffer that spans the end of a pass.
void SDLCALL channelEffect(int, void* stream, int len, void* udata) {
    auto& dsp = *static_cast<ChannelDsp*>(udata);
    auto* samples = static_cast<int16_t*>(stream);
    const int frames = len / FRAME_BYTES;
    const float gl = dsp.gainLeft.load(std::memory_order_relaxed);
    const float gr = dsp.gainRight.load(std::memory_order_relaxed);
    float peakL = 0, peakR = 0;
    for (int i = 0; i < frames; ++i) {
        float l = std::clamp(samples[2 * i] * gl, -32768.0f, 32767.0f);
        float r = std::clamp(samples[2 * i + 1] * gr, -32768.0f, 32767.0f);
        samples[2 * i] = static_cast<int16_t>(l);
        samples[2 * i + 1] = static_cast<int16_t>(r);
        peakL = std::max(peakL, std::fabs(l));
        peakR = std::max(peakR, std::fabs(r));
    }
    dsp.peakLeft.store(peakL / 32768.0f, std::memory_order_relaxed);
    dsp.peakRight.store(peakR / 32768.0f, std::memory_order_relaxed);

    uint32_t pos = dsp.bytesInPass.load(std::memory_order_relaxed) + static_cast<uint32_t>(len);
    const uint32_t pass = dsp.passBytes.load(std::memory_order_relaxed);
    if (pass > 0 && pos >= pass) {
        pos -= pass;
        dsp.passesDone.fetch_add(1, std::memory_order_relaxed);
    }
    dsp.bytesInPass.store(pos, std::memory_order_relaxed);
}

void finishedOnMainThread(uint64_t serial);

// Runs on the audio thread (or inside Mix_HaltChannel): only posts to the main thread.
void SDLCALL channelFinished(int channel) {
    ChannelDsp* dsp = g_dsp.load();
    if (!dsp || channel < 0 || channel >= g_numChannels.load()) return;
    const uint64_t serial = dsp[channel].serial.load();
    MainQueue::post([serial] { finishedOnMainThread(serial); });
}

class MixerSound;

class MixerChannel : public SoundChannel, public std::enable_shared_from_this<MixerChannel> {
public:
    std::shared_ptr<const MixerSound> sound;
    std::weak_ptr<MixerSoundBackend::State> state;
    Mix_Chunk chunk{};
    int mix = -1;
    uint64_t serial = 0;
    double startMs = 0;
    double lengthMs = 0;
    int loops = 0;
    double vol = 1, panning = 0;
    bool isPlaying = true;
    double endPosition = 0;

    void stop() override;
    bool playing() const override { return isPlaying; }
    double position() const override;
    int loopsLeft() const override;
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
    void ended() {
        endPosition = lengthMs;
        isPlaying = false;
        _complete.dispatch();
    }
};

class MixerSound : public Sound, public std::enable_shared_from_this<MixerSound> {
public:
    MixerSound(std::weak_ptr<MixerSoundBackend::State> state, std::vector<int16_t> pcm)
        : _state(std::move(state)), _pcm(std::move(pcm)) {}

    double length() const override { return frames() * 1000.0 / FREQUENCY; }
    std::shared_ptr<SoundChannel> play(double startMs, int loops, double volume, double pan) override;

private:
    std::size_t frames() const { return _pcm.size() / 2; }
    std::weak_ptr<MixerSoundBackend::State> _state;
    std::vector<int16_t> _pcm;
};

} // namespace

struct MixerSoundBackend::State {
    int numChannels = 0;
    std::unique_ptr<ChannelDsp[]> dsp;
    std::vector<uint64_t> owner; // serial of the handle on each mixer channel, 0 when free
    std::unordered_map<uint64_t, std::shared_ptr<MixerChannel>> live;
    bool open = true;

    int freeChannel() const {
        for (int i = 0; i < numChannels; ++i)
            if (owner[i] == 0 && !Mix_Playing(i)) return i;
        return -1;
    }
    void release(const MixerChannel& ch) {
        live.erase(ch.serial);
        if (ch.mix >= 0 && owner[ch.mix] == ch.serial) owner[ch.mix] = 0;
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

ChannelDsp* MixerChannel::dsp() const {
    if (!isPlaying || mix < 0) return nullptr;
    auto st = state.lock();
    return st && st->open ? &st->dsp[mix] : nullptr;
}

double MixerChannel::position() const {
    if (auto* d = dsp())
        return startMs + d->bytesInPass.load(std::memory_order_relaxed) / FRAME_BYTES * 1000.0 / FREQUENCY;
    return isPlaying ? startMs : endPosition;
}

int MixerChannel::loopsLeft() const {
    if (loops >= LOOP_FOREVER) return LOOP_FOREVER;
    auto* d = dsp();
    if (!d) return 0;
    return std::max(0, loops - d->passesDone.load(std::memory_order_relaxed));
}

void MixerChannel::stop() {
    if (!isPlaying) return;
    auto self = shared_from_this(); // the live table may hold the last reference
    endPosition = position();
    isPlaying = false;
    auto st = state.lock();
    if (!st) return;
    st->release(*this);
    if (st->open && mix >= 0) Mix_HaltChannel(mix);
}

std::shared_ptr<SoundChannel> MixerSound::play(double startMs, int loops, double volume, double pan) {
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

    const double wanted = std::floor(std::max(0.0, startMs) * FREQUENCY / 1000.0);
    const std::size_t offset =
        static_cast<std::size_t>(std::min<double>(wanted, static_cast<double>(frames())));
    ch->startMs = offset * 1000.0 / FREQUENCY;

    if (offset >= frames()) {
        // Nothing left to play from there: the sound is over at once.
        st->live[ch->serial] = ch;
        const uint64_t serial = ch->serial;
        MainQueue::post([serial] { finishedOnMainThread(serial); });
        return ch;
    }

    const int mix = st->freeChannel();
    if (mix < 0) return nullptr;
    ch->mix = mix;

    ChannelDsp& dsp = st->dsp[mix];
    dsp.serial.store(ch->serial);
    dsp.passBytes.store(static_cast<uint32_t>((frames() - offset) * FRAME_BYTES));
    dsp.bytesInPass.store(0);
    dsp.passesDone.store(0);
    dsp.peakLeft.store(0);
    dsp.peakRight.store(0);
    ch->applyGains();

    ch->chunk.allocated = 0;
    ch->chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(_pcm.data() + offset * 2));
    ch->chunk.alen = static_cast<Uint32>((frames() - offset) * FRAME_BYTES);
    ch->chunk.volume = MIX_MAX_VOLUME;

    // Effects go when a channel stops, so each play registers its own; the channel is idle, so the audio
    // thread cannot mix it before both are in place.
    Mix_UnregisterAllEffects(mix);
    if (!Mix_RegisterEffect(mix, channelEffect, nullptr, &dsp)) return nullptr;
    const int mixLoops = ch->loops >= LOOP_FOREVER ? -1 : ch->loops;
    if (Mix_PlayChannel(mix, &ch->chunk, mixLoops) < 0) {
        Mix_UnregisterAllEffects(mix);
        return nullptr;
    }
    st->owner[mix] = ch->serial;
    st->live[ch->serial] = ch;
    return ch;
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
    for (int i = 0; i < state->numChannels; ++i)
        Mix_Volume(i, MIX_MAX_VOLUME);
    g_dsp.store(state->dsp.get());
    g_numChannels.store(state->numChannels);
    g_state = state.get();
    Mix_ChannelFinished(channelFinished);
    return std::unique_ptr<MixerSoundBackend>(new MixerSoundBackend(std::move(state)));
}

MixerSoundBackend::MixerSoundBackend(std::shared_ptr<State> state) : _state(std::move(state)) {}

MixerSoundBackend::~MixerSoundBackend() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (auto& [serial, ch] : _state->live) {
        ch->endPosition = ch->position();
        ch->isPlaying = false;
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
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    std::vector<int16_t> pcm(chunk->alen / FRAME_BYTES * 2);
    std::memcpy(pcm.data(), chunk->abuf, pcm.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    if (pcm.empty()) {
        error = "no audio in the data";
        return nullptr;
    }
    return std::make_shared<MixerSound>(_state, std::move(pcm));
}

} // namespace gw
