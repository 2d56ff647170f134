#pragma once

#include "framework/audio/AudioClass.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// A track's table of sounds by numeric id: a sound file's asset id or an embedded sound, with a list volume
// each (volumes above 1 are allowed). The game's lists fill it in their constructors.
class AudioList {
public:
    using Entry = std::variant<std::monostate, std::string, AudioClass>;

    virtual ~AudioList() = default;

    // Indexed by id; ids without an entry hold nothing and a list volume of 0.
    std::vector<Entry> audio;
    std::vector<double> volumes;
    std::unordered_map<std::string, int> audioNames;

    // None for an id without an entry.
    const Entry* entry(int audioID) const;
    double volumeOf(int audioID) const;

protected:
    void addAudioFile(int audioID, const std::string& audioFile, double volume = 1,
                      const std::optional<std::string>& name = std::nullopt);
    void addAudioClass(int audioID, const AudioClass& audioClass, double volume = 1,
                       const std::optional<std::string>& name = std::nullopt);

    std::string getMP3Path(const std::string& name) const { return _assetPath + name + ".mp3"; }
    std::string getOGGPath(const std::string& name) const { return _assetPath + name + ".ogg"; }
    std::string getM4APath(const std::string& name) const { return _assetPath + name + ".m4a"; }
    std::string getWAVPath(const std::string& name) const { return _assetPath + name + ".wav"; }

    std::string _assetPath;

private:
    void put(int audioID, Entry entry, double volume, const std::optional<std::string>& name);
};
