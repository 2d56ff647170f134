#include "platform/bytes/AmfReader.h"

#include "platform/bytes/ByteArray.h"

#include <bit>
#include <cstdio>

namespace gw {

namespace {
enum Marker : uint8_t {
    UNDEFINED = 0x00,
    NULL_MARKER = 0x01,
    FALSE_MARKER = 0x02,
    TRUE_MARKER = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOC = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
    VECTOR_INT = 0x0D,
    VECTOR_UINT = 0x0E,
    VECTOR_DOUBLE = 0x0F,
    VECTOR_OBJECT = 0x10,
    DICTIONARY = 0x11,
};

const AmfString& emptyString() {
    static const AmfString s = amfString("");
    return s;
}

uint64_t bigEndian(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | p[i];
    return v;
}

// Counts are checked against the bytes left, but nested lists could each claim all of them; reserving no more
// than this up front keeps memory in step with what is actually read.
std::size_t reserveFor(std::size_t n) {
    return n < 256 ? n : 256;
}

struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
};
} // namespace

AmfReader::AmfReader(const uint8_t* data, std::size_t size, AmfHeap& heap, std::size_t copyBudget)
    : _begin(data), _p(data), _end(data + size), _heap(heap) {
    _ctx.budget = copyBudget;
}

bool AmfReader::fail(const std::string& why) {
    if (_error.empty()) _error = why + " at byte " + std::to_string(position());
    return false;
}

bool AmfReader::copy(const AmfString& s) {
    if (!_ctx.charge(s->size())) return fail(_ctx.error);
    return true;
}

bool AmfReader::need(std::size_t n, const char* what) {
    if (static_cast<std::size_t>(_end - _p) < n) return fail(std::string("truncated ") + what);
    return true;
}

bool AmfReader::u29(uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
        if (_p >= _end) return fail("truncated integer");
        uint8_t b = *_p++;
        if (i == 3) {
            v = v << 8 | b;
            return true;
        }
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    return true;
}

// An inline count from a header whose low bit is set; refused when the bytes left cannot hold that many
// entries of at least `unit` bytes each, so nothing is allocated for entries that are not there.
bool AmfReader::count(uint32_t header, std::size_t unit, const char* what, std::size_t& n) {
    n = header >> 1;
    if (n > static_cast<std::size_t>(_end - _p) / unit)
        return fail(std::string(what) + " of " + std::to_string(n) + " entries runs past the end");
    return true;
}

bool AmfReader::string(AmfString& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) {
        uint32_t i = h >> 1;
        if (i >= _strings.size()) return fail("string reference " + std::to_string(i) + " past the table");
        out = _strings[i];
        return true;
    }
    std::size_t n = h >> 1;
    if (n == 0) {
        out = emptyString();
        return true;
    }
    if (!need(n, "string")) return false;
    out = amfString(std::string(reinterpret_cast<const char*>(_p), n));
    _p += n;
    _strings.push_back(out);
    return true;
}

bool AmfReader::objectRef(uint32_t header, AmfValue& out) {
    uint32_t i = header >> 1;
    if (i >= _objects.size()) return fail("object reference " + std::to_string(i) + " past the table");
    out = _objects[i];
    return true;
}

bool AmfReader::read(AmfValue& out) {
    if (!_error.empty()) return false;
    out = AmfValue();
    if (!value(out)) {
        out = AmfValue();
        return false;
    }
    return true;
}

