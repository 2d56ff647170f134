#pragma once

// Stored records: plain C++ classes that travel as AMF3 typed objects under a class alias.
//
//   struct PhysicsBox {
//       double x = 0, y = 0, w = 0, h = 0, r = 0;
//       GW_RECORD(PhysicsBox, x, y, w, h, r)               // the members, in declaration order
//   };
//   struct PhysicsGroup {
//       int id = 0;
//       std::vector<PhysicsBox*> boxes;                    // an object vector of records; null slots allowed
//       GW_RECORD(PhysicsGroup, id, boxes)
//   };
//   gw::ClassAliases::registerRecord<PhysicsBox>("com.example.PhysicsBox");   // once at start-up
//
//   std::shared_ptr<PhysicsGroup> g = gw::amfDecodeRecord<PhysicsGroup>(bytes, &error);  // null on failure
//   std::optional<gw::Bytes> out = gw::amfEncodeRecord(*g);
//
// A decoded record and everything it points to live as long as the returned pointer; records refer to each
// other with plain pointers, so a graph may have cycles and one object stays one object. Decoding makes each
// record with its defaults and sets the members present in the stream by name; a member the stream lacks
// keeps its default, one the class lacks is skipped, an integer fills a real and a whole real an integer, and
// a value that fits no member type leaves the default; the decode notes each member skipped or left so
// (AmfDocument::notes). Writers of records decide who owns them; the writer only follows the pointers. A
// decode pays for each record's size and for what it copies into it from its budget; a record whose default
// constructor allocates says how much with `static std::size_t amfMadeBytes()`, which each record made pays
// too.
//
// Member types: bool, int32_t, uint32_t, double, std::string, std::optional<X> (null is none), a registered
// record R* (null allowed), std::vector<X> (an AMF3 vector: int, uint and double vectors for those element
// types, an object vector otherwise; read from any vector or a dense array), std::vector<std::optional<X>>
// (an AMF3 array indexed by number, holes allowed), std::map<K, V> / std::unordered_map<K, V> /
// std::vector<std::pair<K, V>> (an AMF3 dictionary; keys may be records), std::shared_ptr<gw::ByteArray> and
// gw::AmfValue (any value, kept as it came).
//
// Where the short form does not fit (an accessor, a fixed-length vector), write the member list out, one line
// per member:
//   static void amfMembers(gw::AmfMembers<KavuTimeline>& m) {
//       m.field("frames", &KavuTimeline::frames, gw::AMF_FIXED);
//       m.property("atmosphere", &BuildingStats::atmosphere, &BuildingStats::setAtmosphere);
//   }

#include "platform/bytes/Amf.h"
#include "platform/bytes/ClassAliases.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gw {

using Bytes = std::vector<uint8_t>;

template <class T> class AmfMembers;

template <class T>
concept AmfRecordType = std::is_class_v<T> && requires(AmfMembers<T>& m) {
    T::amfMembers(m);
};

// Member write options.
constexpr int AMF_FIXED = 1; // a vector member goes out as a fixed-length vector

// How one C++ member type reads from a decoded value and writes itself. `read` returns false when the value
// does not fit; the field then keeps its default.
template <class F> struct AmfField;

template <> struct AmfField<bool> {
    static bool read(bool& out, const AmfValue& v, AmfReadContext&) {
        if (v.type() == AmfValue::Type::BOOLEAN)
            out = v.asBoolean();
        else if (v.isNumber())
            out = v.asNumber() != 0;
        else
            return false;
        return true;
    }
    static void write(bool b, AmfWriter& w, int) { w.writeBoolean(b); }
    static std::string typeName() { return "Boolean"; }
};

template <> struct AmfField<int32_t> {
    static bool read(int32_t& out, const AmfValue& v, AmfReadContext&) {
        if (v.type() == AmfValue::Type::INTEGER) {
            out = v.asInteger();
            return true;
        }
        if (v.type() != AmfValue::Type::DOUBLE ||
            !amf_detail::wholeWithin(v.asNumber(), INT32_MIN, INT32_MAX))
            return false;
        out = static_cast<int32_t>(v.asNumber());
        return true;
    }
    static void write(int32_t i, AmfWriter& w, int) { w.writeInt(i); }
    static std::string typeName() { return "int"; }
};

