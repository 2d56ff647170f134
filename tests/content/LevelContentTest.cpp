#include "ContentFixture.h"

#include "content/art/HauntableCatalogue.h"
#include "content/art/LevelArt.h"
#include "content/sound/Levels.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/RgbaImage.h"

#include <cmath>
#include <fstream>
#include <set>
#include <variant>

namespace fs = std::filesystem;

namespace {

const char* const HUD = "town/hudMurkholm/hudMurkholm";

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

TEST_F(LevelContentTest, TheHudCarriesEveryElementTheHudDrivesAndAPowerLabelForEveryPower) {
    ASSERT_TRUE(atlas("hud", HUD, "hud"));
    KavuPlayer player(std::string(HUD) + ".amf", "hud", "hud");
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
    for (const char* b : {"museum", "hospital", "theatre", "ship", "store", "retro", "train"}) {
        paths.push_back(std::string("top.") + b + "Left");
        paths.push_back(std::string("top.") + b + "Flash");
    }
    for (int n = 1; n <= 3; ++n)
        for (const char* child : {"", ".key", ".alert", ".back", ".nameText"})
            paths.push_back("bottom.power" + std::to_string(n) + child);
    for (const auto& p : paths)
        EXPECT_GE(player.getPathID(p), 0) << p;
    ASSERT_NE(player.getImageState("bottom.bar"), nullptr);

    auto kinds = gw::content::loadHauntableCatalogue(std::getenv("GLOOMWICK_SOURCE_DIR"));
    ASSERT_FALSE(kinds.empty());
    std::set<std::string> names = {"MOVE"};
    for (const auto& k : kinds)
        for (const auto& p : k.powers)
            names.insert(p.name);
    for (int n = 1; n <= 3; ++n)
        for (const auto& name : names)
            EXPECT_TRUE(player.hasFrameLabel(name, "bottom.power" + std::to_string(n) + ".nameText")) << name;
    player.destroy();
}

TEST_F(LevelContentTest, TheHudDrawnAsAPlayerSeesIt) {
    ASSERT_TRUE(atlas("hud", HUD, "hud"));
    KavuPlayer player(std::string(HUD) + ".amf", "hud", "hud");
    player.gotoAndStop(1, "top");
    player.gotoAndStop(1 + 12, "top.museumLeft");
    player.gotoAndStop(1 + 9, "top.hospitalLeft");
    player.gotoAndStop(1, "top.theatreLeft");
    player.gotoAndStop(1 + 23, "top.shipLeft");
    player.gotoAndStop(4, "top.bells");
    player.gotoAndStop(3, "bottom.building");
    player.gotoAndStop(5, "bottom.atmosphere");
    player.gotoAndStop(3, "bottom.action");
    player.gotoAndStop(12, "bottom.action.item");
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
    savePng(*img, "hudMurkholm.png");
    // The strips are drawn: the top and bottom rows of the panels are not the backdrop.
    EXPECT_NE(img->pixel(640, 20), img->pixel(640, 360));
    EXPECT_NE(img->pixel(100, 700), img->pixel(640, 360));
    player.destroy();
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
