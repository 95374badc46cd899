#pragma once

#include <optional>

#include "game/base/PoolItem.h"
#include "game/finish/BreakableWallData.h"
#include "game/finish/IChunkEnd.h"

namespace hh {

class BoxCollider;
class MeshRenderer;
class MultiplierBrokenWall;

class IBreakable {
public:
    virtual ~IBreakable() = default;

    virtual bool WillBreak(float strength) const = 0;
    /// Takes the damage.
    virtual void UpdateBreak(float strength) = 0;
    virtual void Break(const Vec3& hitPoint, float strength) = 0;
};

/// The wall while it is whole.
class MultiplierWallVisual : public Component {
public:
    void Show(const MaterialPtr& material);
    void Hide();

protected:
    void OnCreate() override;

private:
    Ref<MeshRenderer> m_Renderer;
    Ref<BoxCollider> m_Collider;
};

/// Ends a chunk, and lets the kicked stack on to the next once the pieces have worn it down. Its object needs a body,
/// through which it hears the hits on the whole wall.
class MultiplierWall : public Component, public IChunkEnd, public IBreakable, public IResetToDefaults {
public:
    /// With the points for it.
    static inline Event<int> EventOnBreak;

    Ref<MultiplierBrokenWall> m_BrokenWall;

    void Init() override;
    /// Puts the wall up at full health. It follows every `Init`.
    void SendWallData(const BreakableWallData& data);
    void ResetToDefaults() override;

    float GetSize() const override { return m_WallData.value().Length(); }
    Vec3 GetAreaPos() const override;

    bool WillBreak(float strength) const override { return m_CurrentHealth - strength <= 0; }
    void UpdateBreak(float strength) override;
    void Break(const Vec3& hitPoint, float strength) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { EventOnBreak.Clear(); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<MultiplierWallVisual> m_Visual;
    std::optional<BreakableWallData> m_WallData;
    float m_CurrentHealth = 0;
    bool m_IsBroke = false;
};

}  // namespace hh