template <> struct AmfField<uint32_t> {
    static bool read(uint32_t& out, const AmfValue& v, AmfReadContext&) {
        if (v.type() == AmfValue::Type::INTEGER && v.asInteger() >= 0) {
            out = static_cast<uint32_t>(v.asInteger());
            return true;
        }
        if (v.type() != AmfValue::Type::DOUBLE || !amf_detail::wholeWithin(v.asNumber(), 0, UINT32_MAX))
            return false;
        out = static_cast<uint32_t>(v.asNumber());
        return true;
    }
    static void write(uint32_t i, AmfWriter& w, int) { w.writeInt(i); }
    static std::string typeName() { return "uint"; }
};

template <> struct AmfField<double> {
    static bool read(double& out, const AmfValue& v, AmfReadContext&) {
        if (!v.isNumber()) return false;
        out = v.asNumber();
        return true;
    }
    static void write(double d, AmfWriter& w, int) { w.writeDouble(d); }
    static std::string typeName() { return "Number"; }
};

template <> struct AmfField<std::string> {
    static bool read(std::string& out, const AmfValue& v, AmfReadContext& ctx) {
        if (v.isNullish()) {
            out.clear();
            return true;
        }
        if (v.type() != AmfValue::Type::STRING || !ctx.chargeText(v.asString().size())) return false;
        out = v.asString();
        return true;
    }
    static void write(const std::string& s, AmfWriter& w, int) { w.writeString(s); }
    static std::string typeName() { return RuntimeAliases::STRING; }
};

template <> struct AmfField<AmfValue> {
    static bool read(AmfValue& out, const AmfValue& v, AmfReadContext&) {
        out = v;
        return true;
    }
    static void write(const AmfValue& v, AmfWriter& w, int) { w.write(v); }
    static std::string typeName() { return ""; }
};

template <> struct AmfField<std::shared_ptr<ByteArray>> {
    static bool read(std::shared_ptr<ByteArray>& out, const AmfValue& v, AmfReadContext&) {
        if (v.isNullish())
            out.reset();
        else if (v.type() == AmfValue::Type::BYTE_ARRAY)
            out = v.asByteArray();
        else
            return false;
        return true;
    }
    static void write(const std::shared_ptr<ByteArray>& b, AmfWriter& w, int) {
        if (b)
            w.writeByteArray(*b);
        else
            w.writeNull();
    }
    static std::string typeName() { return RuntimeAliases::BYTE_ARRAY; }
};

// Pointers are records (the pointee may still be incomplete where the member is declared).
template <class R> struct AmfField<R*> {
    static bool read(R*& out, const AmfValue& v, AmfReadContext&) {
        if (v.isNullish())
            out = nullptr;
        else if (R* r = v.asRecord<R>())
            out = r;
        else
            return false;
        return true;
    }
    static void write(const R* r, AmfWriter& w, int) {
        if (!r) return w.writeNull();
        const RecordClass* cls = ClassAliases::of<R>();
        if (!cls) {
            w.fail(std::string("record type ") + typeid(R).name() + " has no class alias");
            return w.writeNull();
        }
        w.writeRecord(*cls, r);
    }
    static std::string typeName() {
        const RecordClass* cls = ClassAliases::of<R>();
        return cls ? cls->alias() : "";
    }
};

template <class X> struct AmfField<std::optional<X>> {
    static bool read(std::optional<X>& out, const AmfValue& v, AmfReadContext& ctx) {
        if (v.isNullish()) {
            out.reset();
            return true;
        }
        X x{};
        if (!AmfField<X>::read(x, v, ctx)) return false;
        out = std::move(x);
        return true;
    }
    static void write(const std::optional<X>& o, AmfWriter& w, int flags) {
        if (o)
            AmfField<X>::write(*o, w, flags);
        else
            w.writeNull();
    }
    static std::string typeName() { return AmfField<X>::typeName(); }
};

