#include "ContentFixture.h"

#include "content/art/Art.h"
#include "content/art/KeyIcons.h"
#include "game/data/OruConfig.h"
#include "platform/display/RgbaImage.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Frames of one clip side by side on a backdrop, as the game's renderer draws them.
class Sheet {
public:
    Sheet(int columns, int rows, int cellW, int cellH, uint32_t backdrop)
        : _img(columns * cellW, rows * cellH), _columns(columns), _w(cellW), _h(cellH), _backdrop(backdrop) {}

    void put(int index, gw::Renderer& renderer, gw::MeshBatch& batch, const gw::Rectangle& area) {
        auto cell = renderer.drawToImage(batch, area, _w / area.width, _backdrop);
        ASSERT_TRUE(cell);
        int ox = (index % _columns) * _w, oy = (index / _columns) * _h;
        for (int y = 0; y < cell->height && y < _h; ++y)
            for (int x = 0; x < cell->width && x < _w; ++x)
                _img.setPixel(ox + x, oy + y, cell->pixel(x, y));
    }
    void save(const std::string& name) {
        fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "content-pictures";
        fs::create_directories(dir);
        auto png = gw::encodePng(_img);
        ASSERT_TRUE(png);
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), png->size());
    }

private:
    gw::RgbaImage _img;
    int _columns, _w, _h;
    uint32_t _backdrop;
};

} // namespace

// Writes <build>/content-pictures/*.png, for looking at what ships.
TEST_F(ContentTest, PicturesOfTheFrameworkClips) {
    {
        ASSERT_TRUE(loadAtlas(LOADING_SCREEN));
        KavuPlayer player(std::string(LOADING_SCREEN) + ".amf", LOADING_SCREEN, "i");
        Sheet sheet(2, 2, 400, 300, 0x000000FF);
        for (int i = 0; i < 4; ++i) {
            player.gotoAndStop(1 + i * gw::content::LOADING_FRAMES / 4);
            player.render();
            sheet.put(i, *renderer, *player.graphic, {-200, -190, 400, 300});
        }
        sheet.save("loadingScreen.png");
        player.destroy();
    }
    {
        ASSERT_TRUE(loadAtlas(ACHIEVEMENT_POPUP));
        KavuPlayer player(std::string(ACHIEVEMENT_POPUP) + ".amf", ACHIEVEMENT_POPUP, "i");
        Sheet sheet(5, 5, 240, 100, 0x2a3358FF);
        int i = 0;
        for (const auto& a : OruConfig::ACHIEVEMENTS) {
            player.gotoAndStopLabel(a.name);
            player.render();
            sheet.put(i++, *renderer, *player.graphic, {-120, -50, 240, 100});
        }
        sheet.save("achievementPopup.png");
        player.destroy();
    }
    {
        ASSERT_TRUE(loadAtlas(KEY_ICONS));
        KavuPlayer player(std::string(KEY_ICONS) + ".amf", KEY_ICONS, "i");
        Sheet sheet(8, 6, 64, 64, 0x1c2158FF);
        for (int f = 1; f <= gw::content::KEY_ICON_FRAMES; ++f) {
            player.gotoAndStop(f, "key");
            player.render();
            sheet.put(f - 1, *renderer, *player.graphic, {-32, -32, 64, 64});
        }
        sheet.save("keyIcons.png");
        player.destroy();
    }
}
