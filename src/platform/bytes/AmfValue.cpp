/*
 * Converts, compares and looks up AMF3 values, and hands out the memory that their containers live
 * in. The accessors here check the type tag before touching the payload, and a mismatch gives a
 * neutral result such as NaN, 0, an empty text or a null pointer. The find functions scan linearly
 * and return pointers into the container's own vectors, so changing the container can invalidate
 * them. Handles don't keep their targets alive: an AmfHeap must outlive the values that point into
 * it.
 */
#include "platform/bytes/AmfValue.h"

#include "platform/bytes/ByteArray.h"
#include "platform/bytes/ClassAliases.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace gw {

namespace {
// Wraps modulo 2^32 after dropping the fraction, because casting an out-of-range double straight
// to an integer is undefined. For example, -1.5 truncates to -1 and becomes 4294967295, which
// toInt32 then casts to -1.
uint32_t wrapToUint32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::fmod(std::trunc(d), 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return static_cast<uint32_t>(t);
}

const std::string& emptyText() {
    static const std::string s;
    return s;
}
} // namespace

// The tag is copied from the vector's kind at this moment, so kind must be set before wrapping; a
// later change would leave the tag behind.
AmfValue::AmfValue(AmfVector* v) : _type(v ? v->kind : Type::NULL_VALUE) {
    _u.p = v;
}

AmfValue::AmfValue(std::shared_ptr<ByteArray> b) : _type(b ? Type::BYTE_ARRAY : Type::NULL_VALUE) {
    // Payload's constructor starts no member, so the shared_ptr has to be built in place;
    // assigning would treat raw bytes as a live pointer.
    if (b)
        new (&_u.bytes) std::shared_ptr<ByteArray>(std::move(b));
    else
        _u.p = nullptr;
}

double AmfValue::asNumber() const {
    if (_type == Type::INTEGER) return _u.i;
    if (_type == Type::DOUBLE) return _u.d;
    return std::numeric_limits<double>::quiet_NaN();
}

int32_t AmfValue::toInt32() const {
    if (_type == Type::INTEGER) return _u.i;
    if (_type == Type::DOUBLE) return static_cast<int32_t>(wrapToUint32(_u.d));
    return 0;
}

uint32_t AmfValue::toUint32() const {
    if (_type == Type::INTEGER) return static_cast<uint32_t>(_u.i);
    if (_type == Type::DOUBLE) return wrapToUint32(_u.d);
    return 0;
}

const AmfString& AmfValue::sharedString() const {
    static const AmfString none;
    return holdsText() ? _u.s : none;
}

const std::string& AmfValue::asString() const {
    const AmfString& s = sharedString();
    // A moved-from text keeps its type but holds a null pointer, so it also ends up here as the
    // empty text.
    return s ? *s : emptyText();
}

AmfVector* AmfValue::asVector() const {
    // Relies on the four vector kinds standing next to each other in Type.
    if (_type < Type::VECTOR_INT || _type > Type::VECTOR_OBJECT) return nullptr;
    return static_cast<AmfVector*>(ptr());
}

const std::shared_ptr<ByteArray>& AmfValue::asByteArray() const {
    static const std::shared_ptr<ByteArray> none;
    return _type == Type::BYTE_ARRAY ? _u.bytes : none;
}

bool AmfValue::isRecordOf(std::type_index t) const {
    return _type == Type::RECORD && _class && _class->type() == t;
}

const void* AmfValue::identity() const {
    // A byte array's payload is a shared_ptr, not the raw pointer that ptr() reads.
    if (_type == Type::BYTE_ARRAY) return asByteArray().get();
    if (isReference()) return ptr();
    return nullptr;
}

bool AmfValue::sameAs(const AmfValue& o) const {
    if (isReference() || o.isReference()) return _type == o._type && identity() == o.identity();
    // Comes before the type check so that integer 1 matches double 1.0. NaN matches nothing, not
    // even itself.
    if (isNumber() && o.isNumber()) return asNumber() == o.asNumber();
    if (_type != o._type) return false;
    switch (_type) {
    case Type::BOOLEAN:
        return asBoolean() == o.asBoolean();
    case Type::STRING:
    case Type::XML:
    case Type::XML_DOCUMENT:
        return asString() == o.asString();
    case Type::DATE:
        return asDate() == o.asDate();
    default:
        return true; // undefined, null
    }
}

