/*
 * Both operations throw std::logic_error here, so a concrete service must override load and save
 * before they are called.
 */
#include "framework/apis/AbstractCloudSaves.h"

#include <stdexcept>

gw::Signal<const std::any&>& AbstractCloudSaves::load() {
    throw std::logic_error("[AbstractCloudSaves.load] Abstract implementation");
}

gw::Signal<bool>& AbstractCloudSaves::save(const std::any&) {
    throw std::logic_error("[AbstractCloudSaves.save] Abstract implementation");
}
