#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace gw {

class ByteArray;
class RecordClass;
struct AmfArray;
struct AmfObject;
struct AmfVector;
struct AmfDictionary;

// Texts are shared, not copied: one text in a stream may be referred to many times.
using AmfString = std::shared_ptr<const std::string>;
inline AmfString amfString(std::string s) {
    return std::make_shared<const std::string>(std::move(s));
}

// One AMF3 value. Scalars are held by value and texts shared; arrays, objects, vectors, dictionaries and
// records are handles to objects owned by an AmfHeap (a decoded graph may be cyclic, so nothing in it owns
// anything else). Byte arrays hold no other values and are shared.
class AmfValue {
public:
    enum class Type : uint8_t {
        UNDEFINED,
        NULL_VALUE,
        BOOLEAN,
        INTEGER,
        DOUBLE,
        STRING,
        XML_DOCUMENT,
        DATE,
        XML,
        ARRAY,
        OBJECT,
        BYTE_ARRAY,
        VECTOR_INT,
        VECTOR_UINT,
        VECTOR_DOUBLE,
        VECTOR_OBJECT,
        DICTIONARY,
        RECORD, // a typed object decoded into its registered record class
    };

    AmfValue() { _u.p = nullptr; }
    AmfValue(const AmfValue& o) : _type(o._type), _class(o._class) { copyFrom(o); }
    AmfValue(AmfValue&& o) noexcept : _type(o._type), _class(o._class) { moveFrom(o); }
    AmfValue& operator=(const AmfValue& o) {
        if (this == &o) return *this;
        if (!owns() && !o.owns()) {
            _type = o._type;
            _class = o._class;
            std::memcpy(static_cast<void*>(&_u), &o._u, sizeof _u);
        } else {
            AmfValue copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    AmfValue& operator=(AmfValue&& o) noexcept {
        if (this != &o) {
            release();
            _type = o._type;
            _class = o._class;
            moveFrom(o);
        }
        return *this;
    }
    ~AmfValue() { release(); }

    static AmfValue null() { return AmfValue(Type::NULL_VALUE); }
    AmfValue(bool b) : _type(Type::BOOLEAN) { _u.b = b; }
    AmfValue(int32_t i) : _type(Type::INTEGER) { _u.i = i; }
    AmfValue(double d) : _type(Type::DOUBLE) { _u.d = d; }
    AmfValue(AmfString s) : _type(Type::STRING) { new (&_u.s) AmfString(std::move(s)); }
    AmfValue(std::string s) : AmfValue(amfString(std::move(s))) {}
    AmfValue(const char* s) : AmfValue(amfString(s)) {}
    static AmfValue xmlDocument(AmfString s) { return AmfValue(Type::XML_DOCUMENT, std::move(s)); }
    static AmfValue xml(AmfString s) { return AmfValue(Type::XML, std::move(s)); }
    static AmfValue date(double msSinceEpoch) { return AmfValue(Type::DATE, msSinceEpoch); }
    AmfValue(AmfArray* a) : AmfValue(Type::ARRAY, static_cast<void*>(a)) {}
    AmfValue(AmfObject* o) : AmfValue(Type::OBJECT, static_cast<void*>(o)) {}
    AmfValue(AmfVector* v);
    AmfValue(AmfDictionary* d) : AmfValue(Type::DICTIONARY, static_cast<void*>(d)) {}
    AmfValue(std::shared_ptr<ByteArray> b); // a null pointer gives the null value
    static AmfValue record(const RecordClass* cls, void* obj) {
        AmfValue v(Type::RECORD, obj);
        v._class = cls;
        return v;
    }

    Type type() const { return _type; }
    bool isUndefined() const { return _type == Type::UNDEFINED; }
    bool isNull() const { return _type == Type::NULL_VALUE; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isNumber() const { return _type == Type::INTEGER || _type == Type::DOUBLE; }
    bool isString() const { return _type == Type::STRING; }
    // Arrays, objects, byte arrays, vectors, dictionaries and records: the kinds with an identity.
    bool isReference() const { return _type >= Type::ARRAY; }

    bool asBoolean() const { return _type == Type::BOOLEAN && _u.b; }
    int32_t asInteger() const { return _type == Type::INTEGER ? _u.i : 0; }
    // Either number encoding as a real; NaN for anything else.
    double asNumber() const;
    // Either number encoding as a 32-bit integer, wrapping like a script's int conversion (NaN gives 0).
    int32_t toInt32() const;
    uint32_t toUint32() const;
    // The text of a string, XML or XML document; empty otherwise.
    const std::string& asString() const;
    const AmfString& sharedString() const;
    double asDate() const { return _type == Type::DATE ? _u.d : 0; }
    AmfArray* asArray() const { return _type == Type::ARRAY ? static_cast<AmfArray*>(ptr()) : nullptr; }
    AmfObject* asObject() const { return _type == Type::OBJECT ? static_cast<AmfObject*>(ptr()) : nullptr; }
    AmfVector* asVector() const;
    AmfDictionary* asDictionary() const {
        return _type == Type::DICTIONARY ? static_cast<AmfDictionary*>(ptr()) : nullptr;
    }
    const std::shared_ptr<ByteArray>& asByteArray() const;
    const RecordClass* recordClass() const { return _class; }
    void* recordPointer() const { return _type == Type::RECORD ? ptr() : nullptr; }
    template <class T> T* asRecord() const {
        return isRecordOf(std::type_index(typeid(T))) ? static_cast<T*>(ptr()) : nullptr;
    }
    bool isRecordOf(std::type_index t) const;

    // The object behind a reference value (its identity); null for the other kinds.
    const void* identity() const;
    // Identity for references, equal content for everything else (how dictionary keys match).
    bool sameAs(const AmfValue& o) const;

private:
    explicit AmfValue(Type t) : _type(t) { _u.p = nullptr; }
    AmfValue(Type t, AmfString s) : _type(t) { new (&_u.s) AmfString(std::move(s)); }
    AmfValue(Type t, double d) : _type(t) { _u.d = d; }
    AmfValue(Type t, void* p) : _type(p ? t : Type::NULL_VALUE) { _u.p = p; }
    void* ptr() const { return _u.p; }
    // Texts and byte arrays are the only kinds that own anything; every other value is copied as bits.
    static constexpr uint32_t TEXT_KINDS =
        1u << int(Type::STRING) | 1u << int(Type::XML) | 1u << int(Type::XML_DOCUMENT);
    static constexpr uint32_t OWNING_KINDS = TEXT_KINDS | 1u << int(Type::BYTE_ARRAY);
    bool holdsText() const { return (1u << int(_type)) & TEXT_KINDS; }
    bool owns() const { return (1u << int(_type)) & OWNING_KINDS; }
    void copyFrom(const AmfValue& o) {
        if (holdsText())
            new (&_u.s) AmfString(o._u.s);
        else if (_type == Type::BYTE_ARRAY)
            new (&_u.bytes) std::shared_ptr<ByteArray>(o._u.bytes);
        else
            std::memcpy(static_cast<void*>(&_u), &o._u, sizeof _u);
    }
    void moveFrom(AmfValue& o) noexcept {
        if (holdsText())
            new (&_u.s) AmfString(std::move(o._u.s));
        else if (_type == Type::BYTE_ARRAY)
            new (&_u.bytes) std::shared_ptr<ByteArray>(std::move(o._u.bytes));
        else
            std::memcpy(static_cast<void*>(&_u), &o._u, sizeof _u);
    }
    void release() noexcept {
        if (!owns()) return;
        if (holdsText())
            _u.s.~AmfString();
        else if (_type == Type::BYTE_ARRAY)
            _u.bytes.~shared_ptr<ByteArray>();
    }

    union Payload {
        Payload() {}
        ~Payload() {}
        bool b;
        int32_t i;
        double d;
        void* p;
        AmfString s;
        std::shared_ptr<ByteArray> bytes;
    };
    Type _type = Type::UNDEFINED;
    Payload _u;
    const RecordClass* _class = nullptr;
};

using AmfMember = std::pair<AmfString, AmfValue>;
const AmfValue* findMember(const std::vector<AmfMember>& members, std::string_view name);

// Dense elements, then the named ones; an element past the dense part may come under its decimal index.
struct AmfArray {
    std::vector<AmfValue> dense;
    std::vector<AmfMember> associative;

    // The element at `index` from the dense part or from its decimal name; undefined when absent.
    AmfValue at(std::size_t index) const;
};

// The class of a typed object as it travels: name, dynamic flag and sealed member names. Shared by every
// object sent with a reference to it.
struct AmfTraits {
    std::string className;
    bool dynamic = false;
    std::vector<std::string> members;
};

// A typed object whose class has no record registration, or an anonymous object.
struct AmfObject {
    std::shared_ptr<const AmfTraits> traits;
    std::vector<AmfValue> sealed; // in the order of traits->members
    std::vector<AmfMember> dynamicMembers;

    const std::string& className() const;
    // A sealed member, else a dynamic one; null when absent.
    const AmfValue* find(std::string_view name) const;
};

// The four vector types. Only the list of the vector's own kind is used.
struct AmfVector {
    AmfValue::Type kind = AmfValue::Type::VECTOR_OBJECT;
    bool fixed = false;
    AmfString typeName; // element class of an object vector, shared with the stream's texts; null for none
    std::vector<int32_t> ints;
    std::vector<uint32_t> uints;
    std::vector<double> doubles;
    std::vector<AmfValue> objects;

    std::size_t size() const;
    AmfValue at(std::size_t i) const;
};

struct AmfDictionary {
    bool weakKeys = false;
    std::vector<std::pair<AmfValue, AmfValue>> entries;

    const AmfValue* find(const AmfValue& key) const;
};

// Owns every object of one decoded graph, or of a graph that a caller builds to write. Nothing is freed
// before the heap. Objects are placed one after another in large blocks (a decode makes many small ones) and
// destroyed in the reverse order of their making.
class AmfHeap {
public:
    AmfHeap() = default;
    AmfHeap(const AmfHeap&) = delete;
    AmfHeap& operator=(const AmfHeap&) = delete;
    ~AmfHeap();

    template <class T, class... Args> T* make(Args&&... args) {
        if constexpr (alignof(T) > alignof(std::max_align_t)) {
            auto p = std::make_shared<T>(std::forward<Args>(args)...);
            T* raw = p.get();
            _bytes += sizeof(T) + alignof(T);
            adopt(std::move(p));
            return raw;
        } else {
            void* at = _next && sizeof(T) <= static_cast<std::size_t>(_end - _next) &&
                               reinterpret_cast<std::uintptr_t>(_next) % alignof(T) == 0
                           ? bump(sizeof(T))
                           : allocate(sizeof(T), alignof(T));
            if constexpr (std::is_trivially_destructible_v<T>) {
                T* t = new (at) T(std::forward<Args>(args)...);
                ++_count;
                return t;
            } else {
                if (_destructors.size() == _destructors.capacity()) reserveDestructor();
                T* t = new (at) T(std::forward<Args>(args)...);
                _destructors.push_back({t, [](void* p) { static_cast<T*>(p)->~T(); }});
                ++_count;
                return t;
            }
        }
    }
    void adopt(std::shared_ptr<void> p);
    // The number of objects made or adopted.
    std::size_t size() const { return _count; }
    // The memory the heap has taken for its objects and its own lists, whether filled yet or not.
    std::size_t bytes() const { return _bytes; }

private:
    struct Destructor {
        void* object;
        void (*destroy)(void*);
    };
    // The next `size` bytes of the open block, which the caller has seen to be there and aligned.
    void* bump(std::size_t size) {
        void* at = _next;
        _next += size;
        return at;
    }
    void* allocate(std::size_t size, std::size_t align);
    void* newBlock(std::size_t size);
    void reserveDestructor();

    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
    std::size_t _blockSize = 0;
    std::vector<Destructor> _destructors;
    std::vector<std::shared_ptr<void>> _adopted;
    std::size_t _count = 0;
    std::size_t _bytes = 0;
};

// A member of a decoded record that the stream held but could not set: a name its class lacks (skipped), or a
// value that its member's type cannot hold, even as a number converted (the member keeps its default).
struct AmfMemberNote {
    const void* record = nullptr;
    std::string className; // the last part of the class alias
    std::string member;
    bool unknown = false;
};

// A decoded value together with the heap that owns what it refers to, and what its records could not take.
struct AmfDocument {
    std::shared_ptr<AmfHeap> heap;
    AmfValue value;
    // At most MAX_NOTES, each one once; `notesDropped` counts the others.
    std::vector<AmfMemberNote> notes;
    std::size_t notesDropped = 0;
    static constexpr std::size_t MAX_NOTES = 64;
};

} // namespace gw
