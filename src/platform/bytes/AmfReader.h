#pragma once

#include "platform/bytes/AmfValue.h"
#include "platform/bytes/AmfWriter.h"
#include "platform/bytes/ClassAliases.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
    // The members its records could not take so far (each record's member once, at most
    // AmfDocument::MAX_NOTES), and how many more there were.
    std::vector<AmfMemberNote>& notes() { return _notes; }
    std::size_t notesDropped() const { return _notesDropped; }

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
        bool dynamic = false;
        std::shared_ptr<const AmfTraits> traits; // for generic objects only
        const RecordClass* cls = nullptr;
        std::vector<const RecordMember*>
            resolved;                        // per sealed member, null when the class has no such member
        std::vector<std::string_view> names; // of a record class's sealed members, in the input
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
    // A text from the stream or its table; `entry` is its table entry, null for the empty text.
    struct Text;
    bool textRef(std::string_view& out, Text*& entry);
    // A text as a shared string, made the first time a value needs it.
    bool string(AmfString& out);
    // A text only looked at (class and member names), which makes nothing.
    bool name(std::string_view& out);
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
    bool setMember(const RecordClass& cls, void* record, const RecordMember* m, std::string_view name,
                   const AmfValue& v);
    void note(const RecordClass& cls, const void* record, std::string_view member, bool unknown);

    const uint8_t* _begin;
    const uint8_t* _p;
    const uint8_t* _end;
    AmfHeap& _heap;
    std::size_t _heapSeen;
    std::size_t _budget;
    AmfReadContext _ctx;
    // The string reference table. Entries point into the input, which outlives the reader; most are class
    // and member names that are only compared, so the shared string is made only for a value that holds it.
    struct Text {
        const char* data;
        std::size_t size;
        AmfString shared;
    };
    std::vector<Text> _strings;
    // The object reference table in chunks that double in size (FIRST_CHUNK, twice that, ...): it grows by
    // one entry per object, chunks are never moved or copied as it grows, and a small stream does not pay
    // for a large table.
    static constexpr std::size_t FIRST_CHUNK = 64;
    AmfValue& objectAt(std::size_t i);
    std::vector<std::unique_ptr<AmfValue[]>> _objects;
    std::size_t _objectCount = 0;
    AmfValue* _nextSlot = nullptr; // in the last chunk
    AmfValue* _chunkEnd = nullptr;
    std::vector<std::unique_ptr<Traits>> _traits; // entries stay put while nested objects add more
    int _depth = 0;
    std::string _error;
    std::vector<AmfMemberNote> _notes;
    std::size_t _notesDropped = 0;
};

} // namespace gw
