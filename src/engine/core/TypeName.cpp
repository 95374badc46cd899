/*
 * Turns a type's mangled name into a readable one.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace hh {

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with malloc, hence `free`; on failure it returns null and the
    // mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace hh
