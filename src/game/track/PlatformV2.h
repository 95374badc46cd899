#pragma once

#include <vector>

#include "game/base/BlockColor.h"
#include "game/track/SplinePlatform.h"

namespace hh {

class BossLaneGenerator;
class Checkpoint;
class PathLight;
struct GenerationData;

/// Any platform but the finish. It dresses itself once it is placed, and returns to the pool behind the character.
class PlatformV2 : public SplinePlatform {
public:
    /// A follower, the boss's included, has left a platform that carries checkpoints.
    static inline Event<> EventOnCheckpointReached;

    void Initialize(const SplinePlatformDetails& details) override;
    void RegisterPickupGenerator(PickupGenerator& pug) override;
    /// From its end to the character, as last measured after the character left it.
    float GetZOffsetFromPlayer() const override { return _offsetFromPlayer; }
    PlatformType GetPlatformType() const { return platformType; }

    void GenerateCheckpoints();
    bool HasCheckpoints() const { return !m_CheckpointPattern.checkpoints.empty(); }
    // Both take the character's world z.
    void UpdatePathLights(float worldDistance);
    void UpdateCheckPoints(float worldDistance);
    void OnEndSplineReached();
    /// Does nothing on a platform without a `BossLaneGenerator`.
    void OnBossGenerationDelayReached(float percent, BlockColor color, const Vec3& position,
                                      const GenerationData& data);

    void ResetToDefaults() override;

protected:
    void OnUpdate() override;
    void OnDestroy() override { EventOnCheckpointReached.Clear(); }

private:
    struct PathLightPattern {
        float worldDistance = 0;
        std::vector<Ref<PathLight>> pathLights;
    };

    struct CheckPointPattern {
        float worldDistance = 0;
        std::vector<Ref<Checkpoint>> checkpoints;
    };

    void PlacePowerUp();
    void GeneratePathLights();
    /// In local space, at the road's end: 1 is its right edge and -1 its left.
    Vec3 EndCorner(float side) const;

    Ref<BossLaneGenerator> m_BossLaneGenerator;
    std::vector<Ref<PickupGenerator>> pugs;
    std::vector<PathLightPattern> m_PathLightPatterns;
    std::size_t m_CurrentPathLightIndex = 0;
    CheckPointPattern m_CheckpointPattern;
    PlatformType platformType = PlatformType::Default;
    float _offsetFromPlayer = 0;
    bool isInit = false;
};

}  // namespace hh
