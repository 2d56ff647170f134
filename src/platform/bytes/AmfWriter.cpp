/*
 * Turns AMF3 values into bytes: a marker byte, followed where needed by a payload that is either
 * inline or an index to something already sent. write() picks the method by type, and containers
 * call it again for their contents while enter() and leave() count the depth. The string, object
 * and traits tables are numbered by first appearance, and a reader counts the same way, so one
 * entry too many or too few would shift later references. Output may be incomplete after a
 * failure, so check ok() before using it.
 */
#include "platform/bytes/AmfWriter.h"

#include "platform/bytes/ByteArray.h"
#include "platform/bytes/ClassAliases.h"

#include <bit>

namespace gw {

namespace {
constexpr uint32_t U29_MAX = 0x1FFFFFFF;
constexpr std::size_t MAX_LENGTH = 0x0FFFFFFF; // a length shares its U29 with the inline flag
} // namespace

void AmfWriter::fail(std::string why) {
    // Keeps the first reason, as later failures often follow from it. The reason must not be
    // empty, because ok() tests the text itself.
    if (_error.empty()) _error = std::move(why);
}

// Writes 29 bits in one to four bytes, high bits first; a set top bit in the first three says that
// another byte follows. 300 becomes 0x82 0x2C. The fourth byte has no such flag and carries 8
// bits, giving 7 + 7 + 7 + 8.
void AmfWriter::u29(uint32_t v) {
    // Cuts a negative integer to its 29-bit two's complement, so -1 goes out as four 0xFF bytes.
    v &= U29_MAX;
    if (v < 0x80) {
        _out.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        _out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
        _out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        _out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
        _out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
        _out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
        _out.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
        _out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
        _out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
        _out.push_back(static_cast<uint8_t>(v & 0xFF));
    }
}

// The low bit 1 marks inline content, so a length of 5 is written as 11. When n is too large, a
// zero length goes out instead and callers that get false skip the contents.
bool AmfWriter::length(std::size_t n) {
    if (n > MAX_LENGTH) {
        fail("a text or list of " + std::to_string(n) + " entries is too long for AMF3");
        u29(1);
        return false;
    }
    u29(static_cast<uint32_t>(n << 1 | 1));
    return true;
}

// Most significant byte first whatever the host's byte order: 1.0 starts with 0x3F 0xF0.
void AmfWriter::rawDouble(double d) {
    uint64_t bits = std::bit_cast<uint64_t>(d);
    for (int i = 7; i >= 0; --i)
        _out.push_back(static_cast<uint8_t>(bits >> (i * 8)));
}

bool AmfWriter::enter() {
    // Counts even when it refuses, so a caller must pair it with leave() on both paths; hence the
    // "return leave()" in the methods below.
    if (++_depth > AMF_MAX_DEPTH) {
        fail("nesting deeper than " + std::to_string(AMF_MAX_DEPTH));
        return false;
    }
    return true;
}

bool AmfWriter::objectReference(const void* p) {
    // Enters the object before its contents are written, so a cycle comes back as a reference
    // instead of recursing forever. The key is the bare address: an object must stay alive while
    // the writer is in use, or another one at the same address would be taken for it.
    auto [it, fresh] = _objects.emplace(p, _objectCount);
    if (fresh) {
        ++_objectCount;
        return false;
    }
    // The low bit 0 marks a reference, so index 3 is written as 6.
    u29(it->second << 1);
    return true;
}

void AmfWriter::writeInt(int64_t v) {
    // The range is -268435456 to 268435455. A larger int32, such as 300000000, goes out as a
    // double and reads back as one.
    if (v >= -(1 << 28) && v < (1 << 28)) {
        marker(0x04);
        u29(static_cast<uint32_t>(v));
    } else {
        writeDouble(static_cast<double>(v));
    }
}

void AmfWriter::writeDouble(double d) {
    marker(0x05);
    rawDouble(d);
}

void AmfWriter::stringNoMarker(std::string_view s) {
    // The empty text is never entered in the table.
    if (s.empty()) {
        u29(1);
        return;
    }
    if (auto it = _strings.find(std::string(s)); it != _strings.end()) {
        u29(it->second << 1);
        return;
    }
    // A text that is too long isn't entered in the table, since its characters never go out.
    if (!length(s.size())) return;
    _strings.emplace(std::string(s), static_cast<uint32_t>(_strings.size()));
    _out.insert(_out.end(), s.begin(), s.end());
}

void AmfWriter::writeString(std::string_view s) {
    marker(0x06);
    stringNoMarker(s);
}

void AmfWriter::writeXml(std::string_view s, bool document) {
    marker(document ? 0x07 : 0x0B);
    // Takes an object index without recording an address, because a reader counts this item too.
    // Without it, later references would point one object too low. The same holds for the other
    // newObject() calls.
    newObject();
    if (!length(s.size())) return;
    _out.insert(_out.end(), s.begin(), s.end());
}

void AmfWriter::writeDate(double ms) {
    marker(0x08);
    newObject();
    // The inline flag alone; a date has no length to share it with.
    u29(1);
    rawDouble(ms);
}

void AmfWriter::writeByteArray(const ByteArray& b) {
    marker(0x0C);
    if (objectReference(&b)) return;
    if (!length(b.length())) return;
    _out.insert(_out.end(), b.data().begin(), b.data().end());
}

void AmfWriter::traits(const AmfTraits& t) {
    if (auto it = _traits.find(&t); it != _traits.end()) {
        // The low bits 01 mean an inline object whose traits were already sent, so traits index 3
        // is written as 13.
        u29(it->second << 2 | 1);
        return;
    }
    if (t.members.size() > (U29_MAX >> 4)) {
        fail("too many sealed members");
        return;
    }
    // Traits are known by address, not content: two equal AmfTraits at different addresses are
    // both sent in full.
    _traits.emplace(&t, static_cast<uint32_t>(_traits.size()));
    // The member count sits above four flag bits, with 0x08 set for dynamic. Two members on a
    // dynamic class give 0x2B.
    u29(static_cast<uint32_t>(t.members.size() << 4 | (t.dynamic ? 0x0B : 0x03)));
    stringNoMarker(t.className);
    for (const auto& m : t.members)
        stringNoMarker(m);
}

void AmfWriter::writeRecord(const RecordClass& cls, const void* record) {
    marker(0x0A);
    if (objectReference(record)) return;
    if (!enter()) return leave();
    traits(*cls.traits());
    // Values go out without names, so the order of members() must match the names in the traits
    // just written.
    for (const auto& m : cls.members())
        m->write(record, *this);
    leave();
}

// Writes only the header: the caller must follow it with exactly count values, and bracket them
// with enter() and leave().
void AmfWriter::beginDenseArray(std::size_t count) {
    marker(0x09);
    newObject();
    length(count);
    u29(1); // no named elements
}

void AmfWriter::beginObjectVector(std::size_t count, std::string_view typeName, bool fixed) {
    marker(0x10);
    newObject();
    length(count);
    _out.push_back(fixed ? 1 : 0);
    stringNoMarker(typeName);
}

void AmfWriter::writeIntVector(const std::vector<int32_t>& v, bool fixed) {
    marker(0x0D);
    newObject();
    if (!length(v.size())) return;
    _out.push_back(fixed ? 1 : 0);
    for (int32_t x : v)
        for (int i = 3; i >= 0; --i)
            _out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (i * 8)));
}

