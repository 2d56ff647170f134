// Feeds outside bytes to the save file's reader and writes back what it read; the game's record in each slot
// goes through the game's own load and save, and what that save writes must read back.
#include "framework/save/AbstractSaveMethod.h"
#include "framework/save/FileSaveMethod.h"
#include "framework/save/SaveManager.h"
#include "game/data/GameModes.h"
#include "game/data/OruGameSave.h"
#include "game/data/OruGameStats.h"
#include "platform/bytes/AmfRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {
// The slots in memory: nothing reaches the disk.
class MemorySaveMethod : public AbstractSaveMethod {
public:
    explicit MemorySaveMethod(Slots slots) : slots(std::move(slots)) {}
    std::optional<Slots> loadSlots() override { return slots; }
    bool saveSlots(const Slots& s) override {
        slots = s;
        return true;
    }
    Slots slots;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool registered = (OruGameStats::registerClasses(), true);
    (void)registered;
    std::vector<uint8_t> bytes(data, data + size);
    auto slots = FileSaveMethod::decodeSlots(bytes, nullptr);
    if (!slots) return 0;
    auto again = FileSaveMethod::decodeSlots(FileSaveMethod::encodeSlots(*slots), nullptr);
    if (!again || again->size() != slots->size()) __builtin_trap();

    for (std::size_t id = 0; id < slots->size(); ++id) {
        if (!(*slots)[id]) continue;
        gw::amfDecodeRecord<OruGameSave>((*slots)[id]->data());
        OruGameStats::resetRun();
        OruGameStats::saveSlotID = static_cast<int>(id);
        SaveManager::reset();
        auto method = std::make_unique<MemorySaveMethod>(*slots);
        MemorySaveMethod* memory = method.get();
        SaveManager::setSaveMethod(std::move(method));
        for (const GameMode& mode : GameModes::all()) {
            OruGameStats::gameType = mode.type;
            OruGameStats::load();
            OruGameStats::calcScore();
            OruGameStats::updateAchievements(true);
            OruGameStats::checkComplete();
        }
        if (!OruGameStats::save()) __builtin_trap();
        if (!gw::amfDecodeRecord<OruGameSave>(memory->slots[id]->data())) __builtin_trap();
    }
    OruGameStats::resetRun();
    SaveManager::reset();
    return 0;
}
