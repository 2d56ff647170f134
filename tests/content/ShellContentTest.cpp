/*
 * Checks the films of the shell screens against their art, sounds and texts. The "wants" functions
 * list child paths with the frames needed of them, films() gathers the lists, and the first test
 * drives a player to each entry. The tests of films share one path: load the atlas under its image
 * prefix, build a KavuPlayer from the .amf of the same stem, stop the root on a page, set the
 * children, then render, and destroy the player at the end. Some captures are compared pixel by
 * pixel, others are saved as PNG files. The tutorial's lines are checked without a player, from
 * data in the source tree.
 */
#include "ContentFixture.h"

#include "content/art/HauntableCatalogue.h"
#include "content/art/ShellArt.h"
#include "content/buildings/BuildingLayout.h"
#include "game/data/OruConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace fs = std::filesystem;
using namespace gw::content;

namespace {

// A child the screens address, on a root frame of its film, with the frames they send it to (1: it is only
// shown, hidden or clicked).
struct Addressed {
    // The root is stopped here before the child is sent to its frame. Entries of one frame are
    // looked up by path alone, so for them this only records the page.
    int rootFrame;
    // Names are joined by dots from the root down, as in "newDialogue.backBtn.key"; an empty path
    // is the root timeline itself.
    std::string path;
    // The highest frame that must be reachable. A longer timeline passes too, so this is a minimum
    // and not an exact length.
    int frames;
};

// One film and what is asked of it. The stem serves twice, as the atlas id and, with ".amf" added,
// as the clip file, so both must keep the same path.
struct Film {
    std::string stem, prefix;
    std::vector<Addressed> children;
    std::vector<std::string> pictures; // textures the screens take from the film's atlas by name
};

// Both ends are included: base "achiev" from 11 to 15 gives the five children achiev11 to
// achiev15. A range whose start is past its end adds nothing.
void addRange(std::vector<Addressed>& out, int root, const std::string& base, int from, int to, int frames,
              const std::string& suffix = "") {
    for (int i = from; i <= to; ++i)
        out.push_back({root, base + std::to_string(i) + suffix, frames});
}

// Each pair is a field's base name and its number of digits, and every digit is a child of its own
// counted from 1: {"mins", 3} becomes mins1, mins2 and mins3, each needing DIGIT_FRAMES frames.
void addDigits(std::vector<Addressed>& out, int root,
               std::initializer_list<std::pair<const char*, int>> fields) {
    for (auto [base, n] : fields)
        addRange(out, root, base, 1, n, DIGIT_FRAMES);
}

Film titleFilmWants() {
    // The first entry has an empty path, so it asks the film's root for 6 frames, as many as the
    // page loops below walk through.
    Film f{"screens/title/title", "ti", {{1, "", 6}}, {}};
    auto& c = f.children;
    for (const char* p : {"playBtn", "optionsBtn", "achieveBtn", "hiscoresBtn"}) {
        c.push_back({1, p, 2});
        c.push_back({1, std::string(p) + ".key", 1});
    }
    c.push_back({1, "qorButtonNone", 1});
    // The dialogues, the sign and the ghost are listed for all six root frames, because a child
    // that plays frames has to be reachable from each page and not just from the first.
    for (int root = 1; root <= 6; ++root) {
        for (const char* p :
             {"gamecenter", "blackout", "continueDialogue", "newDialogue", "continueDialogue.infoBack",
              "newDialogue.infoBack", "loggingIn.infoBack", "continueDialogue.backBtn.key",
              "continueDialogue.okBtn.key", "newDialogue.backBtn.key", "newDialogue.okBtn.key",
              "loggingIn.backBtn.key", "continueDialogue.backBtn", "continueDialogue.okBtn",
              "newDialogue.backBtn", "newDialogue.okBtn", "loggingIn.backBtn"})
            c.push_back({root, p, 1});
        c.push_back({root, "loggingIn", 2});
        c.push_back({root, "newDialogue.location", 4});
        c.push_back({root, "sign", 2});
        c.push_back({root, "ghost", 2});
    }
    for (int root = 2; root <= 6; ++root) {
        for (const char* p : {"train", "murkholm", "holidays", "retro", "backBtn", "backBtn.key"})
            c.push_back({root, p, 1});
    }
    for (const char* p : {"rankTrain", "rankMurkholm", "rankHolidays", "rankRetro"})
        c.push_back({2, p, RANK_FRAMES});
    // Root frames 3 to 6 have a best time and achievement icons besides the two game buttons. The
    // time takes eight digit children a page: three for minutes, two for seconds and three for
    // milliseconds.
    for (int root = 3; root <= 6; ++root) {
        for (const char* p : {"newGameBtn", "continueBtn"}) {
            c.push_back({root, p, 2});
            c.push_back({root, std::string(p) + ".key", 1});
        }
        addDigits(c, root, {{"mins", 3}, {"secs", 2}, {"ms", 3}});
        // Numbers restart at 1 on each page, with ten icons on root frame 4 and five on the
        // others, 25 in all. The options film numbers the same total straight through instead, so
        // the two schemes must not be mixed.
        addRange(c, root, "ach", 1, root == 4 ? 10 : 5, 2);
    }
    return f;
}

Film optionsFilmWants() {
    Film f{"screens/options/options", "opt", {{1, "", 9}}, {}};
    auto& c = f.children;
    for (int root = 1; root <= 9; ++root)
        for (const char* p : {"infoBack", "backBtn", "okBtn", "backBtn.key", "okBtn.key"})
            c.push_back({root, p, 1});
    for (const char* p :
         {"continueBtn", "optionBtn", "achievementsBtn", "hiscoresBtn", "quitTitleBtn", "quitGameBtn"})
        c.push_back({1, p, 2});
    for (int root : {2, 3}) {
        c.push_back({root, "yesBtn", 2});
        c.push_back({root, "noBtn", 2});
    }
    c.push_back({4, "windowed", 5});
    for (const char* p : {"uiScale", "music", "sfx", "voice"})
        c.push_back({4, p, 18});
    c.push_back({4, "controls", 2});
    // The achievements run on over four pages: 1 to 10 on root frame 6, then five each on 7, 8 and
    // 9, ending at 25. Moving an icon to another page means changing the ranges on both pages.
    addRange(c, 6, "achiev", 1, 10, 2);
    addRange(c, 7, "achiev", 11, 15, 2);
    addRange(c, 8, "achiev", 16, 20, 2);
    addRange(c, 9, "achiev", 21, 25, 2);
    return f;
}

// A side mode's start page: root frames 1 and 2, the page's buttons with three click states and their key
// glyphs, the controls' icon of the how-to-play page, and the blizzard backdrop "srt0".
Film startFilmWants(const std::string& name) {
    // The name is both folder and file, so "trainStart" gives the stem
    // "screens/trainStart/trainStart".
    Film f{"screens/" + name + "/" + name, "srt", {{1, "", 2}}, {"srt0"}};
    auto& c = f.children;
    // The first element spells out std::pair because the list's type is deduced from it; the bare
    // braces after it could not supply a type by themselves.
    for (auto [root, button] : {std::pair{1, "playBtn"}, {1, "howBtn"}, {2, "backBtn"}}) {
        c.push_back({root, button, 3});
        c.push_back({root, std::string(button) + ".key", 1});
    }
    c.push_back({2, "controls", 1});
    return f;
}

Film finalFilmWants(const std::string& name) {
    Film f{"screens/" + name + "/" + name, "fin", {}, {}};
    auto& c = f.children;
    // These eight fields come to 20 digit children. The ending film lists the same fields with the
    // same counts, so a change to the results' digits usually concerns both lists.
    addDigits(c, 1,
              {{"scared", 2},
               {"killed", 2},
               {"jumped", 2},
               {"mins", 3},
               {"secs", 2},
               {"ms", 3},
               {"spook", 3},
               {"outof", 3}});
    c.push_back({1, "ghostFace", GHOST_FACE_FRAMES});
    c.push_back({1, "haunt", HAUNT_FRAMES});
    for (const char* p : {"back.sky", "back.sign.sign", "rank"})
        c.push_back({1, p, RANK_FRAMES});
    c.push_back({1, "back.sign", 2});
    c.push_back({1, "piggy", 2});
    for (const char* p : {"menuBtn", "achieveBtn", "hiscoresBtn"}) {
        c.push_back({1, p, 2});
        c.push_back({1, std::string(p) + ".key", 1});
    }
    return f;
}

// Every film the first test visits comes from here; a film that is not added to the result is not
// checked by that test.
std::vector<Film> films() {
    std::vector<Film> out = {titleFilmWants(), optionsFilmWants()};
    for (const char* name : {"final", "holidaysFinal", "retroFinal", "trainFinal"})
        out.push_back(finalFilmWants(name));
    out.push_back(startFilmWants("holidaysStart"));
    out.push_back(startFilmWants("trainStart"));
    Film overlay{"screens/finalOverlay/finalOverlay", "fov", {}, {}};
    for (const char* p : {"murkholm", "holidays", "retro", "train"})
        overlay.children.push_back({1, p, RANK_FRAMES});
    for (const char* p : {"blackout", "backBtn", "backBtn.key", "infoBack"})
        overlay.children.push_back({1, p, 1});
    out.push_back(overlay);

    // The root needs CREDITS_FRAMES frames since the credits play as one long timeline, while the
    // pictures are taken straight from the atlas and so are listed by texture name.
    Film credits{"screens/credits/credits",
                 "crd",
                 {{1, "", CREDITS_FRAMES}, {1, "skip", 1}, {1, "skipBtn", 1}, {1, "skipBtn.key", 1}},
                 {"crd2", "flicker"}};
    for (int n = 1; n <= 6; ++n)
        credits.pictures.push_back("flickerBar" + std::to_string(n));
    out.push_back(credits);

    Film ending{"screens/ending/ending",
                "end",
                {{1, "building", 4}, {1, "bar", 1}, {1, "rank", 5}},
                {"museum", "hospital", "theatre", "ship", "wipe", "blackbar"}};
    addDigits(ending.children, 1,
              {{"scared", 2},
               {"killed", 2},
               {"jumped", 2},
               {"mins", 3},
               {"secs", 2},
               {"ms", 3},
               {"spook", 3},
               {"outof", 3}});
    out.push_back(ending);

    // Both buttons are listed on all 15 pages, each with an inner part and a key glyph. The hints
    // that follow belong to single pages, so they are listed with just the page they appear on.
    Film tutorial{"screens/tutorial/tutorial", "tut", {{1, "", 15}}, {}};
    for (int root = 1; root <= 15; ++root)
        for (const char* p : {"backBtn", "nextBtn"}) {
            tutorial.children.push_back({root, p, 2});
            tutorial.children.push_back({root, std::string(p) + ".inner", 1});
            tutorial.children.push_back({root, std::string(p) + ".key", 1});
        }
    for (auto [root, p] : std::initializer_list<std::pair<int, const char*>>{
             {1, "infoBack"}, {2, "movement"}, {5, "possessKey"}, {8, "ringKey"}, {9, "leaveKey"}})
        tutorial.children.push_back({root, p, 1});
    out.push_back(tutorial);
    return out;
}

// Registers the atlas under its own stem and reports whether it is ready. The callback writes to a
// local by reference, so the load has to finish inside the call; a load still pending on return
// counts as a failure. The callback's own flag is ignored, and hasLoadedAtlas decides instead.
bool loadAtlasWithPrefix(const std::string& stem, const std::string& prefix) {
    TextureManager::addAtlas(stem, stem, {prefix});
    bool done = false;
    TextureManager::loadAtlas(stem, [&](bool) { done = true; });
    return done && TextureManager::hasLoadedAtlas(stem);
}

// Returns void because a fatal assertion needs that. A failed encoding therefore leaves only this
// function, and the calling test goes on to its next picture. GLOOMWICK_BUILD_DIR must be set in
// the environment.
void savePicture(const gw::RgbaImage& img, const std::string& name) {
    fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "shell";
    fs::create_directories(dir);
    auto png = gw::encodePng(img);
    ASSERT_TRUE(png);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), png->size());
}

} // namespace