namespace amf_detail {
template <class> struct IsOptional : std::false_type {};
template <class X> struct IsOptional<std::optional<X>> : std::true_type {};
template <class> struct IsPair : std::false_type {};
template <class K, class V> struct IsPair<std::pair<K, V>> : std::true_type {};

// The index named by an array's associative key, when it is a plain decimal number.
inline bool decimalIndex(const std::string& s, std::size_t& index) {
    if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
    return ec == std::errc() && p == s.data() + s.size();
}

template <class Map> bool readDictionary(Map& out, const AmfValue& v, AmfReadContext& ctx) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    out.clear();
    if (v.isNullish()) return true;
    const AmfDictionary* d = v.asDictionary();
    if (!d || !ctx.chargeList(d->entries.size(), sizeof(K) + sizeof(V) + AmfReadContext::MAP_NODE))
        return false;
    for (const auto& [key, value] : d->entries) {
        K k{};
        V x{};
        if (!AmfField<K>::read(k, key, ctx)) {
            ++ctx.misfits;
            continue;
        }
        if (!AmfField<V>::read(x, value, ctx)) ++ctx.misfits;
        out.insert_or_assign(std::move(k), std::move(x));
    }
    return true;
}

template <class Map> void writeDictionary(const Map& m, AmfWriter& w, int flags) {
    using K = std::remove_cvref_t<decltype(m.begin()->first)>;
    using V = std::remove_cvref_t<decltype(m.begin()->second)>;
    w.beginDictionary(m.size(), false);
    if (!w.enter()) return w.leave();
    for (const auto& [k, v] : m) {
        AmfField<K>::write(k, w, 0);
        AmfField<V>::write(v, w, flags);
    }
    w.leave();
}
} // namespace amf_detail

// A vector: int, uint and double elements as the vector of that type, anything else as an object vector.
template <class X>
requires(!amf_detail::IsOptional<X>::value && !amf_detail::IsPair<X>::value) struct AmfField<std::vector<X>> {
    static bool read(std::vector<X>& out, const AmfValue& v, AmfReadContext& ctx) {
        out.clear();
        if (v.isNullish()) return true;
        const AmfVector* vec = v.asVector();
        const AmfArray* arr = v.asArray();
        if (!vec && !arr) return false;
        std::size_t n = vec ? vec->size() : arr->dense.size();
        if (!ctx.chargeList(n, sizeof(X))) return false;
        out.resize(n);
        // Values held as values are read where they lie; only the number vectors make each one.
        const std::vector<AmfValue>* held = !vec                                         ? &arr->dense
                                            : vec->kind == AmfValue::Type::VECTOR_OBJECT ? &vec->objects
                                                                                         : nullptr;
        for (std::size_t i = 0; i < n; ++i) {
            if (!(held ? AmfField<X>::read(out[i], (*held)[i], ctx)
                       : AmfField<X>::read(out[i], vec->at(i), ctx)))
                ++ctx.misfits;
        }
        return true;
    }
    static void write(const std::vector<X>& v, AmfWriter& w, int flags) {
        bool fixed = (flags & AMF_FIXED) != 0;
        if constexpr (std::is_same_v<X, int32_t>) {
            w.writeIntVector(v, fixed);
        } else if constexpr (std::is_same_v<X, uint32_t>) {
            w.writeUintVector(v, fixed);
        } else if constexpr (std::is_same_v<X, double>) {
            w.writeDoubleVector(v, fixed);
        } else {
            w.beginObjectVector(v.size(), AmfField<X>::typeName(), fixed);
            if (!w.enter()) return w.leave();
            for (const auto& x : v)
                AmfField<X>::write(x, w, 0);
            w.leave();
        }
    }
    static std::string typeName() { return ""; }
};

