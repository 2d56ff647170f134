#pragma once

#include "platform/bytes/AmfValue.h"
#include "platform/bytes/AmfWriter.h"
#include "platform/bytes/ClassAliases.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace gw {

// Decodes AMF3 values from outside bytes. Typed objects whose class alias is registered become records, the
// rest generic objects; everything is allocated in the given heap. Each object referred to twice is one
// object. Every failure is reported, never crashes and never allocates past what the input can justify: a
// truncated stream, an unknown marker, a reference past its table, a length past the bytes left, nesting
// deeper than AMF_MAX_DEPTH, an externalizable class, copies (into records, and of class, member and vector
// type names) past `copyBudget` bytes.
class AmfReader {
public:
    AmfReader(const uint8_t* data, std::size_t size, AmfHeap& heap, std::size_t copyBudget);

    // Reads the next value; tables carry over to the next call, as in one stream.
    bool read(AmfValue& out);
    std::size_t position() const { return static_cast<std::size_t>(_p - _begin); }
    const std::string& error() const { return _error; }

    // The copy budget the convenience decoders give a stream of `size` bytes.
    static std::size_t defaultBudget(std::size_t size) { return (std::size_t{4} << 20) + size * 32; }

private:
    struct Traits {
        std::shared_ptr<const AmfTraits> traits;
        const RecordClass* cls = nullptr;
        std::vector<const RecordMember*>
            resolved; // per sealed member, null when the class has no such member
    };

    bool value(AmfValue& out);
    bool fail(const std::string& why);
    bool u29(uint32_t& v);
    bool need(std::size_t n, const char* what);
    // Names kept as their own text are paid from the copy budget: a one-byte reference can repeat a long one.
    bool copy(const AmfString& s);
    bool count(uint32_t header, std::size_t unit, const char* what, std::size_t& n);
    bool string(AmfString& out);
    bool objectRef(uint32_t header, AmfValue& out);
    bool readString(AmfValue& out);
    bool readXml(AmfValue& out, bool document);
    bool readDate(AmfValue& out);
    bool readArray(AmfValue& out);
    bool readObject(AmfValue& out);
    bool readTraits(uint32_t header, const Traits*& out);
    bool readByteArray(AmfValue& out);
    bool readVector(AmfValue& out, AmfValue::Type kind);
    bool readDictionary(AmfValue& out);
    bool setMember(void* record, const RecordMember* m, const AmfValue& v);

    const uint8_t* _begin;
    const uint8_t* _p;
    const uint8_t* _end;
    AmfHeap& _heap;
    AmfReadContext _ctx;
    std::vector<AmfString> _strings;
    std::vector<AmfValue> _objects;
    std::deque<Traits> _traits; // a deque: entries stay put while nested objects add more
    int _depth = 0;
    std::string _error;
};

} // namespace gw
