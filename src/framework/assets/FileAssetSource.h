#pragma once

#include "framework/assets/AbstractAssetSource.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Reads assets synchronously from files below the application folder: asset path + the folder of the id's
// type
// + the id. Ids are relative paths; one with a ".." segment or an absolute one is refused.
class FileAssetSource : public AbstractAssetSource {
public:
    static constexpr const char* appPrefix = "app:/";

    explicit FileAssetSource(std::string assetPath = "", bool escapePath = true)
        : _assetPath(std::move(assetPath)), _escape(escapePath) {}

    std::string getAssetPath(const std::string& id) const override { return assetPath(id, folderFor(id)); }
    std::string assetPath(const std::string& id, const std::string& folder) const;
    std::vector<std::string> listAssetsInPath(const std::string& path, bool useType = false) const override;
    bool hasAsset(const std::string& id) const override;
    ByteArrayPtr getByteArray(const std::string& id, gw::Endian endian = gw::Endian::BIG) override;
    ByteReader readerOf(const std::string& id) override;

    // Keeps letters, digits and @-_.*+/ ; every other character below 256 becomes %XX, the rest %uXXXX.
    static std::string escape(std::string_view utf8);

private:
    // The file of asset path + folder + id, none for an unsafe id.
    std::optional<std::filesystem::path> fileOf(const std::string& relative) const;
    static bool isSafeId(std::string_view id);

    std::string _assetPath;
    bool _escape;
};
