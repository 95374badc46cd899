#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace hh {

struct ZoneColorData {
    Color waterColor;
    Color skyColor;
    Color fogColor;
    Color artColor;
};

/// The looks of the world, which take turns every few levels.
struct ZoneColorSetData {
    /// Never empty once loaded.
    std::vector<ZoneColorData> ZoneColorSet;

    static ZoneColorSetData Load();

    const ZoneColorData& ForLevel(int level) const;
};

}  // namespace hh
