/*
 * Keeps the slot list in memory and passes it whole to the current save method. The first slot
 * access loads the list, and later reads come from memory. A list already loaded survives
 * setSaveMethod, so the method has to be set before the first access for its slots to be read.
 */
#include "framework/save/SaveManager.h"

#include "framework/save/FileSaveMethod.h"

#include "platform/runtime/Log.h"

#include <optional>

namespace {
struct State {
    std::unique_ptr<AbstractSaveMethod> method;
    std::optional<AbstractSaveMethod::Slots> slots; // none until the first access
};
State& state() {
    static State s;
    return s;
}
} // namespace

void SaveManager::setSaveMethod(std::unique_ptr<AbstractSaveMethod> method) {
    state().method = std::move(method);
}

AbstractSaveMethod& SaveManager::saveMethod() {
    // Without a method set, the base class stands in: saves report success but are kept in memory
    // only.
    if (!state().method) state().method = std::make_unique<AbstractSaveMethod>();
    return *state().method;
}

void SaveManager::loadAllSlots() {
    if (state().slots) return;
    // A failed load becomes an empty list, which counts as loaded, so it is not tried again.
    state().slots = saveMethod().loadSlots().value_or(AbstractSaveMethod::Slots{});
}

bool SaveManager::saveAllSlots() {
    // Needs a loaded list, since an empty optional must not be dereferenced; saveToSlot loads it
    // first.
    return saveMethod().saveSlots(*state().slots);
}

std::shared_ptr<gw::ByteArray> SaveManager::loadFromSlot(int slotID) {
    loadAllSlots();
    const auto& slots = *state().slots;
    if (slotID < 0 || static_cast<std::size_t>(slotID) >= slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(slotID)];
}

bool SaveManager::saveToSlot(std::shared_ptr<gw::ByteArray> data, int slotID) {
    // The same limit applies when the file is read, so a slot accepted here is not dropped at the
    // next load.
    if (slotID < 0 || static_cast<std::size_t>(slotID) >= FileSaveMethod::MAX_SLOTS) {
        gw::logLine("[SaveManager.saveToSlot] no slot " + std::to_string(slotID));
        return false;
    }
    loadAllSlots();
    auto& slots = *state().slots;
    if (slots.size() <= static_cast<std::size_t>(slotID)) slots.resize(static_cast<std::size_t>(slotID) + 1);
    // The new bytes stay in the list even if the save fails, so the next save carries them too.
    slots[static_cast<std::size_t>(slotID)] = std::move(data);
    return saveAllSlots();
}

void SaveManager::flush() {
    if (state().method) state().method->flush();
}

bool SaveManager::setAsideSlot(int slotID) {
    auto bytes = loadFromSlot(slotID);
    return !bytes || saveMethod().setAsideSlot(slotID, *bytes);
}

void SaveManager::reset() {
    // Destroys the old method; with a FileSaveMethod this waits for its writer thread to finish.
    state() = State{};
}
