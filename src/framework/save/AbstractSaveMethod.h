#pragma once

#include "platform/bytes/ByteArray.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the save slots are kept. The base keeps nothing: it reads no list and stores nowhere.
class AbstractSaveMethod {
public:
    using Slots = std::vector<std::shared_ptr<gw::ByteArray>>; // slot n at index n; null: never written

    explicit AbstractSaveMethod(std::string location = "saveData") : _location(std::move(location)) {}
    virtual ~AbstractSaveMethod() = default;

    const std::string& location() const { return _location; }
    virtual std::optional<Slots> loadSlots() { return std::nullopt; }
    // False when the list could not be stored, or (for a method that stores on a thread of its own) could not
    // be handed over to be stored.
    virtual bool saveSlots(const Slots&) { return true; }
    // Returns once every list handed over has been stored or has failed.
    virtual void flush() {}
    // Keeps a slot's bytes that its reader cannot use somewhere the next save does not write; false when
    // they could not be kept (the slot must then not be written over). The base stores nothing to lose.
    virtual bool setAsideSlot(int, const gw::ByteArray&) { return true; }

protected:
    std::string _location;
};
