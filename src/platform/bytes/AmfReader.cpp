/*
 * Reads AMF3 values by recursive descent: `read` calls `value`, which picks a method by the marker
 * byte, and the container methods call `value` again for their contents. Strings, objects and
 * traits go into three tables in stream order, and later references are indexes into them, so what
 * is added and when must match the stream exactly. Memory is charged to one budget as the read
 * goes on. The first failure is kept in `_error`, and every caller passes the false result
 * straight up.
 */
#include "platform/bytes/AmfReader.h"

#include "platform/bytes/ByteArray.h"

#include <bit>
#include <cstdio>
#include <cstring>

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

// One shared empty text, so `string` can always give its caller something to dereference and empty
// strings cost no allocation.
const AmfString& emptyString() {
    static const AmfString s = amfString("");
    return s;
}

// Copies the bytes out because a number can start at any address in the stream. The caller has
// already checked that four bytes are left.
uint32_t bigEndian32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return std::endian::native == std::endian::little ? __builtin_bswap32(v) : v;
}

double bigEndianDouble(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return std::bit_cast<double>(std::endian::native == std::endian::little ? __builtin_bswap64(v) : v);
}

// Counts are checked against the bytes left, but nested lists could each claim all of them; reserving no more
// than this up front keeps memory in step with what is actually read.
std::size_t reserveFor(std::size_t n) {
    // A list of 1000 entries starts with room for 256, and `append` then asks for 512 and 1024 as
    // entries really arrive.
    return n < 256 ? n : 256;
}

constexpr std::size_t ALLOCATION = AmfReadContext::ALLOCATION;
// A text of `n` bytes made with make_shared: the control block with the string, and its own buffer when the
// text is too long to sit inside the string.
constexpr std::size_t sharedTextCost(std::size_t n) {
    // A 10-byte text pays only the first part. A 20-byte one adds 21 bytes, for itself and its
    // terminator, and a second allocation.
    return 16 + sizeof(std::string) + ALLOCATION + (n > 15 ? n + 1 + ALLOCATION : 0);
}
// A text copied into a string that is not shared.
constexpr std::size_t textCost(std::size_t n) {
    return sizeof(std::string) + (n > 15 ? n + 1 + ALLOCATION : 0);
}

// Lowers the depth on each way out of `value`, failures included. It does not raise it: the caller
// must have done so before making the guard.
struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
};

// The kinds that count toward the nesting limit. XML lies inside the numeric range but holds only
// text, so it is taken out; a marker above DICTIONARY, such as 0x12, is refused as bad.
bool isComplex(uint8_t m) {
    return m >= ARRAY && m != XML && m <= DICTIONARY;
}

// Bit 28 is the sign of a 29-bit integer. 0x0FFFFFFF stays 268435455, while 0x1FFFFFFF is
// 536870911 - 536870912 = -1.
int32_t signExtend29(uint32_t v) {
    return (v & 0x10000000) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
}
} // namespace

// The bytes are not copied, and the string table points into them, so they must stay in place
// while the reader is used. What the heap already held is taken as seen and is not charged.
AmfReader::AmfReader(const uint8_t* data, std::size_t size, AmfHeap& heap, std::size_t budget)
    : _begin(data), _p(data), _end(data + size), _heap(heap), _heapSeen(heap.bytes()), _budget(budget) {
    _ctx.budget = budget;
}

// Only the first reason is kept, so a caller further up that fails as well cannot hide the real
// cause or its position.
bool AmfReader::fail(const std::string& why) {
    if (_error.empty()) _error = why + " at byte " + std::to_string(position());
    return false;
}

// The budget lives in `_ctx`, which `setMember` also passes to the record members, so both draw on
// the same sum.
bool AmfReader::charge(std::size_t bytes) {
    if (!_ctx.charge(bytes)) return fail(_ctx.error);
    return true;
}

// Charges what the heap has grown by since the last look. The new size is stored before the
// charge, so the same growth is never paid twice.
bool AmfReader::chargeHeap() {
    std::size_t now = _heap.bytes();
    if (now == _heapSeen) return true;
    std::size_t grown = now - _heapSeen;
    _heapSeen = now;
    return charge(grown);
}

// Null means the budget ran out. The object is already in the heap by then, because its cost is
// measured by the heap's growth.
template <class T> T* AmfReader::make() {
    T* t = _heap.make<T>();
    return chargeHeap() ? t : nullptr;
}

