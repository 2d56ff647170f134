/*
 * Converts the slot list to and from an AMF array and moves it between memory and one file.
 * Loading goes through a StoreFile, with decodeSlots deciding whether the bytes are usable; saving
 * encodes on the calling thread and hands the bytes to a SaveWriter. saveSlots asks the store
 * whether the file may be written before each save.
 */
#include "framework/save/FileSaveMethod.h"

#include "framework/files/FileManager.h"

#include "platform/bytes/Amf.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <charconv>

namespace fs = std::filesystem;

fs::path FileSaveMethod::file() const {
    return gw::Files::storageDir() / (_location + ".sav");
}

std::optional<AbstractSaveMethod::Slots> FileSaveMethod::decodeSlots(const std::vector<uint8_t>& data,
                                                                     std::string* error) {
    auto doc = gw::amfDecode(data, error);
    if (!doc) return std::nullopt;
    const gw::AmfArray* array = doc->value.asArray();
    if (!array) {
        if (error) *error = "the file holds no array";
        return std::nullopt;
    }
    Slots slots;
    auto put = [&](std::size_t index, const gw::AmfValue& v) {
        // An entry past the limit or of another type is skipped without failing the file. Gaps
        // become null: if only index 5 is present, the list has six elements and the first five
        // are null.
        if (index >= MAX_SLOTS || !v.asByteArray()) return;
        if (slots.size() <= index) slots.resize(index + 1);
        slots[index] = v.asByteArray();
    };
    for (std::size_t i = 0; i < array->dense.size(); ++i)
        put(i, array->dense[i]);
    // Slots may also arrive under text keys. The whole key must be a number: "12" is slot 12,
    // while "12a" and "-1" are ignored.
    for (const auto& [key, value] : array->associative) {
        std::size_t index;
        auto [end, ec] = std::from_chars(key->data(), key->data() + key->size(), index);
        if (ec == std::errc() && end == key->data() + key->size()) put(index, value);
    }
    return slots;
}

std::vector<uint8_t> FileSaveMethod::encodeSlots(const Slots& slots) {
    gw::AmfWriter w;
    w.beginDenseArray(slots.size());
    for (const auto& slot : slots) {
        // An empty slot still writes a placeholder, so the slots after it keep their index;
        // decoding turns it back into null.
        if (slot)
            w.writeByteArray(*slot);
        else
            w.writeUndefined();
    }
    return w.take();
}

std::optional<AbstractSaveMethod::Slots> FileSaveMethod::loadSlots() {
    _store.emplace(file());
    Slots slots;
    // The returned bool tells the store whether the bytes could be used. slots is replaced only on
    // success, so a failed read ends in an empty list and this method never returns nullopt.
    _store->read([&slots](const std::vector<uint8_t>& data, std::string& why) {
        auto decoded = decodeSlots(data, &why);
        if (decoded) slots = std::move(*decoded);
        return decoded.has_value();
    });
    return slots;
}

bool FileSaveMethod::saveSlots(const Slots& slots) {
    if (!_store) _store.emplace(file());
    if (!_store->writable()) {
        // Each refused save returns false, but only the first is logged.
        if (!_refusalLogged)
            gw::logLine("[FileSaveMethod.saveSlots] " + file().string() +
                        " not written: the earlier file is kept as it was for this run");
        _refusalLogged = true;
        return false;
    }
    if (!_writer) _writer = std::make_unique<SaveWriter>(file());
    // True means handed over, not yet on disk; a write that fails later is reported by the
    // writer's log line.
    _writer->submit(encodeSlots(slots));
    return true;
}

void FileSaveMethod::flush() {
    if (_writer) _writer->flush();
}

bool FileSaveMethod::setAsideSlot(int slotID, const gw::ByteArray& bytes) {
    fs::path base = file();
    base += ".slot" + std::to_string(slotID);
    std::string error;
    auto to = gw::StoreFile::copyName(base, error);
    gw::ByteArray copy(bytes.data());
    // Fails when no name for the copy could be found or when the copy could not be written; the
    // log line tells the two apart.
    if (!to || !FileManager::saveBytesFile(*to, copy)) {
        gw::logLine("[FileSaveMethod.setAsideSlot] slot " + std::to_string(slotID) + " cannot be kept" +
                    (to ? " in " + to->string() : ": " + error));
        return false;
    }
    gw::logLine("[FileSaveMethod.setAsideSlot] slot " + std::to_string(slotID) + " kept in " +
                to->filename().string());
    return true;
}
