#pragma once

#include "engine/animation/Animator.h"

namespace hh {

struct CompiledClips;

/// The objects that one animator moves, and the poses that they were built in. Internal to the engine.
class Rig {
public:
    void Bind(const SceneObject& root, const std::shared_ptr<const StateMachine>& machine);

    /// The next poses start out from the present one.
    void BlendFromCurrentPose(float seconds);
    /// Shows a state's clip at `time`, with the blend `step` seconds further on.
    void Pose(std::size_t state, float time, float step);
    /// Back to the built pose.
    void Rest();

private:
    /// Relative to the built pose.
    struct Offset {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    struct Joint {
        Ref<SceneObject> object;
        Offset built;
        Offset blendStart;
        Offset current;
    };

    void Apply();

    std::shared_ptr<const CompiledClips> m_Clips;
    std::vector<Joint> m_Joints;
    float m_BlendSeconds = 0;
    float m_BlendElapsed = 0;
    bool m_Posed = false;
};

}  // namespace hh
