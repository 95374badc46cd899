#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/track/PlatformType.h"

namespace hh {

struct PlatformPrefabData {
    std::string prefabName;
    PlatformType platformType = PlatformType::Normal;
};

/// A hand-made level: its platforms, in order, between the opening one and the finish.
struct LevelMap {
    std::vector<PlatformPrefabData> platforms;
};

struct ObstacleTables {
    std::map<int, std::vector<std::string>> ObstaclesForLevelDict;
    std::vector<std::string> AllObstaclesList;
};

// Both throw `std::invalid_argument` for a malformed document.

/// By level number.
std::map<int, LevelMap> ParseLevelMaps(std::string_view xml);
/// Leaves out the obstacles that are meant for other cohorts.
ObstacleTables ParseObstacles(std::string_view xml, std::string_view cohort);

}  // namespace hh
