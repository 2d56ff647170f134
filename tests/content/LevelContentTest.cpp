#include "ContentFixture.h"

#include "content/art/HauntableCatalogue.h"
#include "content/art/LevelArt.h"
#include "content/sound/Levels.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/Quad.h"
#include "platform/display/RgbaImage.h"
#include "platform/display/Texture.h"

#include <cmath>
#include <fstream>
#include <set>
#include <variant>

namespace fs = std::filesystem;

namespace {

void savePng(const gw::RgbaImage& img, const std::string& name) {
    fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "level";
    fs::create_directories(dir);
    auto png = gw::encodePng(img);
    ASSERT_TRUE(png);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), png->size());
}

class LevelContentTest : public ContentTest {
protected:
    static bool atlas(const std::string& name, const std::string& file, const std::string& prefix) {
        TextureManager::addAtlas(name, file, {prefix});
        bool done = false;
        TextureManager::loadAtlas(name, [&](bool) { done = true; });
        return done && TextureManager::hasLoadedAtlas(name);
    }
};

} // namespace

// What each mode's HUD must carry beside the elements every HUD has: the strip's frame of its game type with
// its own counters on it and no others, the building frames, one action picture per kind id of the mode,
// and its ghosts' faces.
struct HudWants {
    std::string stem;
    int gameType;
    std::vector<std::string> counters; // "<x>Left" and "<x>Flash" on the strip's frame
    int buildingFrames;
    int firstKind, lastKind;
    std::vector<int> ghosts;
};
const std::vector<HudWants>& hudWants() {
    static const std::vector<HudWants> HUDS = {
        {"town/hudMurkholm/hudMurkholm",
         1,
         {"museum", "hospital", "theatre", "ship"},
         5,
         1,
         gw::content::HAUNTABLE_KINDS,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"town/hudHolidays/hudHolidays", 2, {"store"}, 6, 200, 253, {16}},
        // The train's display names its four cars on frames 1 to 4 and the train on 8.
        {"town/hudTrain/hudTrain", 4, {"train"}, 8, 400, 481, {18}},
    };
    return HUDS;
}

const char* const ALL_COUNTERS[] = {"museum", "hospital", "theatre", "ship", "store", "retro", "train"};

// The frames a timeline has, found by going past its end.
int framesOf(KavuPlayer& player, const std::string& path) {
    const int at = player.getCurrentFrame(path);
    player.gotoAndStop(100000, path, true);
    const int last = player.getCurrentFrame(path);
    player.gotoAndStop(at, path, true);
    return last;
}

TEST_F(LevelContentTest, EveryHudCarriesEveryElementTheHudDrivesAndAPowerLabelForEveryPowerOfItsMode) {
    auto kinds = gw::content::loadHauntableCatalogue(std::getenv("GLOOMWICK_SOURCE_DIR"));
    ASSERT_FALSE(kinds.empty());
    for (const HudWants& want : hudWants()) {
        SCOPED_TRACE(want.stem);
        ASSERT_TRUE(atlas("hud", want.stem, "hud"));
        KavuPlayer player(want.stem + ".amf", "hud", "hud");
        std::vector<std::string> paths = {"top",
                                          "top.bells",
                                          "top.bellsFlash",
                                          "top.ghost",
                                          "arrowLeft",
                                          "arrowRight",
                                          "bottom",
                                          "bottom.building",
                                          "bottom.bar",
                                          "bottom.atmosphere",
                                          "bottom.action",
                                          "bottom.action.item",
                                          "bottom.action.ghostFace",
                                          "bottom.action.key",
                                          "bottom.pause",
                                          "bottom.pause.key",
                                          "bottom.bottomBack.rightArea",
                                          "bottom.bottomBack.leftArea"};
        for (const char* b : ALL_COUNTERS) {
            paths.push_back(std::string("top.") + b + "Left");
            paths.push_back(std::string("top.") + b + "Flash");
        }
        for (int n = 1; n <= 3; ++n)
            for (const char* child : {"", ".key", ".alert", ".back", ".nameText"})
                paths.push_back("bottom.power" + std::to_string(n) + child);
        for (const auto& p : paths)
            EXPECT_GE(player.getPathID(p), 0) << p;
        ASSERT_NE(player.getImageState("bottom.bar"), nullptr);

        // The strip of the game type shows the mode's own counters, every one of them able to count past
        // thirty, and no other mode's.
        ASSERT_TRUE(player.gotoAndStop(want.gameType, "top", true));
        auto children = player.getChildrenNames("top");
        ASSERT_TRUE(children);
        for (const char* b : ALL_COUNTERS) {
            const bool own = std::find(want.counters.begin(), want.counters.end(), b) != want.counters.end();
            for (const char* what : {"Left", "Flash"}) {
                const std::string child = std::string(".") + b + what; // the path below "top"
                EXPECT_EQ(std::find(children->begin(), children->end(), child) != children->end(), own)
                    << child;
            }
            if (own) EXPECT_GE(framesOf(player, std::string("top.") + b + "Left"), 31) << b;
        }
        EXPECT_GE(framesOf(player, "bottom.building"), want.buildingFrames);
        player.gotoAndStop(2, "bottom.action");
        EXPECT_GE(framesOf(player, "bottom.action.item"), want.lastKind);
        player.gotoAndStop(1, "bottom.action");
        for (int g : want.ghosts)
            EXPECT_GE(framesOf(player, "bottom.action.ghostFace"), g + gw::content::HUD_NEAR_GHOST) << g;

        std::set<std::string> names = {"MOVE"};
        for (const auto& k : kinds)
            if (k.id >= want.firstKind && k.id <= want.lastKind)
                for (const auto& p : k.powers)
                    names.insert(p.name);
        for (int n = 1; n <= 3; ++n)
            for (const auto& name : names)
                EXPECT_TRUE(player.hasFrameLabel(name, "bottom.power" + std::to_string(n) + ".nameText"))
                    << name;
        player.destroy();
    }
}

