#include "content/sound/Levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
namespace snd = content::sound;

namespace {

struct Heard {
    std::string id;
    double loudnessDb = 0, peakDb = 0;
};

// Every MP3 the desktop build ships, decoded as the game decodes it, measured by its asset id.
std::vector<Heard> shippedSounds() {
    const fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" / "assets" / "mp3";
    std::vector<Heard> out;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || e.path().extension() != ".mp3") continue;
        Heard h{fs::relative(e.path(), dir).generic_string()};
        std::ifstream in(e.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const std::optional<snd::Pcm> pcm = snd::decodeSound(bytes);
        EXPECT_TRUE(pcm) << h.id;
        if (!pcm) continue;
        h.loudnessDb = snd::loudnessDb(*pcm);
        h.peakDb = 20 * std::log10(std::max(pcm->peak(), 1e-10));
        out.push_back(std::move(h));
    }
    std::sort(out.begin(), out.end(), [](const Heard& a, const Heard& b) { return a.id < b.id; });
    return out;
}

} // namespace

// What a player hears of the mix: every sound, decoded as the game decodes it, within a decibel of its kind's
// loudness and with its peaks in the kind's headroom. The levels per kind are written out as a table under
// <build>/test-output/sound/, to read as one would listen.
TEST(SoundLevels, EverySoundIsAsLoudAsItsKindAndKeepsItsHeadroom) {
    const std::vector<Heard> sounds = shippedSounds();
    ASSERT_GT(sounds.size(), 200u);
    std::ostringstream table;
    table << std::fixed << std::setprecision(1)
          << "| kind | target dB | sounds | quietest dB | loudest dB | highest peak dB | loudest sound |\n"
          << "|---|---|---|---|---|---|---|\n";
    for (const snd::SoundLevel& level : snd::SOUND_LEVELS) {
        SCOPED_TRACE(level.name);
        std::vector<const Heard*> kind;
        for (const Heard& h : sounds)
            if (snd::soundKindOf(h.id) == level.kind) kind.push_back(&h);
        ASSERT_FALSE(kind.empty());
        auto byLoudness = [](const Heard* a, const Heard* b) { return a->loudnessDb < b->loudnessDb; };
        auto [quietest, loudest] = std::minmax_element(kind.begin(), kind.end(), byLoudness);
        double highestPeak = -200;
        for (const Heard* h : kind) {
            EXPECT_NEAR(h->loudnessDb, level.loudnessDb, 1.0) << h->id;
            EXPECT_LE(h->peakDb, level.peakDb) << h->id;
            highestPeak = std::max(highestPeak, h->peakDb);
        }
        table << "| " << level.name << " | " << level.loudnessDb << " | " << kind.size() << " | "
              << (*quietest)->loudnessDb << " | " << (*loudest)->loudnessDb << " | " << highestPeak << " | "
              << (*loudest)->id << " |\n";
    }
    const fs::path out = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "sound";
    fs::create_directories(out);
    std::ofstream(out / "levels.md") << table.str();
    std::cout << table.str();
}