// Asks each film for the last frame the screens use and reads back where the player stopped. Most
// mismatches are recorded without ending the test, so one run can list several; a missing child
// with frames, or an atlas that does not load, ends it.
TEST_F(ContentTest, EveryChildFrameAndPictureTheShellScreensAddressExists) {
    for (const Film& film : films()) {
        SCOPED_TRACE(film.stem);
        ASSERT_TRUE(loadAtlasWithPrefix(film.stem, film.prefix));
        KavuPlayer player(film.stem + ".amf", film.stem, film.prefix);
        for (const Addressed& a : film.children) {
            // A child that is only shown, hidden or clicked may be drawn as one picture.
            if (a.frames <= 1) {
                EXPECT_GE(player.getPathID(a.path), 0) << "no \"" << a.path << "\"";
                continue;
            }
            // The root is set again for each entry, as an earlier one may have moved it: the
            // title's first entry leaves the root on frame 6, and the next belongs to frame 1.
            player.gotoAndStop(a.rootFrame);
            ASSERT_TRUE(player.gotoAndStop(a.frames, a.path, true))
                << "no \"" << a.path << "\" on " << a.rootFrame;
            // The jump can succeed on a timeline that is too short, stopping on another frame, so
            // success alone proves just that the child is there. The frame read back shows whether
            // the timeline is long enough.
            EXPECT_EQ(player.getCurrentFrame(a.path), a.frames) << "\"" << a.path << "\" has fewer frames";
        }
        for (const std::string& name : film.pictures)
            EXPECT_TRUE(TextureManager::getTextureByName(film.stem, name)) << name;
        player.destroy();
    }
    // The painting is no film, so it is registered without a prefix and its textures are fetched
    // by name.
    TextureManager::addAtlas("painting", "screens/painting/painting");
    TextureManager::loadAtlas("painting");
    // The ending lays each face over the portrait at the portrait's size: a face's picture must cover the
    // same canvas, or it is stretched over the whole portrait.
    auto portrait =
        std::dynamic_pointer_cast<gw::SubTexture>(TextureManager::getTextureByName("painting", "painting"));
    // The cast gives null both for a missing texture and for one that is not a SubTexture.
    // Stopping here keeps the size comparisons below from reading through null.
    ASSERT_TRUE(portrait);
    for (const char* name : {"face1", "face2", "face3", "face4"}) {
        auto face =
            std::dynamic_pointer_cast<gw::SubTexture>(TextureManager::getTextureByName("painting", name));
        ASSERT_TRUE(face) << name;
        // Region and overall size are compared separately, since a SubTexture reports them
        // separately and one could match while the other differs.
        EXPECT_DOUBLE_EQ(face->regionWidth(), portrait->regionWidth()) << name;
        EXPECT_DOUBLE_EQ(face->regionHeight(), portrait->regionHeight()) << name;
        EXPECT_DOUBLE_EQ(face->width(), portrait->width()) << name;
        EXPECT_DOUBLE_EQ(face->height(), portrait->height()) << name;
    }

    for (const char* s : {"CONFIRM", "MOVE", "BACK"})
        EXPECT_TRUE(AssetManager::hasAsset(std::string("sfx/menus/ORU menu ") + s + ".mp3")) << s;
    for (int n = 1; n <= 14; ++n)
        EXPECT_TRUE(AssetManager::hasAsset("voices/tutorial/line" + std::to_string(n) + ".mp3")) << n;
}