// Pays for the added capacity only, and before it is allocated: going from 4 to 8 entries costs
// four entries.
template <class List> bool AmfReader::reserve(List& list, std::size_t n) {
    if (n <= list.capacity()) return true;
    if (!charge((n - list.capacity()) * sizeof(typename List::value_type))) return false;
    list.reserve(n);
    return true;
}

// Grows the list itself instead of leaving it to push_back, so that growth is charged before it
// happens. An empty list asks for 4 entries, then 8, then 16, and pays the allocation overhead
// once.
template <class List, class X> bool AmfReader::append(List& list, X&& x) {
    if (list.size() == list.capacity()) {
        std::size_t grown = list.capacity() ? list.capacity() * 2 : 4;
        if (list.capacity() == 0 && !charge(ALLOCATION)) return false;
        if (!reserve(list, grown)) return false;
    }
    list.push_back(std::forward<X>(x));
    return true;
}

bool AmfReader::truncated(const char* what) {
    return fail(std::string("truncated ") + what);
}

// The first three bytes give 7 bits each, with the high bit saying that another follows; a fourth
// gives all its 8 bits, which makes 29. So 0x81 0x00 is 1 << 7 | 0 = 128, and four 0xFF bytes give
// 0x1FFFFFFF.
bool AmfReader::longU29(uint32_t& v) {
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
    // Dividing the bytes left avoids a product that could overflow. With 20 bytes left and a unit
    // of 8, two entries pass and three are refused.
    n = header >> 1;
    if (n > static_cast<std::size_t>(_end - _p) / unit)
        return fail(std::string(what) + " of " + std::to_string(n) + " entries runs past the end");
    return true;
}

// Reads a text that stays out of the string table, as XML needs. The length is checked before the
// charge, so a false length is reported as truncation and not as a spent budget.
bool AmfReader::text(std::size_t n, AmfString& out) {
    if (!need(n, "text") || !charge(sharedTextCost(n))) return false;
    out = amfString(std::string(reinterpret_cast<const char*>(_p), n));
    _p += n;
    return true;
}

// Gives a view into the input and the table entry behind it, or a null entry for the empty string.
// The entry pointer holds only until the next string is added, since the table may move; the view
// itself stays good.
bool AmfReader::textRef(std::string_view& out, Text*& entry) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) {
        // The bits above the flag are the index: a header of 4 means entry 2, the third string in
        // the table.
        uint32_t i = h >> 1;
        if (i >= _strings.size()) return fail("string reference " + std::to_string(i) + " past the table");
        entry = &_strings[i];
        out = std::string_view(entry->data, entry->size);
        return true;
    }
    std::size_t n = h >> 1;
    entry = nullptr;
    out = std::string_view();
    // The empty string is sent inline and takes no table entry. Adding one here would shift the
    // index of every later string.
    if (n == 0) return true;
    // Paid as the shared string it may become.
    if (!need(n, "string") || !charge(sharedTextCost(n)) ||
        !append(_strings, Text{reinterpret_cast<const char*>(_p), n, nullptr}))
        return false;
    _p += n;
    entry = &_strings.back();
    out = std::string_view(entry->data, n);
    return true;
}

bool AmfReader::string(AmfString& out) {
    std::string_view s;
    Text* entry;
    if (!textRef(s, entry)) return false;
    if (!entry) {
        out = emptyString();
        return true;
    }
    // The shared copy is made the first time a text is wanted as a value, and every later
    // reference to that entry hands out the same one.
    if (!entry->shared) entry->shared = amfString(std::string(s));
    out = entry->shared;
    return true;
}

// For names that are looked up or copied at once: it makes no shared text, only a view into the
// input.
bool AmfReader::name(std::string_view& out) {
    Text* entry;
    return textRef(out, entry);
}

// The entry may be a container whose contents are still being read, which is how a value can
// contain itself.
bool AmfReader::objectRef(uint32_t header, AmfValue& out) {
    uint32_t i = header >> 1;
    if (i >= _objectCount) return fail("object reference " + std::to_string(i) + " past the table");
    out = objectAt(i);
    return true;
}