// An array indexed by number whose holes have no value.
template <class X> struct AmfField<std::vector<std::optional<X>>> {
    static bool read(std::vector<std::optional<X>>& out, const AmfValue& v, AmfReadContext& ctx) {
        out.clear();
        if (v.isNullish()) return true;
        if (const AmfVector* vec = v.asVector()) {
            if (!ctx.chargeList(vec->size(), sizeof(std::optional<X>))) return false;
            out.resize(vec->size());
            for (std::size_t i = 0; i < vec->size(); ++i)
                if (!AmfField<std::optional<X>>::read(out[i], vec->at(i), ctx)) ++ctx.misfits;
            return true;
        }
        const AmfArray* arr = v.asArray();
        if (!arr) return false;
        std::size_t n = arr->dense.size();
        // An index from the stream can be any number: past what the budget holds it fails before `i + 1` or
        // the size in bytes can wrap.
        const std::size_t most = ctx.budget / sizeof(std::optional<X>);
        for (const auto& [key, value] : arr->associative) {
            std::size_t i;
            if (key && amf_detail::decimalIndex(*key, i) && i >= n) n = i < most ? i + 1 : most + 1;
        }
        if (n > most) return ctx.charge(SIZE_MAX);
        // Each named element is looked at, whether it lands in a slot or not: a stream that refers to one
        // long array many times pays for each look, which keeps the work in step with the input.
        if (!ctx.chargeList(n + arr->associative.size(), sizeof(std::optional<X>))) return false;
        out.resize(n);
        for (std::size_t i = 0; i < arr->dense.size(); ++i)
            if (!AmfField<std::optional<X>>::read(out[i], arr->dense[i], ctx)) ++ctx.misfits;
        for (const auto& [key, value] : arr->associative) {
            std::size_t i;
            if (key && amf_detail::decimalIndex(*key, i) &&
                !AmfField<std::optional<X>>::read(out[i], value, ctx))
                ++ctx.misfits;
        }
        return true;
    }
    static void write(const std::vector<std::optional<X>>& v, AmfWriter& w, int) {
        w.beginDenseArray(v.size());
        if (!w.enter()) return w.leave();
        for (const auto& x : v) {
            if (x)
                AmfField<X>::write(*x, w, 0);
            else
                w.writeUndefined();
        }
        w.leave();
    }
    static std::string typeName() { return ""; }
};

template <class K, class V> struct AmfField<std::map<K, V>> {
    static bool read(std::map<K, V>& out, const AmfValue& v, AmfReadContext& ctx) {
        return amf_detail::readDictionary(out, v, ctx);
    }
    static void write(const std::map<K, V>& m, AmfWriter& w, int flags) {
        amf_detail::writeDictionary(m, w, flags);
    }
    static std::string typeName() { return RuntimeAliases::DICTIONARY; }
};

template <class K, class V> struct AmfField<std::unordered_map<K, V>> {
    static bool read(std::unordered_map<K, V>& out, const AmfValue& v, AmfReadContext& ctx) {
        return amf_detail::readDictionary(out, v, ctx);
    }
    static void write(const std::unordered_map<K, V>& m, AmfWriter& w, int flags) {
        amf_detail::writeDictionary(m, w, flags);
    }
    static std::string typeName() { return RuntimeAliases::DICTIONARY; }
};

// A dictionary kept in its stream order (what a writer needs for reproducible files when keys are records).
template <class K, class V> struct AmfField<std::vector<std::pair<K, V>>> {
    static bool read(std::vector<std::pair<K, V>>& out, const AmfValue& v, AmfReadContext& ctx) {
        out.clear();
        if (v.isNullish()) return true;
        const AmfDictionary* d = v.asDictionary();
        if (!d || !ctx.chargeList(d->entries.size(), sizeof(std::pair<K, V>))) return false;
        for (const auto& [key, value] : d->entries) {
            std::pair<K, V> e{};
            if (!AmfField<K>::read(e.first, key, ctx)) {
                ++ctx.misfits;
                continue;
            }
            if (!AmfField<V>::read(e.second, value, ctx)) ++ctx.misfits;
            out.push_back(std::move(e));
        }
        return true;
    }
    static void write(const std::vector<std::pair<K, V>>& m, AmfWriter& w, int flags) {
        amf_detail::writeDictionary(m, w, flags);
    }
    static std::string typeName() { return RuntimeAliases::DICTIONARY; }
};

