#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hh {

class SceneObject;

/// Keyframed motion of the named objects under an animator, relative to the pose that they were built in.
struct AnimationClip {
    struct Key {
        float time = 0;  // seconds
        Vec3 value;
    };

    /// Position is added, rotation (Euler angles, so it may pass 360) is applied on top, and scale multiplies.
    enum class Channel { Position, Rotation, Scale };

    /// Keys are joined smoothly unless `linear`. A track whose object is missing is ignored.
    struct Track {
        std::string object;  // a descendant's name
        Channel channel = Channel::Rotation;
        std::vector<Key> keys;
        bool linear = false;
    };

    /// Called with the animator's object as playing passes `time`, however long the frame.
    struct Cue {
        float time = 0;
        std::function<void(SceneObject&)> action;
    };

    float seconds = 1;
    bool looping = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

}  // namespace hh
