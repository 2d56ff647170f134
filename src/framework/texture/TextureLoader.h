#pragma once

#include "platform/display/Texture.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TextureData;

// Makes one part's texture off the frame: a PNG is decoded on a worker thread, compressed data is wrapped
// as it is; either way the result reaches the atlas between frames, through the runtime's main queue.
class TextureLoader {
public:
    enum class Kind { Png, Atf };

    TextureLoader(TextureData& data, size_t part, std::string assetId, Kind kind, gw::TextureOptions options,
                  std::weak_ptr<bool> loadToken);
    // Waits for a decode still running; its result is then dropped.
    ~TextureLoader();

    void start(std::vector<uint8_t> bytes);

private:
    TextureData& _data;
    size_t _part;
    std::string _assetId;
    Kind _kind;
    gw::TextureOptions _options;
    std::weak_ptr<bool> _loadToken;
    std::future<void> _work;
};