// Writes <build>/test-output/shell/*.png: every page of the menu films as the screens show them.
TEST_F(ContentTest, PicturesOfTheShellFilms) {
    // One picture to write: the root frame, the children moved off their usual frame, and the
    // children hidden before drawing.
    struct Page {
        std::string stem, prefix, file;
        int rootFrame;
        std::vector<std::pair<std::string, int>> frames; // child, frame
        std::vector<std::string> hidden;
    };
    // Hiding these four leaves the plain title page. The picture "title4dialogue.png" hides only
    // two of them, so that newDialogue stays visible over the blackout.
    const std::vector<std::string> DIALOGUES = {"blackout", "continueDialogue", "newDialogue", "loggingIn"};
    std::vector<Page> pages = {
        {"screens/title/title",
         "ti",
         "title1.png",
         1,
         {{"sign", 24}, {"ghost", 30}, {"playBtn", 2}},
         DIALOGUES},
        {"screens/title/title",
         "ti",
         "title2.png",
         2,
         {{"sign", 24}, {"ghost", 30}, {"rankMurkholm", 2}, {"rankTrain", 6}},
         DIALOGUES},
        {"screens/title/title",
         "ti",
         "title4.png",
         4,
         {{"sign", 24}, {"ghost", 30}, {"ach2", 2}, {"mins3", 2}, {"secs1", 3}},
         DIALOGUES},
        {"screens/title/title",
         "ti",
         "title4dialogue.png",
         4,
         {{"newDialogue.location", 2}},
         {"continueDialogue", "loggingIn"}},
        {"screens/options/options", "opt", "options1.png", 1, {{"optionBtn", 2}}, {}},
        {"screens/options/options",
         "opt",
         "options4.png",
         4,
         {{"music", 7 + 3}, {"sfx", 1 + 5}, {"voice", 1 + 2}},
         {"uiScale"}},
        {"screens/options/options", "opt", "options6.png", 6, {{"achiev2", 2}, {"achiev5", 2}}, {}},
        {"screens/options/options", "opt", "options9.png", 9, {{"achiev21", 2}}, {}},
        {"screens/final/final",
         "fin",
         "final.png",
         1,
         {{"back.sky", 2}, {"rank", 2}, {"back.sign", 20}, {"back.sign.sign", 2}, {"mins2", 3}},
         {}},
        {"screens/trainFinal/trainFinal", "fin", "trainFinal.png", 1, {{"rank", 1}, {"ghostFace", 18}}, {}},
        {"screens/finalOverlay/finalOverlay",
         "fov",
         "finalOverlay.png",
         1,
         {{"murkholm", 1}, {"train", 6}},
         {}},
        {"screens/credits/credits", "crd", "credits200.png", 200, {}, {}},
        {"screens/credits/credits", "crd", "credits500.png", 500, {}, {}},
        {"screens/ending/ending", "end", "endingResults.png", 1, {{"building", 4}, {"rank", 3}}, {}},
        {"screens/tutorial/tutorial", "tut", "tutorial5.png", 5, {{"nextBtn", 2}}, {}},
        {"screens/tutorial/tutorial", "tut", "tutorial10.png", 10, {}, {}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file);
        ASSERT_TRUE(loadAtlasWithPrefix(page.stem, page.prefix));
        KavuPlayer player(page.stem + ".amf", page.stem, page.prefix);
        // The root goes to its page first and the children are set on that page; render() comes
        // last so that the capture shows the frames and the hiding together.
        player.gotoAndStop(page.rootFrame);
        for (const auto& [path, frame] : page.frames)
            player.gotoAndStop(frame, path);
        for (const std::string& path : page.hidden)
            player.setVisible(false, path);
        player.render();
        // The film's origin is the centre of the design area, hence the corner at (-640, -360). At
        // a scale of 0.75 the 1280 by 720 area becomes a picture of 960 by 540.
        auto img = renderer->drawToImage(*player.graphic, {-640, -360, 1280, 720}, 0.75, 0x0b1030FF);
        ASSERT_TRUE(img);
        savePicture(*img, page.file);
        player.destroy();
    }
}