// Chunk k holds FIRST_CHUNK << k entries and starts at entry FIRST_CHUNK * (2^k - 1).
AmfValue& AmfReader::objectAt(std::size_t i) {
    // Entry FIRST_CHUNK gives bit_width(2) - 1 = 1 and offset 0, the start of chunk 1. Entry 3 *
    // FIRST_CHUNK gives bit_width(4) - 1 = 2, the start of chunk 2. The index must be below
    // `_objectCount`.
    std::size_t k = std::bit_width(i / FIRST_CHUNK + 1) - 1;
    return _objects[k][i - FIRST_CHUNK * ((std::size_t{1} << k) - 1)];
}

// Gives the value the next object index, so the order of these calls must be the order in which
// objects begin in the stream. A full chunk is followed by one twice as long, and entries already
// stored never move.
bool AmfReader::remember(const AmfValue& v) {
    if (_nextSlot == _chunkEnd) {
        // The size is worked out before the new slot is appended; taken afterwards, the chunk
        // would be longer than `objectAt` reckons with.
        std::size_t n = FIRST_CHUNK << _objects.size();
        if (!charge(n * sizeof(AmfValue) + ALLOCATION) || !append(_objects, nullptr)) return false;
        _objects.back() = std::make_unique<AmfValue[]>(n);
        _nextSlot = _objects.back().get();
        _chunkEnd = _nextSlot + n;
    }
    *_nextSlot++ = v;
    ++_objectCount;
    return true;
}

// Once a read has failed the reader stays failed, and a half-read value is never handed out. The
// tables are not cleared between calls, so a second value can refer back to the first one's
// strings and objects.
bool AmfReader::read(AmfValue& out) {
    if (!_error.empty()) return false;
    out = AmfValue();
    if (!value(out)) {
        out = AmfValue();
        return false;
    }
    return true;
}

// Reads one marker and everything that belongs to it, leaving `_p` on the next value. Kinds that
// cannot hold other values are dealt with before the depth is counted.
bool AmfReader::value(AmfValue& out) {
    if (_p >= _end) return fail("truncated stream");
    uint8_t m = *_p++;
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
        out = AmfValue(signExtend29(v));
        return true;
    }
    case DOUBLE:
        if (!need(8, "double")) return false;
        out = AmfValue(bigEndianDouble(_p));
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
    if (!isComplex(m)) {
        // Steps back so that the error names the position of the marker itself.
        --_p;
        char buf[8];
        std::snprintf(buf, sizeof buf, "0x%02X", m);
        return fail(std::string("bad marker ") + buf);
    }
    // The limit bounds the recursion and so the stack. The count is taken back by hand on failure
    // because the guard does not exist yet.
    if (++_depth > AMF_MAX_DEPTH) {
        --_depth;
        return fail("nesting deeper than " + std::to_string(AMF_MAX_DEPTH));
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
    // Only DICTIONARY can get here, as `isComplex` has turned away every other value.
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
    AmfString s;
    if (!need(h >> 1, "XML") || !text(h >> 1, s)) return false;
    out = document ? AmfValue::xmlDocument(std::move(s)) : AmfValue::xml(std::move(s));
    // XML and dates also take an object index, although nothing can nest in them; without it later
    // references would be off by one.
    return remember(out);
}

bool AmfReader::readDate(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    if (!need(8, "date")) return false;
    out = AmfValue::date(bigEndianDouble(_p));
    _p += 8;
    return remember(out);
}

// The stream holds the dense count, then named members up to an empty key, then the dense entries.
bool AmfReader::readArray(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t n;
    // Refuses an impossible count before the array is made. The named part comes first, so `n` is
    // worked out again before it is used.
    if (!count(h, 1, "array", n)) return false;
    AmfArray* a = make<AmfArray>();
    if (!a) return false;
    out = AmfValue(a);
    // Registered before its contents, so that a member can refer back to the array and nested
    // objects get the higher indexes.
    if (!remember(out)) return false;
    for (;;) {
        AmfString key;
        if (!string(key)) return false;
        if (key->empty()) break;
        AmfValue v;
        if (!value(v) || !append(a->associative, AmfMember(std::move(key), std::move(v)))) return false;
    }
    // With 10 bytes left a count of 8 passes the first check, but if the named part takes 5 of
    // them it must be refused here.
    if (!count(h, 1, "array", n)) return false; // the named part used up bytes
    if (!reserve(a->dense, reserveFor(n))) return false;
    for (std::size_t i = 0; i < n; ++i) {
        AmfValue v;
        if (!value(v) || !append(a->dense, std::move(v))) return false;
    }
    return true;
}

