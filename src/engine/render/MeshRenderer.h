#pragma once

#include <array>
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

/// Meshes for an eye that lies beyond a mesh's bounds along x or z, in the mesh's own space, each without the faces
/// that look away from there. Indexed by `FacingRegion`; the middle one, whose eye is within the bounds, is left empty.
using FacingMeshes = std::array<MeshPtr, 9>;

/// Where a point lies against a box: 0, 1 or 2 for before, within or beyond it along x, plus 3 times that along z.
int FacingRegion(const Bounds& box, const Vec3& point);

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    /// Shown in place of `mesh` by a view whose nearest part of it lies further ahead than `farDistance`.
    MeshPtr farMesh;
    float farDistance = 0;
    /// Shown in place of `mesh`, if set, as `FacingMeshes` says.
    std::shared_ptr<const FacingMeshes> facingMeshes;
    /// Cast into the shadows in place of `mesh`, if set: a lighter likeness, for a shadow too soft to show the
    /// difference.
    MeshPtr casterMesh;
    MaterialPtr material;
    PropertyBlock properties;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// Lies under all else in view, such as a floor that follows the camera: drawn after the other solids, which hide
    /// most of it, rather than by how far its middle is.
    bool isGround = false;

    /// The property block's colour, or else the material's.
    Color CurrentColor() const;
    /// Gives this renderer its current colour with another alpha.
    void SetAlpha(float alpha) { properties.color = CurrentColor().WithAlpha(alpha); }
    Bounds WorldBounds() const;
    /// The mesh for an eye that is not far: from `facingMeshes`, or else `mesh`.
    const MeshPtr& MeshSeenFrom(const Vec3& eye) const;

    static EnabledList<MeshRenderer>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Slot = -1;
};

}  // namespace hh
