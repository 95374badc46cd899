#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace hh {

enum class PlatformType;

enum class PowerUpType { Magnet, X2, SizeUp, Shield };

/// One kind of power-up.
struct PowerUpData {
    struct PoolKey {
        std::string tag;
        std::string name;
    };

    PowerUpType type = PowerUpType::Magnet;
    float duration = 0;  // seconds at the base speed
    /// The item on the track, which carries a `PowerUp`.
    PoolKey itemTemplate;
    Sprite sprite;
    /// The effect that the character wears, which carries a `PowerUpFX`.
    PoolKey fxTemplate;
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
