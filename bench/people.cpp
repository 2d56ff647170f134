// One update of the townspeople and animals of the fullest building of the main town, every person ticking
// with its player, its band action and the fear exchange. The build's own assets are read (run from the
// build folder, or set GLOOMWICK_BUILD_DIR).
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "platform/runtime/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path appDir() {
    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / "app";
}

// The museum holds the most townspeople of the main town: twenty, two of them special.
void peopleUpdate(benchmark::State& state) {
    gw::Files::setAppDir(appDir());
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
    AssetManager::addAssetTypeSource("amf", "amf/");
    Random::seed(3);
    Person::kavuClip = KavuFormatter::getFromAmfFile("town/people/people.amf");
    if (!Person::kavuClip) return state.SkipWithError("no people clip: build the content first");
    BuildingPeople::install();
    BuildingAnimals::install();
    BuildingStats stats(20, 2);
    Building b(Building::BUILDING_MUSEUM, "museum", &stats);
    b.camBounds = {-1050, -1700, 2550, 2200};
    b.manVoices = b.womVoices = b.boyVoices = b.girVoices = {"Coward"};
    if (!b.init()) return state.SkipWithError("the museum did not initialise");
    if (b.animals) b.animals->load();
    auto* people = static_cast<BuildingPeople*>(b.people.get());
    // Calm, worried and dreading people: each band that stays in the building runs its behaviour.
    for (size_t i = 0; i < people->personList.size(); ++i)
        people->personList[i]->setFear(double(i % 3) * 20);
    for (auto _ : state) {
        b.people->update();
        if (b.animals) b.animals->update();
    }
    state.SetLabel(std::to_string(people->personList.size()) + " people");
    Building::makePeople = nullptr;
    Building::makeAnimals = nullptr;
    OruGameStats::currentFreaked = 0;
}

} // namespace

BENCHMARK(peopleUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