bool AmfReader::value(AmfValue& out) {
    if (_p >= _end) return fail("truncated stream");
    uint8_t m = *_p++;
    if (m >= ARRAY && m != XML && m <= DICTIONARY && ++_depth > AMF_MAX_DEPTH) {
        --_depth;
        return fail("nesting deeper than " + std::to_string(AMF_MAX_DEPTH));
    }
    bool complex = m >= ARRAY && m != XML && m <= DICTIONARY;
    switch (m) {
    case UNDEFINED:
        out = AmfValue();
        return true;
    case NULL_MARKER:
        out = AmfValue::null();
        return true;
    case FALSE_MARKER:
        out = AmfValue(false);
        return true;
    case TRUE_MARKER:
        out = AmfValue(true);
        return true;
    case INTEGER: {
        uint32_t v;
        if (!u29(v)) return false;
        int32_t i = (v & 0x10000000) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
        out = AmfValue(i);
        return true;
    }
    case DOUBLE:
        if (!need(8, "double")) return false;
        out = AmfValue(std::bit_cast<double>(bigEndian(_p, 8)));
        _p += 8;
        return true;
    case STRING:
        return readString(out);
    case XML_DOC:
        return readXml(out, true);
    case XML:
        return readXml(out, false);
    case DATE:
        return readDate(out);
    default:
        break;
    }
    if (!complex) {
        --_p;
        char buf[8];
        std::snprintf(buf, sizeof buf, "0x%02X", m);
        return fail(std::string("bad marker ") + buf);
    }
    DepthGuard guard{_depth};
    switch (m) {
    case ARRAY:
        return readArray(out);
    case OBJECT:
        return readObject(out);
    case BYTE_ARRAY:
        return readByteArray(out);
    case VECTOR_INT:
        return readVector(out, AmfValue::Type::VECTOR_INT);
    case VECTOR_UINT:
        return readVector(out, AmfValue::Type::VECTOR_UINT);
    case VECTOR_DOUBLE:
        return readVector(out, AmfValue::Type::VECTOR_DOUBLE);
    case VECTOR_OBJECT:
        return readVector(out, AmfValue::Type::VECTOR_OBJECT);
    default:
        return readDictionary(out);
    }
}

bool AmfReader::readString(AmfValue& out) {
    AmfString s;
    if (!string(s)) return false;
    out = AmfValue(std::move(s));
    return true;
}

bool AmfReader::readXml(AmfValue& out, bool document) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t n = h >> 1;
    if (!need(n, "XML")) return false;
    AmfString s = amfString(std::string(reinterpret_cast<const char*>(_p), n));
    _p += n;
    out = document ? AmfValue::xmlDocument(std::move(s)) : AmfValue::xml(std::move(s));
    _objects.push_back(out);
    return true;
}

bool AmfReader::readDate(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    if (!need(8, "date")) return false;
    out = AmfValue::date(std::bit_cast<double>(bigEndian(_p, 8)));
    _p += 8;
    _objects.push_back(out);
    return true;
}

bool AmfReader::readArray(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t n;
    if (!count(h, 1, "array", n)) return false;
    AmfArray* a = _heap.make<AmfArray>();
    out = AmfValue(a);
    _objects.push_back(out);
    for (;;) {
        AmfString key;
        if (!string(key)) return false;
        if (key->empty()) break;
        AmfValue v;
        if (!value(v)) return false;
        a->associative.emplace_back(std::move(key), std::move(v));
    }
    if (!count(h, 1, "array", n)) return false; // the named part used up bytes
    a->dense.reserve(reserveFor(n));
    for (std::size_t i = 0; i < n; ++i) {
        AmfValue v;
        if (!value(v)) return false;
        a->dense.push_back(std::move(v));
    }
    return true;
}

bool AmfReader::readTraits(uint32_t h, const Traits*& out) {
    if (!(h & 2)) {
        uint32_t i = h >> 2;
        if (i >= _traits.size()) return fail("traits reference " + std::to_string(i) + " past the table");
        out = &_traits[i];
        return true;
    }
    if (h & 4) {
        AmfString name;
        if (!string(name)) return false;
        return fail("externalizable class \"" + *name + "\" cannot be read");
    }
    std::size_t n = h >> 4;
    if (n > static_cast<std::size_t>(_end - _p))
        return fail("traits of " + std::to_string(n) + " members runs past the end");
    auto t = std::make_shared<AmfTraits>();
    t->dynamic = (h & 8) != 0;
    AmfString name;
    if (!string(name) || !copy(name)) return false;
    t->className = *name;
    t->members.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        AmfString member;
        if (!string(member) || !copy(member)) return false;
        t->members.push_back(*member);
    }
    Traits entry;
    entry.cls = t->className.empty() ? nullptr : ClassAliases::byAlias(t->className);
    if (entry.cls) {
        entry.resolved.reserve(n);
        for (const auto& member : t->members)
            entry.resolved.push_back(entry.cls->member(member));
    }
    entry.traits = std::move(t);
    _traits.push_back(std::move(entry));
    out = &_traits.back();
    return true;
}