// Above the object flag, bit 1 marks inline traits, bit 2 an externalizable class and bit 3 a
// dynamic one, with the member count from bit 4 up. So 0x2B is inline, dynamic and has two
// members, while 5 refers to traits entry 1.
bool AmfReader::readTraits(uint32_t h, const Traits*& out) {
    if (!(h & 2)) {
        uint32_t i = h >> 2;
        if (i >= _traits.size()) return fail("traits reference " + std::to_string(i) + " past the table");
        out = _traits[i].get();
        return true;
    }
    if (h & 4) {
        std::string_view name;
        // An externalizable class has a body that only its own code could parse, so the name is
        // read just to put it in the error.
        if (!this->name(name)) return false;
        return fail("externalizable class \"" + std::string(name) + "\" cannot be read");
    }
    std::size_t n = h >> 4;
    // Each member name takes at least one byte, which bounds the count before anything is charged
    // or reserved.
    if (n > static_cast<std::size_t>(_end - _p))
        return fail("traits of " + std::to_string(n) + " members runs past the end");
    // The traits, their own copies of the names and the reader's entry with one member slot per name (a
    // record class's entry keeps less, and pays the same); a one-byte reference can repeat a long name.
    if (!charge(16 + sizeof(AmfTraits) + ALLOCATION + sizeof(Traits) + n * sizeof(std::string) +
                n * sizeof(const RecordMember*) + 2 * ALLOCATION))
        return false;
    auto entry = std::make_unique<Traits>();
    entry->dynamic = (h & 8) != 0;
    std::string_view className;
    if (!name(className) || !charge(textCost(className.size()))) return false;
    // An empty class name or an alias with no record class leaves `cls` null, and such objects are
    // read as generic ones.
    entry->cls = className.empty() ? nullptr : ClassAliases::byAlias(className);
    if (entry->cls) {
        // A record class resolves each name to its member once; the names themselves are not kept.
        entry->resolved.reserve(n);
        entry->names.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::string_view member;
            if (!name(member) || !charge(textCost(member.size()))) return false;
            // A name that the class does not have is kept as a null member, so that the slots
            // still line up with the values in the stream.
            entry->resolved.push_back(entry->cls->member(member));
            entry->names.push_back(member);
        }
    } else {
        auto t = std::make_shared<AmfTraits>();
        t->dynamic = entry->dynamic;
        t->className = className;
        t->members.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::string_view member;
            if (!name(member) || !charge(textCost(member.size()))) return false;
            t->members.emplace_back(member);
        }
        entry->traits = std::move(t);
    }
    // The pointer is taken before the entry is moved into the table. It stays valid when nested
    // objects add traits and the table grows, because the table holds pointers and the traits
    // themselves do not move.
    out = entry.get();
    return append(_traits, std::move(entry));
}

// Notes a pair of record and member once, even when a dynamic key comes again. The cap on notes
// also bounds this search; beyond it they are only counted.
void AmfReader::note(const RecordClass& cls, const void* record, std::string_view member, bool unknown) {
    for (const AmfMemberNote& n : _notes)
        if (n.record == record && n.member == member) return;
    if (_notes.size() >= AmfDocument::MAX_NOTES) {
        ++_notesDropped;
        return;
    }
    _notes.push_back({record, std::string(cls.shortName()), std::string(member), unknown});
}

bool AmfReader::setMember(const RecordClass& cls, void* record, const RecordMember* m, std::string_view name,
                          const AmfValue& v) {
    if (!m) {
        note(cls, record, name, true); // a member the class no longer has is skipped
        return true;
    }
    // A value that does not fit is noted and the read goes on, but a failure set in `_ctx`, such
    // as a spent budget, ends the whole read.
    bool fits = m->read(record, v, _ctx);
    if (_ctx.failed) return fail(_ctx.error);
    if (!fits) note(cls, record, name, false);
    return true;
}

