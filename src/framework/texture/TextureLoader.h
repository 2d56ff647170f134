#pragma once

#include "framework/assets/AbstractAssetSource.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Timers.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TextureData;

// Makes one part's texture off the frame: the file is read, and a PNG decoded, on a worker thread (compressed
// data is kept as it is, for its upload); the result reaches the atlas between frames, through the runtime's
// main queue as soon as the worker is done. Compressed files on the manual clock come in the next frame
// instead, the worker waited for if need be, so that such a load takes the same frames however fast the
// machine is.
class TextureLoader {
public:
    enum class Kind { Png, Atf };

    TextureLoader(TextureData& data, size_t part, std::string assetId, Kind kind, gw::TextureOptions options,
                  std::weak_ptr<bool> loadToken);
    // Waits for a job still running; its result is then dropped.
    ~TextureLoader();

    void start(AbstractAssetSource::ByteReader read);

private:
    struct Result {
        std::shared_ptr<gw::ConcreteTexture> texture;
        bool missing = false; // the file could not be read
    };
    static Result make(const AbstractAssetSource::ByteReader& read, Kind kind,
                       const gw::TextureOptions& options);
    void deliver(Result result);

    TextureData& _data;
    size_t _part;
    std::string _assetId;
    Kind _kind;
    gw::TextureOptions _options;
    std::weak_ptr<bool> _loadToken;
    std::future<void> _work;
    std::shared_ptr<Result> _result; // written by the worker before it ends
    gw::TimerHandle _collect;
};
