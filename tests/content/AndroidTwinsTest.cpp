#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "platform/runtime/Files.h"
#include "platform/sound/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path assetsDir() {
    return fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" / "assets";
}

// Every file below a folder, relative to it.
std::vector<std::string> filesBelow(const fs::path& dir) {
    std::vector<std::string> out;
    if (!fs::is_directory(dir)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).generic_string());
    return out;
}

struct Heard {
    long rate;
    double seconds;
    int kbps; // as the first frame's header gives it
};

// The bit rate in the header of the first MPEG audio frame (layer III), in kbit/s; 0 when there is none.
int headerKbps(const std::vector<uint8_t>& b) {
    static const int MPEG1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int MPEG2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    size_t at = 0;
    if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + (size_t(b[6] & 0x7f) << 21 | size_t(b[7] & 0x7f) << 14 | size_t(b[8] & 0x7f) << 7 |
                   (b[9] & 0x7f));
    for (; at + 3 < b.size(); ++at) {
        if (b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) continue;
        // A pointer, not the arrays themselves: a conditional over two arrays makes a copy of one.
        const int* table = (b[at + 1] & 0x18) == 0x18 ? MPEG1 : MPEG2;
        return table[b[at + 2] >> 4];
    }
    return 0;
}

std::optional<Heard> hear(const fs::path& file) {
    auto bytes = gw::Files::readAll(file);
    if (!bytes) return std::nullopt;
    std::string error;
    auto pcm = gw::Mp3Decoder::decode(bytes->data(), bytes->size(), error);
    if (!pcm || pcm->channels < 1 || pcm->rate <= 0) return std::nullopt;
    return Heard{pcm->rate, double(pcm->samples.size()) / pcm->channels / pcm->rate, headerKbps(*bytes)};
}

// The width and height a PNG's header gives.
std::optional<std::pair<uint32_t, uint32_t>> pngSize(const fs::path& file) {
    auto bytes = gw::Files::readAll(file);
    if (!bytes || bytes->size() < 24) return std::nullopt;
    auto be = [&](size_t at) {
        return uint32_t((*bytes)[at]) << 24 | uint32_t((*bytes)[at + 1]) << 16 |
               uint32_t((*bytes)[at + 2]) << 8 | uint32_t((*bytes)[at + 3]);
    };
    return std::pair{be(16), be(20)};
}

} // namespace

// Whatever the desktop folders hold, the Android builds find in theirs: every sound in "mp3-and/" at half the
// desktop's rate and at most 64 kbit/s, and as long as the desktop's, every texture of every size in
// "png-and/", the half-size one half as large. New content of any mode is covered as soon as it is built.
TEST(AndroidTwinsTest, EveryDesktopSoundAndTextureHasItsAndroidTwin) {
    const fs::path assets = assetsDir();
    const std::vector<std::string> sounds = filesBelow(assets / "mp3");
    ASSERT_GT(sounds.size(), 300u);
    for (const std::string& id : sounds) {
        SCOPED_TRACE(id);
        const fs::path twin = assets / "mp3-and" / id;
        ASSERT_TRUE(fs::exists(twin)) << "no Android twin";
        auto desktop = hear(assets / "mp3" / id);
        auto phone = hear(twin);
        ASSERT_TRUE(desktop && phone);
        EXPECT_EQ(phone->rate, 22050);
        EXPECT_GT(phone->kbps, 0);
        EXPECT_LE(phone->kbps, 64);
        EXPECT_LE(phone->kbps, desktop->kbps);
        EXPECT_NEAR(phone->seconds, desktop->seconds, 0.06);
    }

    const std::vector<std::string> textures = filesBelow(assets / "atf-dsk");
    ASSERT_GT(textures.size(), 300u);
    for (const std::string& id : textures) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(id.ends_with(".atf"));
        const std::string stem = id.substr(0, id.size() - 4);
        ASSERT_TRUE(fs::exists(assets / "png-and" / (stem + ".png"))) << "no Android twin";
        if (!stem.ends_with("HALF")) continue;
        const std::string full = stem.substr(0, stem.size() - 4) + "FULL.png";
        auto half = pngSize(assets / "png-and" / (stem + ".png")), whole = pngSize(assets / "png-and" / full);
        ASSERT_TRUE(half && whole) << full;
        EXPECT_NEAR(double(half->first), whole->first / 2.0, 1.0);
        EXPECT_NEAR(double(half->second), whole->second / 2.0, 1.0);
    }
}

// The walk above finds only what the desktop folder holds: every piece the music and ambient tracks list, the
// side modes' among them, is built into both folders.
TEST(AndroidTwinsTest, EveryPieceOfTheMusicAndAmbientTracksIsBuiltForBothFolders) {
    const fs::path assets = assetsDir();
    const OruMusic music;
    const OruAmbient ambient;
    int listed = 0;
    for (const AudioList* list :
         {static_cast<const AudioList*>(&music), static_cast<const AudioList*>(&ambient)})
        for (const AudioList::Entry& entry : list->audio) {
            const auto* file = std::get_if<std::string>(&entry);
            if (!file) continue;
            SCOPED_TRACE(*file);
            ++listed;
            EXPECT_TRUE(fs::exists(assets / "mp3" / *file));
            EXPECT_TRUE(fs::exists(assets / "mp3-and" / *file));
        }
    EXPECT_GT(listed, 0);
}
