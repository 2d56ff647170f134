#pragma once

#include "framework/save/AbstractSaveMethod.h"

#include <memory>

// The player's stored data as numbered slots of bytes. The list is read from the save method at the first
// slot access and written whole through it on every save.
class SaveManager {
public:
    static void setSaveMethod(std::unique_ptr<AbstractSaveMethod> method);
    static AbstractSaveMethod& saveMethod();

    // The very byte array last saved in the slot (the caller positions it); null for a slot never written.
    static std::shared_ptr<gw::ByteArray> loadFromSlot(int slotID);
    // Keeps `data` (not a copy) in the slot and hands the whole list to the method to store; false when it
    // could not be.
    static bool saveToSlot(std::shared_ptr<gw::ByteArray> data, int slotID);
    // Returns once every save handed to the method is stored or has failed: before the game ends or is put
    // in the background, and before anyone reads the file.
    static void flush();

    // Hands the bytes of a slot its reader could not use to the method to keep aside, so that writing a
    // fresh record loses nothing; false when they could not be kept. A slot without bytes needs nothing.
    static bool setAsideSlot(int slotID);

    // Forgets the method (after it finished its saves) and the list read from it.
    static void reset();

private:
    static void loadAllSlots();
    static bool saveAllSlots();
};
