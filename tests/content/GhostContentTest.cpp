#include "ContentFixture.h"
#include "ContentSheet.h"

#include "content/art/GhostVoices.h"
#include "content/art/Ghosts.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostRoster.h"

#include <algorithm>
#include <set>

namespace roster = GhostRoster;

namespace {

std::string displayName(int type) {
    std::string name(roster::GHOST_NAMES[type]);
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Each mode's ghosts: the clip of their faces, the atlas they share with the mode's townspeople, the
// roster's rows, and the width of the "t" images (a tail's links; the train's steam puffs).
struct GhostMode {
    const char* clip;
    const char* atlas;
    std::vector<roster::Row> rows;
    double trailWidth;
};
const std::vector<GhostMode>& ghostModes() {
    static const std::vector<GhostMode> MODES = {
        {GHOST_CLIP, PEOPLE_GHOSTS, {roster::MURKHOLM.begin(), roster::MURKHOLM.end()}, 84},
        {HOLIDAYS_GHOST_CLIP, HOLIDAYS_PEOPLE_GHOSTS, {roster::HOLIDAYS}, 84},
        {TRAIN_GHOST_CLIP, TRAIN_PEOPLE_GHOSTS, {roster::TRAIN}, 96},
    };
    return MODES;
}

class GhostContentTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        for (const GhostMode& mode : ghostModes())
            ASSERT_TRUE(loadAtlas(mode.atlas, {"g", "t"})) << mode.atlas;
    }
};

} // namespace

TEST_F(GhostContentTest, EveryGhostHasItsHeadWithElevenSpeedsAndAFaceAsLongAsItsMoan) {
    for (const GhostMode& mode : ghostModes()) {
        KavuPlayer player(std::string(mode.clip) + ".amf", mode.atlas, "g");
        ASSERT_TRUE(player.imageList() && !player.imageList()->empty()) << mode.clip;
        for (const roster::Row& row : mode.rows) {
            SCOPED_TRACE(std::string(mode.clip) + " " + std::to_string(row.type));
            ASSERT_TRUE(player.gotoAndStop(row.type, "", true));
            EXPECT_EQ(player.getCurrentFrame(), row.type);
            ASSERT_TRUE(player.gotoAndStop(11, "head", true)) << "no head";
            EXPECT_EQ(player.getCurrentFrame("head"), 11);
            player.gotoAndStop(1, "head");
            int moan = roster::moanLength(row.type);
            ASSERT_TRUE(player.gotoAndStop(moan, "head.face", true)) << "no face";
            EXPECT_EQ(player.getCurrentFrame("head.face"), moan) << "the face is shorter than the moan";
            player.gotoAndStop(1, "head.face");
        }
        player.destroy();
    }
}

TEST_F(GhostContentTest, TheTailHasThirtyImagesEachEightyFourWide) {
    for (const GhostMode& mode : ghostModes()) {
        SCOPED_TRACE(mode.atlas);
        auto tails = TextureManager::getTextureList(mode.atlas, "t");
        ASSERT_EQ(tails.size(), 30u);
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(TextureManager::getTextureByName(mode.atlas, "t" + std::to_string(i))) << i;
            EXPECT_DOUBLE_EQ(tails[i]->width(), mode.trailWidth);
        }
    }
}

