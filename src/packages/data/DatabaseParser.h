#pragma once

#include "packages/data/DataRegistry.h"

/// Finds a registry's files, and reads or writes those whose masks match the request.
namespace hh::DatabaseParser {

void Read(DataRegistry& registry, int params);
void Write(DataRegistry& registry, int params);

}  // namespace hh::DatabaseParser
