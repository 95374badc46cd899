#pragma once

#include <string>
#include <typeinfo>

namespace hh {

/// The name as it is written in code, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace hh
