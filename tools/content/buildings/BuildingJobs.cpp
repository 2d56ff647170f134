/*
 * Turns building layouts into the data files and texture atlases of the game, and also makes the
 * skies, grounds, street signs and door sounds. buildingJobs lists the work as jobs with their
 * sources, and the work itself happens when a job's function is called. For a building, drawn
 * clips are converted one after another, their pictures move from a shared library into an atlas
 * under a prefix, and the converted clips then go into the compiled record. A library must be
 * emptied into its atlas before the next prefix begins. Failures are thrown as exceptions, so a
 * job that fails returns no files.
 */
#include "content/buildings/BuildingJobs.h"

#include "content/art/Animals.h"
#include "content/art/HauntableArt.h"
#include "content/art/HauntableRecords.h"
#include "content/art/LevelArt.h"
#include "content/art/Palette.h"
#include "content/art/SoundFiles.h"
#include "content/art/holidays/HolidaysArt.h"
#include "content/art/retro/RetroArt.h"
#include "content/art/train/TrainArt.h"
#include "content/buildings/BuildingArt.h"
#include "content/buildings/BuildingCompiler.h"
#include "content/buildings/BuildingTheme.h"
#include "content/sound/Filters.h"
#include "content/sound/Levels.h"
#include "content/sound/Synth.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/export/KavuExporter.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/StillQuality.h"
#include "platform/vector/Builders.h"

#include <algorithm>
#include <stdexcept>

