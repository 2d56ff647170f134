#pragma once

#include "framework/save/AbstractSaveMethod.h"
#include "framework/save/SaveWriter.h"

#include "platform/runtime/StoreFile.h"

#include <filesystem>
#include <memory>
#include <optional>

// Keeps the slot list in one file, location + ".sav" in the storage folder: one AMF3 array whose element n is
// slot n as a byte array. Every save encodes the list at once and hands the bytes to its writer thread, which
// replaces the file atomically (flush waits for it). It is read as a StoreFile: a file that cannot be decoded
// is renamed aside (location + ".sav.damaged", then "-2", "-3"...) and the game starts with empty slots; a
// file that can be neither read nor moved aside is never written over: saving stays off for the run. A slot
// set aside is copied to location + ".sav.slot<n>.damaged" (then "-2", "-3"...).
class FileSaveMethod : public AbstractSaveMethod {
public:
    // Slot numbers past this are not kept: a damaged or hostile file cannot make the list grow without bound.
    static constexpr std::size_t MAX_SLOTS = 1024;

    explicit FileSaveMethod(std::string location = "saveData") : AbstractSaveMethod(std::move(location)) {}

    std::filesystem::path file() const;
    std::optional<Slots> loadSlots() override;
    bool saveSlots(const Slots& slots) override;
    void flush() override;
    bool setAsideSlot(int slotID, const gw::ByteArray& bytes) override;

    // The slots held in the bytes of a save file, or none (with the reason in `error`).
    static std::optional<Slots> decodeSlots(const std::vector<uint8_t>& data, std::string* error);
    static std::vector<uint8_t> encodeSlots(const Slots& slots);

private:
    std::optional<gw::StoreFile> _store; // from the first read or write on
    std::unique_ptr<SaveWriter> _writer; // from the first write on
    bool _refusalLogged = false;
};