// The train's puff ghost draws its puffs inside its face right after the head's "back": its head has that
// child, behind the head's body, and the thirty puff images a puff runs through grow paler one after
// another, the last all but gone.
TEST_F(GhostContentTest, ThePuffGhostHasItsHeadsBackAndPuffsThatThinAway) {
    KavuPlayer player(std::string(TRAIN_GHOST_CLIP) + ".amf", TRAIN_PEOPLE_GHOSTS, "g");
    ASSERT_TRUE(player.gotoAndStop(roster::GHOST_PUFF, "", true));
    auto children = player.getChildrenNames("head");
    ASSERT_TRUE(children);
    ASSERT_FALSE(children->empty());
    EXPECT_EQ(children->front(), ".back");
    EXPECT_NE(std::find(children->begin(), children->end(), ".body"), children->end());
    player.destroy();
    std::vector<gw::RgbaImage> puffs = gw::content::steamPuffImages();
    ASSERT_EQ(puffs.size(), 30u);
    uint32_t before = 256;
    for (size_t i = 0; i < puffs.size(); ++i) {
        uint32_t densest = 0;
        for (int y = 0; y < puffs[i].height; ++y)
            for (int x = 0; x < puffs[i].width; ++x)
                densest = std::max(densest, puffs[i].pixel(x, y) & 0xff);
        EXPECT_LE(densest, before) << "puff " << i;
        before = densest;
        if (i == 0) EXPECT_GT(densest, 200u);
        if (i == puffs.size() / 2) EXPECT_LT(densest, 200u);
        if (i + 1 == puffs.size()) EXPECT_LT(densest, 16u);
    }
}

// The main town's ghosts, the holiday store's girl and the train's puff, whose moans the title's pages of
// their modes play too.
TEST_F(GhostContentTest, EveryGhostOfTheTownAndTheStoreHasItsVoiceLines) {
    std::vector<roster::Row> rows(roster::MURKHOLM.begin(), roster::MURKHOLM.end());
    rows.push_back(roster::HOLIDAYS);
    rows.push_back(roster::TRAIN);
    for (const roster::Row& row : rows) {
        SCOPED_TRACE(row.type);
        std::string base = "voices/ghosts specials/" + displayName(row.type);
        std::vector<std::string> ids = {base + " Possess.mp3", base + " Unpossess.mp3"};
        for (int n = 1; n <= row.moans; ++n)
            ids.push_back(base + " Moan " + std::to_string(n) + ".mp3");
        for (const std::string& id : ids) {
            EXPECT_TRUE(AssetManager::hasAsset(id)) << id;
            EXPECT_TRUE(std::filesystem::exists(assetsDir() / "mp3-and" / id)) << id;
        }
        EXPECT_FALSE(AssetManager::hasAsset(base + " Moan " + std::to_string(row.moans + 1) + ".mp3"));
    }
}

// The store's girl says her own words at midwinter, and the train's puff hoots its own: no other ghost
// speaks their moans or their lines.
TEST_F(GhostContentTest, TheStoresGirlAndTheTrainsPuffSpeakTheirOwnLines) {
    const std::vector<gw::content::GhostVoiceLines> ghosts = gw::content::ghostVoiceLines();
    for (const roster::Row& row : {roster::HOLIDAYS, roster::TRAIN}) {
        SCOPED_TRACE(row.type);
        auto own = std::find_if(ghosts.begin(), ghosts.end(), [&](const gw::content::GhostVoiceLines& g) {
            return g.displayName == displayName(row.type);
        });
        ASSERT_NE(own, ghosts.end());
        EXPECT_EQ(own->moans.size(), size_t(row.moans));
        EXPECT_EQ(std::set<std::string>(own->moans.begin(), own->moans.end()).size(), own->moans.size());
        for (const gw::content::GhostVoiceLines& other : ghosts) {
            if (&other == &*own) continue;
            SCOPED_TRACE(other.displayName);
            for (const std::string& line : other.moans)
                EXPECT_EQ(std::find(own->moans.begin(), own->moans.end(), line), own->moans.end()) << line;
            EXPECT_NE(other.possess, own->possess);
            EXPECT_NE(other.unpossess, own->unpossess);
        }
    }
}

