/*
 * Poses a hierarchy from keyframed clips. `Bind` compiles a state machine's clips, shares the
 * result among the rigs that use it, and notes the built pose of each object found. `Pose` then
 * turns curves into offsets from that pose, blends them with the offsets held when the blend
 * began, and leaves `Apply` to write them to the objects. `Bind` comes first and once per rig,
 * since it sets the clips that `Pose` reads and appends the joints.
 */
#include "engine/animation/Rig.h"

#include <array>
#include <map>

#include "engine/core/AppScoped.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"

namespace hh {

using Channel = AnimationClip::Channel;

/// A state machine's clips with their names resolved and their keys made curves, shared by all its animators.
struct CompiledClips {
    struct JointInfo {
        std::string name;
        /// By channel. What no clip animates is left to whoever else moves it.
        std::array<bool, 3> animated{};
    };

    struct Track {
        std::size_t joint = 0;
        Channel channel = Channel::Rotation;
        std::array<Curve, 3> axes;
    };

    explicit CompiledClips(const std::shared_ptr<const StateMachine>& source) : machine(source) {
        for (const StateMachine::State& state : source->states) {
            // Added even for a state without tracks, so that indexes here match the machine's
            // states.
            auto& tracks = states.emplace_back();
            for (const AnimationClip::Track& track : state.clip.tracks) {
                if (!track.keys.empty()) tracks.push_back(Compile(track));
            }
        }
    }

    Track Compile(const AnimationClip::Track& source) {
        auto joint = std::ranges::find(joints, source.object, &JointInfo::name);
        // New names go at the end, so the indexes that earlier tracks hold stay good.
        if (joint == joints.end()) joint = joints.insert(joint, {source.object});
        joint->animated[static_cast<std::size_t>(source.channel)] = true;

        Track track{static_cast<std::size_t>(joint - joints.begin()), source.channel};
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<Curve::Key> keys;
            for (const AnimationClip::Key& key : source.keys) keys.push_back({key.time, key.value[axis]});
            track.axes[axis] = Curve(std::move(keys), source.linear ? Curve::Shape::Linear : Curve::Shape::Smooth);
        }
        return track;
    }

    std::shared_ptr<const StateMachine> machine;  // kept, so that its address stays its own
    std::vector<JointInfo> joints;
    std::vector<std::vector<Track>> states;
};

namespace {

// Weak, so the compiled clips go when the last rig using them does; `Bind` compiles a lapsed entry
// again.
AppScoped<std::map<const StateMachine*, std::weak_ptr<const CompiledClips>>> g_Compiled;

}  // namespace

void Rig::Bind(const SceneObject& root, const std::shared_ptr<const StateMachine>& machine) {
    auto& cached = (*g_Compiled)[machine.get()];
    m_Clips = cached.lock();
    if (!m_Clips) cached = m_Clips = std::make_shared<const CompiledClips>(machine);

    for (const auto& info : m_Clips->joints) {
        // A missing object still gets its joint, because tracks and `Apply` address joints by
        // index.
        Joint& joint = m_Joints.emplace_back();
        joint.object = root.FindDescendant(info.name);
        if (joint.object)
            joint.built = {joint.object->LocalPosition(), joint.object->LocalRotation(), joint.object->LocalScale()};
    }
}

void Rig::BlendFromCurrentPose(float seconds) {
    m_BlendSeconds = seconds;
    m_BlendElapsed = 0;
    // During an unfinished blend `current` is the mixed pose on show, so interrupting it causes no
    // jump.
    for (Joint& joint : m_Joints) joint.blendStart = joint.current;
}

void Rig::Pose(std::size_t state, float time, float step) {
    // Offsets accumulate below, so they start from none; a joint that this state doesn't animate
    // returns to its built pose.
    for (Joint& joint : m_Joints) joint.current = {};
    for (const auto& track : m_Clips->states[state]) {
        const Vec3 value(track.axes[0].Evaluate(time), track.axes[1].Evaluate(time), track.axes[2].Evaluate(time));
        Offset& offset = m_Joints[track.joint].current;
        if (track.channel == Channel::Position) offset.position += value;
        if (track.channel == Channel::Rotation) offset.rotation *= FromEuler(value);
        if (track.channel == Channel::Scale) offset.scale *= value;
    }

    m_BlendElapsed += step;
    // A blend of 0 s never gets in here, which also keeps `smoothstep` from equal edges. With 0.12
    // s to blend, 0.03 s elapsed gives t = 0.156 and 0.06 s gives 0.5.
    if (m_BlendElapsed < m_BlendSeconds) {
        const float t = glm::smoothstep(0.0f, m_BlendSeconds, m_BlendElapsed);
        for (Joint& joint : m_Joints) {
            const Offset& from = joint.blendStart;
            Offset& to = joint.current;
            to = {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                  Lerp(from.scale, to.scale, t)};
        }
    }
    Apply();
    m_Posed = true;
}

void Rig::Rest() {
    m_BlendSeconds = 0;
    // A rig that hasn't posed since its last rest leaves the objects alone, so movement by others
    // isn't overwritten.
    if (!std::exchange(m_Posed, false)) return;
    for (Joint& joint : m_Joints) joint.current = {};
    Apply();
}

void Rig::Apply() {
    for (std::size_t i = 0; i < m_Joints.size(); ++i) {
        const Joint& joint = m_Joints[i];
        if (!joint.object) continue;
        const auto animates = [&](Channel channel) {
            return m_Clips->joints[i].animated[static_cast<std::size_t>(channel)];
        };
        if (animates(Channel::Position)) joint.object->SetLocalPosition(joint.built.position + joint.current.position);
        // The offset stands on the right, so it turns the joint within its built orientation.
        if (animates(Channel::Rotation)) joint.object->SetLocalRotation(joint.built.rotation * joint.current.rotation);
        if (animates(Channel::Scale)) joint.object->SetLocalScale(joint.built.scale * joint.current.scale);
    }
}

}  // namespace hh
