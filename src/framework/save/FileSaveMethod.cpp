#include "framework/save/FileSaveMethod.h"

#include "framework/files/FileManager.h"

#include "platform/bytes/Amf.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <charconv>
#include <system_error>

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
        if (index >= MAX_SLOTS || !v.asByteArray()) return;
        if (slots.size() <= index) slots.resize(index + 1);
        slots[index] = v.asByteArray();
    };
    for (std::size_t i = 0; i < array->dense.size(); ++i)
        put(i, array->dense[i]);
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
        if (slot)
            w.writeByteArray(*slot);
        else
            w.writeUndefined();
    }
    return w.take();
}

fs::path FileSaveMethod::freeName(const fs::path& base) {
    fs::path to;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        to = base;
        if (n > 1) to += "-" + std::to_string(n);
        if (!fs::exists(to, ec)) break;
    }
    return to;
}

bool FileSaveMethod::setAside(const std::string& why) {
    fs::path from = file();
    fs::path damaged = from;
    damaged += ".damaged";
    fs::path to = freeName(damaged);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        _writable = false;
        gw::logLine("[FileSaveMethod.loadSlots] " + from.string() + " " + why +
                    " and cannot be moved aside (" + ec.message() + "); saving is off for this run");
        return false;
    }
    gw::logLine("[FileSaveMethod.loadSlots] " + from.string() + " " + why + "; moved aside to " +
                to.filename().string() + ", starting with empty slots");
    return true;
}

std::optional<AbstractSaveMethod::Slots> FileSaveMethod::loadSlots() {
    fs::path f = file();
    if (!FileManager::existsFile(f)) return Slots{};
    std::error_code ec;
    if (!fs::is_regular_file(f, ec)) {
        setAside("is not a file");
        return Slots{};
    }
    auto data = gw::Files::readAll(f);
    if (!data) {
        _writable = false; // its content is unknown: never write over it
        gw::logLine("[FileSaveMethod.loadSlots] cannot read " + f.string() + "; saving is off for this run");
        return Slots{};
    }
    std::string error;
    auto slots = decodeSlots(*data, &error);
    if (!slots) {
        setAside("cannot be decoded (" + error + ")");
        return Slots{};
    }
    return slots;
}

bool FileSaveMethod::saveSlots(const Slots& slots) {
    if (!_writable) {
        gw::logLine("[FileSaveMethod.saveSlots] not saved: the earlier save file is kept as it was");
        return false;
    }
    gw::ByteArray bytes(encodeSlots(slots));
    return FileManager::saveBytesFile(file(), bytes).has_value();
}

bool FileSaveMethod::setAsideSlot(int slotID, const gw::ByteArray& bytes) {
    fs::path base = file();
    base += ".slot" + std::to_string(slotID) + ".damaged";
    fs::path to = freeName(base);
    gw::ByteArray copy(bytes.data());
    if (!FileManager::saveBytesFile(to, copy)) {
        gw::logLine("[FileSaveMethod.setAsideSlot] slot " + std::to_string(slotID) + " cannot be kept in " +
                    to.string());
        return false;
    }
    gw::logLine("[FileSaveMethod.setAsideSlot] slot " + std::to_string(slotID) + " kept in " +
                to.filename().string());
    return true;
}
