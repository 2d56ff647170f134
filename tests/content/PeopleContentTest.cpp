/*
 * Plays the shipped clips of the townspeople, the special persons and the animals without a
 * running town, and checks that the frames, elements and sound files they are expected to have are
 * there. A KavuPlayer is steered to frames or labels on elements named by dotted paths, and its
 * current frame and state matrices are read back. The fixture first loads the two ghost atlases.
 * The two picture tests then render chosen poses into a Sheet, to be judged by eye.
 */
#include "ContentFixture.h"
#include "ContentSheet.h"

#include "game/town/actions/PersonThinkingAction.h"
#include "game/town/buildings/BuildingData.h"

namespace {

const char* const PEOPLE_CLIP = "town/people/people.amf";

// Each mode's townspeople and the atlas they share with its ghosts.
struct PeopleMode {
    // Carries its .amf extension, unlike the atlas, and is an owned string because the holiday
    // entry is joined together when the table is built.
    std::string clip;
    const char* atlas;
};
const PeopleMode PEOPLE_MODES[] = {{PEOPLE_CLIP, PEOPLE_GHOSTS},
                                   {std::string(HOLIDAYS_PEOPLE_CLIP) + ".amf", HOLIDAYS_PEOPLE_GHOSTS}};

class PeopleContentTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // atlas missing.
        for (const PeopleMode& mode : PEOPLE_MODES)
            ASSERT_TRUE(loadAtlas(mode.atlas, {"g", "t", "p"})) << mode.atlas;
    }
};

using A = PersonThinkingAction;

TEST_F(PeopleContentTest, EveryElementTheBehavioursAddressHasItsFrames) {
    for (const PeopleMode& mode : PEOPLE_MODES) {
        SCOPED_TRACE(mode.clip);
        KavuPlayer player(mode.clip, mode.atlas, "p");
        ASSERT_TRUE(player.imageList() && !player.imageList()->empty());
        // Each row gives a path and the last frame that must exist there. Parents come before
        // their children and stay on their last frame, so the eyes and nose are looked up with the
        // child, the jump and the last emotion in place. A new row has to keep that order. The 7
        // added for the face matches the picture test, where men use the faces seven frames after
        // the others.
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
            // Asks for one frame too many, which must leave the playhead where it was: with 40
            // heads, frame 40 has to be reached and a request for 41 must still read 40. This
            // catches a clip that has grown while the behaviours' constants have not.
            player.gotoAndStop(frames + 1, path, true);
            EXPECT_EQ(player.getCurrentFrame(path), frames) << "more frames than the behaviours know";
        }
        // The container holding the eyes and nose has no row of its own above, so only its path is
        // checked.
        EXPECT_GE(player.getPathID("inner.inner.face.inner"), 0);
        player.destroy();
    }
}

TEST_F(PeopleContentTest, EveryVoiceOfTheTownSpeaksEveryLine) {
    // The second part of each pair completes the voice's name. There are 12 voices and 10
    // recordings for each, so 120 files are looked for.
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"Man", {"Coward", "Weirdo", "Posh", "Pezzo"}},
        {"Woman", {"Ruvek", "Cool", "Posh"}},
        {"Boy", {"Nerd", "Ruvek", "Brat"}},
        {"Girl", {"Ruvek", "Sweet"}},
    };
    // The number says how many recordings of the kind exist, numbered from 1.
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
                    // For the second Worried line of the man Posh this gives
                    // "voices/people/Worried 2 HumanManPosh.mp3"; the spaces and capitals are part
                    // of the name.
                    std::string id = "voices/people/" + std::string(kind) + " " + std::to_string(n) +
                                     " Human" + group + name + ".mp3";
                    // The asset lookup and the file on disk are checked apart, and with EXPECT, so
                    // that a single run lists every missing recording.
                    EXPECT_TRUE(AssetManager::hasAsset(id)) << id;
                    EXPECT_TRUE(std::filesystem::exists(assetsDir() / "mp3-and" / id)) << id;
                }
}

const std::pair<const char*, std::vector<const char*>> SPECIALS[] = {
    {"museum", {"pharaoh", "thief"}},
    {"hospital", {"nurse", "clown"}},
    {"theatre", {"actor", "phantom"}},
    {"ship", {"captain", "chef", "diver"}},
};

