/*
 * Paints a small texture, writes it with its XML description below a temporary application folder
 * and loads both through the asset and texture managers. The constructor does all of this and the
 * destructor undoes it, so the atlas is there for the object's lifetime. The managers and the
 * application folder are shared by the whole program and the folder is named by process id alone,
 * so only one object may live at a time.
 */
#pragma once

#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/texture/TextureManager.h"
#include "platform/display/AtfFormat.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Files.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The atlas "kavuTest" with the prefix "i": i0 red, i1 green, i2 blue (8 by 8 each) and i3 white (16 by 8),
// in a 64 by 8 texture, registered and loaded from a temporary application folder.
class KavuTestAtlas {
public:
    static constexpr const char* NAME = "kavuTest";
    static constexpr uint32_t COLOURS[4] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};

    KavuTestAtlas() {
        _dir = std::filesystem::temp_directory_path() / ("kavu-atlas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir / "assets" / "kavu");
        gw::Files::setAppDir(_dir);
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        gw::RgbaImage img(64, 8);
        // Columns 0 to 23 take one colour per 8 pixels and columns 24 to 39 the last one: x = 10
        // gives 10 / 8 = 1, green, and x = 30 gives white. The regions in the XML below must match
        // these columns.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 40; ++x)
                img.setPixel(x, y, COLOURS[x < 24 ? x / 8 : 3]);
        std::vector<uint8_t> atf = gw::atf::encode(img, false);
        std::ofstream(_dir / "assets/kavu/test.atf", std::ios::binary)
            .write(reinterpret_cast<const char*>(atf.data()), atf.size());
        std::ofstream(_dir / "assets/kavu/test.xml") << R"(<TextureAtlas imagePath="test.png">
  <SubTexture name="i0" x="0" y="0" width="8" height="8"/>
  <SubTexture name="i1" x="8" y="0" width="8" height="8"/>
  <SubTexture name="i2" x="16" y="0" width="8" height="8"/>
  <SubTexture name="i3" x="24" y="0" width="16" height="8"/>
</TextureAtlas>)";
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        TextureManager::reset();
        TextureManager::addAtlas(NAME, "kavu/test", {"i"});
        TextureManager::loadAtlas(NAME);
    }
    ~KavuTestAtlas() {
        TextureManager::reset();
        AssetManager::reset();
        gw::Files::setAppDir({});
        AssetManager::reset();
        std::filesystem::remove_all(_dir);
    }
    // A copy's destructor would clear the managers and delete the folder under the other object.
    KavuTestAtlas(const KavuTestAtlas&) = delete;
    KavuTestAtlas& operator=(const KavuTestAtlas&) = delete;

private:
    std::filesystem::path _dir;
};
