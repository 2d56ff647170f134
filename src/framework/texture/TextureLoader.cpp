#include "framework/texture/TextureLoader.h"

#include "framework/texture/TextureData.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Workers.h"

#include <exception>

TextureLoader::TextureLoader(TextureData& data, size_t part, std::string assetId, Kind kind,
                             gw::TextureOptions options, std::weak_ptr<bool> loadToken)
    : _data(data), _part(part), _assetId(std::move(assetId)), _kind(kind), _options(options),
      _loadToken(std::move(loadToken)) {}

TextureLoader::~TextureLoader() {
    _collect.cancel();
    if (_work.valid()) _work.wait();
}

TextureLoader::Result TextureLoader::make(const AbstractAssetSource::ByteReader& read, Kind kind,
                                          const gw::TextureOptions& options) {
    Result result;
    // A job that throws (memory for a huge image) still answers, with no texture, so the batch ends.
    try {
        std::optional<std::vector<uint8_t>> bytes = read ? read() : std::nullopt;
        if (!bytes) {
            result.missing = true;
            return result;
        }
        // Compressed blocks need no decoding; the upload happens when the texture is first drawn.
        result.texture = kind == Kind::Atf ? gw::ConcreteTexture::fromAtf(std::move(*bytes), options)
                                           : gw::ConcreteTexture::fromPng(*bytes, options);
    } catch (const std::exception&) {
        result.texture = nullptr;
    }
    return result;
}

void TextureLoader::deliver(Result result) {
    auto live = _loadToken.lock();
    if (!live || !*live) return;
    if (result.missing)
        _data.onPartMissing(_part);
    else
        _data.onPartLoaded(_part, std::move(result.texture));
}

void TextureLoader::start(AbstractAssetSource::ByteReader read) {
    const Kind kind = _kind;
    const gw::TextureOptions options = _options;
    _result = std::make_shared<Result>();
    // A decoded PNG answers when it is done, as it always did; compressed files on the manual clock answer in
    // the next frame.
    const bool manual = gw::Clock::isManual() && kind == Kind::Atf;
    std::shared_ptr<Result> out = _result;
    std::weak_ptr<bool> token = _loadToken;
    TextureLoader* self = this;
    try {
        _work = gw::Workers::start([read, kind, options, out, manual, token, self] {
            *out = make(read, kind, options);
            if (manual) return;
            // The loader lives while its load does: a load given up has dropped its token first.
            gw::MainQueue::post([out, token, self] {
                auto live = token.lock();
                if (live && *live) self->deliver(std::move(*out));
            });
        });
    } catch (const std::exception&) {
        // No thread to spare: the part is made here.
        *_result = make(read, kind, options);
        if (!manual) return deliver(std::move(*_result));
    }
    if (!manual) return;
    _collect = gw::Timers::after(1, [this] {
        if (_work.valid()) _work.wait();
        deliver(std::move(*_result));
    });
}