namespace {
// A U29 integer that lies whole in [p, end); none when it runs past the end.
bool peekU29(const uint8_t*& p, const uint8_t* end, uint32_t& v) {
    // Follows the same rules as `longU29` but reports no error. `p` may have moved on failure, so
    // the caller passes a copy of its position.
    v = 0;
    for (int i = 0; i < 3; ++i) {
        if (p >= end) return false;
        uint8_t b = *p++;
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    if (p >= end) return false;
    v = v << 8 | *p++;
    return true;
}

// Writes exactly sizeof(F) bytes, so the value must already have the field's own type. A double
// stored in a 32-bit field would overwrite its neighbour, hence the casts at the calls.
template <class F> void store(char* field, F value) {
    std::memcpy(field, &value, sizeof value);
}
} // namespace

// A number or Boolean for a scalar field, set in place without making a value. False, with nothing read, for
// anything else or a value cut short: the general way reads it, and reports the truncation.
[[gnu::always_inline]] inline bool AmfReader::setScalarInPlace(void* record, const RecordMember& m) {
    using S = RecordMember::Scalar;
    if (_p >= _end) return false;
    char* field = static_cast<char*>(record) + m.offset();
    const uint8_t marker = *_p;
    if (marker == DOUBLE) {
        // The marker and its eight bytes must all be there. If not, `_p` stays on the marker and
        // the general way meets the same bytes.
        if (_end - _p < 9) return false;
        double d = bigEndianDouble(_p + 1);
        switch (m.scalar()) {
        case S::NUMBER:
            store(field, d);
            break;
        case S::INT:
            if (!amf_detail::wholeWithin(d, INT32_MIN, INT32_MAX)) return false; // the general way notes it
            store(field, static_cast<int32_t>(d));
            break;
        case S::UINT:
            if (!amf_detail::wholeWithin(d, 0, UINT32_MAX)) return false;
            store(field, static_cast<uint32_t>(d));
            break;
        default:
            store(field, d != 0);
        }
        _p += 9;
        return true;
    }
    if (marker == INTEGER) {
        const uint8_t* p = _p + 1;
        uint32_t v;
        if (!peekU29(p, _end, v)) return false;
        int32_t i = signExtend29(v);
        switch (m.scalar()) {
        case S::NUMBER:
            store(field, static_cast<double>(i));
            break;
        case S::INT:
            store(field, i);
            break;
        case S::UINT:
            // A negative integer has no unsigned form. As `_p` has not moved yet, the value is
            // read again in full and offered to the member.
            if (i < 0) return false;
            store(field, static_cast<uint32_t>(i));
            break;
        default:
            store(field, i != 0);
        }
        _p = p;
        return true;
    }
    // A Boolean goes straight into a Boolean field only; for a number field it takes the general
    // way.
    if ((marker == TRUE_MARKER || marker == FALSE_MARKER) && m.scalar() == S::BOOLEAN) {
        store(field, marker == TRUE_MARKER);
        ++_p;
        return true;
    }
    return false;
}

// Fills a record of a known class: first the sealed members in the order of the traits, then, for
// dynamic traits, pairs of name and value.
bool AmfReader::readRecord(const Traits& t, AmfValue& out) {
    // What its constructor allocates is paid before it is made.
    if (!charge(t.cls->madeBytes())) return false;
    void* record = t.cls->create(_heap);
    if (!chargeHeap()) return false;
    out = AmfValue::record(t.cls, record);
    // Comes before the members, so that one of them can refer back to this record.
    if (!remember(out)) return false;
    for (std::size_t i = 0; i < t.resolved.size(); ++i) {
        const RecordMember* m = t.resolved[i];
        if (m && m->scalar() != RecordMember::Scalar::NONE) {
            if (setScalarInPlace(record, *m)) continue;
        }
        // The value is read even when the class lacks the member, because its bytes must be used
        // up for the next member to line up. Objects inside it take their indexes as usual.
        AmfValue v;
        if (!value(v) || !setMember(*t.cls, record, m, t.names[i], v)) return false;
    }
    if (t.dynamic) {
        for (;;) {
            std::string_view key;
            if (!name(key)) return false;
            if (key.empty()) break;
            AmfValue v;
            // Dynamic names are not part of the traits, so each is looked up in the class as it
            // comes.
            if (!value(v) || !setMember(*t.cls, record, t.cls->member(key), key, v)) return false;
        }
    }
    return true;
}

// Reads the traits first, as they decide between a record and a generic object. A generic one
// keeps its sealed values by position, so `sealed[i]` belongs to `traits.members[i]`.
bool AmfReader::readObject(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    const Traits* t;
    if (!readTraits(h, t)) return false;
    if (t->cls) return readRecord(*t, out);

    const AmfTraits& traits = *t->traits;
    std::size_t n = traits.members.size();
    AmfObject* o = make<AmfObject>();
    if (!o) return false;
    // Objects with the same traits entry share one AmfTraits instead of each copying the names.
    o->traits = t->traits;
    out = AmfValue(o);
    if (!remember(out) || !reserve(o->sealed, reserveFor(n))) return false;
    for (std::size_t i = 0; i < n; ++i) {
        AmfValue v;
        if (!value(v) || !append(o->sealed, std::move(v))) return false;
    }
    if (traits.dynamic) {
        for (;;) {
            AmfString key;
            if (!string(key)) return false;
            // The empty key ends the dynamic members and is not stored.
            if (key->empty()) break;
            AmfValue v;
            if (!value(v) || !append(o->dynamicMembers, AmfMember(std::move(key), std::move(v))))
                return false;
        }
    }
    return true;
}

bool AmfReader::readByteArray(AmfValue& out) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    std::size_t n = h >> 1;
    // The charge covers the control block, the array object, its bytes and two allocations, and is
    // made before any of them exists.
    if (!need(n, "byte array") || !charge(16 + sizeof(ByteArray) + n + 2 * ALLOCATION)) return false;
    out = AmfValue(std::make_shared<ByteArray>(_p, n));
    _p += n;
    return remember(out);
}

