#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "packages/times/Timer.h"

namespace hh {

/// A copy of a character's model that is not the pool's, and so stays through scene loads.
SceneObject& InstantiateCharacter(std::string_view modelName, SceneObject& parent);

/// Holds one character's model under its object, and pops each new one in, turned as the object was at first.
class ModelPreview : public Component {
public:
    /// The first model grows from nothing; a later one from nearly its size, over `replaceSeconds` if that is positive.
    void Show(std::string_view modelName, float replaceSeconds = 0);
    SceneObject* Model() const { return previewInstance; }

protected:
    void OnCreate() override;

private:
    static constexpr float kPopSeconds = 0.2f;

    Ref<SceneObject> previewInstance;
    Quat m_StartRotation;
    float popStartScale = 0;
    Timer popTimer{kPopSeconds};
};

class RotateObject : public Component {
public:
    float speed = 0;  // degrees per second
    Vec3 rotateAxis = kUp;

protected:
    void OnUpdate() override;
};

}  // namespace hh
