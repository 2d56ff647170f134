#pragma once

#include "content/sound/Mp3.h"
#include "content/sound/Pcm.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace content::sound {

// What a shipped sound is to the mix. Every sound of a kind is made equally loud, with its peaks held a few
// decibels under full scale, so no sound stands out of its kind and two played together keep clear of
// clipping; the game's volumes then set the kinds against each other.
enum class SoundKind { Music, Effect, Voice };

struct SoundLevel {
    SoundKind kind;
    const char* name;
    double loudnessDb; // dB of full scale, as loudnessDb() measures it
    double peakDb;     // the highest sample, dB of full scale, once decoded
};

// One row per kind, in the order of SoundKind.
extern const SoundLevel SOUND_LEVELS[3];
const SoundLevel& soundLevel(SoundKind kind);

// The kind of an asset id: "music/..." is music, "voices/..." a voice, anything else an effect.
SoundKind soundKindOf(std::string_view assetId);

// How loud a sound is heard: the RMS, in dB of full scale, of its 50 ms blocks that are no more than 20 dB
// below the sound's mean, so a short effect is not made quieter by the silence after it. Very low for
// silence.
double loudnessDb(const Pcm& pcm);

// The sound at a loudness. Peaks that the gain would take past `peakDb` are held there by a limiter that
// looks ahead of them, and the gain is found again for what the limiter took.
Pcm levelled(Pcm pcm, double loudness, double peakDb);

// The MP3 of a sound shipped as `assetId`, levelled to the kind of that id as the game hears it: what MP3
// coding takes of the loudness or adds to the peaks is measured on the decoded bytes and made up for. What
// every sound of the game is encoded through.
std::vector<uint8_t> encodeSound(std::string_view assetId, const Pcm& pcm, const Mp3Options& options = {});

// MP3 bytes decoded as the game decodes them; none when they hold no audio.
std::optional<Pcm> decodeSound(const std::vector<uint8_t>& mp3);

} // namespace content::sound
