#pragma once

#include "content/atlas/AtlasPacker.h"
#include "content/sound/Mp3.h"
#include "content/sound/Pcm.h"

#include <string>
#include <vector>

namespace gw::content {

// The Android builds' copy of a sound: half the desktop's sample rate and a lower bit rate, which a phone
// plays as well and keeps in a third of the space.
inline constexpr int PHONE_SAMPLE_RATE = 22050;
inline constexpr ::content::sound::Mp3Options PHONE_MP3 = {.kbps = 64, .quality = 2};

// Adds a shipped sound in both folders: "mp3/<id>" as the desktop plays it, and its twin "mp3-and/<id>".
// Throws when either cannot be encoded.
void addSoundFiles(std::vector<AssetFile>& files, const std::string& id, const ::content::sound::Pcm& pcm,
                   const ::content::sound::Mp3Options& desktop = {});

} // namespace gw::content
