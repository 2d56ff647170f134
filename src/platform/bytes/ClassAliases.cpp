/*
 * Maps class aliases and C++ types to the RecordClass that describes them. Each class is built
 * with a name index and a traits object listing its members in order; ClassAliases::add then takes
 * ownership and enters it in the alias, type and name tables. Lookups return plain pointers into
 * that store, or null when nothing matches. Names registered without a class appear only in the
 * name set.
 */
#include "platform/bytes/ClassAliases.h"

#include <set>

namespace gw {

RecordClass::RecordClass(std::string alias, std::type_index type, Factory factory,
                         std::vector<std::unique_ptr<RecordMember>> members, std::size_t madeBytes)
    : _alias(std::move(alias)), _type(type), _factory(factory), _members(std::move(members)),
      _madeBytes(madeBytes) {
    auto traits = std::make_shared<AmfTraits>();
    traits->className = _alias;
    for (const auto& m : _members) {
        // The keys are views of the names inside the members, which stay put on the heap as long
        // as this class owns them. For a repeated name the first member wins.
        _byName.emplace(m->name(), m.get());
        traits->members.push_back(m->name());
    }
    _traits = std::move(traits);
}

// "gw.geom.Matrix" gives "Matrix"; an alias with no dot is returned whole. The view points into
// this object's alias.
std::string_view RecordClass::shortName() const {
    std::string_view a = _alias;
    std::size_t dot = a.rfind('.');
    return dot == std::string_view::npos ? a : a.substr(dot + 1);
}

const RecordMember* RecordClass::member(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

namespace {
// Looks aliases up by view, so a reader's lookup copies nothing.
struct AliasHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Registry {
    std::unordered_map<std::string, const RecordClass*, AliasHash, std::equal_to<>> byAlias;
    std::unordered_map<std::type_index, const RecordClass*> byType;
    std::set<std::string, std::less<>> names;
    // Classes are never destroyed: values decoded earlier keep pointing at theirs after a reset or a
    // re-registration.
    std::vector<std::unique_ptr<RecordClass>> all;
};

Registry& registry() {
    // Built on first use, so a registration running during static initialisation finds it ready.
    static Registry r;
    return r;
}
} // namespace

const RecordClass& ClassAliases::add(std::unique_ptr<RecordClass> cls) {
    Registry& r = registry();
    // For a repeated registration the class passed in is dropped, so callers must use the returned
    // reference.
    if (auto it = r.byAlias.find(cls->alias()); it != r.byAlias.end() && it->second->type() == cls->type())
        return *it->second;
    const RecordClass* c = cls.get();
    r.all.push_back(std::move(cls));
    r.byAlias[c->alias()] = c;
    r.byType.insert_or_assign(c->type(), c);
    r.names.insert(c->alias());
    return *c;
}

void ClassAliases::registerName(const std::string& alias) {
    registry().names.insert(alias);
}

bool ClassAliases::isRegistered(std::string_view alias) {
    const auto& names = registry().names;
    return names.find(alias) != names.end();
}

const RecordClass* ClassAliases::byAlias(std::string_view alias) {
    auto& m = registry().byAlias;
    auto it = m.find(alias);
    return it == m.end() ? nullptr : it->second;
}

const RecordClass* ClassAliases::byType(std::type_index type) {
    auto& m = registry().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

// Leaves `all` alone; registering an alias afterwards stores a new class beside the old one.
void ClassAliases::reset() {
    Registry& r = registry();
    r.byAlias.clear();
    r.byType.clear();
    r.names.clear();
}

} // namespace gw
