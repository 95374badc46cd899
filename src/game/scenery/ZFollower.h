#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Camera;

/// Keeps the distance along z that it started at from something else.
class ZFollower : public Component {
public:
    /// Above 0, it also follows along x, falling short by this many percent.
    float xVariation = 0;

protected:
    virtual SceneObject* Followed() = 0;

    void OnCreate() override;
    void OnUpdate() override;

private:
    float defDistance = 0;
};

class ObjectZFollower : public ZFollower {
public:
    Ref<SceneObject> followObj;

protected:
    SceneObject* Followed() override { return followObj; }
};

class CameraZFollower : public ZFollower {
public:
    /// The main camera unless it is set.
    Ref<Camera> followCam;

protected:
    SceneObject* Followed() override;
};

}  // namespace hh
