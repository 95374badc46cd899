#pragma once

#include <string_view>

namespace hh::BuildInfo {

std::string_view Version();

/// The build option's value. Rules ask `Application::IsDevelopmentBuild`, which tests can set either way.
bool IsDevelopment();

}  // namespace hh::BuildInfo
