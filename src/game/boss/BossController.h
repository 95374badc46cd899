#pragma once

#include "engine/tween/Tween.h"
#include "game/base/BlockColor.h"
#include "game/base/PoolItem.h"
#include "game/boss/BossData.h"

namespace hh {

class BossVisual;
class SplineFollowerHelper;
class SplineHelper;
struct ReviveDetails;

/// The boss flies ahead of the character and throws the lanes. Beyond the finish it hovers the higher the more tiles of
/// its own colour it threw, and then either falls to a kicked piece or escapes: always one of the two, never both.
/// Its origin is at its underside.
class BossController : public Component, public IResetToDefaults {
public:
    /// With the place where it came down.
    static inline Event<const Vec3&> EventOnFallComplete;
    static inline Event<> EventOnEscapeComplete;
    static inline Event<> EventOnApparitionComplete;

    Ref<SplineFollowerHelper> m_SplineFollower;
    Ref<BossVisual> m_Visual;

    /// Starts its entrance.
    void Init(SplineHelper* spline, float speed, BlockColor color, const BossData& data, const BossBaseData& baseData);
    void ResetToDefaults() override;

    void ChangeToColor(BlockColor color);
    BlockColor CurrentColor() const { return m_CurrentColor; }
    const BossChestData& ChestData() const { return m_BossData.chestData; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetOffsetAndDistance(SplineHelper* spline, float distance);
    void ProcessApparition(float yOffset);
    void StartRun();
    void StopRun();
    void OnPlayerRevive(SplineHelper* spline, const ReviveDetails& revive);

    void TakeUpHover();
    void OnStackKicked();
    Routine EscapeOnceStackIsSpent();
    void StartEscape();

    BossData m_BossData;
    BossBaseData m_BossBaseData;
    BlockColor m_CurrentColor = BlockColor::Color1;
    float m_Speed = 0;

    bool m_CanGenerate = false;
    float m_CurrentGenerationDistance = 0;  // flown since the last lanes
    /// Of a stack of all the tiles of its own colour.
    float m_MaximumHeight = 0;

    bool isEnd = false;
    bool isCollided = false;
    bool m_IsEscaping = false;
    Tween m_EscapeTween;
};

}  // namespace hh
