#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "game/track/PlatformType.h"
#include "game/track/Prefab.h"

namespace hh {

enum class PowerUpType { Magnet, X2, SizeUp, Shield };

/// One kind of power-up.
struct PowerUpData {
    PowerUpType type = PowerUpType::Magnet;
    float duration = 0;  // seconds at the base speed
    /// The item on the track, which carries a `PowerUp`.
    Prefab itemTemplate;
    Sprite sprite;
    /// The effect that the character wears, which carries a `PowerUpFX`.
    Prefab fxTemplate;
    /// Size-up recolours the lanes this far ahead.
    float sizeUpDistance = 0;
};

struct ChancedPowerUpData {
    PowerUpData powerUpData;
    int chance = 0;  // percent
};

/// What may lie on one type of platform.
struct PowerUpGroupData {
    /// One draw from the shared generator. Null if the roll passes every entry.
    const PowerUpData* GetRandomPowerUpData() const;

    PlatformType platformType{};
    std::vector<ChancedPowerUpData> powerups;
};

struct PowerUpCollectionData {
    std::vector<PowerUpGroupData> powerUpGroups;
};

}  // namespace hh