// The action slot draws a picture on the frame of every kind of its mode and a face on the frame of every
// ghost of its mode, near another ghost or not.
TEST_F(LevelContentTest, EveryHudDrawsItsModesKindsAndGhosts) {
    auto kinds = gw::content::loadHauntableCatalogue(std::getenv("GLOOMWICK_SOURCE_DIR"));
    for (const HudWants& want : hudWants()) {
        SCOPED_TRACE(want.stem);
        ASSERT_TRUE(atlas("hud", want.stem, "hud"));
        KavuPlayer player(want.stem + ".amf", "hud", "hud");
        const gw::Rectangle slot{520, 245, 110, 110};
        auto draw = [&] {
            player.render();
            return renderer->drawToImage(*player.graphic, slot, 1, 0x000000FF);
        };
        player.gotoAndStop(2, "bottom.action");
        player.setVisible(false, "bottom.action.item");
        auto empty = draw();
        ASSERT_TRUE(empty);
        player.setVisible(true, "bottom.action.item");
        for (const auto& k : kinds) {
            if (k.id < want.firstKind || k.id > want.lastKind) continue;
            player.gotoAndStop(k.id, "bottom.action.item");
            auto img = draw();
            ASSERT_TRUE(img);
            EXPECT_NE(img->pixels, empty->pixels) << "kind " << k.id << " draws nothing";
        }
        player.gotoAndStop(1, "bottom.action");
        player.setVisible(false, "bottom.action.ghostFace");
        empty = draw();
        player.setVisible(true, "bottom.action.ghostFace");
        for (int g : want.ghosts)
            for (int f : {g, g + gw::content::HUD_NEAR_GHOST}) {
                player.gotoAndStop(f, "bottom.action.ghostFace");
                auto img = draw();
                ASSERT_TRUE(img);
                EXPECT_NE(img->pixels, empty->pixels) << "ghost face " << f << " draws nothing";
            }
        player.destroy();
    }
}

