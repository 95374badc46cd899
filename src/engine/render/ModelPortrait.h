#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

/// What the renderer paints into a portrait's texture.
class PortraitSubject {
public:
    struct View {
        Vec3 eye;
        Vec3 lookAt;
        float fieldOfView = 0;
    };
    using Painter = std::function<void(const SceneObject& model, const View& view)>;

    virtual ~PortraitSubject() = default;

    virtual bool IsLive() const = 0;
    /// Calls `paint` with the model, if there still is one.
    virtual void Sit(const Painter& paint) const = 0;
};

/// Shows the active mesh renderers under its object in the UI: they are drawn, on a clear background and in a studio
/// light, into the sprite's texture whenever the UI needs it. Keep the object out of the camera's sight.
class ModelPortrait : public Component {
public:
    Int2 size{256, 256};
    /// The view, in the object's space.
    Vec3 eye{0, 2, 8};
    Vec3 lookAt{0, 2, 0};
    float fieldOfView = 30;
    /// Draw it again in every frame that shows it, rather than once.
    bool live = false;

    Sprite GetSprite();

    /// A still that needs no object of its own: when the UI first shows it, the registered template is built without
    /// its hooks running, drawn and thrown away.
    static Sprite Still(std::string name, std::string templatePath, const Vec3& eye, const Vec3& lookAt,
                        float fieldOfView = 30, Int2 size = {256, 256});

private:
    TexturePtr m_Texture;
};

}  // namespace hh
