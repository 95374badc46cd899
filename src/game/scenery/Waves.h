#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hh {

/// Raises the vertices of its object's mesh by drifting noise that is fixed to the world, not to the mesh.
class Waves : public Component {
public:
    /// The height of the highest crest.
    float scale = 10;
    float speed = 1;
    /// The length of a wave. 0 or less counts as 1.
    float resolution = 1;

protected:
    void OnUpdate() override;

private:
    MeshPtr mesh;  // its own copy
};

}  // namespace hh