TEST_F(LevelContentTest, EveryHudDrawnAsAPlayerSeesIt) {
    struct Shot {
        const char* stem;
        int gameType;
        std::vector<std::pair<std::string, int>> frames;
        const char* file;
    };
    const Shot SHOTS[] = {
        {"town/hudMurkholm/hudMurkholm",
         1,
         {{"top.museumLeft", 1 + 12},
          {"top.hospitalLeft", 1 + 9},
          {"top.theatreLeft", 1},
          {"top.shipLeft", 1 + 23},
          {"top.bells", 4},
          {"bottom.building", 3},
          {"bottom.action.item", 12}},
         "hudMurkholm.png"},
        {"town/hudHolidays/hudHolidays",
         2,
         {{"top.storeLeft", 1 + 27},
          {"bottom.building", 6},
          {"bottom.action", 1},
          {"bottom.action.ghostFace", 16}},
         "hudHolidays.png"},
        {"town/hudTrain/hudTrain",
         4,
         {{"top.trainLeft", 1 + 33},
          {"bottom.building", 3},
          {"bottom.action", 1},
          {"bottom.action.ghostFace", 18}},
         "hudTrain.png"},
    };
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(shot.file);
        ASSERT_TRUE(atlas("hud", shot.stem, "hud"));
        KavuPlayer player(std::string(shot.stem) + ".amf", "hud", "hud");
        player.gotoAndStop(shot.gameType, "top");
        player.gotoAndStop(5, "bottom.atmosphere");
        player.gotoAndStop(3, "bottom.action");
        for (const auto& [path, frame] : shot.frames)
            player.gotoAndStop(frame, path);
        player.gotoAndStop(19, "bottom.power1.key");
        player.gotoAndStop(23, "bottom.power2.key");
        player.gotoAndStop(5, "bottom.power1");
        player.gotoAndStop(4, "bottom.power2");
        player.gotoAndStop(1, "bottom.power3");
        player.gotoAndStopLabel("MOVE", "bottom.power1.nameText");
        player.gotoAndStop(2, "arrowRight");
        player.gotoAndStop(10, "arrowLeft");
        player.render();
        gw::Matrix slide;
        slide.tx = 893 * 0.4;
        player.setTransform(slide, "bottom.power2");
        player.render();
        auto img = renderer->drawToImage(*player.graphic, {-640, -360, 1280, 720}, 1, 0x1c2158FF);
        ASSERT_TRUE(img);
        savePng(*img, shot.file);
        // The strips are drawn: the top and bottom rows of the panels are not the backdrop.
        EXPECT_NE(img->pixel(640, 20), img->pixel(640, 360));
        EXPECT_NE(img->pixel(100, 700), img->pixel(640, 360));
        player.destroy();
    }
}