void AmfWriter::writeUintVector(const std::vector<uint32_t>& v, bool fixed) {
    marker(0x0E);
    newObject();
    if (!length(v.size())) return;
    _out.push_back(fixed ? 1 : 0);
    for (uint32_t x : v)
        for (int i = 3; i >= 0; --i)
            _out.push_back(static_cast<uint8_t>(x >> (i * 8)));
}

void AmfWriter::writeDoubleVector(const std::vector<double>& v, bool fixed) {
    marker(0x0F);
    newObject();
    if (!length(v.size())) return;
    _out.push_back(fixed ? 1 : 0);
    for (double x : v)
        rawDouble(x);
}

// The caller must follow this with count pairs, each key before its value.
void AmfWriter::beginDictionary(std::size_t count, bool weakKeys) {
    marker(0x11);
    newObject();
    length(count);
    _out.push_back(weakKeys ? 1 : 0);
}

void AmfWriter::writeArray(const AmfArray& a) {
    marker(0x09);
    if (objectReference(&a)) return;
    if (!enter()) return leave();
    // The dense count comes first, but the dense values come last, after the named part and the
    // empty name that closes it.
    length(a.dense.size());
    for (const auto& [name, value] : a.associative) {
        if (!name || name->empty()) continue; // the empty name ends the named part
        stringNoMarker(*name);
        write(value);
    }
    u29(1);
    for (const auto& v : a.dense)
        write(v);
    leave();
}

