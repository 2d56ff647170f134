/*
 * Checks built clips and their atlases, first as files and then through a player. One test walks
 * the .amf files below the asset folder, leaving out building data and signs, validates each
 * clip's structure, finds its atlas through atlasOf and atlasParts, and matches the clip's image
 * numbers against the atlas. The other takes the clips from addressedNames and plays them to the
 * frames and labels the code relies on. Both start from that table, so a clip added there must be
 * built as well as hold what is asked of it.
 */
#include "ContentFixture.h"

#include "content/art/KeyIcons.h"
#include "framework/kavu/data/KavuClipValidator.h"
#include "game/data/OruConfig.h"
#include "platform/display/TextureAtlas.h"

#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// What the code asks of each clip: timelines at paths with at least so many frames, labels at paths.
struct Addressed {
    // Keyed by the timeline's path, with the empty path for the root; the number is the lowest
    // frame count that will do.
    std::map<std::string, int> timelines;
    std::vector<std::pair<std::string, std::string>> labels; // path, label
};

std::map<std::string, Addressed> addressedNames() {
    std::map<std::string, Addressed> out;
    out[LOADING_SCREEN].timelines[""] = 2; // it loops while a screen loads
    // Each achievement's name must be a label on the popup's root timeline, which also needs at
    // least one frame per achievement.
    for (const auto& a : OruConfig::ACHIEVEMENTS)
        out[ACHIEVEMENT_POPUP].labels.emplace_back("", a.name);
    out[ACHIEVEMENT_POPUP].timelines[""] = static_cast<int>(OruConfig::ACHIEVEMENTS.size());
    out[KEY_ICONS].timelines["key"] = gw::content::KEY_ICON_FRAMES;
    return out;
}

// The image prefix of a clip's atlas: "i" unless its screen names another.
std::string imagePrefix(const std::string& stem) {
    static const std::map<std::string, std::string> PREFIXES = {
        {"screens/title/title", "ti"},
        {"screens/options/options", "opt"},
        {"screens/final/final", "fin"},
        {"screens/holidaysFinal/holidaysFinal", "fin"},
        {"screens/retroFinal/retroFinal", "fin"},
        {"screens/trainFinal/trainFinal", "fin"},
        {"screens/finalOverlay/finalOverlay", "fov"},
        {"screens/credits/credits", "crd"},
        {"screens/ending/ending", "end"},
        {"screens/tutorial/tutorial", "tut"},
        {"screens/holidaysStart/holidaysStart", "srt"},
        {"screens/trainStart/trainStart", "srt"}};
    auto it = PREFIXES.find(stem);
    return it == PREFIXES.end() ? "i" : it->second;
}

std::vector<std::string> filesBelow(const fs::path& dir, const std::string& ext) {
    std::vector<std::string> ids;
    // A missing folder gives an empty list and no exception; a caller that needs files has to
    // check for them itself.
    if (!fs::is_directory(dir)) return ids;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext)
            ids.push_back(fs::relative(e.path(), dir).generic_string());
    // Directory iteration has no fixed order, so sorting keeps the order of the reports the same
    // from run to run.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The description files of an atlas stem: one, or the numbered parts.
std::vector<std::string> atlasParts(const std::string& stem) {
    if (AssetManager::hasAsset(stem + ".xml")) return {stem};
    std::vector<std::string> parts;
    // Parts are counted from 0 up to the first missing number: with files 0, 1 and 3 present, just
    // 0 and 1 are returned. An empty result means that no atlas was found.
    for (int i = 0; AssetManager::hasAsset(stem + std::to_string(i) + ".xml"); ++i)
        parts.push_back(stem + std::to_string(i));
    return parts;
}

// Clips drawn from a shared atlas under their own prefix; every other clip has its atlas at its own stem with
// the prefix "i" or the one its screen names.
struct ClipAtlas {
    std::string stem;
    std::string prefix;
};
// The exact names in the table are tried first, then the fixed names and folders, and last the
// clip's own stem. A shared atlas holds images of several clips, so the prefix is what tells them
// apart.
ClipAtlas atlasOf(const std::string& clipStem) {
    static const std::map<std::string, ClipAtlas> SHARED = {
        {GHOST_CLIP, {PEOPLE_GHOSTS, "g"}},
        {"town/people/people", {PEOPLE_GHOSTS, "p"}},
        {HOLIDAYS_GHOST_CLIP, {HOLIDAYS_PEOPLE_GHOSTS, "g"}},
        {HOLIDAYS_PEOPLE_CLIP, {HOLIDAYS_PEOPLE_GHOSTS, "p"}},
        {TRAIN_GHOST_CLIP, {TRAIN_PEOPLE_GHOSTS, "g"}},
        {TRAIN_SKY_CLIP, {TRAIN_SKY_GROUND_SIGNS, "sky"}},
        {TRAIN_GROUND_CLIP, {TRAIN_SKY_GROUND_SIGNS, "gnd"}},
    };
    if (auto it = SHARED.find(clipStem); it != SHARED.end()) return it->second;
    if (clipStem == "town/signs/signs") return {"town/skygroundsigns/skygroundsigns", "sig"};
    if (clipStem.starts_with("town/hauntables/")) return {clipStem, "h"};
    if (clipStem == "town/vignette/vignette") return {"town/skygroundsigns/skygroundsigns", "vig"};
    if (clipStem.starts_with("town/hud")) return {clipStem, "hud"};
    return {clipStem, imagePrefix(clipStem)};
}

} // namespace

