#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The bridge to a phone's Java side: classes found by name, their static members, and proxies through which they call
/// back. No virtual machine is behind it; stand-ins register the classes. Safe from any thread.
namespace hh::Java {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Released with its last reference.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;
/// `monostate` is null, and the result of a void method.
using Value = std::variant<std::monostate, bool, std::string, ObjectPtr>;
using Arguments = std::vector<Value>;

/// Throws if the value is something else.
template <class T>
const T& As(const Value& value) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw Exception("A Java value has the wrong type");
}

/// An interface is one without members.
struct ClassDefinition {
    std::map<std::string, std::function<Value(const Arguments&)>, std::less<>> methods;
    std::map<std::string, Value, std::less<>> fields;
};

/// Until the application ends. A `Class` that was found earlier keeps the definition it had.
void Register(std::string_view name, ClassDefinition definition);

/// Every operation throws for a name that does not exist. A method runs on the calling thread.
class Class {
public:
    explicit Class(std::string_view name);

    Value CallStatic(std::string_view method, const Arguments& arguments = {}) const;
    Value GetStatic(std::string_view field) const;

private:
    std::string m_Name;
    std::shared_ptr<const ClassDefinition> m_Definition;
};

/// Implements a Java interface on the game's side. Java calls it on any thread.
class Proxy : public Object {
public:
    /// Throws if there is no such interface.
    explicit Proxy(std::string_view interface) : m_Interface(interface) {}

    virtual void Invoke(std::string_view method, const Arguments& arguments) = 0;

private:
    Class m_Interface;
};

}  // namespace hh::Java