void AmfWriter::writeObject(const AmfObject& o) {
    marker(0x0A);
    if (objectReference(&o)) return;
    if (!enter()) return leave();
    // Static so that its address stays the same: objects without traits then share one entry in
    // the traits table.
    static const AmfTraits anonymous{"", true, {}};
    const AmfTraits& t = o.traits ? *o.traits : anonymous;
    traits(t);
    // Writes as many values as the traits announce, filling a short sealed list with undefined;
    // fewer would make a reader take the following bytes for members.
    for (std::size_t i = 0; i < t.members.size(); ++i)
        write(i < o.sealed.size() ? o.sealed[i] : AmfValue());
    if (t.dynamic) {
        for (const auto& [name, value] : o.dynamicMembers) {
            // An empty name would close the dynamic part early, so such a member is dropped.
            if (!name || name->empty()) continue;
            stringNoMarker(*name);
            write(value);
        }
        u29(1);
    }
    leave();
}

void AmfWriter::writeVector(const AmfVector& v) {
    // Indexed by distance from VECTOR_INT, so the order must follow the enum, and kind must be one
    // of the four vector types.
    static const uint8_t markers[] = {0x0D, 0x0E, 0x0F, 0x10};
    marker(markers[static_cast<int>(v.kind) - static_cast<int>(AmfValue::Type::VECTOR_INT)]);
    if (objectReference(&v)) return;
    if (!enter()) return leave();
    if (length(v.size())) {
        _out.push_back(v.fixed ? 1 : 0);
        switch (v.kind) {
        case AmfValue::Type::VECTOR_INT:
            for (int32_t x : v.ints)
                for (int i = 3; i >= 0; --i)
                    _out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (i * 8)));
            break;
        case AmfValue::Type::VECTOR_UINT:
            for (uint32_t x : v.uints)
                for (int i = 3; i >= 0; --i)
                    _out.push_back(static_cast<uint8_t>(x >> (i * 8)));
            break;
        case AmfValue::Type::VECTOR_DOUBLE:
            for (double x : v.doubles)
                rawDouble(x);
            break;
        default:
            stringNoMarker(v.typeName);
            for (const auto& x : v.objects)
                write(x);
        }
    }
    leave();
}

void AmfWriter::writeDictionary(const AmfDictionary& d) {
    marker(0x11);
    if (objectReference(&d)) return;
    if (!enter()) return leave();
    if (length(d.entries.size())) {
        _out.push_back(d.weakKeys ? 1 : 0);
        // Keys are written as full values, so objects used as keys take part in the reference
        // table as well.
        for (const auto& [k, v] : d.entries) {
            write(k);
            write(v);
        }
    }
    leave();
}

bool AmfWriter::write(const AmfValue& v) {
    using T = AmfValue::Type;
    switch (v.type()) {
    case T::UNDEFINED:
        writeUndefined();
        break;
    case T::NULL_VALUE:
        writeNull();
        break;
    case T::BOOLEAN:
        writeBoolean(v.asBoolean());
        break;
    case T::INTEGER:
        writeInt(v.asInteger());
        break;
    case T::DOUBLE:
        writeDouble(v.asNumber());
        break;
    case T::STRING:
        writeString(v.asString());
        break;
    case T::XML_DOCUMENT:
        writeXml(v.asString(), true);
        break;
    case T::XML:
        writeXml(v.asString(), false);
        break;
    case T::DATE:
        writeDate(v.asDate());
        break;
    case T::ARRAY:
        // The pointer isn't null here, because a null handle becomes NULL_VALUE when the AmfValue
        // is built.
        writeArray(*v.asArray());
        break;
    case T::OBJECT:
        writeObject(*v.asObject());
        break;
    case T::BYTE_ARRAY:
        // A moved-from byte array keeps its type while its pointer is empty, and goes out as null.
        if (v.asByteArray())
            writeByteArray(*v.asByteArray());
        else
            writeNull();
        break;
    case T::VECTOR_INT:
    case T::VECTOR_UINT:
    case T::VECTOR_DOUBLE:
    case T::VECTOR_OBJECT:
        writeVector(*v.asVector());
        break;
    case T::DICTIONARY:
        writeDictionary(*v.asDictionary());
        break;
    case T::RECORD:
        // A record of a type never registered would read back as something else: refuse it.
        if (!v.recordClass()) {
            fail("a record has no class alias");
            writeNull();
        } else {
            writeRecord(*v.recordClass(), v.recordPointer());
        }
        break;
    }
    // Reports the writer's whole state, so it also returns false for a good value written after an
    // earlier failure.
    return ok();
}

} // namespace gw
