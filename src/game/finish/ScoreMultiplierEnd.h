#pragma once

#include "engine/scene/Component.h"
#include "game/finish/IChunkEnd.h"

namespace hh {

class ParticleSystem;
class WorldText;

/// The zone behind the last multiplier tile, which pays a few points for every piece that gets that far.
class ScoreMultiplierEnd : public Component, public IChunkEnd {
public:
    /// For the first piece, and for every piece.
    static inline Event<> onScoreMultEndReached;
    static inline Event<> onScoreMultEndNewTileEntered;

    Ref<ParticleSystem> impactFX;
    Ref<WorldText> m_bonusText;
    Ref<WorldText> m_bonusScoreText;
    /// Scaled to the zone's size.
    Ref<SceneObject> m_AreaTransform;

    void Init() override;
    float GetSize() const override;
    Vec3 GetAreaPos() const override;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int bonus = 0;
    bool endReached = false;
    bool finalChosen = false;
};

}  // namespace hh
