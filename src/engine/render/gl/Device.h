#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Program.h"

namespace hh::gl {

/// A `Vertex` as the GPU keeps it, in two inputs of four words each, since the software driver pays for each input of
/// each vertex: the position and the direction of the normal, then the uv and the colour. The normal is folded onto
/// an octahedron and held as two 16-bit fractions. The colour's channels, which may brighten a dim pattern, run from 0
/// to `kBrightest` in steps that hold an 8-bit channel exactly. "Mesh.glsl" unpacks them.
struct GpuVertex {
    static constexpr float kColorSteps = 255 * 32;  // from 0 to 1
    static constexpr float kBrightest = 65535 / kColorSteps;

    Vec3 position;
    std::uint32_t normal = 0;
    Vec2 uv;
    std::array<std::uint16_t, 4> color{};

    static GpuVertex Of(const Vertex& vertex);
};

/// What the passes share: the programs, the GPU's copies of meshes, textures and glyphs, and the frame's tally.
class Device {
public:
    Programs programs;
    Renderer::Stats stats;

    /// Binds the vertex array that every mesh is drawn from, its inputs 0 and 1 fed with the halves of this mesh's
    /// `GpuVertex`. The software driver builds the code that fetches vertices for how the bound inputs are laid out:
    /// one way while an array is new and another once it has been changed over a few draws, as each is here, since the
    /// instances' inputs move with every draw. With an array for each mesh, the code was built again wherever a mesh's
    /// array first went on to the second way, in the middle of a run; one array for all of them gets there within the
    /// first frame, which is drawn behind the loading screen.
    void BindMesh(const MeshPtr& mesh);
    /// With premultiplied alpha, the bottom row first. A drawing is decoded at `scale` times its own size when it is
    /// first sent.
    void BindTexture(Texture& texture, GLint wrap, float scale = 1);
    /// Brings the atlas up to date with the font first.
    void BindGlyphAtlas();

    /// Whether the texture has been bound before, and so has a copy here.
    bool Holds(Texture& texture) const { return m_Textures.contains(&texture); }
    GLuint ImageOf(Texture& texture);

    /// Draws triangles from the bound vertex array.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
    /// Draws those of its indices from the mesh's array, which must be bound.
    void Draw(const Mesh& mesh, const std::vector<std::uint32_t>& indices, std::size_t instances = 1);

    /// Clears the tally, and frees the copies of what has died. Nothing that is drawn dies during a frame, except the
    /// models of portraits.
    void BeginFrame();

private:
    struct MeshCopy {
        std::weak_ptr<Mesh> source;
        std::uint32_t version = 0;
        Buffer vertices;
        Buffer indices;
    };

    struct TextureCopy {
        std::weak_ptr<Texture> source;
        std::uint32_t version = 0;
        Image image;
    };

    std::unordered_map<const Mesh*, MeshCopy> m_Meshes;
    std::unordered_map<const Texture*, TextureCopy> m_Textures;
    Buffer m_ChosenIndices;
    VertexArray m_MeshArray;  // shared by every mesh: see `BindMesh`
    Image m_GlyphAtlas;
    std::size_t m_FilledCells = 0;
    int m_ClearedRows = 0;
    std::size_t m_UnsentTriangles = 0;
};

}  // namespace hh::gl
