#include "content/sound/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

namespace content::sound {

namespace {

enum Exit { SPOKEN = 0, NO_START = 3, NO_VOICE = 4, FAILED = 5 };

int collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0 && events) {
        auto* out = static_cast<std::vector<short>*>(events->user_data);
        if (out) out->insert(out->end(), wav, wav + count);
    }
    return 0;
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// Runs in the child: the sample rate, then the 16-bit samples, down the pipe.
[[noreturn]] void speakInChild(int fd, const std::string& text, const SpeechVoice& voice) {
    // Synchronous: no audio device is opened, the samples come back through the callback.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) _exit(NO_START);
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName(voice.name.c_str()) != EE_OK) _exit(NO_VOICE);
    espeak_SetParameter(espeakRATE, std::clamp(voice.wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM),
                        0);
    espeak_SetParameter(espeakPITCH, std::clamp(voice.pitch, 0, 100), 0);
    espeak_SetParameter(espeakRANGE, std::clamp(voice.range, 0, 100), 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    std::vector<short> samples;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &samples) != EE_OK)
        _exit(FAILED);
    int32_t r = rate;
    bool ok = writeAll(fd, &r, sizeof r) && writeAll(fd, samples.data(), samples.size() * sizeof(short));
    _exit(ok ? SPOKEN : FAILED);
}

} // namespace

// espeak-ng carries state (pitch flutter, echo) from one line into the next and cannot be restarted within a
// process, so every line is spoken by a fresh child process: a line then sounds the same whatever was said
// before it, and lines can be spoken from several threads at once.
std::optional<Pcm> speak(std::string_view text, const SpeechVoice& voice, int sampleRate) {
    std::string line(text);
    int fds[2];
    if (pipe(fds) != 0) {
        std::cerr << "[Speech.speak] no pipe: " << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    pid_t pid = fork();
    if (pid < 0) {
        std::cerr << "[Speech.speak] no process: " << std::strerror(errno) << "\n";
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        close(fds[0]);
        speakInChild(fds[1], line, voice);
    }
    close(fds[1]);
    std::vector<char> bytes;
    char buf[65536];
    for (;;) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buf, buf + n);
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != SPOKEN || bytes.size() < sizeof(int32_t)) {
        if (code == NO_START)
            std::cerr << "[Speech.speak] espeak-ng did not start (is espeak-ng-data installed?)\n";
        else if (code == NO_VOICE)
            std::cerr << "[Speech.speak] no voice \"" << voice.name << "\"\n";
        else
            std::cerr << "[Speech.speak] espeak-ng failed on \"" << line << "\"\n";
        return std::nullopt;
    }
    int32_t rate = 0;
    std::memcpy(&rate, bytes.data(), sizeof rate);
    size_t count = (bytes.size() - sizeof rate) / sizeof(short);
    Pcm pcm(1, rate);
    pcm.resizeFrames(count);
    for (size_t i = 0; i < count; ++i) {
        short s;
        std::memcpy(&s, bytes.data() + sizeof rate + i * sizeof s, sizeof s);
        pcm.at(i) = float(s / 32768.0);
    }
    return pcm.resampled(sampleRate);
}

} // namespace content::sound
