#include "platform/bytes/AmfValue.h"

#include "platform/bytes/ByteArray.h"
#include "platform/bytes/ClassAliases.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace gw {

namespace {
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

AmfValue::AmfValue(AmfVector* v) : _type(v ? v->kind : Type::NULL_VALUE), _v(static_cast<void*>(v)) {}

AmfValue::AmfValue(std::shared_ptr<ByteArray> b)
    : _type(b ? Type::BYTE_ARRAY : Type::NULL_VALUE), _v(std::move(b)) {}

double AmfValue::asNumber() const {
    if (_type == Type::INTEGER) return std::get<int32_t>(_v);
    if (_type == Type::DOUBLE) return std::get<double>(_v);
    return std::numeric_limits<double>::quiet_NaN();
}

int32_t AmfValue::toInt32() const {
    if (_type == Type::INTEGER) return std::get<int32_t>(_v);
    if (_type == Type::DOUBLE) return static_cast<int32_t>(wrapToUint32(std::get<double>(_v)));
    return 0;
}

uint32_t AmfValue::toUint32() const {
    if (_type == Type::INTEGER) return static_cast<uint32_t>(std::get<int32_t>(_v));
    if (_type == Type::DOUBLE) return wrapToUint32(std::get<double>(_v));
    return 0;
}

const AmfString& AmfValue::sharedString() const {
    static const AmfString none;
    if (auto* s = std::get_if<AmfString>(&_v)) return *s;
    return none;
}

const std::string& AmfValue::asString() const {
    const AmfString& s = sharedString();
    return s ? *s : emptyText();
}

AmfVector* AmfValue::asVector() const {
    if (_type < Type::VECTOR_INT || _type > Type::VECTOR_OBJECT) return nullptr;
    return static_cast<AmfVector*>(ptr());
}

const std::shared_ptr<ByteArray>& AmfValue::asByteArray() const {
    static const std::shared_ptr<ByteArray> none;
    if (auto* b = std::get_if<std::shared_ptr<ByteArray>>(&_v)) return *b;
    return none;
}

bool AmfValue::isRecordOf(std::type_index t) const {
    return _type == Type::RECORD && _class && _class->type() == t;
}

const void* AmfValue::identity() const {
    if (_type == Type::BYTE_ARRAY) return asByteArray().get();
    if (isReference()) return ptr();
    return nullptr;
}

bool AmfValue::sameAs(const AmfValue& o) const {
    if (isReference() || o.isReference()) return _type == o._type && identity() == o.identity();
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

const AmfValue* findMember(const std::vector<AmfMember>& members, std::string_view name) {
    for (const auto& [key, value] : members)
        if (key && *key == name) return &value;
    return nullptr;
}

AmfValue AmfArray::at(std::size_t index) const {
    if (index < dense.size()) return dense[index];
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

} // namespace gw
