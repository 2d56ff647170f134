#include "content/art/LevelJobs.h"

#include "content/sound/LevelMusic.h"
#include "content/sound/Mp3.h"

namespace gw::content {

namespace snd = ::content::sound;

std::vector<ContentJob> levelJobs(const std::vector<std::string>& clipTooling) {
    (void)clipTooling;
    std::vector<ContentJob> jobs;
    const std::vector<std::string> musicSources = {"tools/content/sound", "tools/content/art/LevelJobs.cpp"};
    // One job per piece, so the pieces are composed and encoded side by side.
    for (const std::string& name : snd::levelMusicNames())
        jobs.push_back(
            {"music/" + name, musicSources, [name](const JobContext&) {
                 std::vector<AssetFile> files;
                 files.push_back({"mp3/music/" + name + ".mp3", snd::encodeMp3(snd::levelMusic(name))});
                 return files;
             }});
    jobs.push_back({"sfx/stabs", musicSources, [](const JobContext&) {
                        std::vector<AssetFile> files;
                        for (int n = 1; n <= snd::SCARE_STINGS; ++n)
                            files.push_back({"mp3/sfx/stabs/SCARE STING " + std::to_string(n) + ".mp3",
                                             snd::encodeMp3(snd::scareSting(n))});
                        return files;
                    }});
    return jobs;
}

} // namespace gw::content
