#include "ContentFixture.h"
#include "ContentSheet.h"

#include "game/town/actions/PersonThinkingAction.h"

namespace {

const char* const PEOPLE_CLIP = "town/people/people.amf";

class PeopleContentTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        ASSERT_TRUE(loadAtlas(PEOPLE_GHOSTS, {"g", "t", "p"}));
    }
};

using A = PersonThinkingAction;

TEST_F(PeopleContentTest, EveryElementTheBehavioursAddressHasItsFrames) {
    KavuPlayer player(PEOPLE_CLIP, PEOPLE_GHOSTS, "p");
    ASSERT_TRUE(player.imageList() && !player.imageList()->empty());
    const std::pair<const char*, int> elements[] = {
        {"", 2},                      // adult, child
        {"inner", A::ANIMATION_JUMP}, // still, three shocks, jump
        {"inner.inner.head", 40},
        {"inner.inner.body", 40},
        {"inner.inner.face", A::EMOTION_TALK_NERVOUS + 7},
        {"inner.inner.face.inner.eyes", 21},
        {"inner.inner.face.inner.nose", 14},
        {"inner.inner.legs", A::LEGS_FREAKOUT},
        {"inner.inner.handFront", A::HANDS_CLIMB},
        {"inner.inner.handBack", A::HANDS_CLIMB},
    };
    for (const auto& [path, frames] : elements) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(player.gotoAndStop(frames, path, true)) << "missing";
        EXPECT_EQ(player.getCurrentFrame(path), frames);
        player.gotoAndStop(frames + 1, path, true);
        EXPECT_EQ(player.getCurrentFrame(path), frames) << "more frames than the behaviours know";
    }
    EXPECT_GE(player.getPathID("inner.inner.face.inner"), 0);
    player.destroy();
}

TEST_F(PeopleContentTest, EveryVoiceOfTheTownSpeaksEveryLine) {
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"Man", {"Coward", "Weirdo", "Posh", "Pezzo"}},
        {"Woman", {"Ruvek", "Cool", "Posh"}},
        {"Boy", {"Nerd", "Ruvek", "Brat"}},
        {"Girl", {"Ruvek", "Sweet"}},
    };
    const std::pair<const char*, int> kinds[] = {{"Converse Bored", 1},
                                                 {"Converse Interested", 1},
                                                 {"Converse Nervous", 1},
                                                 {"Worried", 2},
                                                 {"Gasp", 2},
                                                 {"Scream", 2},
                                                 {"Freakout", 1}};
    for (const auto& [group, names] : groups)
        for (const char* name : names)
            for (const auto& [kind, files] : kinds)
                for (int n = 1; n <= files; ++n) {
                    std::string id = "voices/people/" + std::string(kind) + " " + std::to_string(n) +
                                     " Human" + group + name + ".mp3";
                    EXPECT_TRUE(AssetManager::hasAsset(id)) << id;
                    EXPECT_TRUE(std::filesystem::exists(assetsDir() / "mp3-and" / id)) << id;
                }
}

// Writes <build>/content-pictures/people.png: a crowd of the looks, then every pose and emotion.
TEST_F(PeopleContentTest, PictureOfTheTownspeople) {
    KavuPlayer player(PEOPLE_CLIP, PEOPLE_GHOSTS, "p");
    Sheet sheet(12, 3, 100, 170, 0x1c2158FF);
    for (int i = 0; i < 36; ++i) {
        bool child = i % 4 == 3;
        bool man = i % 2 == 0;
        player.gotoAndStop(child ? 2 : 1);
        int look = man ? (child ? 13 + i % 12 : 21 + (i * 7) % 20) : (child ? 1 + i % 12 : 1 + (i * 3) % 20);
        player.gotoAndStop(look, "inner.inner.head");
        player.gotoAndStop(man ? 21 + (i * 11) % 20 : 1 + (i * 13) % 20, "inner.inner.body");
        player.gotoAndStop(1 + i % 14, "inner.inner.face.inner.nose");
        player.gotoAndStop(1 + i % 7 + (man ? 7 : 0), "inner.inner.face");
        player.gotoAndStop(1 + (i * 5) % 21, "inner.inner.face.inner.eyes");
        player.gotoAndStop(1 + i % 5, "inner.inner.legs");
        player.gotoAndStop(1 + i % 7, "inner.inner.handFront");
        player.gotoAndStop(1 + i % 7, "inner.inner.handBack");
        player.gotoAndStop(i >= 24 ? 1 + i % 5 : 1, "inner");
        player.render();
        sheet.put(i, *renderer, *player.graphic, {-50, -160, 100, 170});
    }
    sheet.save("people.png");
    player.destroy();
}

} // namespace
