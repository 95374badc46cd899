#pragma once

#include "engine/core/Color.h"
#include "game/base/PoolItem.h"
#include "game/track/ZoningArtData.h"

namespace hh {

class BoxCollider;
class MeshRenderer;
class ParticleSystem;
class WorldText;

struct ScoreMultPlatformDetails {
    int index = 0;
    int totalMults = 0;
    float mult = 1;
    Color inactiveCol;
    Color activeCol;
    float length = 0;
    const ZoningArtData* artData = nullptr;
};

/// The solid part of a multiplier tile, which answers the first piece that lands on it.
class ScoreMultiplierBase : public Component {
public:
    Ref<ParticleSystem> colFX;

    void Init() { hasCollided = false; }

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool hasCollided = false;
};

/// One multiplier tile. It lights when a kicked piece enters its trigger, and stays lit. Its origin is on its near
/// edge.
class ScoreMultiplierPlatform : public Component, public IResetToDefaults {
public:
    /// Whether it is lit, the tile, and whether it is the final choice.
    static inline Event<bool, SceneObject&, bool> onScoreMultPlatformAcitvated;
    static inline Event<> onFinalScoreMultChosen;

    /// The floor and the base are modelled one unit long; `Init` stretches them along z.
    Ref<MeshRenderer> MainMR;
    Ref<SceneObject> BaseObj;
    Ref<ScoreMultiplierBase> BaseScript;
    /// On this object; `Init` gives it the tile's length.
    Ref<BoxCollider> Trigger;
    /// The curtain that stands across the tile until it is lit.
    Ref<MeshRenderer> WallMR;
    Ref<WorldText> MultText;
    Ref<ParticleSystem> FX;

    void Init(const ScoreMultPlatformDetails& details);
    void ResetToDefaults() override { m_Art.ReturnToPool(); }

    bool IsActivated() const { return isActivated; }
    float GetMult() const { return _details.mult; }
    /// Makes this tile the level's result. Every tile stops reacting to pieces.
    void ShowFinalActivated();

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetActive(bool on);
    void ShowColor(const Color& color);
    void ProcessZoningArt(const ZoningArtData& data);
    void OnStackKicked();
    Routine AttractBlink();
    Routine FinalBlink();

    ScoreMultPlatformDetails _details;
    RoadsideArt m_Art;
    bool isActivated = false;
    bool finalChosen = false;
};

}  // namespace hh
