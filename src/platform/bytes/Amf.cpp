/*
 * Decodes and encodes one AMF3 value at a time. Every decode goes through decodeAt, which runs an
 * AmfReader over the bytes and reports how many it used: the amfDecode forms ignore that count,
 * while readObject moves the array's position by it. Encoding runs an AmfWriter, and writeObject
 * touches the array only after the whole value has been encoded, so a failed write adds nothing.
 */
#include "platform/bytes/Amf.h"

#include <algorithm>
#include <new>

namespace gw {

namespace {
std::optional<AmfDocument> decodeAt(const uint8_t* data, std::size_t size, std::size_t budget,
                                    std::size_t& used, std::string* error) {
    // The budget keeps a decode to a small multiple of its input; a machine that cannot give even that much
    // still gets a failure, not an abort.
    try {
        AmfDocument doc;
        // The document holds the heap that the reader fills, so the objects its value points at
        // outlive the reader.
        doc.heap = std::make_shared<AmfHeap>();
        AmfReader reader(data, size, *doc.heap, budget);
        if (!reader.read(doc.value)) {
            if (error) *error = reader.error();
            return std::nullopt;
        }
        used = reader.position();
        doc.notes = std::move(reader.notes());
        doc.notesDropped = reader.notesDropped();
        return doc;
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while decoding " + std::to_string(size) + " bytes";
        return std::nullopt;
    }
}
} // namespace

std::optional<AmfDocument> amfDecode(const uint8_t* data, std::size_t size, std::string* error) {
    return amfDecodeWithin(data, size, AmfReader::defaultBudget(size), error);
}

std::optional<AmfDocument> amfDecodeWithin(const uint8_t* data, std::size_t size, std::size_t budget,
                                           std::string* error) {
    // Bytes left over after the first value are neither an error nor reported.
    std::size_t used = 0;
    return decodeAt(data, size, budget, used, error);
}

std::optional<AmfDocument> readObject(ByteArray& bytes, std::string* error) {
    // A position past the end is clamped to the length, as the subtraction below would otherwise
    // wrap round. The decode then gets zero bytes and fails as a truncated stream.
    std::size_t start = std::min(bytes.position(), bytes.length());
    std::size_t used = 0;
    std::size_t size = bytes.length() - start;
    auto doc = decodeAt(bytes.bytes() + start, size, AmfReader::defaultBudget(size), used, error);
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
