#pragma once

#include <optional>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/SceneView.h"

namespace hh::gl {

/// Culls mesh renderers and draws them, as instances wherever they share a mesh and a way of drawing. Colour, glow and
/// gloss go with each instance, so materials that differ only in those share a call.
class MeshPass {
public:
    explicit MeshPass(Device& device);

    void Begin(const SceneView& view);
    /// The renderer must last until the drawing is done.
    void Add(const MeshRenderer& renderer);

    void DrawCasters();
    void DrawVisible();
    /// Draws a solid in each way that a frame may draw one, too small to cover a pixel, so that a driver which
    /// prepares its code for each way, as a software one does, has them all ready before they are needed.
    void DrawEveryWay();

private:
    /// In the order of drawing. Water and sky fill what is left, so that no pixel of theirs is shaded in vain.
    enum class Stage { Solid, Water, Sky, Backdrop, Blended };

    /// What the instances of one call have in common.
    struct Style {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;  // only if it has something that an instance cannot carry
        float bevel = 0;
        Stage stage = Stage::Solid;
        bool shadowed = false;
        bool doubleSided = false;
        bool mirrored = false;
        bool ghost = false;  // an opaque material, faded: only its nearest surface shows

        auto operator<=>(const Style&) const = default;
    };

    struct Instance {
        glm::mat3x4 rows;
        Color color;
        Vec4 surface;  // glow, gloss, kinds of haze, covering
    };

    struct Item {
        Style style;
        float depth = 0;
        const MeshPtr* mesh = nullptr;
        std::size_t instance = 0;
    };

    /// Neighbours of one style in a sorted list.
    struct Batch {
        const Item* item = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    Style StyleOf(const MeshRenderer& renderer, float alpha) const;
    void AddCaster(const MeshRenderer& renderer, bool mirrored);
    /// Sorts the items, and uploads their instances in that order.
    std::vector<Batch> Prepare(std::vector<Item>& items);
    void UseProgram(const Style& style);
    void Draw(const Batch& batch);

    Device& m_Device;
    SceneView m_View;
    std::optional<Frustum> m_Sight;
    std::optional<Frustum> m_SunSight;
    std::vector<Instance> m_Instances;
    std::vector<Instance> m_Sorted;
    std::vector<Item> m_Visible;
    std::vector<Item> m_Casters;
    std::vector<std::uint32_t> m_ChosenIndices;
    Buffer m_InstanceBuffer;
    MeshPtr m_Cube;  // casts the shadows of bevelled boxes
};

}  // namespace hh::gl
