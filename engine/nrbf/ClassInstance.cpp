/*
 * Builds class instances member by member and finds members by name with a linear scan. Nothing
 * rejects a repeated name on adding; lookups then return the first match.
 */
#include "engine/nrbf/ClassInstance.h"

namespace engine::nrbf {

ClassInstance::ClassInstance(std::string className_, std::string library_, bool valueType_)
    : className(std::move(className_)), library(std::move(library_)), valueType(valueType_) {}

ClassInstance& ClassInstance::Add(std::string name, Value value) {
    // Inferred before `value` is moved on: the order in which call arguments are evaluated is
    // unspecified, so inferring inside the call could read a moved-from value.
    TypeInfo type = TypeInfo::Of(value);
    return Add(std::move(name), std::move(type), std::move(value));
}

ClassInstance& ClassInstance::Add(std::string name, TypeInfo type, Value value) {
    members.push_back(Member{std::move(name), std::move(type), std::move(value)});
    return *this;
}

const Member* ClassInstance::FindMember(std::string_view name) const {
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

// The pointer aims into `members`, so a later Add can invalidate it.
const Value* ClassInstance::Find(std::string_view name) const {
    const Member* m = FindMember(name);
    return m ? &m->value : nullptr;
}

bool ClassInstance::operator==(const ClassInstance& other) const {
    return className == other.className && library == other.library && valueType == other.valueType &&
           members == other.members;
}

}  // namespace engine::nrbf
