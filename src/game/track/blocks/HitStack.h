#pragma once

#include <vector>

#include "game/base/PoolItem.h"
#include "game/track/blocks/EnvBlockDetails.h"

namespace hh {
class MeshRenderer;
class RigidBody;
}  // namespace hh

namespace hh::blocks {

class HitStack;

/// One loose object of a hit stack. It takes the colour of any gate that it is knocked through.
class HitStackObject : public Component, public IResetToDefaults {
public:
    /// Holds it still at its parent's origin.
    void Init(BlockColor bcol);
    void ResetToDefaults() override { m_Stack = nullptr; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    friend class HitStack;

    void ChangeColor(BlockColor color);

    Ref<RigidBody> m_Body;
    Ref<MeshRenderer> m_Renderer;
    Ref<HitStack> m_Stack;  // until it goes back to the pool, from where another stack may take it
};

/// Piles objects up for the character to run into.
class HitStack : public Component, public IResetToDefaults {
public:
    /// Takes back the last pile and builds another over the next frames, which it lets go once it is complete.
    void Init(const HitStackDetails& hsd);
    /// Takes back a pile that was never completed, since that one still hangs under the block.
    void ResetToDefaults() override;

private:
    Routine Build(HitStackDetails details);
    void AddColumn(const HitStackDetails& details, float x, float z);
    void ReturnObjects();

    std::vector<Ref<HitStackObject>> m_Objects;
    RoutineHandle m_Building;
    bool m_IsReleased = false;
};

}  // namespace hh::blocks
