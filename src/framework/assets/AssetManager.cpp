/*
 * Holds the one current source and the registration flag in function-local statics, which are
 * created on first use and so do not depend on the order of static initialization. The source is
 * owned here; replacing or resetting it destroys the old one.
 */
#include "framework/assets/AssetManager.h"

#include "platform/bytes/ClassAliases.h"

namespace {
std::unique_ptr<AbstractAssetSource>& current() {
    static std::unique_ptr<AbstractAssetSource> source;
    return source;
}
bool& classesRegistered() {
    static bool done = false;
    return done;
}
} // namespace

void AssetManager::setAssetSource(std::unique_ptr<AbstractAssetSource> source) {
    current() = std::move(source);
}

AbstractAssetSource& AssetManager::assetSource() {
    // Created on demand, also after reset or after a null source was set, so the returned
    // reference always has an object behind it.
    if (!current()) current() = std::make_unique<AbstractAssetSource>();
    return *current();
}

std::optional<std::string> AssetManager::getStringFromBytes(const std::string& id) {
    auto bytes = getByteArray(id);
    if (!bytes) return std::nullopt;
    return std::string(bytes->data().begin(), bytes->data().end());
}

void AssetManager::registerClasses() {
    if (classesRegistered()) return;
    classesRegistered() = true;
    gw::ClassAliases::registerName(gw::RuntimeAliases::DICTIONARY);
    gw::ClassAliases::registerName(gw::RuntimeAliases::BYTE_ARRAY);
    gw::ClassAliases::registerName(gw::RuntimeAliases::STRING);
}

void AssetManager::reset() {
    current().reset();
    classesRegistered() = false;
}
