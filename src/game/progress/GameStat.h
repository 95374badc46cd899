#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace hh {

/// One named counter. It saturates.
struct GameStat {
    std::string statID;
    std::string statDescr;
    int statCount = 0;
    std::string statIconID;
    bool isVisible = false;

    const std::string& ID() const { return statID; }
    const std::string& Description() const { return statDescr; }
    int Count() const { return statCount; }
    const std::string& IconID() const { return statIconID; }
    bool IsVisible() const { return isVisible; }

    void IncreaseStatValue(int amount) { statCount = SaturatingAdd(statCount, amount); }
    void DecreaseStatValue(int amount) {
        statCount = std::max(0, SaturatingCast<int>(static_cast<double>(statCount) - amount));
    }
    void SetCount(int count) { statCount = count; }
};

using GameStatMap = std::map<std::string, GameStat, std::less<>>;

}  // namespace hh
