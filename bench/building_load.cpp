// Loading each shipped building: inflating its data file, decoding the records, and making the building's
// parts from them. The build's own assets are read (run from the build folder, or set GLOOMWICK_BUILD_DIR).
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/Zlib.h"
#include "platform/runtime/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Benchmarks pick a name by index through state.range(0). The DenseRange(0, 5) registrations cover
// these six, so a new name needs a higher upper bound there.
const char* const NAMES[] = {"museum", "hospital", "clock", "theatre", "ship", "tutorial"};

// With GLOOMWICK_BUILD_DIR=out this gives out/app; without it, ./app.
std::filesystem::path appDir() {
    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / "app";
}

// A file that cannot be opened gives an empty vector rather than an error, which inflate() checks
// for.
std::vector<uint8_t> fileOf(const std::string& name) {
    std::ifstream in(appDir() / "assets/amf" / BuildingData::assetId(name), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

void inflate(benchmark::State& state) {
    // Read before the loop, so disk time is not measured.
    std::vector<uint8_t> file = fileOf(NAMES[state.range(0)]);
    if (file.empty()) return state.SkipWithError("no building file: build the content first");
    for (auto _ : state)
        benchmark::DoNotOptimize(gw::zlibUncompress(file.data(), file.size(), gw::DEFAULT_INFLATE_CAP));
    state.SetLabel(NAMES[state.range(0)]);
}

// The decode of the inflated records alone, to set against the inflate above.
void decode(benchmark::State& state) {
    // The record classes are registered before the loop decodes into them.
    BuildingData::registerClasses();
    std::vector<uint8_t> file = fileOf(NAMES[state.range(0)]);
    auto inflated = gw::zlibUncompress(file.data(), file.size(), gw::DEFAULT_INFLATE_CAP);
    // A failed inflate leaves nothing to decode, so the benchmark is skipped here, before the
    // dereference in the loop.
    if (!inflated) return state.SkipWithError("no building file: build the content first");
    for (auto _ : state)
        benchmark::DoNotOptimize(gw::amfDecodeRecord<BuildingData>(*inflated));
    state.SetLabel(NAMES[state.range(0)]);
}

void init(benchmark::State& state) {
    // The app folder, the asset source and the "amf" location are set before the first Building is
    // made, outside the timed loop.
    gw::Files::setAppDir(appDir());
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
    AssetManager::addAssetTypeSource("amf", "amf/");
    for (auto _ : state) {
        // A new Building each time round, so its construction and destruction are timed together
        // with init().
        Building b(1, NAMES[state.range(0)], nullptr);
        if (!b.init()) return state.SkipWithError("the building did not initialise");
        benchmark::DoNotOptimize(b.graph.get());
    }
    state.SetLabel(NAMES[state.range(0)]);
}

} // namespace

BENCHMARK(inflate)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(decode)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(init)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
