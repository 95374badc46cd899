/*
 * Keeps a process-wide table of Java class definitions and answers calls and field reads from it.
 * A Class looks its definition up once, under the lock, and then shares ownership of it.
 */
#include "publisher/java/Java.h"

#include <mutex>

#include <fmt/core.h>

#include "engine/core/AppScoped.h"

namespace hh::Java {
namespace {

struct Registry {
    std::mutex lock;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const ClassDefinition>, std::less<>> classes;
};

AppScoped<Registry> g_Registry;

}  // namespace

void Register(std::string_view name, ClassDefinition definition) {
    const std::lock_guard lock(g_Registry->lock);
    // Replaces the whole definition instead of editing it, so threads still using the old one are
    // undisturbed.
    g_Registry->classes[std::string(name)] = std::make_shared<const ClassDefinition>(std::move(definition));
}

Class::Class(std::string_view name) : m_Name(name) {
    const std::lock_guard lock(g_Registry->lock);
    const auto found = g_Registry->classes.find(name);
    if (found == g_Registry->classes.end()) throw Exception(fmt::format("Java class not found: {}", name));
    m_Definition = found->second;
}

Value Class::CallStatic(std::string_view method, const Arguments& arguments) const {
    const auto found = m_Definition->methods.find(method);
    if (found == m_Definition->methods.end()) throw Exception(fmt::format("No such method: {}.{}", m_Name, method));
    // Runs without the lock, so a method may itself register or look up classes.
    return found->second(arguments);
}

Value Class::GetStatic(std::string_view field) const {
    const auto found = m_Definition->fields.find(field);
    if (found == m_Definition->fields.end()) throw Exception(fmt::format("No such field: {}.{}", m_Name, field));
    return found->second;
}

}  // namespace hh::Java
