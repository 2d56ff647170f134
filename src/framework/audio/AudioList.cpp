/*
 * Keeps sounds and their list volumes in two parallel vectors indexed by id; put fills both, and
 * the lookups check bounds, so an unknown id gives no entry and a volume of 0.
 */
#include "framework/audio/AudioList.h"

const AudioList::Entry* AudioList::entry(int audioID) const {
    if (audioID < 0 || static_cast<std::size_t>(audioID) >= audio.size()) return nullptr;
    const Entry& e = audio[audioID];
    return std::holds_alternative<std::monostate>(e) ? nullptr : &e;
}

double AudioList::volumeOf(int audioID) const {
    if (audioID < 0 || static_cast<std::size_t>(audioID) >= volumes.size()) return 0;
    return volumes[audioID];
}

void AudioList::addAudioFile(int audioID, const std::string& audioFile, double volume,
                             const std::optional<std::string>& name) {
    put(audioID, audioFile, volume, name);
}

void AudioList::addAudioClass(int audioID, const AudioClass& audioClass, double volume,
                              const std::optional<std::string>& name) {
    put(audioID, audioClass, volume, name);
}

void AudioList::put(int audioID, Entry entry, double volume, const std::optional<std::string>& name) {
    if (audioID < 0) return;
    const auto index = static_cast<std::size_t>(audioID);
    // Ids may come in any order: id 5 put into an empty table makes six slots, with 0 to 4 left
    // empty.
    if (audio.size() <= index) audio.resize(index + 1);
    if (volumes.size() <= index) volumes.resize(index + 1, 0);
    audio[index] = std::move(entry);
    volumes[index] = volume;
    // A name used again points to the latest id.
    if (name) audioNames[*name] = audioID;
}
