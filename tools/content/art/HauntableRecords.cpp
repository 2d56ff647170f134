/*
 * Turns a building's placed hauntables into the records of its kinds and lists the images its
 * atlas needs. addHauntableRecords first walks the placements, refilling their boxes and counting
 * them by kind, then walks the kinds it met, exporting a clip for each. checkHauntedLabels must
 * pass before a clip is kept and its record filled. hauntableAtlasImages reads those records back,
 * so it has to run after them on the same building data.
 */
#include "content/art/HauntableRecords.h"

#include "content/art/HauntableArt.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/export/KavuExporter.h"
#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/bytes/AmfValue.h"

#include <map>
#include <set>
#include <stdexcept>

namespace gw::content {

void checkHauntedLabels(const KavuClip& clip, const HauntableKindSpec& kind, const std::string& file) {
    std::string where = file + ": kind " + std::to_string(kind.id) + ": its possessed clip";
    const KavuLayer* root = clip.root;
    // The tests run left to right, each guarding the next: the root must exist before its type is
    // read, and its libraryID must be in range before it indexes the library, whose entry may
    // still be null.
    if (!root || root->type != KavuLayer::TIMELINE || root->libraryID < 0 ||
        root->libraryID >= static_cast<int>(clip.timelineLibrary.size()) ||
        !clip.timelineLibrary[root->libraryID])
        throw std::runtime_error(where + " has no root timeline");
    const auto& labels = clip.timelineLibrary[root->libraryID]->frameLabels;
    // A kind that moves and has powers 3 and 7 wants "still", "move", "haunt3" and "haunt7". The
    // first one missing in that order is the one named in the error.
    std::vector<std::string> wanted = {"still"};
    if (kind.moveType != HauntableData::MOVE_NONE) wanted.push_back("move");
    for (const HauntablePowerSpec& p : kind.powers)
        wanted.push_back("haunt" + std::to_string(p.id));
    for (const std::string& label : wanted)
        if (!labels.count(label)) throw std::runtime_error(where + " has no label \"" + label + "\"");
}

void addHauntableRecords(BuildingData& data, AmfHeap& heap, std::vector<std::shared_ptr<KavuClip>>& clips,
                         const std::vector<HauntableKindSpec>& catalogue, const std::string& file) {
    std::vector<int> order;
    std::map<int, int> instances;
    for (size_t i = 0; i < data.physicsHauntableList.size(); ++i) {
        PhysicsGroup* g = data.physicsHauntableList[i];
        // Null entries are skipped but still counted by i, so the number in the error below is the
        // one-based position in the whole list.
        if (!g) continue;
        auto kind = findHauntableKind(catalogue, g->id);
        if (!kind)
            throw std::runtime_error(file + ": hauntable #" + std::to_string(i + 1) + " is of kind " +
                                     std::to_string(g->id) + ", which " + HAUNTABLE_CATALOGUE_DIR + " lacks");
        // Boxes already in the group are dropped first, so it ends with exactly the catalogue's
        // boxes. Each placement gets PhysicsBox objects of its own.
        g->boxes.clear();
        for (const HauntableBox& b : kind->boxes) {
            PhysicsBox* box = heap.make<PhysicsBox>();
            box->x = b.x, box->y = b.y, box->w = b.w, box->h = b.h, box->r = b.r;
            g->boxes.push_back(box);
        }
        // A kind's count starts at 0, so only its first placement adds it to order. Placements of
        // kinds 5, 9, 5 give the order 5, 9 with 2 and 1 instances.
        if (instances[g->id]++ == 0) order.push_back(g->id);
    }
    for (int id : order) {
        // The lookup can be dereferenced untested, since each id in order was found in the same
        // catalogue by the loop above.
        const HauntableKindSpec kind = *findHauntableKind(catalogue, id);
        KavuExporter::ImageLibrary library;
        KavuExportOptions options = hauntedClipOptions();
        std::shared_ptr<KavuClip> clip = KavuExporter::exportMovieClip(hauntedClip(kind), library, &options);
        if (!clip)
            throw std::runtime_error(file + ": the possessed clip of kind " + std::to_string(id) + " failed");
        checkHauntedLabels(*clip, kind, file);
        // The record below holds only a raw pointer to the clip, so this shared pointer has to
        // stay in clips for as long as the record is used.
        clips.push_back(clip);
        HauntableData* r = heap.make<HauntableData>();
        r->hauntableID = id;
        r->unhauntedImageID = id;
        r->unhauntedCenter = heap.make<Vector2D>(kind.stillCentreX, kind.stillCentreY);
        r->kavuClip = clip.get();
        r->instances = instances[id];
        r->moveType = kind.moveType;
        r->moveStrength = kind.moveStrength;
        if (!kind.moveSound.empty()) r->moveSound = kind.moveSound;
        r->isSolid = kind.solid;
        r->ropeColour = static_cast<int32_t>(kind.ropeColour);
        for (const HauntablePowerSpec& p : kind.powers) {
            HauntPower* power = heap.make<HauntPower>();
            power->powerID = p.id;
            power->powerName = p.name;
            if (!p.sound.empty()) power->sound = p.sound;
            power->soundDelay = p.delay;
            power->level = p.level;
            power->strength = p.strength;
            power->volume = p.volume;
            power->length = p.length;
            r->powers.push_back(power);
        }
        data.hauntables.push_back(r);
    }
}

std::vector<AtlasImage> hauntableAtlasImages(const BuildingData& data,
                                             const std::vector<HauntableKindSpec>& catalogue,
                                             double quality) {
    std::vector<AtlasImage> images;
    // The set keeps one entry for each colour, so two hanging kinds with the same rope colour add
    // its images once.
    std::set<uint32_t> ropes;
    for (const HauntableData* r : data.hauntables) {
        if (!r) continue;
        auto kind = findHauntableKind(catalogue, r->hauntableID);
        // An unknown kind is passed over here, while addHauntableRecords throws for it.
        if (!kind) continue;
        // The scale is the inverse of the quality: 0.5 gives 2. The quality must not be zero.
        images.push_back(hauntableStillImage(*kind, 1 / quality));
        if (kind->moveType == HauntableData::MOVE_HANG) ropes.insert(kind->ropeColour);
    }
    for (uint32_t colour : ropes)
        for (AtlasImage& img : ropeImages(colour))
            images.push_back(std::move(img));
    // The possessed rope images are added once, however many colours there are, and not at all
    // when no kind hangs.
    if (!ropes.empty())
        for (AtlasImage& img : ropeImages(0, true))
            images.push_back(std::move(img));
    return images;
}

} // namespace gw::content
