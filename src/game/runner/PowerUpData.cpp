/*
 * Picks a random power-up from a group by using up one roll against the entries' chances in order.
 */
#include "game/runner/PowerUpData.h"

#include "engine/core/Random.h"

namespace hh {

const PowerUpData* PowerUpGroupData::GetRandomPowerUpData() const {
    int roll = Random::Shared().Range(0, 101);
    // With chances of 30 and 50, a roll of 60 becomes 30 and takes the second entry; a roll of 90
    // ends at 10 and takes none.
    for (const ChancedPowerUpData& entry : powerups) {
        if (entry.chance >= roll) return &entry.powerUpData;
        roll -= entry.chance;
    }
    return nullptr;
}

}  // namespace hh
