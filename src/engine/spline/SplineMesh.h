#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"

namespace hh {

/// Bends copies of meshes along a spline into one mesh, in its own object's space, and gives that to the object's
/// `MeshRenderer` and `MeshCollider`, whichever it has. It builds when it is first enabled, and then when told to.
/// Without a collider the mesh is only drawn, and its data goes once the GPU has it.
class SplineMesh : public Component {
public:
    /// A piece is laid along its own z, from one end of its bounds to the other.
    struct Channel {
        enum class Width {
            /// x is multiplied by the spline's size: model the piece 1 wide.
            Scaled,
            /// x counts outwards from the nearer edge of the spline, by its sign: for kerbs and rails.
            FromEdge,
            Fixed,
        };

        MeshPtr piece;
        /// How many copies share the length; 0 lays as many as keep the piece's own length.
        int count = 0;
        Width width = Width::Scaled;
        double fromPercent = 0;
        double toPercent = 1;
    };

    Ref<Spline> spline;
    std::vector<Channel> channels;

    /// Appends one channel, bent along `spline`, in the space of the object `space`.
    static void Lay(const Channel& channel, const Spline& spline, const SceneObject& space, MeshData& into);

    void Rebuild();
    float Length() const;

protected:
    void OnEnable() override;

private:
    MeshPtr m_Mesh;
};

}  // namespace hh
