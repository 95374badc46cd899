#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledList.h"

namespace hh {

/// One renderer's own values for its material's properties. They do not break instancing.
struct PropertyBlock {
    /// "_Color": replaces the material's colour.
    std::optional<Color> color;
    /// "_Alpha": from 0, fully there, to 1, faded away.
    float fade = 0;
};

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    /// Shown in place of `mesh` by a view whose nearest part of it lies further ahead than `farDistance`.
    MeshPtr farMesh;
    float farDistance = 0;
    MaterialPtr material;
    PropertyBlock properties;
    bool castsShadows = true;
    bool receivesShadows = true;

    /// The property block's colour, or else the material's.
    Color CurrentColor() const;
    /// Gives this renderer its current colour with another alpha.
    void SetAlpha(float alpha) { properties.color = CurrentColor().WithAlpha(alpha); }
    Bounds WorldBounds() const;

    static EnabledList<MeshRenderer>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Slot = -1;
};

}  // namespace hh