TEST_F(ContentTest, EveryShippedClipIsSoundAndItsAtlasHoldsEveryImageInEveryVariant) {
    std::vector<std::string> clips = filesBelow(assetsDir() / "amf", ".amf");
    // A building's data file is a building record, not a clip; its own tests read it.
    std::erase_if(clips, [](const std::string& id) { return id.ends_with("/buildingData.amf"); });
    // This also guards the loop below: with no clips built, that loop would have nothing to check
    // and would pass.
    for (const auto& [stem, unused] : addressedNames())
        EXPECT_NE(std::find(clips.begin(), clips.end(), stem + ".amf"), clips.end())
            << stem << " was not built";

    for (const std::string& id : clips) {
        // Building data and the town's signs draw from atlases of other names: the building test checks them.
        if (id.starts_with("town/buildings/") || id.starts_with("town/signs/")) continue;
        SCOPED_TRACE(id);
        std::shared_ptr<KavuClip> clip = KavuFormatter::getFromAmfFile(id);
        ASSERT_TRUE(clip && clip->root);
        EXPECT_EQ(KavuClipValidator::check(*clip), "");
        ASSERT_FALSE(clip->pathLibrary.empty());
        // The root's empty path must come last in the library, and the root must be the last
        // timeline: with 12 timelines its libraryID is 11. The set comparison after that finds
        // repeated paths, as a set drops duplicates.
        EXPECT_EQ(clip->pathLibrary.back(), "");
        EXPECT_EQ(clip->root->libraryID, static_cast<int>(clip->timelineLibrary.size()) - 1);
        EXPECT_EQ(std::set<std::string>(clip->pathLibrary.begin(), clip->pathLibrary.end()).size(),
                  clip->pathLibrary.size());

        // Cuts the four characters of ".amf" to get the stem.
        ClipAtlas atlas = atlasOf(id.substr(0, id.size() - 4));
        std::vector<std::string> parts = atlasParts(atlas.stem);
        ASSERT_FALSE(parts.empty()) << "no atlas";
        // Names from all parts go into one set, because the image numbers run through the whole
        // atlas and not through each part.
        std::set<std::string> names;
        for (const std::string& part : parts) {
            auto regions = gw::TextureAtlas::parseXml(*AssetManager::getStringFromBytes(part + ".xml"));
            ASSERT_TRUE(regions);
            for (const auto& r : *regions)
                names.insert(r.name);
            for (const char* v : {"FULL", "HALF", "QURT"}) {
                EXPECT_TRUE(AssetManager::hasAsset(part + v + ".atf")) << part << v;
                EXPECT_TRUE(fs::exists(assetsDir() / "png-and" / (part + v + ".png"))) << part << v;
            }
        }
        // The images are numbered from 0 without gaps, and every image layer names one of them.
        size_t images = std::count_if(names.begin(), names.end(), [&](const std::string& n) {
            return n.size() > atlas.prefix.size() && n.compare(0, atlas.prefix.size(), atlas.prefix) == 0 &&
                   std::isdigit(static_cast<unsigned char>(n[atlas.prefix.size()]));
        });
        // The count fixes which numbers must exist. With i0, i1 and i3 the count is 3, so i2 is
        // asked for and the gap is reported.
        for (size_t i = 0; i < images; ++i)
            EXPECT_TRUE(names.count(atlas.prefix + std::to_string(i))) << i;
        for (const KavuTimeline* tl : clip->timelineLibrary) {
            for (const KavuFrame* f : tl->frames) {
                // A timeline's frame list may hold null entries, which have no layers to check.
                if (!f) continue;
                for (const KavuLayer* l : f->layers) {
                    if (l->type == KavuLayer::IMAGE) {
                        EXPECT_LT(l->libraryID, static_cast<int>(images));
                    }
                }
            }
        }
    }
}

TEST_F(ContentTest, EveryPathFrameAndLabelTheCodeAddressesExists) {
    for (const auto& [stem, want] : addressedNames()) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(loadAtlas(stem));
        KavuPlayer player(stem + ".amf", stem, "i");
        for (const auto& [path, frames] : want.timelines) {
            ASSERT_TRUE(player.gotoAndStop(frames, path)) << "no timeline at \"" << path << "\"";
            // The jump may stop short on a timeline with too few frames, so the frame is read back
            // and compared.
            EXPECT_EQ(player.getCurrentFrame(path), frames) << "\"" << path << "\" has fewer frames";
        }
        // Collects the frame each label leads to. A set as large as the label list proves that no
        // two labels share one; a clip without labels passes with zero on both sides.
        std::set<int> frames;
        for (const auto& [path, label] : want.labels) {
            EXPECT_TRUE(player.hasFrameLabel(label, path)) << label;
            player.gotoAndStopLabel(label, path);
            EXPECT_EQ(player.getCurrentFrameLabel(path), label);
            frames.insert(player.getCurrentFrame(path));
        }
        EXPECT_EQ(frames.size(), want.labels.size()) << "two labels share a frame";
        player.destroy();
    }
}