TEST_F(LevelContentTest, TheIrisClosesTheFieldAroundItsHoleWithoutGaps) {
    ASSERT_TRUE(atlas("iris", "iris/iris", ""));
    auto box = TextureManager::getTextureByName("iris", "box");
    auto corner = TextureManager::getTextureByName("iris", "corner");
    ASSERT_TRUE(box && corner);
    Iris iris(box, corner);
    gw::Sprite stage;
    stage.addChild(&iris);
    for (double r : {300.0, 480.0, 90.0}) {
        SCOPED_TRACE(r);
        iris.setPosition(100, 40);
        iris.setRadius(r);
        auto img = renderer->drawToImage(stage, {-640, -360, 1280, 720}, 1, 0xffffffFF);
        ASSERT_TRUE(img);
        if (r == 300) savePng(*img, "iris.png");
        const int cx = 740, cy = 400;
        auto alphaDark = [&](int x, int y) { return (img->pixel(x, y) >> 8 & 0xff) < 40; };
        // Everywhere on the screen: clear inside the hole, black outside it, with no seam between the parts.
        int wrong = 0;
        for (int y = 0; y < 720; y += 3)
            for (int x = 0; x < 1280; x += 3) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d > r + 3 && !alphaDark(x, y)) ++wrong;
                if (d < r - 3 && alphaDark(x, y)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
    iris.setRadius(0);
    auto img = renderer->drawToImage(stage, {-640, -360, 1280, 720}, 1, 0xffffffFF);
    ASSERT_TRUE(img);
    for (int x = 0; x < 1280; x += 11)
        for (int y = 0; y < 720; y += 11)
            ASSERT_LT(img->pixel(x, y) >> 8 & 0xff, 40) << x << "," << y;
    stage.removeChild(&iris);
}

TEST_F(LevelContentTest, TheVignetteDrawsWithThePictureOfTheSkyAtlas) {
    ASSERT_TRUE(atlas("skygroundsigns", "town/skygroundsigns/skygroundsigns", "vig"));
    KavuPlayer player("town/vignette/vignette.amf", "skygroundsigns", "vig");
    player.gotoAndStop(4);
    player.render();
    auto img = renderer->drawToImage(*player.graphic, {-640, -360, 1280, 720}, 0.8, 0xd8c8a0FF);
    ASSERT_TRUE(img);
    savePng(*img, "vignette.png");
    // Dark at the corners, clear in the middle.
    EXPECT_LT(img->pixel(4, 4) >> 24, 0x80u);
    EXPECT_GT(img->pixel(512, 288) >> 24, 0xa0u);
    player.destroy();
}

// The loops the music and ambient tracks play without end, as the game decodes them: each as long as a loop
// should be, sounding up to both ends (no gap each time it comes round) and stepping across its seam no
// further than inside.
TEST_F(LevelContentTest, EveryLoopOfTheMusicAndAmbientListsShipsWholeAndWithoutASeam) {
    const OruMusic music;
    const OruAmbient ambient;
    struct Loop {
        const AudioList& list;
        int id;
        double seconds; // at least
    };
    const Loop LOOPS[] = {
        {music, OruMusic::MENU, 60},   {music, OruMusic::MUSEUM, 60},   {music, OruMusic::HOSPITAL, 60},
        {music, OruMusic::CLOCK, 60},  {music, OruMusic::THEATRE, 60},  {music, OruMusic::SHIP, 60},
        {music, OruMusic::ENDING, 60}, {music, OruMusic::HOLIDAYS, 60}, {ambient, OruAmbient::BLIZZARD, 30},
    };
    for (const Loop& loop : LOOPS) {
        ASSERT_NE(loop.list.entry(loop.id), nullptr) << loop.id;
        const std::string file = std::get<std::string>(*loop.list.entry(loop.id));
        SCOPED_TRACE(file);
        auto bytes = AssetManager::getByteArray(file);
        ASSERT_TRUE(bytes);
        const std::optional<content::sound::Pcm> pcm =
            content::sound::decodeSound({bytes->bytes(), bytes->bytes() + bytes->length()});
        ASSERT_TRUE(pcm);
        EXPECT_GE(pcm->seconds(), loop.seconds);
        const size_t tenth = pcm->sampleRate() / 10;
        double inside = 0, first = 0, last = 0;
        for (int c = 0; c < pcm->channels(); ++c) {
            for (size_t i = 1; i < pcm->frames(); ++i)
                inside = std::max(inside, double(std::fabs(pcm->at(i, c) - pcm->at(i - 1, c))));
            for (size_t i = 0; i < tenth; ++i) {
                first = std::max(first, double(std::fabs(pcm->at(i, c))));
                last = std::max(last, double(std::fabs(pcm->at(pcm->frames() - 1 - i, c))));
            }
            EXPECT_LE(std::fabs(pcm->at(0, c) - pcm->at(pcm->frames() - 1, c)), inside);
        }
        EXPECT_GT(first, 0.01);
        EXPECT_GT(last, 0.01);
    }
}

// The holiday store's sky and the snow that its plain blizzard (no snow filter) lays over it, as the mode
// draws them: the sky 3600 by 2400 without blending, then three layers of 12 by 8 snow tiles at half size,
// 250 apart.
TEST_F(LevelContentTest, TheHolidaySkyIsOpaqueAndItsSnowTilesMeetWithoutASeam) {
    ASSERT_TRUE(atlas("skygroundsigns", "town/skygroundsigns/skygroundsigns", "sig"));
    auto sky = TextureManager::getTextureByName("skygroundsigns", "holidaysSky");
    auto snow = std::dynamic_pointer_cast<gw::SubTexture>(
        TextureManager::getTextureByName("skygroundsigns", "Plenk Holidays Snow"));
    ASSERT_TRUE(sky && snow);
    // The tile is the layers' spacing at half size, and its flakes keep clear of all four edges.
    EXPECT_DOUBLE_EQ(snow->width(), 500);
    EXPECT_DOUBLE_EQ(snow->height(), 500);
    ASSERT_TRUE(snow->frame());
    const gw::Rectangle frame = *snow->frame();
    EXPECT_LT(frame.x, 0);
    EXPECT_LT(frame.y, 0);
    EXPECT_LT(-frame.x + snow->regionWidth(), 500);
    EXPECT_LT(-frame.y + snow->regionHeight(), 500);

    gw::Sprite stage;
    auto* back = stage.adopt(std::make_unique<gw::Image>(sky));
    back->setBlendMode(gw::BlendMode::None);
    back->setSize(3600, 2400);
    // Each layer drifted a little way on, as they are in play.
    for (int l = 0; l < 3; ++l) {
        auto* layer = stage.adopt(std::make_unique<gw::Sprite>());
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 8; ++j) {
                auto* tile = layer->adopt(std::make_unique<gw::Image>(snow));
                tile->setScale(0.5);
                tile->setPosition(200 + 250 * i + l * 83, 250 * j + l * 61);
            }
        layer->setAlpha(2 * 0.2 + 0.1);
    }
    // Over magenta, a sky with any clear pixel would let it through.
    auto whole = renderer->drawToImage(stage, {0, 0, 3600, 2400}, 0.4, 0xff00ffFF);
    ASSERT_TRUE(whole);
    savePng(*whole, "holidays-sky.png");
    int magenta = 0;
    for (int y = 0; y < whole->height; y += 2)
        for (int x = 0; x < whole->width; x += 2)
            magenta += (whole->pixel(x, y) >> 8) == 0xff00ff;
    EXPECT_EQ(magenta, 0);
    // A window's worth of it at the game's size, where the ghost flies out of the store.
    auto view = renderer->drawToImage(stage, {1160, 900, 1280, 720}, 1, 0xff00ffFF);
    ASSERT_TRUE(view);
    savePng(*view, "holidays-sky-view.png");
}
