/*
 * Maps asset ids to files under the application's asset folder: each lookup goes through resolve,
 * and an id it gives no path for counts as a missing file.
 */
#include "framework/texture/TextureAssets.h"

#include "platform/runtime/Files.h"

// Until the asset service lands: the asset folder "assets/" of the application folder.
namespace {
std::optional<std::filesystem::path> resolve(const std::string& id) {
    return gw::Files::below(gw::Files::appDir() / "assets", id);
}
} // namespace

bool TextureAssets::exists(const std::string& id) {
    auto p = resolve(id);
    return p && gw::Files::exists(*p);
}

std::optional<std::vector<uint8_t>> TextureAssets::bytes(const std::string& id) {
    auto p = resolve(id);
    if (!p || !gw::Files::exists(*p)) return std::nullopt;
    return gw::Files::readAll(*p);
}

// The bytes are copied unchanged, with no encoding check or conversion.
std::optional<std::string> TextureAssets::text(const std::string& id) {
    auto b = bytes(id);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}
