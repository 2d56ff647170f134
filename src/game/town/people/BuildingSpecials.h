#pragma once

#include "game/town/actions/HauntTriggers.h"
#include "game/town/buildings/BuildingPart.h"

#include "framework/maths/Vector2D.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Building;
class BuildingData;
class KavuClip;
class KavuPlayer;

// The special persons of a building: each dies when its own hauntable is haunted with its last power, and
// its ghost rises from the body and joins the ghosts found.
class BuildingSpecials : public BuildingPart, public HauntTriggers {
public:
    BuildingSpecials(const std::shared_ptr<BuildingData>& buildingData, std::vector<int> specialsList,
                     Building& building);
    ~BuildingSpecials() override;
    // Makes every building that is initialised from now on hold its special persons.
    static void install();

    Building* building;
    std::vector<int> specialsList;

    void load() override;
    void unload() override;
    void destroy() override { unload(); }
    void update() override;
    gw::DisplayObject* layer(BuildingLayer slot) const override;

    void checkHauntableTrigger(int hauntableID) override;
    void checkHauntablePreTrigger(int hauntableID) override;

    // For tests and clips made in code: plays this clip as the specials.
    void setClip(std::shared_ptr<KavuClip> clip) { _kavuClip = std::move(clip); }
    KavuPlayer* player() const { return _kavuPlayer.get(); }
    bool isDying(const std::string& name) const;
    const std::string* nameForHauntable(int hauntableID) const;

private:
    std::shared_ptr<KavuClip> _kavuClip;
    std::unique_ptr<KavuPlayer> _kavuPlayer;
    std::map<std::string, Vector2D> _specialsPositions;
    std::map<int, std::string> _specialHauntableLookup;
    std::map<std::string, std::string> _specialDeathSounds, _specialSpeak1Sounds, _specialSpeak2Sounds;
    // The path of each special's ghost in the clip, made once.
    std::map<std::string, std::string> _specialGhostPaths;
};
