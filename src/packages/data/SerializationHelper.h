#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace hh {

/// The base of what can be made by its type's name: records and patches.
class Creatable {
public:
    virtual ~Creatable() = default;
};

namespace SerializationHelper {

inline constexpr std::string_view kDatabaseIdKey = "databaseId";
inline constexpr std::string_view kResourcesRoot = "Assets/Resources/";
inline constexpr std::string_view kTempFolder = "Temp/";
inline constexpr std::string_view kReleaseFolder = "Release/";
inline constexpr std::string_view kBinaryExtension = ".bytes";
inline constexpr std::string_view kTextExtension = ".json";

struct Type {
    std::string fullName;
    std::type_index id;
    std::function<std::shared_ptr<Creatable>()> create;
};

/// Until the application ends. A type that is known already is ignored.
void AddType(Type type);
template <class T>
void AddType(std::string fullName) {
    AddType({std::move(fullName), typeid(T), [] { return std::make_shared<T>(); }});
}

/// In the order of adding.
const std::vector<Type>& GetTypes();
const Type* FindType(std::string_view fullName);
const Type* FindType(std::type_index id);

}  // namespace SerializationHelper
}  // namespace hh