bool AmfReader::readVector(AmfValue& out, AmfValue::Type kind) {
    uint32_t h;
    if (!u29(h)) return false;
    if (!(h & 1)) return objectRef(h, out);
    // The fewest bytes an entry can take: 8 for a double, 4 for an int or uint, and 1 for an
    // object, whose marker alone may be the whole value.
    std::size_t unit = kind == AmfValue::Type::VECTOR_DOUBLE   ? 8
                       : kind == AmfValue::Type::VECTOR_OBJECT ? 1
                                                               : 4;
    std::size_t n;
    // This check still counts the byte of the fixed flag, so each kind repeats it once that byte
    // is read. With 8 bytes left two ints pass here, but then 7 / 4 = 1 and they are refused.
    if (!need(1, "vector") || !count(h, unit, "vector", n)) return false;
    AmfVector* v = make<AmfVector>();
    if (!v) return false;
    v->kind = kind;
    v->fixed = *_p++ != 0;
    out = AmfValue(v);
    if (!remember(out)) return false;
    switch (kind) {
    case AmfValue::Type::VECTOR_INT:
    case AmfValue::Type::VECTOR_UINT:
        if (!count(h, 4, "vector", n) || !charge(n * 4 + ALLOCATION)) return false;
        if (kind == AmfValue::Type::VECTOR_INT) {
            // The count has shown that all 4 * n bytes are there, so the loop reads without
            // checking each entry.
            v->ints.resize(n);
            for (auto& x : v->ints)
                x = static_cast<int32_t>(bigEndian32(_p)), _p += 4;
        } else {
            v->uints.resize(n);
            for (auto& x : v->uints)
                x = bigEndian32(_p), _p += 4;
        }
        return true;
    case AmfValue::Type::VECTOR_DOUBLE:
        if (!count(h, 8, "vector", n) || !charge(n * 8 + ALLOCATION)) return false;
        v->doubles.resize(n);
        for (auto& x : v->doubles)
            x = bigEndianDouble(_p), _p += 8;
        return true;
    default: {
        // The name is shared with the string table, but paid as a copy: a stream repeating one long name
        // by reference still pays for each use.
        if (!string(v->typeName) || !charge(textCost(v->typeName->size()))) return false;
        // Counted again because the type name has used up bytes as well.
        if (!count(h, 1, "vector", n) || !reserve(v->objects, reserveFor(n))) return false;
        for (std::size_t i = 0; i < n; ++i) {
            AmfValue e;
            if (!value(e) || !append(v->objects, std::move(e))) return false;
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
    // An entry is a key and a value with a marker byte each, so it takes at least two bytes.
    if (!need(1, "dictionary") || !count(h, 2, "dictionary", n)) return false;
    AmfDictionary* d = make<AmfDictionary>();
    if (!d) return false;
    d->weakKeys = *_p++ != 0;
    out = AmfValue(d);
    if (!remember(out) || !reserve(d->entries, reserveFor(n))) return false;
    for (std::size_t i = 0; i < n; ++i) {
        // A key can be of any kind, objects included. Pairs are kept in stream order, and equal
        // keys are not merged.
        AmfValue k, v;
        if (!value(k) || !value(v) || !append(d->entries, std::pair(std::move(k), std::move(v))))
            return false;
    }
    return true;
}

} // namespace gw
