/*
 * Keeps a list of creatable types and searches it from the front by name or by type id.
 */
#include "packages/data/SerializationHelper.h"

#include <algorithm>

#include "engine/core/AppScoped.h"

namespace hh::SerializationHelper {
namespace {

AppScoped<std::vector<Type>> s_Types;

template <class Key, class Member>
const Type* FindBy(const Key& key, Member member) {
    const auto found = std::ranges::find(*s_Types, key, member);
    return found == s_Types->end() ? nullptr : &*found;
}

}  // namespace

void AddType(Type type) {
    // Only the id is compared, so a type keeps its first name. Adding may move the vector's
    // storage, which invalidates pointers that FindType returned earlier.
    if (!FindType(type.id)) s_Types->push_back(std::move(type));
}

const std::vector<Type>& GetTypes() { return *s_Types; }

const Type* FindType(std::string_view fullName) { return FindBy(fullName, &Type::fullName); }

const Type* FindType(std::type_index id) { return FindBy(id, &Type::id); }

}  // namespace hh::SerializationHelper