// A page whose Back button shows the back control's icon draws no second one: its "infoBack" slot takes the
// icon's frames and shows nothing of its own.
TEST_F(ContentTest, NoPageDrawsTheBackIconTwice) {
    struct Slot {
        std::string stem, prefix;
        int rootFrame;
        std::string path;
    };
    // The options film appears twice, for root frames 1 and 4, and the title's dialogues are
    // tested on the page where each is opened here, so a slot is judged among its real neighbours.
    const Slot SLOTS[] = {{"screens/options/options", "opt", 1, "infoBack"},
                          {"screens/options/options", "opt", 4, "infoBack"},
                          {"screens/tutorial/tutorial", "tut", 1, "infoBack"},
                          {"screens/title/title", "ti", 4, "continueDialogue.infoBack"},
                          {"screens/title/title", "ti", 4, "newDialogue.infoBack"},
                          {"screens/title/title", "ti", 1, "loggingIn.infoBack"},
                          {"screens/finalOverlay/finalOverlay", "fov", 1, "infoBack"}};
    for (const Slot& slot : SLOTS) {
        SCOPED_TRACE(slot.stem + " " + slot.path);
        ASSERT_TRUE(loadAtlasWithPrefix(slot.stem, slot.prefix));
        KavuPlayer player(slot.stem + ".amf", slot.stem, slot.prefix);
        player.gotoAndStop(slot.rootFrame);
        auto draw = [&] {
            player.render();
            return renderer->drawToImage(*player.graphic, {-640, -360, 1280, 720}, 0.5, 0x0b1030FF);
        };
        ASSERT_TRUE(player.gotoAndStop(4, slot.path, true)); // the D key, as the keyboard's back
        auto shown = draw();
        // Hiding the slot gives the reference picture. If the slot's frame 4 draws nothing, hiding
        // it cannot change a pixel, so the comparison below is exact and has no tolerance.
        player.setVisible(false, slot.path);
        auto hidden = draw();
        ASSERT_TRUE(shown && hidden);
        EXPECT_EQ(shown->pixels, hidden->pixels);
        player.destroy();
    }
}