// The clips name the specials in lower case while their voice files start with a capital, so
// pharaoh becomes Pharaoh.
std::string capitalised(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Each special person dies from its label "death", its ghost showing only once it leaves the body, and
// speaks its lines; the animals make their sounds.
TEST_F(PeopleContentTest, SpecialPersonsDieAndReleaseTheirGhostsAndEveryoneHasTheirSounds) {
    for (const auto& [building, names] : SPECIALS) {
        auto bytes = AssetManager::getByteArray(BuildingData::assetId(building));
        ASSERT_TRUE(bytes) << building;
        std::string error;
        std::shared_ptr<BuildingData> data = BuildingData::read(bytes->bytes(), bytes->length(), &error);
        ASSERT_TRUE(data && data->specialsData) << building << error;
        // This shared_ptr points at the specials clip but shares ownership of the whole
        // BuildingData, so the clip stays valid for as long as the player holds it and is never
        // deleted by itself.
        KavuPlayer player(std::shared_ptr<KavuClip>(data, data->specialsData));
        for (const char* name : names) {
            SCOPED_TRACE(name);
            std::string n = name;
            // A null matrix means that the element is not on show in the current frame.
            EXPECT_EQ(player.getStateMatrix(n + ".inner.ghost"), nullptr) << "a ghost while alive";
            ASSERT_TRUE(player.gotoAndStopLabel("death", n));
            // The death plays on the nested timeline, while the person itself stands still on its
            // label. Without looping, that timeline can't wrap round and give a misleading frame
            // number.
            player.setLooping(KavuPlayer::LOOPING_NONE, n + ".inner");
            player.gotoAndPlay(1, n + ".inner");
            int rose = 0;
            // Plays at most one second in sixtieths and stops at the first update that shows the
            // ghost. rose stays 0 if it never appears, and a ghost already there on frame 1 also
            // fails the check below.
            for (int f = 1; f <= 60 && !rose; ++f) {
                player.update(1000.0 / 60);
                if (player.getStateMatrix(n + ".inner.ghost")) rose = player.getCurrentFrame(n + ".inner");
            }
            EXPECT_GT(rose, 1) << "the ghost never left the body";
            for (const char* line : {" Death.mp3", " speak 1.mp3", " speak 2.mp3"})
                EXPECT_TRUE(AssetManager::hasAsset("voices/ghosts specials/" + capitalised(n) + line));
        }
    }
    // Every building of the town has its animals in two clips; the ship's sea has the great fish.
    for (const char* building : {"museum", "hospital", "clock", "theatre", "ship"}) {
        auto bytes = AssetManager::getByteArray(BuildingData::assetId(building));
        ASSERT_TRUE(bytes);
        std::shared_ptr<BuildingData> data = BuildingData::read(bytes->bytes(), bytes->length(), nullptr);
        ASSERT_TRUE(data && data->animalsFrontData && data->animalsBackData) << building;
        const auto& front = data->animalsFrontData->pathLibrary;
        const auto& back = data->animalsBackData->pathLibrary;
        auto has = [](const std::vector<std::string>& paths, const std::string& p) {
            return std::find(paths.begin(), paths.end(), p) != paths.end();
        };
        EXPECT_TRUE(has(front, "cat1.head") && has(front, "rat1.ratalert")) << building;
        EXPECT_TRUE(has(back, "bat1")) << building;
        // Comparing the two answers tests both directions: the fish must be in the ship and must
        // be absent from the other four buildings.
        EXPECT_EQ(has(back, "fish_zariv"), std::string(building) == "ship") << building;
    }
    for (const auto& [animal, count] : std::vector<std::pair<std::string, int>>{
             {"CatMiaow", 3}, {"DogBark", 3}, {"RatSqueak", 3}, {"BatFlap", 2}, {"FishSwim", 2}})
        for (int n = 1; n <= count; ++n)
            EXPECT_TRUE(AssetManager::hasAsset("sfx/animals/" + animal + std::to_string(n) + ".mp3"))
                << animal << n;
}

// Writes <build>/content-pictures/special-death.png: the thief alive, then falling; the ghost that rises is
// the roster's own, the clip only marks where it leaves the body.
TEST_F(PeopleContentTest, PictureOfASpecialPersonsDeath) {
    ASSERT_TRUE(loadAtlas("town/buildings/museum/museumMidd", {"s", "u"}));
    auto bytes = AssetManager::getByteArray(BuildingData::assetId("museum"));
    ASSERT_TRUE(bytes);
    std::shared_ptr<BuildingData> data = BuildingData::read(bytes->bytes(), bytes->length(), nullptr);
    ASSERT_TRUE(data && data->specialsData);
    KavuPlayer player(std::shared_ptr<KavuClip>(data, data->specialsData), "town/buildings/museum/museumMidd",
                      "s");
    player.render();
    const gw::Matrix* at = player.getStateMatrix("thief");
    ASSERT_TRUE(at);
    // The frame is fixed once, around the living thief, so that the fall shows as movement from
    // cell to cell. Its 220 by 280 units fit the 165 by 210 cells at three quarters size.
    gw::Rectangle area{at->tx - 140, at->ty - 260, 220, 280};
    Sheet sheet(6, 1, 165, 210, 0x1c2158FF);
    sheet.put(0, *renderer, *player.graphic, area);
    player.gotoAndStopLabel("death", "thief");
    player.setLooping(KavuPlayer::LOOPING_NONE, "thief.inner");
    player.gotoAndPlay(1, "thief.inner");
    // The frames by the person's own timeline, whatever its rate.
    const int shots[] = {8, 16, 24, 30, 46};
    int cell = 1;
    // Cell 0 holds the living thief, so cell n waits for shots[n - 1]. Reaching or passing the
    // frame is enough, since an update may step over it. After four seconds the loop gives up and
    // leaves the remaining cells unfilled.
    for (int u = 0; u < 240 && cell < 6; ++u) {
        player.update(1000.0 / 60);
        if (player.getCurrentFrame("thief.inner") >= shots[cell - 1]) {
            player.render();
            sheet.put(cell++, *renderer, *player.graphic, area);
        }
    }
    sheet.save("special-death.png");
    player.destroy();
}

// Writes <build>/content-pictures/people.png and holidaysPeople.png: a crowd of the looks, then every pose
// and emotion.
TEST_F(PeopleContentTest, PictureOfTheTownspeople) {
    for (const auto& [mode, file] :
         {std::pair{&PEOPLE_MODES[0], "people.png"}, std::pair{&PEOPLE_MODES[1], "holidaysPeople.png"}}) {
        KavuPlayer player(mode->clip, mode->atlas, "p");
        Sheet sheet(12, 3, 100, 185, 0x1c2158FF);
        for (int i = 0; i < 36; ++i) {
            // Every fourth person is a child, which is frame 2 of the root element.
            bool child = i % 4 == 3;
            bool man = i % 2 == 0;
            player.gotoAndStop(child ? 2 : 1);
            // Grown men take heads 21 to 40 and women 1 to 20. Head and body use different
            // multipliers so that they don't change in step: person 2 gets head 35 and body 23,
            // person 5 gets head 16 and body 6.
            int look =
                man ? (child ? 13 + i % 12 : 21 + (i * 7) % 20) : (child ? 1 + i % 12 : 1 + (i * 3) % 20);
            player.gotoAndStop(look, "inner.inner.head");
            player.gotoAndStop(man ? 21 + (i * 11) % 20 : 1 + (i * 13) % 20, "inner.inner.body");
            player.gotoAndStop(1 + i % 14, "inner.inner.face.inner.nose");
            // Faces 1 to 7 are the first set and 8 to 14 the men's, so person 2 shows face 10.
            player.gotoAndStop(1 + i % 7 + (man ? 7 : 0), "inner.inner.face");
            player.gotoAndStop(1 + (i * 5) % 21, "inner.inner.face.inner.eyes");
            player.gotoAndStop(1 + i % 5, "inner.inner.legs");
            player.gotoAndStop(1 + i % 7, "inner.inner.handFront");
            player.gotoAndStop(1 + i % 7, "inner.inner.handBack");
            // The first two rows stand still; the last row goes through the five animations, from
            // still over the shocks to the jump.
            player.gotoAndStop(i >= 24 ? 1 + i % 5 : 1, "inner");
            player.render();
            sheet.put(i, *renderer, *player.graphic, {-50, -175, 100, 185});
        }
        sheet.save(file);
        player.destroy();
    }
}

} // namespace
