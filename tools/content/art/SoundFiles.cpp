#include "content/art/SoundFiles.h"

#include "content/sound/Filters.h"
#include "content/sound/Levels.h"

#include <stdexcept>

namespace gw::content {

namespace snd = ::content::sound;

void addSoundFiles(std::vector<AssetFile>& files, const std::string& id, const snd::Pcm& pcm,
                   const snd::Mp3Options& desktop) {
    std::vector<uint8_t> full = snd::encodeSound(id, pcm, desktop);
    snd::Pcm phone = pcm;
    if (phone.sampleRate() > PHONE_SAMPLE_RATE) {
        // What the lower rate cannot carry is taken out first, or it would fold back as a whistle.
        const double cutoff = PHONE_SAMPLE_RATE * 0.43;
        snd::lowPass(phone, cutoff);
        snd::lowPass(phone, cutoff);
        phone = phone.resampled(PHONE_SAMPLE_RATE);
    }
    std::vector<uint8_t> small = snd::encodeSound(id, phone, PHONE_MP3);
    if (full.empty() || small.empty()) throw std::runtime_error("could not encode " + id);
    files.push_back({"mp3/" + id, std::move(full)});
    files.push_back({"mp3-and/" + id, std::move(small)});
}

} // namespace gw::content
