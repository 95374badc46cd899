/*
 * Keeps enabled renderers in one shared list and works out the colour, bounds and mesh they are
 * drawn with.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/AppScoped.h"
#include "engine/scene/SceneObject.h"

namespace hh {

// Height is ignored and the box's faces count as within: for a box from 0 to 1, (2, 9, -1) gives 2
// + 3 * 0 = 2.
int FacingRegion(const Bounds& box, const Vec3& point) {
    const auto along = [&](int axis) { return point[axis] < box.min[axis] ? 0 : point[axis] > box.max[axis] ? 2 : 1; };
    return along(0) + 3 * along(2);
}

EnabledList<MeshRenderer>& MeshRenderer::Enabled() {
    static AppScoped<EnabledList<MeshRenderer>> renderers;
    return *renderers;
}

void MeshRenderer::OnEnable() { Enabled().Add(*this, m_Slot); }
void MeshRenderer::OnDisable() { Enabled().Remove(m_Slot); }

Color MeshRenderer::CurrentColor() const { return properties.color.value_or(material ? material->color : kWhite); }

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

const MeshPtr& MeshRenderer::MeshSeenFrom(const Vec3& eye) const {
    if (!facingMeshes || !mesh) return mesh;
    // The eye must be in the mesh's space, as the bounds are; the empty region 4 falls back to
    // `mesh`.
    const MeshPtr& facing = (*facingMeshes)[FacingRegion(mesh->LocalBounds(), Object().InverseTransformPoint(eye))];
    return facing ? facing : mesh;
}

}  // namespace hh
