#pragma once

#include "game/town/animals/AbstractAnimal.h"
#include "game/town/buildings/BuildingPart.h"

#include <memory>
#include <vector>

class Building;
class BuildingData;
class KavuClip;
class KavuPlayer;

// The ambient animals of a building, made from the children of its two animal clips by the first three
// letters of their names ("cat", "dog", "rat", "bat", "fis") and updated once per building update.
class BuildingAnimals : public BuildingPart {
public:
    BuildingAnimals(const std::shared_ptr<BuildingData>& buildingData, Building& building);
    ~BuildingAnimals() override;
    // Makes every building that is initialised from now on hold its animals.
    static void install();

    Building* building;
    std::unique_ptr<KavuPlayer> kavuPlayerBack, kavuPlayerFore;

    void load() override;
    void unload() override;
    void destroy() override { unload(); }
    void update() override;
    gw::DisplayObject* layer(BuildingLayer slot) const override;

    const std::vector<std::unique_ptr<AbstractAnimal>>& animals() const { return _animals; }
    // Makes the animals of a player's clip; exposed so a clip made in code can be spawned without atlases.
    void spawn(KavuPlayer& player);

private:
    std::shared_ptr<KavuClip> _kavuClipBack, _kavuClipFore;
    std::vector<std::unique_ptr<AbstractAnimal>> _animals;
};