// Null keys are passed over, and the first of several equal names wins.
const AmfValue* findMember(const std::vector<AmfMember>& members, std::string_view name) {
    for (const auto& [key, value] : members)
        if (key && *key == name) return &value;
    return nullptr;
}

AmfValue AmfArray::at(std::size_t index) const {
    if (index < dense.size()) return dense[index];
    // The largest 64-bit index has 20 digits, so the buffer can't run out. With three dense
    // elements, index 5 looks for the name "5"; "05" would not match.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, index);
    if (const AmfValue* v = findMember(associative, std::string_view(buf, res.ptr - buf))) return *v;
    return {};
}

const std::string& AmfObject::className() const {
    return traits ? traits->className : emptyText();
}

const AmfValue* AmfObject::find(std::string_view name) const {
    if (traits) {
        // Stops at the shorter list: a member name without a sealed value is still looked for
        // among the dynamic ones.
        for (std::size_t i = 0; i < traits->members.size() && i < sealed.size(); ++i)
            if (traits->members[i] == name) return &sealed[i];
    }
    return findMember(dynamicMembers, name);
}

std::size_t AmfVector::size() const {
    switch (kind) {
    case AmfValue::Type::VECTOR_INT:
        return ints.size();
    case AmfValue::Type::VECTOR_UINT:
        return uints.size();
    case AmfValue::Type::VECTOR_DOUBLE:
        return doubles.size();
    default:
        return objects.size();
    }
}

AmfValue AmfVector::at(std::size_t i) const {
    if (i >= size()) return {};
    switch (kind) {
    case AmfValue::Type::VECTOR_INT:
        return AmfValue(ints[i]);
    case AmfValue::Type::VECTOR_UINT:
        // INTEGER is signed 32-bit, so 2147483647 stays an integer while 3000000000 has to become
        // a double.
        return uints[i] <= 0x7FFFFFFFu ? AmfValue(static_cast<int32_t>(uints[i]))
                                       : AmfValue(double(uints[i]));
    case AmfValue::Type::VECTOR_DOUBLE:
        return AmfValue(doubles[i]);
    default:
        return objects[i];
    }
}

const AmfValue* AmfDictionary::find(const AmfValue& key) const {
    for (const auto& [k, v] : entries)
        if (k.sameAs(key)) return &v;
    return nullptr;
}

namespace {
// Blocks start small (most graphs are small) and double up to this size; anything larger than a quarter of a
// block gets a block of its own.
constexpr std::size_t FIRST_BLOCK = 1024;
constexpr std::size_t LARGEST_BLOCK = std::size_t{256} << 10;
} // namespace

AmfHeap::~AmfHeap() {
    // Runs before the members are destroyed, so the blocks still exist while the objects in them
    // are torn down.
    for (auto it = _destructors.rbegin(); it != _destructors.rend(); ++it)
        it->destroy(it->object);
}

void AmfHeap::adopt(std::shared_ptr<void> p) {
    // Counts only growth of the list's capacity; the adopted object's own size must be added by
    // the caller, as make() does.
    std::size_t before = _adopted.capacity();
    _adopted.push_back(std::move(p));
    _bytes += (_adopted.capacity() - before) * sizeof(std::shared_ptr<void>);
    ++_count;
}

void* AmfHeap::newBlock(std::size_t size) {
    _blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    _bytes += size;
    return _blocks.back().get();
}

void* AmfHeap::allocate(std::size_t size, std::size_t align) {
    // The bytes needed to reach the next multiple of align, which must be a power of two. An
    // address ending in 0x1C with align 8 gives 4.
    std::size_t pad = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(_next)) & (align - 1);
    if (_next && static_cast<std::size_t>(_end - _next) >= size + pad) {
        void* at = _next + pad;
        _next += pad + size;
        return at;
    }
    if (size > LARGEST_BLOCK / 4) return newBlock(size); // the current block stays open
    _blockSize = _blockSize ? std::min(_blockSize * 2, LARGEST_BLOCK) : FIRST_BLOCK;
    _next = static_cast<std::byte*>(newBlock(_blockSize));
    _end = _next + _blockSize;
    void* at = _next;
    _next += size;
    return at;
}

void AmfHeap::reserveDestructor() {
    // make() calls this before constructing, so recording the destructor afterwards needs no
    // allocation that could throw and leave the object without one.
    if (_destructors.size() < _destructors.capacity()) return;
    std::size_t before = _destructors.capacity();
    _destructors.reserve(before ? before * 2 : 16);
    _bytes += (_destructors.capacity() - before) * sizeof(Destructor);
}

} // namespace gw
