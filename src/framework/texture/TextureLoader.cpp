#include "framework/texture/TextureLoader.h"

#include "framework/texture/TextureData.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Timers.h"

#include <exception>

TextureLoader::TextureLoader(TextureData& data, size_t part, std::string assetId, Kind kind,
                             gw::TextureOptions options, std::weak_ptr<bool> loadToken)
    : _data(data), _part(part), _assetId(std::move(assetId)), _kind(kind), _options(options),
      _loadToken(std::move(loadToken)) {}

TextureLoader::~TextureLoader() {
    if (_work.valid()) _work.wait();
}

void TextureLoader::start(std::vector<uint8_t> bytes) {
    TextureData* data = &_data;
    size_t part = _part;
    std::weak_ptr<bool> token = _loadToken;
    auto deliver = [data, part, token](std::shared_ptr<gw::ConcreteTexture> texture) {
        gw::MainQueue::post([data, part, token, texture] {
            auto live = token.lock();
            if (live && *live) data->onPartLoaded(part, texture);
        });
    };
    if (_kind == Kind::Atf) {
        // Compressed blocks need no decoding; the upload happens when the texture is first drawn.
        deliver(gw::ConcreteTexture::fromAtf(std::move(bytes), _options));
        return;
    }
    gw::TextureOptions options = _options;
    _work = std::async(std::launch::async, [bytes = std::move(bytes), options, deliver] {
        // A decode that throws (memory for a huge image) still answers, with no texture, so the batch ends.
        std::shared_ptr<gw::ConcreteTexture> texture;
        try {
            texture = gw::ConcreteTexture::fromPng(bytes, options);
        } catch (const std::exception&) {
            texture = nullptr;
        }
        deliver(std::move(texture));
    });
}