// The lines of the steps about the tutorial's object name the object that its room holds, as the catalogue
// names its kind, and the step of its first power names that power as the HUD shows it.
TEST(TutorialLines, SpeakOfTheObjectInTheTutorialRoomAndItsFirstPower) {
    const std::string source = std::getenv("GLOOMWICK_SOURCE_DIR");
    const BuildingLayout room = BuildingLayout::load(source + "/content/buildings/tutorial.json");
    // The room must hold exactly one object, because the lines speak of a single one and entry 0
    // is taken as that object.
    ASSERT_EQ(room.hauntables.size(), 1u);
    const auto kind = findHauntableKind(loadHauntableCatalogue(source), room.hauntables[0].kind);
    ASSERT_TRUE(kind);
    ASSERT_FALSE(kind->powers.empty());
    // "Threadbare armchair" is an armchair.
    std::string noun = kind->name.substr(kind->name.rfind(' ') + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(noun.begin(), noun.end(), noun.begin(), [](unsigned char c) { return std::tolower(c); });
    // Possess it, inside it, its first power, leave it.
    for (int step : {5, 6, 8, 9}) {
        SCOPED_TRACE(step);
        // The spaces on both sides make this a whole-word search. They also bind the text: the
        // noun must be followed by a space somewhere in the line, as "armchair." or "armchair,"
        // alone would not match.
        EXPECT_NE(std::string(TUTORIAL_LINES[step - 1]).find(" " + noun + " "), std::string::npos)
            << TUTORIAL_LINES[step - 1];
    }
    // Index 7 is step 8. The power's name is compared with its capitals as they stand, unlike the
    // noun, which was put in lower case.
    EXPECT_NE(std::string(TUTORIAL_LINES[7]).find(" " + kind->powers[0].name + " "), std::string::npos)
        << TUTORIAL_LINES[7];
}

// A start page's buttons are drawn under the start screen's click areas (written in film units and scaled
// 4/3 like the film): what a button's over and down frames change lies within its area and spans most of it.
TEST_F(ContentTest, TheStartPagesButtonsLieUnderTheirClickAreas) {
    struct Area {
        int root;
        const char* button;
        double x, y, w, h;
    };
    struct Page {
        std::string stem;
        std::vector<Area> areas;
    };
    // For the first area, x -181 times 4/3 plus 640 gives a left edge near 398.7, and width 165
    // becomes 220. What changes must then start no further left than about 386.7 and span at least
    // 176 pixels.
    const Page PAGES[] = {{"screens/holidaysStart/holidaysStart",
                           {{1, "playBtn", -181, -100, 165, 178},
                            {1, "howBtn", -15, -100, 165, 178},
                            {2, "backBtn", 145, -220, 102, 41}}},
                          {"screens/trainStart/trainStart",
                           {{1, "playBtn", -131, -100, 165, 178},
                            {1, "howBtn", 35, -100, 165, 178},
                            {2, "backBtn", 145, -220, 102, 41}}}};
    for (const Page& page : PAGES) {
        ASSERT_TRUE(loadAtlasWithPrefix(page.stem, "srt"));
        KavuPlayer player(page.stem + ".amf", page.stem, "srt");
        for (const Area& a : page.areas) {
            SCOPED_TRACE(page.stem + " " + a.button);
            player.gotoAndStop(a.root);
            auto draw = [&](int frame) {
                player.gotoAndStop(frame, a.button);
                player.render();
                return renderer->drawToImage(*player.graphic, {-640, -360, 1280, 720}, 1, 0x000000FF);
            };
            // Frame 1 is the button at rest and serves as the reference for both other frames.
            auto off = draw(1);
            ASSERT_TRUE(off);
            for (int frame : {2, 3}) {
                auto on = draw(frame);
                ASSERT_TRUE(on);
                // The bounds start inside out, so the first differing pixel sets all four. If
                // nothing differs, right stays at -1, which the assertion after the loops catches
                // before the bounds are used.
                int left = 1280, right = -1, top = 720, bottom = -1;
                for (int y = 0; y < 720; ++y)
                    for (int x = 0; x < 1280; ++x)
                        if (on->pixel(x, y) != off->pixel(x, y)) {
                            left = std::min(left, x), right = std::max(right, x);
                            top = std::min(top, y), bottom = std::max(bottom, y);
                        }
                ASSERT_GE(right, 0) << "frame " << frame << " changes nothing";
                // In pixels of the design area, whose centre is the film's origin; a glow may reach a few
                // pixels past the edge.
                const double s = FILM_SCALE, ax = a.x * s + 640, ay = a.y * s + 360;
                const double aw = a.w * s, ah = a.h * s, slack = 12;
                EXPECT_GE(left, ax - slack) << frame;
                EXPECT_LE(right, ax + aw + slack) << frame;
                EXPECT_GE(top, ay - slack) << frame;
                EXPECT_LE(bottom, ay + ah + slack) << frame;
                EXPECT_GE(right - left, aw * 0.8) << frame;
                EXPECT_GE(bottom - top, ah * 0.8) << frame;
            }
            // Back to rest, so that the next button on the page is drawn beside an idle neighbour.
            player.gotoAndStop(1, a.button);
        }
        player.destroy();
    }
}

// Writes <build>/test-output/shell/holidaysStart*.png and trainStart*.png: both pages as the start screen
// shows them (the holiday store's over its blizzard backdrop three times its size from (-1000, -1000)), in
// the design area and in a wide and a tall window. The picture reaches past every edge of each.
TEST_F(ContentTest, PicturesOfTheStartPages) {
    for (auto [name, backdropped] : {std::pair{"holidaysStart", true}, std::pair{"trainStart", false}}) {
        SCOPED_TRACE(name);
        const std::string stem = std::string("screens/") + name + "/" + name;
        ASSERT_TRUE(loadAtlasWithPrefix(stem, "srt"));
        KavuPlayer player(stem + ".amf", stem, "srt");
        gw::Sprite stage;
        // The backdrop is added before the film because later children are drawn on top. The stage
        // owns the image; the pointer is kept only to scale and place it.
        if (backdropped) {
            auto* backdrop =
                stage.adopt(std::make_unique<gw::Image>(TextureManager::getTextureByName(stem, "srt0")));
            backdrop->setScale(3);
            backdrop->setPosition(-1000, -1000);
        }
        stage.addChild(player.graphic);
        struct Window {
            double w, h;
            const char* suffix;
        };
        for (int page : {1, 2})
            for (Window win :
                 {Window{1280, 720, ""}, Window{1800, 720, "-wide"}, Window{1280, 1200, "-tall"}}) {
                SCOPED_TRACE(std::to_string(page) + win.suffix);
                player.gotoAndStop(page);
                player.render();
                // Each window is centred on the film's origin: the wide one spans x from -900 to
                // 900, the tall one y from -600 to 600.
                const gw::Rectangle area{-win.w / 2, -win.h / 2, win.w, win.h};
                // The magenta background marks whatever the picture leaves uncovered.
                auto img = renderer->drawToImage(stage, area, 1, 0xff00ffFF);
                ASSERT_TRUE(img);
                savePicture(*img, name + std::to_string(page) + win.suffix + ".png");
                // Every third pixel in each direction is sampled, 427 by 240 points for the design
                // area, which is enough to find an uncovered strip three pixels wide. The shift
                // drops the alpha byte, so 0xff00ffFF compares as 0xff00ff.
                int magenta = 0;
                for (int y = 0; y < img->height; y += 3)
                    for (int x = 0; x < img->width; x += 3)
                        magenta += (img->pixel(x, y) >> 8) == 0xff00ff;
                EXPECT_EQ(magenta, 0) << "the window shows past the picture";
            }
        // The film leaves the stage before its player is destroyed, so the stage holds no child of
        // a finished player.
        stage.removeChild(player.graphic);
        player.destroy();
    }
}

// A mode with a ghost of its own shows it on that ghost's frame of its results' "ghostFace", not the main
// town's figure.
TEST_F(ContentTest, EachModesResultsShowItsOwnGhost) {
    // The second number is the ghost's frame in "ghostFace". The frame before it must show the
    // town's figure, since that is what it is compared with.
    const std::pair<const char*, int> OWN[] = {{"screens/holidaysFinal/holidaysFinal", 16},
                                               {"screens/trainFinal/trainFinal", 18}};
    for (const auto& [stem, ghost] : OWN) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(loadAtlasWithPrefix(stem, "fin"));
        KavuPlayer player(std::string(stem) + ".amf", stem, "fin");
        player.render();
        const gw::Matrix* at = player.getStateMatrix("ghostFace");
        ASSERT_TRUE(at);
        // A square of 120 by 120 pixels centred on the clip's position, so that changes elsewhere
        // on the page do not count.
        const gw::Rectangle around{at->tx - 60, at->ty - 60, 120, 120};
        auto draw = [&](int frame) {
            player.gotoAndStop(frame, "ghostFace");
            player.render();
            return renderer->drawToImage(*player.graphic, around, 1, 0x000000FF);
        };
        // Against the town figure on the frame before it, which a clip too short for the ghost stops on too.
        auto town = draw(ghost - 1), own = draw(ghost);
        ASSERT_TRUE(town && own);
        int differ = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                differ += own->pixel(x, y) != town->pixel(x, y);
        // More than 2880 of the 14400 pixels must differ, so a few changed edge pixels do not pass
        // for another figure.
        EXPECT_GT(differ, 120 * 120 / 5);
        player.destroy();
    }
}