bool AmfReader::setMember(void* record, const RecordMember* m, const AmfValue& v) {
    if (!m) return true; // a member the class no longer has is skipped
    m->read(record, v, _ctx);
    if (_ctx.failed) return fail(_ctx.error);
    return true;
}

bool AmfReader::readObject(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    const Traits* t;
    if (!readTraits(h, t)) return false;
    const AmfTraits& traits = *t->traits;
    std::size_t n = traits.members.size();

    if (t->cls) {
        void* record = t->cls->create(_heap);
        out = AmfValue::record(t->cls, record);
        _objects.push_back(out);
        for (std::size_t i = 0; i < n; ++i) {
            AmfValue v;
            if (!value(v) || !setMember(record, t->resolved[i], v)) return false;
        }
        if (traits.dynamic) {
            for (;;) {
                AmfString key;
                if (!string(key)) return false;
                if (key->empty()) break;
                AmfValue v;
                if (!value(v) || !setMember(record, t->cls->member(*key), v)) return false;
            }
        }
        return true;
    }

    AmfObject* o = _heap.make<AmfObject>();
    o->traits = t->traits;
    out = AmfValue(o);
    _objects.push_back(out);
    o->sealed.reserve(reserveFor(n));
    for (std::size_t i = 0; i < n; ++i) {
        AmfValue v;
        if (!value(v)) return false;
        o->sealed.push_back(std::move(v));
    }
    if (traits.dynamic) {
        for (;;) {
            AmfString key;
            if (!string(key)) return false;
            if (key->empty()) break;
            AmfValue v;
            if (!value(v)) return false;
            o->dynamicMembers.emplace_back(std::move(key), std::move(v));
        }
    }
    return true;
}

bool AmfReader::readByteArray(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t n = h >> 1;
    if (!need(n, "byte array")) return false;
    out = AmfValue(std::make_shared<ByteArray>(_p, n));
    _p += n;
    _objects.push_back(out);
    return true;
}

bool AmfReader::readVector(AmfValue& out, AmfValue::Type kind) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t unit = kind == AmfValue::Type::VECTOR_DOUBLE   ? 8
                       : kind == AmfValue::Type::VECTOR_OBJECT ? 1
                                                               : 4;
    std::size_t n;
    if (!need(1, "vector") || !count(h, unit, "vector", n)) return false;
    AmfVector* v = _heap.make<AmfVector>();
    v->kind = kind;
    v->fixed = *_p++ != 0;
    out = AmfValue(v);
    _objects.push_back(out);
    switch (kind) {
    case AmfValue::Type::VECTOR_INT:
    case AmfValue::Type::VECTOR_UINT:
        if (!count(h, 4, "vector", n)) return false;
        if (kind == AmfValue::Type::VECTOR_INT) {
            v->ints.resize(n);
            for (auto& x : v->ints)
                x = static_cast<int32_t>(bigEndian(_p, 4)), _p += 4;
        } else {
            v->uints.resize(n);
            for (auto& x : v->uints)
                x = static_cast<uint32_t>(bigEndian(_p, 4)), _p += 4;
        }
        return true;
    case AmfValue::Type::VECTOR_DOUBLE:
        if (!count(h, 8, "vector", n)) return false;
        v->doubles.resize(n);
        for (auto& x : v->doubles)
            x = std::bit_cast<double>(bigEndian(_p, 8)), _p += 8;
        return true;
    default: {
        AmfString type;
        if (!string(type) || !copy(type)) return false;
        v->typeName = *type;
        if (!count(h, 1, "vector", n)) return false;
        v->objects.reserve(reserveFor(n));
        for (std::size_t i = 0; i < n; ++i) {
            AmfValue e;
            if (!value(e)) return false;
            v->objects.push_back(std::move(e));
        }
        return true;
    }
    }
}

bool AmfReader::readDictionary(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t n;
    if (!need(1, "dictionary") || !count(h, 2, "dictionary", n)) return false;
    AmfDictionary* d = _heap.make<AmfDictionary>();
    d->weakKeys = *_p++ != 0;
    out = AmfValue(d);
    _objects.push_back(out);
    d->entries.reserve(reserveFor(n));
    for (std::size_t i = 0; i < n; ++i) {
        AmfValue k, v;
        if (!value(k) || !value(v)) return false;
        d->entries.emplace_back(std::move(k), std::move(v));
    }
    return true;
}

} // namespace gw
