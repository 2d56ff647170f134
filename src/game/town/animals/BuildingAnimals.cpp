/*
 * Turns the named children of up to two clips into animal objects and drives them for a building.
 * load() wraps each clip in a player and passes it to spawn(); update() then lets the animals
 * change their players before these are rendered, and layer() hands out the drawings for stacking.
 * The animals get bare pointers to the players, so unload() drops both together; destroy() and the
 * destructor go through it too.
 */
#include "game/town/animals/BuildingAnimals.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/town/animals/BatAnimal.h"
#include "game/town/animals/CatAnimal.h"
#include "game/town/animals/DogAnimal.h"
#include "game/town/animals/FishAnimal.h"
#include "game/town/animals/RatAnimal.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "platform/display/MeshBatch.h"

namespace {

// The clip lives as long as the building data that holds it.
std::shared_ptr<KavuClip> share(const std::shared_ptr<BuildingData>& data, KavuClip* clip) {
    return data && clip ? std::shared_ptr<KavuClip>(data, clip) : nullptr;
}

} // namespace

// With null data or a missing clip the member stays null, and load() then makes no player for it.
BuildingAnimals::BuildingAnimals(const std::shared_ptr<BuildingData>& data, Building& building)
    : building(&building), _kavuClipBack(share(data, data ? data->animalsBackData : nullptr)),
      _kavuClipFore(share(data, data ? data->animalsFrontData : nullptr)) {}

BuildingAnimals::~BuildingAnimals() {
    unload();
}

void BuildingAnimals::install() {
    Building::makeAnimals = [](const std::shared_ptr<BuildingData>& data,
                               Building& b) -> std::unique_ptr<BuildingPart> {
        return std::make_unique<BuildingAnimals>(data, b);
    };
}

void BuildingAnimals::load() {
    if (_kavuClipBack) {
        kavuPlayerBack = std::make_unique<KavuPlayer>(_kavuClipBack, building->atlasNameAnimals, "ab");
        spawn(*kavuPlayerBack);
    }
    if (_kavuClipFore) {
        kavuPlayerFore = std::make_unique<KavuPlayer>(_kavuClipFore, building->atlasNameAnimals, "af");
        spawn(*kavuPlayerFore);
    }
}

void BuildingAnimals::spawn(KavuPlayer& player) {
    player.render();
    // Both flocks are made per call, so bats of the back clip do not swarm with those of the front
    // one. Their bare pointers stay valid because _animals owns the animals and is emptied only as
    // a whole.
    auto bats = std::make_shared<FlockingAnimal::Flock>();
    auto fish = std::make_shared<FlockingAnimal::Flock>();
    for (const std::string& name : player.getChildrenNames("").value_or(std::vector<std::string>{})) {
        const gw::Matrix* m = player.getStateMatrix(name);
        Vector2D start = m ? Vector2D(m->tx, m->ty) : Vector2D();
        // A child called "fish2" gives "fis"; a name shorter than three letters matches no kind
        // and ends up hidden below.
        std::string kind = name.substr(0, 3);
        if (kind == "cat") {
            _animals.push_back(std::make_unique<CatAnimal>(name, start, building, &player));
        } else if (kind == "dog") {
            _animals.push_back(std::make_unique<DogAnimal>(name, start, building, &player));
        } else if (kind == "rat") {
            _animals.push_back(std::make_unique<RatAnimal>(name, start, building, &player));
        } else if (kind == "bat") {
            auto bat = std::make_unique<BatAnimal>(name, start, building, &player, bats);
            bats->push_back(bat.get());
            _animals.push_back(std::move(bat));
        } else if (kind == "fis") {
            auto f = std::make_unique<FishAnimal>(name, start, building, &player, fish);
            fish->push_back(f.get());
            _animals.push_back(std::move(f));
        } else {
            player.gotoAndStop(1, name);
            player.setVisible(false, name);
        }
    }
    player.render();
}

void BuildingAnimals::unload() {
    for (auto* p : {&kavuPlayerBack, &kavuPlayerFore}) {
        // Skipping null players lets this run again, as it does when the destructor follows
        // destroy().
        if (!*p) continue;
        if ((*p)->graphic) (*p)->graphic->removeFromParent();
        (*p)->destroy();
        p->reset();
    }
    _animals.clear();
}

void BuildingAnimals::update() {
    // Without players, before load() or after unload(), there is nothing to move.
    if (!kavuPlayerBack && !kavuPlayerFore) return;
    for (auto& a : _animals)
        a->update();
    if (kavuPlayerBack) kavuPlayerBack->render();
    if (kavuPlayerFore) kavuPlayerFore->render();
}

gw::DisplayObject* BuildingAnimals::layer(BuildingLayer slot) const {
    if (slot == BuildingLayer::ANIMALS_BACK && kavuPlayerBack) return kavuPlayerBack->graphic;
    if (slot == BuildingLayer::ANIMALS_FORE && kavuPlayerFore) return kavuPlayerFore->graphic;
    return nullptr;
}
