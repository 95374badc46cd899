#include "engine/render/MeshRenderer.h"

#include "engine/core/AppScoped.h"
#include "engine/scene/SceneObject.h"

namespace hh {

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

}  // namespace hh
