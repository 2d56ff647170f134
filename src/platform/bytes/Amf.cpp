#include "platform/bytes/Amf.h"

#include <algorithm>

namespace gw {

namespace {
std::optional<AmfDocument> decodeAt(const uint8_t* data, std::size_t size, std::size_t& used,
                                    std::string* error) {
    AmfDocument doc{std::make_shared<AmfHeap>(), {}};
    AmfReader reader(data, size, *doc.heap, AmfReader::defaultBudget(size));
    if (!reader.read(doc.value)) {
        if (error) *error = reader.error();
        return std::nullopt;
    }
    used = reader.position();
    return doc;
}
} // namespace

std::optional<AmfDocument> amfDecode(const uint8_t* data, std::size_t size, std::string* error) {
    std::size_t used = 0;
    return decodeAt(data, size, used, error);
}

std::optional<AmfDocument> readObject(ByteArray& bytes, std::string* error) {
    std::size_t start = std::min(bytes.position(), bytes.length());
    std::size_t used = 0;
    auto doc = decodeAt(bytes.bytes() + start, bytes.length() - start, used, error);
    if (doc) bytes.setPosition(start + used);
    return doc;
}

std::optional<std::vector<uint8_t>> amfEncode(const AmfValue& value, std::string* error) {
    AmfWriter w;
    if (!w.write(value)) {
        if (error) *error = w.error();
        return std::nullopt;
    }
    return w.take();
}

bool writeObject(ByteArray& bytes, const AmfValue& value, std::string* error) {
    auto out = amfEncode(value, error);
    if (!out) return false;
    bytes.writeRaw(out->data(), out->size());
    return true;
}

} // namespace gw
