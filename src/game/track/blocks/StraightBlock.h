#pragma once

#include "engine/scene/Component.h"
#include "game/track/blocks/EnvBlockDetails.h"

namespace hh {
class PickupGenerator;
}

/// The older way of building a track: straight blocks laid end to end. `EnvironmentGenerator` does not drive it.
namespace hh::blocks {

class IEnvBlock {
public:
    virtual ~IEnvBlock() = default;

    /// The block's z less the character's, as last measured.
    virtual float GetZOffset() const = 0;
    virtual Vec3 GetSize() const = 0;
    virtual void Initialize(const EnvBlockDetails& blockDetails) = 0;
    /// Null unless it carries lanes.
    virtual SceneObject* GetGameObject() const = 0;
    virtual void RegisterPickupGenerator(PickupGenerator& pickupGenScript) = 0;
};

/// What the three kinds share: a size, and once initialised going back to the pool when the character has passed.
class StraightBlock : public Component, public IEnvBlock {
public:
    /// Its mesh and local scale give the block's size.
    Ref<SceneObject> BoundsGO;

    float GetZOffset() const override { return m_ZOffset; }
    Vec3 GetSize() const override { return m_Size; }
    /// Of the mesh, unscaled.
    const Vec3& SizeLocal() const { return m_SizeLocal; }
    void Initialize(const EnvBlockDetails& blockDetails) override;
    SceneObject* GetGameObject() const override { return nullptr; }
    void RegisterPickupGenerator(PickupGenerator& /*pickupGenScript*/) override {}

protected:
    /// `bufferDistance` is how far beyond the block's end the character must be.
    explicit StraightBlock(float bufferDistance) : m_BufferDistance(bufferDistance) {}

    /// Takes the size from `BoundsGO`, or without one from the block itself.
    void OnCreate() override;
    void OnUpdate() override;

    const EnvBlockDetails& Details() const { return m_Details; }
    /// It is no longer initialised, and the generator is told so.
    void Retire();

private:
    float m_BufferDistance;
    EnvBlockDetails m_Details;
    Vec3 m_Size;
    Vec3 m_SizeLocal;
    float m_ZOffset = 0;
    bool m_IsInitialized = false;
};

}  // namespace hh::blocks
