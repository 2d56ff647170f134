#include "game/data/OruGameStats.h"

#include "game/data/BuildingStats.h"
#include "game/data/OruGameSave.h"
#include "platform/bytes/AmfRecord.h"

void OruGameStats::registerClasses() {
    gw::ClassAliases::registerRecord<OruGameSave>(OruGameSave::ALIAS);
    gw::ClassAliases::registerRecord<BuildingStats>(BuildingStats::ALIAS);
}