namespace amf_detail {
template <class F> constexpr RecordMember::Scalar scalarOf() {
    if constexpr (std::is_same_v<F, bool>) return RecordMember::Scalar::BOOLEAN;
    if constexpr (std::is_same_v<F, int32_t>) return RecordMember::Scalar::INT;
    if constexpr (std::is_same_v<F, uint32_t>) return RecordMember::Scalar::UINT;
    if constexpr (std::is_same_v<F, double>) return RecordMember::Scalar::NUMBER;
    return RecordMember::Scalar::NONE;
}

template <class T, class F> class FieldMember final : public RecordMember {
public:
    FieldMember(std::string name, F T::*field, int flags)
        : RecordMember(std::move(name)), _field(field), _flags(flags) {}
    bool read(void* record, const AmfValue& v, AmfReadContext& ctx) const override {
        const std::size_t misfits = ctx.misfits;
        return AmfField<F>::read(static_cast<T*>(record)->*_field, v, ctx) && ctx.misfits == misfits;
    }
    void write(const void* record, AmfWriter& w) const override {
        AmfField<F>::write(static_cast<const T*>(record)->*_field, w, _flags);
    }

private:
    F T::*_field;
    int _flags;
};

template <class T, class F, class Get, class Set> class PropertyMember final : public RecordMember {
public:
    PropertyMember(std::string name, Get get, Set set, int flags)
        : RecordMember(std::move(name)), _get(get), _set(set), _flags(flags) {}
    bool read(void* record, const AmfValue& v, AmfReadContext& ctx) const override {
        const std::size_t misfits = ctx.misfits;
        F x{};
        if (!AmfField<F>::read(x, v, ctx)) return false;
        (static_cast<T*>(record)->*_set)(std::move(x));
        return ctx.misfits == misfits;
    }
    void write(const void* record, AmfWriter& w) const override {
        AmfField<F>::write((static_cast<const T*>(record)->*_get)(), w, _flags);
    }

private:
    Get _get;
    Set _set;
    int _flags;
};
} // namespace amf_detail

// Collects the members of record class T in the order they are declared.
template <class T> class AmfMembers {
public:
    template <class F> AmfMembers& field(std::string name, F T::*field, int flags = 0) {
        auto m = std::make_unique<amf_detail::FieldMember<T, F>>(std::move(name), field, flags);
        constexpr RecordMember::Scalar kind = amf_detail::scalarOf<F>();
        if constexpr (kind != RecordMember::Scalar::NONE) {
            if (_probe) {
                const auto* base = reinterpret_cast<const char*>(_probe.get());
                const auto* at = reinterpret_cast<const char*>(&(_probe.get()->*field));
                m->setScalar(kind, static_cast<std::size_t>(at - base));
            }
        }
        _members.push_back(std::move(m));
        return *this;
    }
    // A member read and written through an accessor pair.
    template <class R, class A>
    AmfMembers& property(std::string name, R (T::*get)() const, void (T::*set)(A), int flags = 0) {
        using F = std::remove_cvref_t<R>;
        using Get = R (T::*)() const;
        using Set = void (T::*)(A);
        _members.push_back(
            std::make_unique<amf_detail::PropertyMember<T, F, Get, Set>>(std::move(name), get, set, flags));
        return *this;
    }
    std::vector<std::unique_ptr<RecordMember>> take() { return std::move(_members); }

private:
    static std::unique_ptr<T> probe() {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    }

    std::vector<std::unique_ptr<RecordMember>> _members;
    // One record to measure where the scalar fields lie.
    std::unique_ptr<T> _probe = probe();
};

template <class T> const RecordClass& ClassAliases::registerRecord(const std::string& alias) {
    static_assert(AmfRecordType<T>, "a record declares its members with GW_RECORD or amfMembers");
    static_assert(std::is_default_constructible_v<T>,
                  "a record is made with its defaults before it is filled");
    AmfMembers<T> members;
    T::amfMembers(members);
    auto factory = [](AmfHeap& heap) -> void* { return heap.make<T>(); };
    std::size_t made = 0;
    if constexpr (requires { T::amfMadeBytes(); }) made = T::amfMadeBytes();
    return add(
        std::make_unique<RecordClass>(alias, std::type_index(typeid(T)), factory, members.take(), made));
}

// The root value as a record of type T, sharing ownership of its whole graph; null (and the reason in
// `error`) when the bytes do not decode or the root is not a registered T.
template <class T> std::shared_ptr<T> recordFrom(const std::optional<AmfDocument>& doc, std::string* error) {
    if (!doc) return nullptr;
    T* root = doc->value.asRecord<T>();
    if (!root) {
        if (error) {
            const RecordClass* cls = ClassAliases::of<T>();
            *error = "the value is not a " + (cls ? cls->alias() : std::string(typeid(T).name()));
        }
        return nullptr;
    }
    return std::shared_ptr<T>(doc->heap, root);
}