namespace gw::content {

using namespace vector;
namespace pal = palette;
namespace snd = ::content::sound;

namespace {

// One atlas being filled from several clips, each under its image prefix.
struct AtlasBuild {
    // Holds finished pictures under their final names; a picture pushed here directly does not
    // pass through look.
    std::vector<AtlasImage> images;
    // The building theme's finish of every picture; none keeps them as drawn.
    void (*look)(RgbaImage&) = nullptr;
    // Moves the library's pictures out, gives them the look, names them under the prefix and
    // leaves the library empty for the next clip.
    void add(KavuExporter::ImageLibrary& library, const std::string& prefix) {
        std::vector<RgbaImage> raw;
        for (KavuImage& img : library) {
            // The look changes the picture in place, so it has to run before the picture is moved
            // away.
            if (look) look(img.image);
            raw.push_back(std::move(img.image));
        }
        for (AtlasImage& img : libraryImages(raw, prefix))
            images.push_back(std::move(img));
        // Without this the emptied entries would stay in the list and be taken up again under the
        // next clip's prefix.
        library.clear();
    }
};

// Converts one clip and appends its pictures to the library. A null clip is an absent layer and
// gives null without touching the library, while a clip that fails to convert throws, so the two
// cases cannot be confused.
std::shared_ptr<KavuClip> exportClip(const std::shared_ptr<MovieClip>& clip,
                                     KavuExporter::ImageLibrary& library, const std::string& what) {
    if (!clip) return nullptr;
    KavuExportOptions options;
    std::shared_ptr<KavuClip> out = KavuExporter::exportMovieClip(clip, library, &options);
    if (!out) throw std::runtime_error("the " + what + " clip could not be converted");
    return out;
}

// Packs an atlas and appends its files to the list. The stem is the path without an ending, and a
// failure to pack throws with the packer's own message.
void packInto(std::vector<AssetFile>& files, const AtlasBuild& atlas, const std::string& stem, int threads) {
    std::string error;
    size_t slash = stem.rfind('/');
    // The atlas is named by the last part of the stem: town/a/b gives b. With no slash, rfind
    // returns npos, adding 1 wraps it to 0, and the whole stem is the name.
    auto parts = packAtlas(atlas.images, stem.substr(slash + 1), {}, &error);
    if (!parts) throw std::runtime_error("the atlas " + stem + ": " + error);
    for (AssetFile& f : atlasFiles(*parts, stem, TextureFormats::Both, threads))
        files.push_back(std::move(f));
}

// One still picture: the converter's drawing of a clip that holds only the shape.
RgbaImage stillPicture(const std::shared_ptr<Shape>& s) {
    // One frame with one child, so the first picture in the library is the one wanted.
    auto c = clip(1);
    c->add(s, "picture");
    KavuExporter::ImageLibrary library;
    // An empty library is tested as well as a failed export, since front() on an empty list is
    // undefined.
    if (!KavuExporter::exportMovieClip(c, library) || library.empty())
        throw std::runtime_error("a picture of the sky, ground and signs could not be drawn");
    return std::move(library.front().image);
}

// The sky, the ground, the vignette and the town's street signs.
std::vector<AssetFile> skyGroundSigns(int threads) {
    // The glow is drawn before the moon's disc and the two craters after it, so each shows on top
    // of the last.
    auto sky = shape();
    sky->rect(0, 0, 1800, 1200)
        .fill(Paint::linear(0, 0, 0, 1200, {{0, pal::NIGHT}, {0.6, pal::DUSK}, {1, pal::VIOLET}}));
    sky->circle(1300, 260, 220)
        .fill(Paint::radial(1300, 260, 220, {{0, pal::MOON_GLOW, 0.35}, {1, pal::MOON_GLOW, 0}}));
    sky->circle(1300, 260, 90).fill(pal::MOON).stroke(pal::OUTLINE, 3);
    sky->circle(1270, 240, 16).fill(0xdcd6b8);
    sky->circle(1330, 300, 10).fill(0xdcd6b8);
    for (int i = 0; i < 70; ++i) {
        // Multiplying and wrapping scatters the stars without a random source, so each run draws
        // the same sky. Star 3 lands at 2199 mod 1800 = 399 across and 1167 mod 800 = 367 down.
        // Wrapping at 800 keeps the centres out of the lowest third of the 1200 high sky.
        double x = (i * 733) % 1800, y = (i * 389) % 800;
        // Radii cycle through 1.5, 2.5 and 3.5, and opacities through 0.5 to 0.8; the differing
        // cycles of 3 and 4 repeat a pairing only after 12 stars.
        sky->circle(x, y, 1.5 + (i % 3)).fill(pal::MOON, 0.5 + (i % 4) * 0.1);
    }
    auto ground = shape();
    ground->rect(0, 0, 2000, 420).fill(Paint::linear(0, 0, 0, 420, {{0, 0x1a2a30}, {1, pal::NIGHT}}));
    ground->path()
        .moveTo(0, 20)
        .quadTo(500, -10, 1000, 18)
        .quadTo(1500, 40, 2000, 16)
        .lineTo(2000, 0)
        .lineTo(0, 0)
        .close()
        .fill(0x243a38);
    ground->rect(0, 60, 2000, 30).fill(0x3a3a48).stroke(pal::OUTLINE, 2.5);
    for (double x = 20; x < 2000; x += 80)
        ground->rect(x, 64, 60, 22).fill(0x4a4a5a, 0.7);
    AtlasBuild atlas;
    // These pictures are pushed under their full names, while the signs further down get theirs
    // from a prefix.
    atlas.images.push_back({"sky", stillPicture(sky)});
    atlas.images.push_back({"ground", stillPicture(ground)});
    atlas.images.push_back({"vig0", stillPicture(vignettePicture())});
    // The holiday store's night and the snow its plain blizzard (no snow filter) repeats.
    atlas.images.push_back({"holidaysSky", holidaysSkyImage()});
    atlas.images.push_back({"Plenk Holidays Snow", holidaysSnowImage()});

    // The signs between the buildings, one frame per place.
    static const char* const PLACES[] = {"Murkholm",
                                         "Museum | Hospital",
                                         "Hospital | Clock Tower",
                                         "Clock Tower | Theatre",
                                         "Theatre | Harbour",
                                         "Harbour | Theatre",
                                         "Open Sea"};
    // The frame count, the loop's limit and the length of PLACES must stay equal: a new place
    // needs all three changed.
    auto signs = clip(7);
    for (int i = 0; i < 7; ++i) {
        auto post = sprite();
        auto board = shape();
        board->rect(-6, -20, 12, 200).fill(0x4e4438).stroke(pal::OUTLINE, 2.5);
        board->roundRect(-120, -60, 240, 56, 8).fill(0x6a5a48).stroke(pal::OUTLINE, 3);
        post->addChild(board);
        auto label = text(PLACES[i], 20, Font::SansBold);
        label->fill(pal::TEXT).outline(pal::OUTLINE, 2.5);
        Rect b = label->bounds();
        // Moves the middle of the text's bounds to (0, -32), the middle of the board, which runs
        // from -60 to -4. The bounds need not start at the origin, so their own corner is taken
        // into account.
        label->setMatrix(vector::Matrix::translation(-(b.x + b.width / 2), -32 - (b.y + b.height / 2)));
        post->addChild(label);
        // Frames count from 1 while the list counts from 0, so the first place shows on frame 1.
        signs->add(post, "sign" + std::to_string(i + 1)).frame(i + 1);
    }
    KavuExporter::ImageLibrary library;
    std::shared_ptr<KavuClip> signsClip = exportClip(signs, library, "signs");
    atlas.add(library, "sig");

    std::vector<AssetFile> files;
    files.push_back({"amf/town/signs/signs.amf", KavuFormatter::getAmfFile(*signsClip)});
    packInto(files, atlas, "town/skygroundsigns/skygroundsigns", threads);
    return files;
}

// The train's sky and ground films, each drawing from the train's own atlas under its prefix, with the
// vignette and the station board.
std::vector<AssetFile> trainSkyGroundSigns(int threads) {
    // No look is set, so the pictures are packed as drawn.
    AtlasBuild atlas;
    KavuExporter::ImageLibrary library;
    std::shared_ptr<KavuClip> sky = exportClip(trainSkyClip(), library, "train's sky");
    // Emptied between the two exports, so that the sky's pictures carry one prefix and the
    // ground's the other.
    atlas.add(library, "sky");
    std::shared_ptr<KavuClip> ground = exportClip(trainGroundClip(), library, "train's ground");
    atlas.add(library, "gnd");
    atlas.images.push_back({"vig0", stillPicture(vignettePicture())});
    atlas.images.push_back({"sig0", stillPicture(trainStationBoard())});
    std::vector<AssetFile> files;
    files.push_back({"amf/town/trainGhostSky/trainGhostSky.amf", KavuFormatter::getAmfFile(*sky)});
    files.push_back({"amf/town/trainGhostGround/trainGhostGround.amf", KavuFormatter::getAmfFile(*ground)});
    packInto(files, atlas, "town/trainskygroundsigns/trainskygroundsigns", threads);
    return files;
}

// A door's swing: a creak gliding with the door and a thud or clank at its end, by kind.
std::vector<AssetFile> doorSounds() {
    std::vector<AssetFile> files;
    struct Kind {
        const char* name;
        double creak, thud;
        snd::Wave wave;
    };
    for (const Kind& k :
         {Kind{"MetalDoor", 380, 160, snd::Wave::Square}, Kind{"WoodDoor", 240, 90, snd::Wave::Saw},
          Kind{"Hatch", 180, 70, snd::Wave::Triangle}}) {
        // Three kinds, two directions and three variants make 18 sounds.
        for (int opening : {1, 0}) {
            for (int n = 1; n <= 3; ++n) {
                snd::Tone creak;
                creak.wave = k.wave;
                // Each variant starts 8 percent of the base higher than the last. For the wooden
                // door, variant 1 starts at 240 * 1.08 = 259.2.
                creak.frequency = k.creak * (1 + 0.08 * n);
                // The creak rises on opening and falls on closing: from 259.2 to about 350, or
                // down to about 181.
                creak.endFrequency = creak.frequency * (opening ? 1.35 : 0.7);
                creak.seconds = 0.35 + 0.05 * n;
                creak.amplitude = 0.22;
                creak.vibratoRate = 23 + n * 4;
                creak.vibratoDepth = 0.6;
                snd::Pcm pcm = snd::tone(creak);
                // The band follows the kind's base pitch and not the variant's, 600 to 840 for
                // wood. It lies above the creak's own starting pitch, so the overtones of the wave
                // carry the sound.
                snd::bandPass(pcm, k.creak * 2.5, k.creak * 3.5, 2);
                snd::Tone thud;
                thud.frequency = k.thud;
                thud.endFrequency = k.thud * 0.6;
                thud.seconds = 0.25;
                // Opening has a soft knock, while closing has the heavy one.
                thud.amplitude = opening ? 0.25 : 0.6;
                snd::Pcm hit = snd::tone(thud);
                hit.mix(snd::noise(0.12, opening ? 0.1 : 0.3, 11 + n, snd::NoiseColour::Brown));
                hit.fadeOut(0.2);
                // An opening door knocks at once as it comes free. A closing one knocks 0.05
                // before its creak ends: variant 2 creaks for 0.45, so its thud falls at 0.40.
                pcm.mix(hit, opening ? 0.0 : creak.seconds - 0.05);
                // The fades come after the mix so that they shape the joined sound and not the
                // creak alone.
                pcm.fadeIn(0.01).fadeOut(0.08);
                // Gives names such as sfx/doors/WoodDoorOpen1.mp3.
                const std::string id = "sfx/doors/" + std::string(k.name) + (opening ? "Open" : "Close") +
                                       std::to_string(n) + ".mp3";
                addSoundFiles(files, id, pcm);
            }
        }
    }
    return files;
}

} // namespace

std::vector<AssetFile> buildingFiles(const BuildingLayout& layout,
                                     const std::vector<HauntableKindSpec>& catalogue, int threads) {
    // Runs in a fixed order: draw, convert the layers into atlases, compile the record from the
    // converted clips, add the hauntables, encode, pack. The record is encoded only after the
    // hauntables are in it, and the atlases are packed only after the hauntables' pictures are in
    // them.
    BuildingArt art = drawBuilding(layout);
    KavuExporter::ImageLibrary library;
    // The theme must be a known one, since the lookup's result is used without a test.
    // BuildingLayout::parse refuses an unknown theme.
    void (*look)(RgbaImage&) = findBuildingTheme(layout.theme)->look;
    AtlasBuild back{{}, look}, midd{{}, look}, fore{{}, look};
    BuildingClips clips;
    // With a single layer these references point at the front atlas, so the code below fills one
    // atlas without further cases. The prefixes keep the layers' pictures apart there.
    AtlasBuild& roomsAtlas = layout.singleLayer ? fore : back;
    AtlasBuild& middAtlas = layout.singleLayer ? fore : midd;
    clips.rooms = exportClip(art.rooms, library, "rooms");
    roomsAtlas.add(library, "r");
    clips.specials = exportClip(art.specials, library, "specials");
    middAtlas.add(library, "s");
    // Both background layers draw from one image list.
    clips.roomsBG2 = exportClip(art.roomsBG2, library, "rear background");
    // The library is deliberately not emptied between the two backgrounds; the one add that
    // follows names the pictures of both.
    clips.roomsBG = exportClip(art.roomsBG, library, "background");
    (layout.backgroundsInBack && !layout.singleLayer ? back : fore).add(library, "b");
    clips.foreground = exportClip(art.foreground, library, "foreground");
    fore.add(library, "f");
    clips.walls = exportClip(art.walls, library, "walls");
    fore.add(library, "w");
    // A single layer's screen registers no door images: such a building has no doors (the compiler refuses
    // a door edge without its door child).
    if (!layout.singleLayer) {
        clips.doors = exportClip(art.doors, library, "doors");
        fore.add(library, "d");
    }
    // The animals, drawn from the rooms: the back ones behind the far people, the front ones before the
    // hauntables.
    std::vector<Rectangle> roomBoxes;
    for (const auto& r : layout.rooms)
        roomBoxes.push_back(r.box);
    // The animals are placed from the room boxes alone, together with whether the theme is at sea.
    AnimalArt animals = drawAnimals(roomBoxes, findBuildingTheme(layout.theme)->atSea);
    clips.animalsBack = exportClip(animals.back, library, "back animals");
    fore.add(library, "ab");
    clips.animalsFront = exportClip(animals.front, library, "front animals");
    fore.add(library, "af");

    // The clips must be complete by now, because the compiler takes them as they stand; a layer
    // left null counts as absent.
    CompiledBuilding compiled = compileBuilding(layout, clips);
    // Each placed kind's boxes and record, and its still image beside the specials (in the one atlas of a
    // single layer).
    addHauntableRecords(compiled.data, *compiled.heap, compiled.clips, catalogue, layout.file);
    // The ropes and brackets go through the building's look as well (the stills have been through their own).
    for (AtlasImage& img : hauntableAtlasImages(compiled.data, catalogue, StillQuality::of(layout.name))) {
        // These pictures do not go through AtlasBuild::add, so the look is applied here by hand.
        if (look) look(img.image);
        middAtlas.images.push_back(std::move(img));
    }
    std::vector<uint8_t> bytes = buildingFile(compiled);
    // An empty result is how a failed encoding shows itself, so it is stopped before it could
    // become an empty file.
    if (bytes.empty()) throw std::runtime_error(layout.file + ": the building data could not be encoded");

    std::string dir = "town/buildings/" + layout.name + "/";
    std::vector<AssetFile> files;
    files.push_back({"amf/" + dir + "buildingData.amf", std::move(bytes)});
    if (!layout.singleLayer) {
        packInto(files, back, dir + layout.name + "Back", threads);
        // A building without specials or hauntable pictures has nothing for the middle atlas, and
        // then no such files are made.
        if (!midd.images.empty()) packInto(files, midd, dir + layout.name + "Midd", threads);
    }
    packInto(files, fore, dir + layout.name + "Fore", threads);
    return files;
}

std::vector<ContentJob> buildingJobs(const std::vector<std::string>& clipTooling) {
    std::vector<ContentJob> jobs;
    // The sources common to the buildings and to the three sky and ground jobs. The clip tooling
    // is added to this list, so it reaches all of those jobs; the door sounds name their own
    // sources instead.
    std::vector<std::string> art = {"tools/content/buildings", "src/game/town/buildings",
                                    "src/game/town/graph", "src/game/town/physics"};
    // The special persons are drawn as the townspeople are.
    art.insert(art.end(), {"tools/content/art/People.cpp", "tools/content/art/People.h",
                           "tools/content/art/Animals.cpp", "tools/content/art/Animals.h"});
    art.insert(art.end(), clipTooling.begin(), clipTooling.end());
    art.push_back("tools/content/art/retro");
    // A building carries its placed kinds' records and still images.
    std::vector<std::string> hauntables = hauntableArtSources();
    hauntables.insert(hauntables.end(),
                      {"src/game/town/hauntables/HauntableData.h", "src/game/town/hauntables/StillQuality.h",
                       "tools/content/art/HauntableRecords.cpp"});
    for (const char* name : BUILDING_NAMES) {
        // Copied for each building, because the layout's path and the tables are added to it.
        std::vector<std::string> sources = art;
        sources.insert(sources.end(), hauntables.begin(), hauntables.end());
        std::string layout = "content/buildings/" + std::string(name) + ".json";
        sources.push_back(layout);
        // The screens' tables of the buildings give each its view, layers and door sounds.
        for (const char* table :
             {"src/game/screens/murkholm/MurkholmGameScreen.cpp",
              "src/game/screens/murkholm/MurkholmTutorialScreen.cpp",
              "src/game/screens/murkholm/MurkholmScreens.cpp", "src/game/screens/retro/RetroGameScreen.cpp",
              "src/game/screens/retro/RetroScreens.cpp", "src/game/data/GameModes.cpp",
              "src/game/town/buildings/BuildingDef.h"})
            sources.push_back(table);
        // The path is captured by value, as the local string is gone when the job runs. Layout and
        // catalogue are read inside the job, so a mistake in a layout stops that job and not the
        // making of the list.
        jobs.push_back({"town/buildings/" + std::string(name), sources, [layout](const JobContext& ctx) {
                            return buildingFiles(BuildingLayout::load(ctx.sourceDir + "/" + layout),
                                                 loadHauntableCatalogue(ctx.sourceDir), ctx.threads);
                        }});
    }
    std::vector<std::string> skyArt = art;
    skyArt.insert(skyArt.end(), {"tools/content/art/holidays", "tools/content/art/LevelArt.cpp"});
    jobs.push_back(
        {"town/skygroundsigns", skyArt, [](const JobContext& ctx) { return skyGroundSigns(ctx.threads); }});
    // Starts from the sky's list and so keeps the holiday art too, whereas the train's list starts
    // again from the common one.
    std::vector<std::string> retroSkyArt = skyArt;
    retroSkyArt.insert(retroSkyArt.end(), {"tools/content/art/retro", "tools/content/art/LevelArt.cpp"});
    jobs.push_back({"town/retroskygroundsigns", retroSkyArt,
                    [](const JobContext& ctx) { return retro::skyGroundSignsFiles(ctx.threads); }});
    std::vector<std::string> trainSkyArt = art;
    trainSkyArt.insert(trainSkyArt.end(), {"tools/content/art/train", "tools/content/art/LevelArt.cpp"});
    jobs.push_back({"town/trainskygroundsigns", trainSkyArt,
                    [](const JobContext& ctx) { return trainSkyGroundSigns(ctx.threads); }});
    jobs.push_back({"sfx/doors",
                    {"tools/content/buildings/BuildingJobs.cpp", "tools/content/art/SoundFiles.cpp",
                     "tools/content/sound"},
                    [](const JobContext&) { return doorSounds(); }});
    return jobs;
}

} // namespace gw::content