// Writes <build>/content-pictures/ghosts.png, holidaysGhost.png and trainGhost.png: each ghost of a mode at
// rest, moaning,
// and at full speed.
TEST_F(GhostContentTest, PictureOfTheGhosts) {
    for (const auto& [mode, file] :
         {std::pair{&ghostModes()[0], "ghosts.png"}, std::pair{&ghostModes()[1], "holidaysGhost.png"},
          std::pair{&ghostModes()[2], "trainGhost.png"}}) {
        KavuPlayer player(std::string(mode->clip) + ".amf", mode->atlas, "g");
        const int columns = static_cast<int>(mode->rows.size());
        Sheet sheet(columns, 3, 110, 120, 0x1c2158FF);
        int i = 0;
        for (const roster::Row& row : mode->rows) {
            player.gotoAndStop(row.type);
            const int poses[3][2] = {{1, 1}, {1, roster::moanLength(row.type) / 2}, {11, 1}};
            for (int p = 0; p < 3; ++p) {
                player.gotoAndStop(poses[p][0], "head");
                player.gotoAndStop(poses[p][1], "head.face");
                player.render();
                sheet.put(i + p * columns, *renderer, *player.graphic, {-55, -65, 110, 120});
            }
            ++i;
        }
        sheet.save(file);
        player.destroy();
    }
}

// Writes <build>/content-pictures/trainPuffs.png: every other one of the steam puff's images from the train's
// atlas, as a puff runs through them from its emission.
TEST_F(GhostContentTest, PictureOfTheSteamPuffs) {
    Sheet sheet(15, 1, 100, 100, 0x1c2158FF);
    for (int i = 0; i < 30; i += 2) {
        gw::Image puff(TextureManager::getTextureByName(TRAIN_PEOPLE_GHOSTS, "t" + std::to_string(i)));
        sheet.put(i / 2, *renderer, puff, {0, 0, 96, 96});
    }
    sheet.save("trainPuffs.png");
}

// The moan as the ghost plays it from its mode's clip: the face goes to the ghost's own root frame, moans
// from frame 2 and rests again at the moan's length.
TEST_F(GhostContentTest, AMoanPlaysTheFaceOnceAndEndsAtTheMoanLength) {
    struct Case {
        const char* clip;
        std::string atlasName;
        const char* atlas;
        roster::Row row;
    };
    for (const Case& c :
         {Case{GHOST_CLIP, "peopleghosts", PEOPLE_GHOSTS, roster::MURKHOLM[2]},
          Case{HOLIDAYS_GHOST_CLIP, "holidayspeopleghosts", HOLIDAYS_PEOPLE_GHOSTS, roster::HOLIDAYS},
          Case{TRAIN_GHOST_CLIP, "trainpeopleghosts", TRAIN_PEOPLE_GHOSTS, roster::TRAIN}}) {
        SCOPED_TRACE(c.clip);
        TextureManager::addAtlas(c.atlasName, c.atlas, {"g", "t"});
        TextureManager::loadAtlas(c.atlasName);
        Ghost::faceAnims = KavuFormatter::getFromAmfFile(std::string(c.clip) + ".amf");
        ASSERT_TRUE(Ghost::faceAnims);
        Vector2D home, leave, human;
        Ghost ghost(c.row.type, home, leave, human, c.row.hauntableTrigger, c.row.hauntableFace, c.row.moans);
        ghost.setAtlasName(c.atlasName);
        ghost.load();
        ghost.found = true;
        KavuPlayer& face = *ghost.facePlayer();
        EXPECT_EQ(face.getCurrentFrame(), c.row.type);
        EXPECT_EQ(face.getCurrentFrame("head.face"), 1);
        ghost.moan();
        ASSERT_TRUE(ghost.isMoaning());
        face.update(1000.0 / 30);
        int frame = face.getCurrentFrame("head.face");
        EXPECT_GE(frame, 2);
        ghost.moan();
        EXPECT_EQ(face.getCurrentFrame("head.face"), frame) << "a second moan does not restart the face";
        int longest = frame;
        for (int i = 0; i < 200 && ghost.isMoaning(); ++i) {
            face.update(1000.0 / 60);
            longest = std::max(longest, face.getCurrentFrame("head.face"));
            ghost.velocity.setFromNumbers(0, 0);
            ghost.update();
        }
        EXPECT_FALSE(ghost.isMoaning());
        EXPECT_EQ(longest, roster::moanLength(c.row.type));
        EXPECT_EQ(face.getCurrentFrame("head.face"), 1);
        ghost.destroy();
        Ghost::faceAnims.reset();
    }
}
