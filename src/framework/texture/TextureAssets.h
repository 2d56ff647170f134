#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the atlases reach their files: through the asset service, by asset id.
class TextureAssets {
public:
    static bool exists(const std::string& id);
    static std::optional<std::vector<uint8_t>> bytes(const std::string& id);
    static std::optional<std::string> text(const std::string& id);
};
