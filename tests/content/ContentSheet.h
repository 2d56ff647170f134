#pragma once

#include "platform/display/MeshBatch.h"
#include "platform/display/Renderer.h"
#include "platform/display/RgbaImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Frames of one clip side by side on a backdrop, as the game's renderer draws them; every frame put on the
// sheet must draw something over the backdrop.
class Sheet {
public:
    Sheet(int columns, int rows, int cellW, int cellH, uint32_t backdrop)
        : _img(columns * cellW, rows * cellH), _columns(columns), _w(cellW), _h(cellH), _backdrop(backdrop) {}

    void put(int index, gw::Renderer& renderer, gw::DisplayObject& object, const gw::Rectangle& area) {
        auto cell = renderer.drawToImage(object, area, _w / area.width, _backdrop);
        ASSERT_TRUE(cell);
        int ox = (index % _columns) * _w, oy = (index / _columns) * _h;
        int drawn = 0;
        for (int y = 0; y < cell->height && y < _h; ++y)
            for (int x = 0; x < cell->width && x < _w; ++x) {
                uint32_t p = cell->pixel(x, y);
                drawn += p != _backdrop;
                _img.setPixel(ox + x, oy + y, p);
            }
        // A frame that leaves its cell as it was shows nothing of the clip: a missing image or child.
        EXPECT_GT(drawn, 0) << "cell " << index << " of the sheet draws nothing";
    }
    void save(const std::string& name) {
        std::filesystem::path dir =
            std::filesystem::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "content-pictures";
        std::filesystem::create_directories(dir);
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
