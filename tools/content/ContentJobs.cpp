#include "content/ContentJobs.h"

#include "content/art/Art.h"
#include "content/art/ClipFiles.h"
#include "content/art/GhostVoices.h"
#include "content/art/Ghosts.h"
#include "content/art/HauntableArt.h"
#include "content/art/HauntableCatalogue.h"
#include "content/art/KeyIcons.h"
#include "content/art/LevelJobs.h"
#include "content/art/People.h"
#include "content/art/ShellJobs.h"
#include "content/art/SoundFiles.h"
#include "content/buildings/BuildingJobs.h"
#include "content/sound/HauntableSounds.h"
#include "content/sound/Levels.h"
#include "game/town/pause/PauseOverlay.h"
#include "platform/vector/Builders.h"

#include <functional>

namespace gw::content {

namespace {

// What every converted clip is made with besides its own drawing code.
const std::vector<std::string> CLIP_TOOLING = {"tools/content/art/ClipFiles.cpp",
                                               "tools/content/art/Palette.h",
                                               "tools/content/atlas",
                                               "src/framework/kavu/export",
                                               "src/framework/kavu/data",
                                               "src/platform/vector",
                                               "src/platform/bytes",
                                               "src/platform/display/AtfFormat.cpp",
                                               "src/platform/display/RgbaImage.cpp"};

ContentJob clipJob(const std::string& stem, std::vector<std::string> art,
                   std::function<std::shared_ptr<vector::MovieClip>()> make) {
    art.insert(art.end(), CLIP_TOOLING.begin(), CLIP_TOOLING.end());
    return {stem, std::move(art), [stem, make](const JobContext& ctx) {
                return clipFiles(make(), stem, KavuExportOptions(), ctx.threads);
            }};
}

} // namespace

std::vector<ContentJob> contentJobs() {
    std::vector<ContentJob> jobs;
    jobs.push_back(clipJob("framework/loadingScreen/loadingScreen",
                           {"tools/content/art/LoadingScreen.cpp", "tools/content/art/Ghost.cpp"},
                           loadingScreenClip));
    jobs.push_back(clipJob("framework/achievementPopup/achievementPopup",
                           {"tools/content/art/AchievementPopup.cpp", "src/game/data/OruConfig.h",
                            "tools/content/art/Ghost.cpp"},
                           achievementPopupClip));
    // The glyphs as the buttons of every clip carry them, in a child named "key".
    jobs.push_back(clipJob("framework/keyIcons/keyIcons", {"tools/content/art/KeyIcons.cpp"}, [] {
        auto root = vector::clip(1);
        root->add(keyIconClip(), "key");
        return root;
    }));
    // The hauntable kinds: each one's possessed clip in its own atlas, and the sounds they make.
    std::vector<std::string> hauntableArt = hauntableArtSources();
    hauntableArt.insert(hauntableArt.end(), CLIP_TOOLING.begin(), CLIP_TOOLING.end());
    for (const HauntableKindRange& range : HAUNTABLE_KIND_RANGES)
        for (int id = range.first; id <= range.last; ++id)
            jobs.push_back({hauntedAtlasStem(id), hauntableArt, [id](const JobContext& ctx) {
                                auto kind = findHauntableKind(loadHauntableCatalogue(ctx.sourceDir), id);
                                if (!kind)
                                    throw std::runtime_error("content/hauntables has no kind " +
                                                             std::to_string(id));
                                ClipAtlas atlas;
                                atlas.prefix = HAUNTED_IMAGE_PREFIX;
                                atlas.options = hauntedClipOptions();
                                atlas.look = hauntedLook(id);
                                return clipFiles(hauntedClip(*kind), hauntedAtlasStem(id), std::move(atlas),
                                                 ctx.threads);
                            }});
    jobs.push_back({"sfx/hauntables",
                    {"tools/content/sound/HauntableSounds.cpp", "tools/content/sound",
                     "src/game/town/pause/PauseOverlay.cpp", "tools/content/ContentJobs.cpp",
                     "tools/content/art/SoundFiles.cpp"},
                    [](const JobContext&) {
                        std::vector<AssetFile> files;
                        for (const std::string name : PauseOverlay::SOUNDS) {
                            const std::string id = "sfx/hauntables/" + name + ".mp3";
                            addSoundFiles(files, id, ::content::sound::hauntableSound(name));
                        }
                        return files;
                    }});
    // Each mode's ghosts: their faces and tails in the mode's people-and-ghosts atlas.
    std::vector<std::string> ghostArt = {"tools/content/art/Ghosts.cpp", "tools/content/art/Ghosts.h",
                                         "src/game/town/ghosts/GhostRoster.h"};
    ghostArt.insert(ghostArt.end(), CLIP_TOOLING.begin(), CLIP_TOOLING.end());
    // The townspeople share that atlas: their clip is converted in the same job.
    ghostArt.insert(ghostArt.end(), {"tools/content/art/People.cpp", "tools/content/art/People.h"});
    // The train's passengers are the main town's people: their images again in its atlas, their clip the
    // town's own.
    struct GhostJob {
        const GhostSet* ghosts;
        const PeopleSet* people;
        bool peopleClip;
    };
    for (GhostJob g :
         {GhostJob{&townGhosts(), &townPeople(), true}, GhostJob{&holidaysGhosts(), &holidaysPeople(), true},
          GhostJob{&trainGhosts(), &townPeople(), false}})
        jobs.push_back({g.ghosts->clipStem, ghostArt, [g](const JobContext& ctx) {
                            PeopleFiles files = peopleFiles(*g.people);
                            std::vector<AssetFile> shared;
                            if (g.peopleClip) shared.push_back(std::move(files.clip));
                            return ghostFiles(*g.ghosts, ctx.threads, std::move(files.images),
                                              std::move(shared));
                        }});
    // The retro mansion's residents are the main town's, whose clip they play: only their pictures come
    // into its atlas, in the mode's look.
    std::vector<std::string> retroGhostArt = ghostArt;
    retroGhostArt.push_back("tools/content/art/retro");
    jobs.push_back({retroGhosts().clipStem, retroGhostArt, [](const JobContext& ctx) {
                        return ghostFiles(retroGhosts(), ctx.threads, peopleFiles(townPeople()).images);
                    }});
    // What the townspeople say, one job per voice.
    for (const PeopleVoice& voice : peopleVoices())
        jobs.push_back({"voices/people/" + voice.group + " " + voice.name,
                        {"tools/content/art/PeopleVoices.cpp", "tools/content/art/People.h",
                         "tools/content/art/SoundFiles.cpp", "tools/content/sound"},
                        [voice](const JobContext&) { return peopleVoiceFiles(voice); }});
    // The special persons' lines and the animals' sounds.
    jobs.push_back({"voices/ghosts specials/specials",
                    {"tools/content/art/PeopleVoices.cpp", "tools/content/art/People.h",
                     "tools/content/art/SoundFiles.cpp", "tools/content/sound"},
                    [](const JobContext&) { return specialVoiceFiles(); }});
    jobs.push_back({"sfx/animals",
                    {"tools/content/art/PeopleVoices.cpp", "tools/content/art/People.h",
                     "tools/content/art/SoundFiles.cpp", "tools/content/sound"},
                    [](const JobContext&) { return animalSoundFiles(); }});
    jobs.push_back({"voices/ghosts specials",
                    {"tools/content/art/GhostVoices.cpp", "src/game/town/ghosts/GhostRoster.h",
                     "tools/content/art/SoundFiles.cpp", "tools/content/sound"},
                    [](const JobContext& ctx) { return ghostVoiceFiles(ctx.threads); }});
    // The buildings of the town and the tutorial, with their sky, signs and door sounds.
    for (ContentJob& job : buildingJobs(CLIP_TOOLING))
        jobs.push_back(std::move(job));
    // The level: music, stings, the holiday store's wind, iris, vignette and HUD.
    for (ContentJob& job : levelJobs(CLIP_TOOLING))
        jobs.push_back(std::move(job));
    // The menu films, pictures and sounds of the title, options, credits, tutorial, ending and final screens.
    for (ContentJob& job : shellJobs(CLIP_TOOLING))
        jobs.push_back(std::move(job));
    return jobs;
}

} // namespace gw::content
