// Feeds outside bytes to the AMF3 reader, generic and into records, optionally through zlib first, and writes
// back whatever decoded. First byte: bit 0 inflates the rest first; bits 1-2 pick the root record type.
#include "platform/bytes/Amf.h"
#include "platform/bytes/AmfRecord.h"
#include "platform/bytes/Zlib.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// Node and Edge point at each other, so one of them has to be declared ahead.
struct Edge;
// Together with Edge this forms a graph in which a decoded record can lead back to itself,
// directly or through lookup.
struct Node {
    int id = 0;
    double x = 0;
    std::vector<Edge*> edges;
    std::vector<std::pair<Node*, Edge*>> lookup;
    GW_RECORD(Node, id, x, edges, lookup)
};
struct Edge {
    Node* a = nullptr;
    Node* b = nullptr;
    uint32_t type = 0;
    GW_RECORD(Edge, a, b, type)
};
// Gathers many field shapes in one record: scalars, optionals, nested containers, a map, shared
// bytes, an untyped value and a link to its own type.
struct Everything {
    bool flag = false;
    std::string text;
    std::optional<std::string> maybe;
    std::vector<std::string> texts;
    std::vector<int32_t> ints;
    std::vector<uint32_t> uints;
    std::vector<double> reals;
    std::vector<std::optional<std::vector<std::optional<bool>>>> lookups;
    std::map<std::string, int> labels;
    std::vector<Node*> nodes;
    std::shared_ptr<gw::ByteArray> blob;
    gw::AmfValue any;
    Everything* next = nullptr;
    GW_RECORD(Everything, flag, text, maybe, texts, ints, uints, reals, lookups, labels, nodes, blob, any,
              next)
};

// Returns a value only so that it can initialise a static, which runs the registration once per
// process.
bool registerOnce() {
    gw::ClassAliases::registerRecord<Node>("a.Node");
    gw::ClassAliases::registerRecord<Edge>("a.Edge");
    gw::ClassAliases::registerRecord<Everything>("a.Everything");
    return true;
}

// Decodes, encodes and decodes again. The second result is dropped, not compared, so this
// exercises the code without checking that the values match.
template <class T> void asRecord(const uint8_t* data, std::size_t size) {
    if (auto rec = gw::amfDecodeRecord<T>(data, size)) {
        auto out = gw::amfEncodeRecord(*rec);
        if (out) gw::amfDecodeRecord<T>(*out);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static bool registered = registerOnce();
    (void)registered;
    // The mode byte must exist, but the body after it may be empty and still goes on to the
    // decoders.
    if (size < 1) return 0;
    uint8_t mode = data[0];
    ++data;
    --size;

    // Declared outside the branch because data points into this buffer until the function returns.
    std::optional<std::vector<uint8_t>> inflated;
    if (mode & 1) {
        // Output is limited to 1 MiB, so a small input cannot expand without bound.
        inflated = gw::zlibUncompress(data, size, std::size_t{1} << 20);
        if (!inflated) return 0;
        data = inflated->data();
        size = inflated->size();
    }

    if (auto doc = gw::amfDecode(data, size)) {
        if (auto out = gw::amfEncode(doc->value)) gw::amfDecode(*out);
    }
    // Mode 3, for example, inflates and then reads Everything: bit 0 is set and the shifted value
    // is 1. Values 2 and 3 both read Edge.
    switch ((mode >> 1) & 3) {
    case 0:
        asRecord<Node>(data, size);
        break;
    case 1:
        asRecord<Everything>(data, size);
        break;
    default:
        asRecord<Edge>(data, size);
        break;
    }
    return 0;
}
