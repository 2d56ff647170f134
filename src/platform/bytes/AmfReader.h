#pragma once

#include "platform/bytes/AmfValue.h"
#include "platform/bytes/AmfWriter.h"
#include "platform/bytes/ClassAliases.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gw {

// Decodes AMF3 values from outside bytes. Typed objects whose class alias is registered become records, the
// rest generic objects; everything is allocated in the given heap. Each object referred to twice is one
// object. Every failure is reported, never crashes and never allocates past what the input can justify: a
// truncated stream, an unknown marker, a reference past its table, a length past the bytes left, nesting
// deeper than AMF_MAX_DEPTH, an externalizable class, or memory past `budget` bytes. The budget pays for
// everything the decode takes: the objects, lists, vectors, dictionaries, records, texts and byte arrays it
// makes, the copies into records, and the reader's own reference tables.
class AmfReader {
public:
    AmfReader(const uint8_t* data, std::size_t size, AmfHeap& heap, std::size_t budget);

    // Reads the next value; tables carry over to the next call, as in one stream.
    bool read(AmfValue& out);
    std::size_t position() const { return static_cast<std::size_t>(_p - _begin); }
    const std::string& error() const { return _error; }
    // The memory the decode has taken so far, as charged to its budget.
    std::size_t charged() const { return _budget - _ctx.budget; }

    // The budget the convenience decoders give a stream of `size` bytes: what the largest legitimate graphs
    // need with room to spare, and a small multiple of the input for any stream.
    static std::size_t defaultBudget(std::size_t size) { return BASE_BUDGET + size * BUDGET_PER_BYTE; }
    // The budget for a stream of `inflatedSize` bytes that came out of `compressedSize` zlib bytes: a stream
    // that inflates a thousandfold must not claim a thousand times the memory too. Real files take a few
    // tens of bytes of memory per compressed byte.
    static std::size_t compressedBudget(std::size_t compressedSize, std::size_t inflatedSize) {
        return std::min(defaultBudget(inflatedSize),
                        BASE_BUDGET + compressedSize * BUDGET_PER_COMPRESSED_BYTE);
    }
    static constexpr std::size_t BASE_BUDGET = std::size_t{4} << 20;
    static constexpr std::size_t BUDGET_PER_BYTE = 32;
    static constexpr std::size_t BUDGET_PER_COMPRESSED_BYTE = 1024;

private:
    struct Traits {
        std::shared_ptr<const AmfTraits> traits;
        const RecordClass* cls = nullptr;
        std::vector<const RecordMember*>
            resolved; // per sealed member, null when the class has no such member
    };

    bool value(AmfValue& out);
    bool fail(const std::string& why);
    bool u29(uint32_t& v) {
        if (_p < _end && !(*_p & 0x80)) { // most lengths, references and integers take one byte
            v = *_p++;
            return true;
        }
        return longU29(v);
    }
    bool longU29(uint32_t& v);
    bool need(std::size_t n, const char* what) {
        return static_cast<std::size_t>(_end - _p) >= n || truncated(what);
    }
    bool truncated(const char* what);
    bool charge(std::size_t bytes);
    // Charges what the heap has grown by since it was last looked at.
    bool chargeHeap();
    template <class T> T* make();
    // push_back that pays for the list's growth first.
    template <class List, class X> bool append(List& list, X&& x);
    template <class List> bool reserve(List& list, std::size_t n);
    bool count(uint32_t header, std::size_t unit, const char* what, std::size_t& n);
    bool string(AmfString& out);
    bool text(std::size_t n, AmfString& out);
    bool objectRef(uint32_t header, AmfValue& out);
    bool remember(const AmfValue& v);
    bool readString(AmfValue& out);
    bool readXml(AmfValue& out, bool document);
    bool readDate(AmfValue& out);
    bool readArray(AmfValue& out);
    bool readObject(AmfValue& out);
    bool readRecord(const Traits& t, AmfValue& out);
    bool setScalarInPlace(void* record, const RecordMember& m);
    bool readTraits(uint32_t header, const Traits*& out);
    bool readByteArray(AmfValue& out);
    bool readVector(AmfValue& out, AmfValue::Type kind);
    bool readDictionary(AmfValue& out);
    bool setMember(void* record, const RecordMember* m, const AmfValue& v);

    const uint8_t* _begin;
    const uint8_t* _p;
    const uint8_t* _end;
    AmfHeap& _heap;
    std::size_t _heapSeen;
    std::size_t _budget;
    AmfReadContext _ctx;
    std::vector<AmfString> _strings;
    // The object reference table in fixed chunks: it grows by one entry per object, and chunks are never
    // moved or copied as it grows.
    static constexpr std::size_t CHUNK = 1024;
    std::vector<std::unique_ptr<AmfValue[]>> _objects;
    std::size_t _objectCount = 0;
    std::vector<std::unique_ptr<Traits>> _traits; // entries stay put while nested objects add more
    int _depth = 0;
    std::string _error;
};

} // namespace gw
