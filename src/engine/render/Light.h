#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace hh {

/// The scene's one light, shining along its object's forward axis.
class Light : public Component {
public:
    /// The light enabled last, or null.
    static Light* Main();

    Color color;
    /// What a face that gets no sun keeps of its colour.
    Color ambient{0.66f, 0.68f, 0.76f};
    bool shadows = true;
    float shadowDistance = 70;  // from the camera

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The scene's haze. Surfaces fade to the material's colour with distance, and as they sink below `top`.
class Fog : public Component {
public:
    /// The fog enabled last, or null.
    static Fog* Main();

    MaterialPtr material;
    float start = 120;
    float end = 420;
    float top = -1000;  // world y
    float depth = 10;   // below `top`, at which nothing else is left

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hh