template <class T>
std::shared_ptr<T> amfDecodeRecord(const uint8_t* data, std::size_t size, std::string* error = nullptr) {
    return recordFrom<T>(amfDecode(data, size, error), error);
}
template <class T>
std::shared_ptr<T> amfDecodeRecord(const std::vector<uint8_t>& data, std::string* error = nullptr) {
    return amfDecodeRecord<T>(data.data(), data.size(), error);
}
// The same, and what its records could not take from the stream (see AmfDocument::notes).
template <class T>
std::shared_ptr<T> amfDecodeRecord(const std::vector<uint8_t>& data, std::string* error,
                                   std::vector<AmfMemberNote>& notes) {
    auto doc = amfDecode(data.data(), data.size(), error);
    if (doc) notes = std::move(doc->notes);
    return recordFrom<T>(doc, error);
}
// The same within an explicit memory budget (see AmfReader::compressedBudget for inflated files).
template <class T>
std::shared_ptr<T> amfDecodeRecordWithin(const uint8_t* data, std::size_t size, std::size_t budget,
                                         std::string* error = nullptr) {
    return recordFrom<T>(amfDecodeWithin(data, size, budget, error), error);
}
// One record from the array's position, which moves past the value.
template <class T> std::shared_ptr<T> readRecord(ByteArray& bytes, std::string* error = nullptr) {
    std::size_t start = bytes.position();
    auto rec = recordFrom<T>(readObject(bytes, error), error);
    if (!rec) bytes.setPosition(start);
    return rec;
}

template <class T> AmfValue amfRecordValue(const T& record) {
    return AmfValue::record(ClassAliases::of<T>(), const_cast<T*>(&record));
}

template <AmfRecordType T>
std::optional<Bytes> amfEncodeRecord(const T& record, std::string* error = nullptr) {
    AmfWriter w;
    AmfField<T*>::write(&record, w, 0);
    if (!w.ok()) {
        if (error) *error = w.error();
        return std::nullopt;
    }
    return w.take();
}
template <AmfRecordType T> bool writeRecord(ByteArray& bytes, const T& record, std::string* error = nullptr) {
    auto out = amfEncodeRecord(record, error);
    if (!out) return false;
    bytes.writeRaw(out->data(), out->size());
    return true;
}

} // namespace gw

#define GW_AMF_PARENS ()
#define GW_AMF_EXPAND(...) GW_AMF_EXPAND4(GW_AMF_EXPAND4(GW_AMF_EXPAND4(GW_AMF_EXPAND4(__VA_ARGS__))))
#define GW_AMF_EXPAND4(...) GW_AMF_EXPAND3(GW_AMF_EXPAND3(GW_AMF_EXPAND3(GW_AMF_EXPAND3(__VA_ARGS__))))
#define GW_AMF_EXPAND3(...) GW_AMF_EXPAND2(GW_AMF_EXPAND2(GW_AMF_EXPAND2(GW_AMF_EXPAND2(__VA_ARGS__))))
#define GW_AMF_EXPAND2(...) GW_AMF_EXPAND1(GW_AMF_EXPAND1(GW_AMF_EXPAND1(GW_AMF_EXPAND1(__VA_ARGS__))))
#define GW_AMF_EXPAND1(...) __VA_ARGS__
#define GW_AMF_FOR_EACH(macro, ...) __VA_OPT__(GW_AMF_EXPAND(GW_AMF_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define GW_AMF_FOR_EACH_HELPER(macro, a1, ...)                                                               \
    macro(a1) __VA_OPT__(GW_AMF_FOR_EACH_AGAIN GW_AMF_PARENS(macro, __VA_ARGS__))
#define GW_AMF_FOR_EACH_AGAIN() GW_AMF_FOR_EACH_HELPER
#define GW_AMF_FIELD(name) m.field(#name, &Self::name);

// The members of a record, each travelling under its own field name.
#define GW_RECORD(Class, ...)                                                                                \
    static void amfMembers(::gw::AmfMembers<Class>& m) {                                                     \
        using Self = Class;                                                                                  \
        GW_AMF_FOR_EACH(GW_AMF_FIELD, __VA_ARGS__)                                                           \
    }
