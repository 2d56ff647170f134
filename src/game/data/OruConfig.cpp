/*
 * Restores every setting by expanding the header's table into assignments.
 */
#include "game/data/OruConfig.h"

void OruConfig::resetDefaults() {
#define ORU_CONFIG_RESET(type, name, value) name = value;
    ORU_CONFIG_SETTINGS(ORU_CONFIG_RESET)
#undef ORU_CONFIG_RESET
}
