#pragma once

#include "framework/apis/API.h"
#include "framework/control/ControlManager.h"
#include "framework/files/TempFolders.h"
#include "framework/save/FileSaveMethod.h"
#include "framework/save/SaveManager.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "platform/bytes/AmfRecord.h"

#include <memory>

// A fresh run of the game's statistics with the save file in a per-test storage folder.
class GameStatsTest : public TempFolders {
protected:
    void SetUp() override {
        TempFolders::SetUp();
        OruConfig::resetDefaults();
        OruGameStats::resetRun();
        OruGameStats::registerClasses();
        ControlManager::reset();
        API::reset();
        newRun();
    }
    void TearDown() override {
        OruGameStats::resetRun();
        OruConfig::resetDefaults();
        API::reset();
        SaveManager::reset();
        TempFolders::TearDown();
    }
    // What the next start of the game sees: nothing in memory, the file on disk.
    static void newRun() {
        OruGameStats::resetRun();
        SaveManager::reset();
        SaveManager::setSaveMethod(std::make_unique<FileSaveMethod>());
    }
    static void newGame(GameType type) {
        OruGameStats::gameType = type;
        OruGameStats::reset();
    }
    // The record in the game's slot as the file holds it (read through a fresh run of the slots).
    std::shared_ptr<OruGameSave> storedRecord() const {
        SaveManager::flush();
        FileSaveMethod method;
        auto slots = method.loadSlots();
        if (!slots || slots->size() <= 1 || !(*slots)[1]) return nullptr;
        return gw::amfDecodeRecord<OruGameSave>((*slots)[1]->data());
    }
    // Puts bytes into the game's slot and starts a new run over them.
    static void storeRecordBytes(std::vector<uint8_t> bytes) {
        SaveManager::saveToSlot(std::make_shared<gw::ByteArray>(std::move(bytes)), 1);
        newRun();
    }
    static void storeRecord(const OruGameSave& rec) { storeRecordBytes(*gw::amfEncodeRecord(rec)); }
};
