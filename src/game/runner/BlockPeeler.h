#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/base/BlockColor.h"
#include "game/base/PoolItem.h"

namespace hh {

class Floater;
class MeshRenderer;
class ParticleSystem;
class RigidBody;

/// What every scoop does: it shows the character's colour, and sparks in fever.
class PeelerBase : public Component, public IResetToDefaults {
public:
    /// The parts that take the colour.
    std::vector<Ref<MeshRenderer>> coloredParts;
    /// May be missing.
    Ref<ParticleSystem> FX;

    void ResetToDefaults() override { SetSparking(false); }

protected:
    void OnEnable() override;
    void SetSparking(bool on);

private:
    void SetColor(BlockColor color);
};

/// The scoop in front of the character. It drops, and floats, when the character falls off a bridge.
class BlockPeeler : public PeelerBase {
public:
    /// Its object is inactive until it plays.
    Ref<ParticleSystem> comboScoreFX;
    Ref<RigidBody> body;
    /// Enabled only while the scoop is loose, so that it never gets in the stack's way.
    Ref<Collider> hull;
    Ref<Floater> floater;

    void ResetToDefaults() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Drop();

    Vec3 m_defPos;
};

/// A scoop whose fork lowers while the player is in control.
class BlockPeelerForklift : public PeelerBase {
public:
    Ref<SceneObject> StackHolderParent;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnControl(bool inControl);

    Vec3 defStackHolderPos;
};

}  // namespace hh
