#include "ContentFixture.h"
#include "ContentSheet.h"

#include "content/art/GhostVoices.h"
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

class GhostContentTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        ASSERT_TRUE(loadAtlas(PEOPLE_GHOSTS, {"g", "t"}));
    }
};

} // namespace

TEST_F(GhostContentTest, EveryGhostHasItsHeadWithElevenSpeedsAndAFaceAsLongAsItsMoan) {
    KavuPlayer player(std::string(GHOST_CLIP) + ".amf", PEOPLE_GHOSTS, "g");
    ASSERT_TRUE(player.imageList() && !player.imageList()->empty());
    for (const roster::Row& row : roster::MURKHOLM) {
        SCOPED_TRACE(row.type);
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

TEST_F(GhostContentTest, TheTailHasThirtyImagesEachEightyFourWide) {
    auto tails = TextureManager::getTextureList(PEOPLE_GHOSTS, "t");
    ASSERT_EQ(tails.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(TextureManager::getTextureByName(PEOPLE_GHOSTS, "t" + std::to_string(i))) << i;
        EXPECT_DOUBLE_EQ(tails[i]->width(), 84);
    }
}

// The main town's ghosts and the holiday store's girl, whose moans the title's holiday page plays too.
TEST_F(GhostContentTest, EveryGhostOfTheTownAndTheStoreHasItsVoiceLines) {
    std::vector<roster::Row> rows(roster::MURKHOLM.begin(), roster::MURKHOLM.end());
    rows.push_back(roster::HOLIDAYS);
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

// The store's girl says her own words at midwinter: no other ghost speaks her moans or her lines.
TEST_F(GhostContentTest, TheStoresGirlSpeaksHerOwnLines) {
    const std::vector<gw::content::GhostVoiceLines> ghosts = gw::content::ghostVoiceLines();
    auto girl = std::find_if(ghosts.begin(), ghosts.end(), [](const gw::content::GhostVoiceLines& g) {
        return g.displayName == displayName(roster::GHOST_GIRL);
    });
    ASSERT_NE(girl, ghosts.end());
    EXPECT_EQ(girl->moans.size(), size_t(roster::HOLIDAYS.moans));
    EXPECT_EQ(std::set<std::string>(girl->moans.begin(), girl->moans.end()).size(), girl->moans.size());
    for (const gw::content::GhostVoiceLines& other : ghosts) {
        if (&other == &*girl) continue;
        SCOPED_TRACE(other.displayName);
        for (const std::string& line : other.moans)
            EXPECT_EQ(std::find(girl->moans.begin(), girl->moans.end(), line), girl->moans.end()) << line;
        EXPECT_NE(other.possess, girl->possess);
        EXPECT_NE(other.unpossess, girl->unpossess);
    }
}

// Writes <build>/content-pictures/ghosts.png: each ghost at rest, moaning, and at full speed.
TEST_F(GhostContentTest, PictureOfTheGhosts) {
    KavuPlayer player(std::string(GHOST_CLIP) + ".amf", PEOPLE_GHOSTS, "g");
    Sheet sheet(15, 3, 110, 120, 0x1c2158FF);
    int i = 0;
    for (const roster::Row& row : roster::MURKHOLM) {
        player.gotoAndStop(row.type);
        const int poses[3][2] = {{1, 1}, {1, roster::moanLength(row.type) / 2}, {11, 1}};
        for (int p = 0; p < 3; ++p) {
            player.gotoAndStop(poses[p][0], "head");
            player.gotoAndStop(poses[p][1], "head.face");
            player.render();
            sheet.put(i + p * 15, *renderer, *player.graphic, {-55, -65, 110, 120});
        }
        ++i;
    }
    sheet.save("ghosts.png");
    player.destroy();
}

TEST_F(GhostContentTest, AMoanPlaysTheFaceOnceAndEndsAtTheMoanLength) {
    Ghost::faceAnims = KavuFormatter::getFromAmfFile(std::string(GHOST_CLIP) + ".amf");
    ASSERT_TRUE(Ghost::faceAnims);
    Vector2D home, leave, human;
    Ghost ghost(Ghost::GHOST_NURSE, home, leave, human, 36, 8, 3);
    ghost.setAtlasName("peopleghosts");
    ghost.load();
    ghost.found = true;
    KavuPlayer& face = *ghost.facePlayer();
    EXPECT_EQ(face.getCurrentFrame(), Ghost::GHOST_NURSE);
    EXPECT_EQ(face.getCurrentFrame("head.face"), 1);
    ghost.moan();
    ASSERT_TRUE(ghost.isMoaning());
    face.update(1000.0 / 30);
    int frame = face.getCurrentFrame("head.face");
    EXPECT_GE(frame, 2);
    ghost.moan();
    EXPECT_EQ(face.getCurrentFrame("head.face"), frame) << "a second moan does not restart the face";
    for (int i = 0; i < 200 && ghost.isMoaning(); ++i) {
        face.update(1000.0 / 60);
        ghost.velocity.setFromNumbers(0, 0);
        ghost.update();
    }
    EXPECT_FALSE(ghost.isMoaning());
    EXPECT_EQ(face.getCurrentFrame("head.face"), 1);
    ghost.destroy();
    Ghost::faceAnims.reset();
}
