/*
 * Builds the list of jobs that make the levels' sounds, the iris atlas, the scare vignette and the
 * four HUDs. Nothing is composed or drawn while the list is built: each job holds a name, the list
 * of sources it is made from and a lambda that returns its files when it is run. The source lists
 * build on one another, the clip tooling going into the art list and the art list into the HUD
 * list, so the order of those steps matters.
 */
#include "content/art/LevelJobs.h"

#include "content/art/ClipFiles.h"
#include "content/art/HauntableArt.h"
#include "content/art/HauntableCatalogue.h"
#include "content/art/LevelArt.h"
#include "content/art/SoundFiles.h"
#include "content/sound/Ambience.h"
#include "content/sound/LevelMusic.h"
#include "content/sound/Levels.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/export/KavuExporter.h"

#include <stdexcept>

namespace gw::content {

namespace snd = ::content::sound;

// The lambdas run after this function has returned, so what they take from it (name, mode, stem)
// is captured by value; a reference to a local would dangle.
std::vector<ContentJob> levelJobs(const std::vector<std::string>& clipTooling) {
    std::vector<ContentJob> jobs;
    // Shared by all the sound jobs. A source added for them outside these paths has to be listed
    // here as well.
    const std::vector<std::string> musicSources = {"tools/content/sound", "tools/content/art/LevelJobs.cpp",
                                                   "tools/content/art/SoundFiles.cpp"};
    // One job per piece, so the pieces are composed and encoded side by side.
    for (const std::string& name : snd::levelMusicNames())
        jobs.push_back({"music/" + name, musicSources, [name](const JobContext&) {
                            std::vector<AssetFile> files;
                            const std::string id = "music/" + name + ".mp3";
                            addSoundFiles(files, id, snd::levelMusic(name));
                            return files;
                        }});
    jobs.push_back({"sfx/stabs", musicSources, [](const JobContext&) {
                        std::vector<AssetFile> files;
                        // Stings count from 1 up to and including SCARE_STINGS, and the number
                        // becomes part of the file name.
                        for (int n = 1; n <= snd::SCARE_STINGS; ++n) {
                            const std::string id = "sfx/stabs/SCARE STING " + std::to_string(n) + ".mp3";
                            addSoundFiles(files, id, snd::scareSting(n));
                        }
                        return files;
                    }});

    // The holiday store's storm outside, the ambient loop its level mixes against the music.
    jobs.push_back({"sfx/holidays", musicSources, [](const JobContext&) {
                        std::vector<AssetFile> files;
                        const std::string id = "sfx/holidays/blizzard.mp3";
                        addSoundFiles(files, id, snd::blizzardWind());
                        return files;
                    }});

    // The train's rails under the cars, and the steam puffs its ghost leaves.
    jobs.push_back({"sfx/train", musicSources, [](const JobContext&) {
                        std::vector<AssetFile> files;
                        const std::string track = "sfx/train/traintrack.mp3";
                        addSoundFiles(files, track, snd::trainTrack());
                        // Puffs count from 0, unlike the stings, so the last name ends in
                        // STEAM_PUFF_SOUNDS - 1.
                        for (int k = 0; k < snd::STEAM_PUFF_SOUNDS; ++k) {
                            const std::string id = "sfx/train/steampuff" + std::to_string(k) + ".mp3";
                            addSoundFiles(files, id, snd::steamPuff(k));
                        }
                        return files;
                    }});

    std::vector<std::string> art = {"tools/content/art/LevelArt.cpp", "tools/content/art/LevelArt.h",
                                    "tools/content/art/LevelJobs.cpp"};
    // This has to come before hudArt is copied from the list below, or the HUD jobs would not name
    // the clip tooling.
    art.insert(art.end(), clipTooling.begin(), clipTooling.end());
    jobs.push_back({"iris/iris", art, [](const JobContext& ctx) {
                        std::string error;
                        AtlasOptions options;
                        // The box is stretched to any size: no trimming, and its edges stay opaque.
                        options.trim = false;
                        // A failed packing gives an empty result and fills the error text;
                        // throwing passes that text on and keeps the job from returning files.
                        auto parts = packAtlas(irisImages(), "iris", options, &error);
                        if (!parts) throw std::runtime_error("the iris atlas: " + error);
                        return atlasFiles(*parts, "iris/iris", TextureFormats::Both, ctx.threads);
                    }});
    // The vignette draws with the picture that the sky, ground and signs atlas already holds.
    jobs.push_back({"town/vignette", art, [](const JobContext&) {
                        // The export collects the clip's pictures here. Only their number is used:
                        // the job returns the clip alone, since the picture comes from the atlas.
                        KavuExporter::ImageLibrary library;
                        // Drawn at its own size, as the atlas holds it, however large the film shows it.
                        KavuExportOptions options(1, 1, 1, 0, false, false);
                        options.addAllowAlpha("", true);
                        auto clip = KavuExporter::exportMovieClip(vignetteClip(), library, &options);
                        // A second picture would have no counterpart in the atlas, so any count
                        // but one stops the job. A failed export ends here too.
                        if (!clip || library.size() != 1)
                            throw std::runtime_error(
                                "the vignette clip must draw with exactly one picture, not " +
                                std::to_string(library.size()));
                        std::vector<AssetFile> files;
                        files.push_back({"amf/town/vignette/vignette.amf", KavuFormatter::getAmfFile(*clip)});
                        return files;
                    }});
    std::vector<std::string> hudArt = art;
    for (const std::string& s : hauntableArtSources())
        hudArt.push_back(s);
    hudArt.insert(hudArt.end(), {"tools/content/art/KeyIcons.cpp", "tools/content/art/Ghost.cpp",
                                 "tools/content/art/Ghosts.cpp", "src/game/town/ghosts/GhostRoster.h",
                                 "tools/content/art/holidays"});
    hudArt.push_back("tools/content/art/retro");
    // The jobs keep these pointers and not copies, so each HudMode has to live as long as the job
    // list.
    for (const HudMode* mode : {&murkholmHud(), &holidaysHud(), &retroHud(), &trainHud()}) {
        const std::string stem = "town/hud" + mode->name + "/hud" + mode->name;
        jobs.push_back({"town/hud" + mode->name, hudArt, [mode, stem](const JobContext& ctx) {
                            ClipAtlas atlas;
                            atlas.prefix = "hud";
                            atlas.look = mode->look;
                            // The catalogue is loaded when the job runs, from that job's source
                            // folder, and once for each HUD. The atlas settings are built for this
                            // one call and moved into it.
                            return clipFiles(hudClip(*mode, loadHauntableCatalogue(ctx.sourceDir)), stem,
                                             std::move(atlas), ctx.threads);
                        }});
    }
    return jobs;
}

} // namespace gw::content
