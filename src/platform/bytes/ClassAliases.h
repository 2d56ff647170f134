#pragma once

#include "platform/bytes/AmfValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace gw {

class AmfWriter;

// What one decode may take: everything the reader makes (objects, lists, texts, its own tables) and every
// copy into typed records. A stream can refer to one long text, list or class many times for a few bytes
// each; a decode that would take more than its budget fails instead of exhausting memory.
struct AmfReadContext {
    std::size_t budget = 0;
    bool failed = false;
    std::string error;
    // Values inside a member (list entries, dictionary keys and values) that fit no element: the member they
    // belong to is noted as not fitting.
    std::size_t misfits = 0;

    // The allocator's own share of each block it hands out, and what a map adds to each entry.
    static constexpr std::size_t ALLOCATION = 16;
    static constexpr std::size_t MAP_NODE = 32 + ALLOCATION;

    bool charge(std::size_t bytes) {
        if (failed) return false;
        if (bytes > budget) {
            failed = true;
            error = "the decoded values exceed the memory limit of this input";
            return false;
        }
        budget -= bytes;
        return true;
    }
    // A list of `n` entries of `each` bytes in one block of its own.
    bool chargeList(std::size_t n, std::size_t each) { return n == 0 || charge(n * each + ALLOCATION); }
    // A text copied into a string of its own (short ones live inside the string).
    bool chargeText(std::size_t n) { return n <= 15 || charge(n + 1 + ALLOCATION); }
};

namespace amf_detail {
// A real stands for an integer member only when it is one in the member's range: what a conversion would make
// of 1e300, 2.5 or NaN is no value a writer of that member had.
inline bool wholeWithin(double d, double least, double most) {
    return d >= least && d <= most && d == static_cast<double>(static_cast<int64_t>(d));
}
} // namespace amf_detail

// One member of a record class: reads its field from a decoded value and writes it.
class RecordMember {
public:
    // A plain number or Boolean field, which the reader may set in place from the stream.
    enum class Scalar : uint8_t { NONE, BOOLEAN, INT, UINT, NUMBER };

    explicit RecordMember(std::string name) : _name(std::move(name)) {}
    virtual ~RecordMember() = default;
    const std::string& name() const { return _name; }
    // A value that does not fit the field leaves the field at its default; false then, and false too when a
    // value inside it fit none of its elements.
    virtual bool read(void* record, const AmfValue& value, AmfReadContext& ctx) const = 0;
    virtual void write(const void* record, AmfWriter& out) const = 0;

    Scalar scalar() const { return _scalar; }
    // Where a scalar field lies in its record.
    std::size_t offset() const { return _offset; }
    void setScalar(Scalar kind, std::size_t offset) {
        _scalar = kind;
        _offset = offset;
    }

private:
    std::string _name;
    Scalar _scalar = Scalar::NONE;
    std::size_t _offset = 0;
};

// A C++ record type under its class alias: how to make one with its defaults, and its members in declaration
// order (the order they are written in).
class RecordClass {
public:
    using Factory = void* (*)(AmfHeap&);
    // `madeBytes`: what making one record allocates beyond its own size (its default constructor's lists).
    RecordClass(std::string alias, std::type_index type, Factory factory,
                std::vector<std::unique_ptr<RecordMember>> members, std::size_t madeBytes = 0);

    const std::string& alias() const { return _alias; }
    // The alias's last part, as a short name in messages.
    std::string_view shortName() const;
    std::size_t madeBytes() const { return _madeBytes; }
    std::type_index type() const { return _type; }
    void* create(AmfHeap& heap) const { return _factory(heap); }
    const std::vector<std::unique_ptr<RecordMember>>& members() const { return _members; }
    const RecordMember* member(std::string_view name) const;
    // The traits every record of this class is written with.
    const std::shared_ptr<const AmfTraits>& traits() const { return _traits; }

private:
    std::string _alias;
    std::type_index _type;
    Factory _factory;
    std::vector<std::unique_ptr<RecordMember>> _members;
    std::unordered_map<std::string_view, const RecordMember*> _byName;
    std::shared_ptr<const AmfTraits> _traits;
    std::size_t _madeBytes;
};

// The names under which the runtime's own types travel.
struct RuntimeAliases {
    static constexpr const char* STRING = "String";
    static constexpr const char* BYTE_ARRAY = "gw.utils.ByteArray";
    static constexpr const char* DICTIONARY = "gw.utils.Dictionary";
    static constexpr const char* MATRIX = "gw.geom.Matrix";
    static constexpr const char* VECTOR_STRING = "gw.Vector.<String>";
};

// The process-wide registry from class alias to record type. Records are registered with
// `ClassAliases::registerRecord<T>(alias)` from "platform/bytes/AmfRecord.h".
class ClassAliases {
public:
    template <class T> static const RecordClass& registerRecord(const std::string& alias);
    // A name with no record type behind it (the runtime's own types); only `isRegistered` sees it.
    static void registerName(const std::string& alias);

    static bool isRegistered(std::string_view alias);
    static const RecordClass* byAlias(std::string_view alias);
    static const RecordClass* byType(std::type_index type);
    template <class T> static const RecordClass* of() { return byType(std::type_index(typeid(T))); }
    static void reset();

    // Registering the same type under the same alias again changes nothing; anything else replaces the entry.
    static const RecordClass& add(std::unique_ptr<RecordClass> cls);
};

} // namespace gw
