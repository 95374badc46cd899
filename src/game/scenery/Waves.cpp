#include "game/scenery/Waves.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hh {

void Waves::OnUpdate() {
    // The waves are only seen: a frame that is not drawn leaves them as they were.
    if (!Application::GetHost().WantsDrawing()) return;
    if (!mesh) {
        auto& renderer = Object().Require<MeshRenderer>();
        mesh = renderer.mesh = std::make_shared<Mesh>(renderer.mesh->Data());
    }
    const float drift = speed * static_cast<float>(Time::Now() * -0.5);
    const float length = resolution > 0 ? resolution : 1;
    const Vec3 origin = Object().Position();

    MeshData data = mesh->Data();
    for (Vertex& vertex : data.vertices) {
        const Vec3 place = (vertex.position + origin) / length;
        vertex.position.y = PerlinNoise(drift + place.x, place.z - drift) * scale;
    }
    RecalculateNormals(data);
    mesh->SetData(std::move(data));
}

}  // namespace hh
