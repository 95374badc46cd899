/*
 * Collects the meshes seen by the camera or the sun and draws them in instanced batches. `Begin`
 * copies the view and empties the lists, `Add` puts a renderer on the visible list, the casters'
 * list, both or neither, and `DrawVisible` and `DrawCasters` draw one list each. Both lists index
 * the same `m_Instances`, but `Prepare` uploads its sorted copy to one shared buffer, so the
 * batches of one list must be drawn before the other is prepared. A `Style` is the key of a batch:
 * items are drawn together only if theirs are equal.
 */
#include "engine/render/gl/MeshPass.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneObject.h"

namespace hh::gl {
namespace {

constexpr GLuint kFirstInstanceInput = 4;
constexpr float kInvisible = 0.004f;
constexpr float kLeastCastingAlpha = 0.5f;
/// Added to an instance's kinds of haze, for "World".
constexpr int kReceivesShadows = 4;
/// Animated shaders repeat after this many seconds, which keeps their clock precise.
constexpr double kClockPeriod = 3600;

// glm keeps columns, so the transpose puts a row into each of the three. The fourth row, 0 0 0 1
// for an object's matrix, is not sent.
glm::mat3x4 RowsOf(const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }

Vec3 NearestCorner(const Bounds& bounds, const SceneView& view) {
    // Nearest in depth, not in distance: looking along +z, a box of size 2 at the origin gives (0,
    // 0, -1), the middle of its near face.
    return bounds.Center() - glm::sign(view.Axis(2)) * bounds.Size() * 0.5f;
}

/// The shadows' strength as a plane in the shadow map's space, where a surface looks its shadow up: 4 - 4 * ahead /
/// distance, which the shader holds to 1, so that they fade out over the last quarter of their reach.
Vec4 ShadowFade(const SceneView& view) {
    if (!view.shadows) return Vec4(0);
    const Vec3 forward = view.Axis(2);
    const float perAhead = -4 / view.shadows->distance;
    // For a reach of 40, a point 30 ahead gets 4 - 3 = 1, one 35 ahead 0.5, and one 40 ahead 0.
    const Vec4 fade = Vec4(forward, -glm::dot(forward, view.eye)) * perAhead + Vec4(0, 0, 0, 4);
    // From the map's coordinates, 0 to 1, back to the world.
    const Mat4 toWorld = glm::scale(glm::translate(glm::inverse(view.shadows->viewProjection), Vec3(-1)), Vec3(2));
    // A plane is carried over by the transpose of the matrix that takes points the other way, so
    // its product with a map coordinate equals that with the world point.
    return glm::transpose(toWorld) * fade;
}

void SetViewUniforms(const Program& program, const SceneView& view) {
    program.Set("uViewProjection", view.projection * view.view);
    program.Set("uEye", view.eye);
    program.Set("uForward", view.Axis(2));
    program.Set("uToSun", view.toSun);
    program.Set("uSun", view.sun);
    program.Set("uAmbient", view.ambient);
    const SceneView::Haze haze = view.haze.value_or(SceneView::Haze{});
    program.Set("uHazeColor", haze.color);
    program.Set("uHaze", Vec4(haze.byDepth, haze.byHeight));
    program.Set("uShadowFade", ShadowFade(view));
    if (!view.shadows) return;
    program.Set("uSunViewProjection", view.shadows->viewProjection);
    program.Set("uShadowTexel", view.shadows->texelSize);
}

void SetMaterialUniforms(const Program& program, const Material& material) {
    // Only the fraction matters to a repeating texture: a speed of 0.3 after 12 seconds gives 3.6,
    // sent as 0.6. A float of the whole distance would grow coarser as time goes on.
    const auto scrolled = [](float speed) { return static_cast<float>(std::fmod(speed * Time::Now(), 1)); };
    program.Set("uUvTransform", Vec4(material.uvScale, scrolled(material.uvScroll.x), scrolled(material.uvScroll.y)));
    program.Set("uSecondColor", material.secondColor);
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
}

}  // namespace

MeshPass::MeshPass(Device& device) : m_Device(device), m_Cube(MeshBuilder().Box(Vec3(1)).Build()) {}

void MeshPass::Begin(const SceneView& view) {
    m_View = view;
    m_Sight.emplace(view.projection * view.view);
    m_SunSight.reset();
    if (view.shadows) m_SunSight.emplace(view.shadows->viewProjection);
    m_Instances.clear();
    m_Visible.clear();
    m_Casters.clear();
}

void MeshPass::Add(const MeshRenderer& renderer) {
    if (!renderer.mesh || !renderer.material || renderer.mesh->IndexCount() == 0) return;
    const Material& material = *renderer.material;
    const Bounds bounds = renderer.WorldBounds();
    const Vec3 nearest = NearestCorner(bounds, m_View);
    // When even the nearest corner is lost in the haze, so is the rest of a fogged object. The sky
    // skips both tests.
    const bool visible = material.shading == Shading::Sky ||
                         (m_Sight->Sees(bounds) && !(material.fogged && m_View.ClearnessAt(nearest) <= 0));
    // Tested against the sun's frustum, since an object outside the camera's view can still throw
    // a shadow into it.
    const bool casts = m_SunSight && renderer.castsShadows && material.shading == Shading::Lit &&
                       material.blend == Blend::Opaque && m_SunSight->Sees(bounds);
    if (!visible && !casts) return;

    Color color = renderer.CurrentColor();
    color.a = Clamp01(color.a * (1 - renderer.properties.fade));
    if (color.a < kInvisible) return;

    Style style = StyleOf(renderer, color.a);
    if (casts && color.a >= kLeastCastingAlpha) AddCaster(renderer, style.mirrored);
    if (!visible) return;
    const bool isFar = renderer.farMesh && m_View.DepthOf(nearest) > renderer.farDistance;
    const MeshPtr& mesh = isFar ? renderer.farMesh : renderer.MeshSeenFrom(m_View.eye);
    style.mesh = mesh.get();
    style.bevel = mesh->fixedBevel;

    const int hazes = (!material.fogged ? 0 : material.sinksIntoFog ? 2 : 1) + (style.shadowed ? kReceivesShadows : 0);
    const Vec4 surface(material.shading == Shading::Unlit ? 1 : material.glow, material.gloss, hazes,
                       material.blend != Blend::Additive);
    // Solids are drawn nearest first, so the greatest depth puts the ground after others like it,
    // which by then hide part of it.
    const float depth = renderer.isGround ? std::numeric_limits<float>::max() : m_View.DepthOf(bounds.Center());
    // The item holds the address of a mesh pointer, not a copy, so whatever owns that pointer must
    // outlive the drawing.
    m_Visible.push_back({style, depth, &mesh, m_Instances.size()});
    m_Instances.push_back({RowsOf(renderer.Object().WorldMatrix()), color, surface});
}

MeshPass::Style MeshPass::StyleOf(const MeshRenderer& renderer, float alpha) const {
    const Material& material = *renderer.material;
    // The material is kept only for its texture: colour, glow and gloss travel with each instance,
    // so plain materials can share a batch. A negative determinant means that the matrix mirrors
    // the mesh, which turns its winding round.
    Style style{.mesh = renderer.mesh.get(),
                .material = material.texture ? &material : nullptr,
                .bevel = renderer.mesh->fixedBevel,
                .doubleSided = material.doubleSided,
                .mirrored = glm::determinant(glm::mat3(renderer.Object().WorldMatrix())) < 0};
    // Water and sky keep their material even without a texture, since `UseProgram` picks the
    // shader by it.
    if (material.shading == Shading::Water) {
        style.material = &material;
        style.stage = Stage::Water;
    } else if (material.shading == Shading::Sky) {
        style.material = &material;
        style.stage = material.blend == Blend::Opaque ? Stage::Sky : Stage::Backdrop;
        style.doubleSided = true;
    } else if (material.blend != Blend::Opaque || alpha < 1) {
        style.stage = Stage::Blended;
        style.ghost = material.blend == Blend::Opaque && material.shading == Shading::Lit;
    } else {
        style.shadowed = m_SunSight && renderer.receivesShadows && material.shading == Shading::Lit;
    }
    return style;
}

void MeshPass::AddCaster(const MeshRenderer& renderer, bool mirrored) {
    Mat4 matrix = renderer.Object().WorldMatrix();
    const MeshPtr* mesh = renderer.casterMesh ? &renderer.casterMesh : &renderer.mesh;
    // A bevelled box casts the shadow of a unit cube stretched to its bounds, so boxes of
    // different meshes can share a batch. The cube is scaled first, then moved to the box's
    // centre.
    if ((*mesh)->fixedBevel > 0) {
        const Bounds& box = (*mesh)->LocalBounds();
        matrix = glm::scale(glm::translate(matrix, box.Center()), box.Size());
        mesh = &m_Cube;
    }
    const Style style{.mesh = mesh->get(), .doubleSided = renderer.material->doubleSided, .mirrored = mirrored};
    m_Casters.push_back({style, 0, mesh, m_Instances.size()});
    m_Instances.push_back({RowsOf(matrix)});
}

std::vector<MeshPass::Batch> MeshPass::Prepare(std::vector<Item>& items) {
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        if (a.style.stage != b.style.stage) return a.style.stage < b.style.stage;
        // Blending needs back to front, so style does not count here and only neighbours of the
        // same style are batched: A, A, B, A makes three batches.
        if (a.style.stage == Stage::Blended) return a.depth > b.depth;
        const auto order = a.style <=> b.style;
        return order == 0 ? a.depth < b.depth : order < 0;
    });

    std::vector<Batch> batches;
    m_Sorted.clear();
    for (const Item& item : items) {
        if (batches.empty() || batches.back().item->style != item.style) batches.push_back({&item, m_Sorted.size()});
        ++batches.back().count;
        m_Sorted.push_back(m_Instances[item.instance]);
    }
    Upload(GL_ARRAY_BUFFER, m_InstanceBuffer, m_Sorted, GL_STREAM_DRAW);

    // The nearest first, to hide what follows; and never in the order of addresses, which differs from run to run.
    // Solids for which the shadow map is not read come first. A software driver fills the map on its threads while it
    // sorts their triangles, and at the first draw that reads the map it waits until all it was handed is filled. A
    // textured surface reads the map whether or not shadows fall on it.
    const auto blended = std::ranges::find(batches, Stage::Blended, [](const Batch& b) { return b.item->style.stage; });
    // Moving whole batches leaves the uploaded instances valid, as a batch remembers where its run
    // starts. Within a solid style the nearest item came first, so its depth stands for the batch.
    // Blended batches stay back to front.
    std::ranges::sort(batches.begin(), blended, {}, [](const Batch& batch) {
        const Style& style = batch.item->style;
        const bool readsShadows = style.shadowed || (style.material && style.material->texture);
        return std::tuple(style.stage, readsShadows, batch.item->depth, batch.item->instance);
    });
    return batches;
}

void MeshPass::DrawCasters() {
    // Call this only when the view has shadows.
    m_Device.programs.Use("Caster").Set("uViewProjection", m_View.shadows->viewProjection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depths away from the sun, or lit surfaces would shade themselves in
    // patches where the map's depths are rounded.
    glPolygonOffset(2, 4);
    for (const Batch& batch : Prepare(m_Casters)) Draw(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawVisible() {
    for (const Batch& batch : Prepare(m_Visible)) {
        const Style& style = batch.item->style;
        UseProgram(style);
        SetEnabled(GL_BLEND, style.stage >= Stage::Backdrop);
        // A ghost writes its depth first, without colour, so that only its nearest surfaces are
        // then blended and its far sides do not show through. The second draw needs a depth test
        // that passes equal depths.
        if (style.ghost) {
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            Draw(batch);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        glDepthMask(style.stage < Stage::Sky ? GL_TRUE : GL_FALSE);
        Draw(batch);
    }
}

// Drops whatever was added and draws eight instances, four kinds with and without a bevel, in
// batches of one. `Begin` must have set the view, which the programs read.
void MeshPass::DrawEveryWay() {
    m_Visible.clear();
    m_Instances.clear();
    // As `StyleOf` has it: shadows fall only on opaque solids, and only a faded solid is a ghost.
    for (const auto& [stage, shadowed, ghost] : {std::tuple(Stage::Solid, false, false),
                                                 {Stage::Solid, true, false},
                                                 {Stage::Blended, false, false},
                                                 {Stage::Blended, false, true}}) {
        for (const float bevel : {0.0f, 0.1f}) {
            const Style style{
                .mesh = m_Cube.get(), .bevel = bevel, .stage = stage, .shadowed = shadowed, .ghost = ghost};
            m_Visible.push_back({style, 0, &m_Cube, m_Instances.size()});
            m_Instances.push_back({});  // every corner at one point
        }
    }
    DrawVisible();
}

void MeshPass::UseProgram(const Style& style) {
    const bool textured = style.material && style.material->texture;
    // An unlit material without a texture was dropped by `StyleOf` and counts as lit here; its
    // instance carries a 1 in the first part of `surface` instead.
    const Shading shading = style.material ? style.material->shading : Shading::Lit;
    const char* name = shading == Shading::Water ? "Water" : shading == Shading::Sky ? "Sky" : "World";

    const bool world = shading != Shading::Water && shading != Shading::Sky;
    const Program& program =
        m_Device.programs.Use(name, world ? WorldVariant(textured, style.shadowed, style.bevel > 0) : "");
    SetViewUniforms(program, m_View);
    if (style.material) SetMaterialUniforms(program, *style.material);
    if (textured) m_Device.BindTexture(*style.material->texture, GL_REPEAT);
    program.Set("uBlended", style.stage >= Stage::Backdrop ? 1.0f : 0.0f);
    if (style.bevel > 0) {
        program.Set("uBoxCenter", style.mesh->LocalBounds().Center());
        program.Set("uBoxHalfAndBevel", Vec4(style.mesh->LocalBounds().Size() * 0.5f, style.bevel));
    }
}

void MeshPass::Draw(const Batch& batch) {
    const Style& style = batch.item->style;
    SetEnabled(GL_CULL_FACE, !style.doubleSided);
    glFrontFace(style.mirrored ? GL_CCW : GL_CW);
    m_Device.BindMesh(*batch.item->mesh);
    // `BindMesh` leaves the mesh's own vertices bound, so this has to follow it: the attributes
    // below read whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // The offset of the batch's first instance goes into the attribute pointers, as the draw call
    // takes no first instance. The divisor of 1 moves the inputs on once per instance.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        FloatAttribute(kFirstInstanceInput + i, 4, sizeof(Instance), batch.first * sizeof(Instance) + i * sizeof(Vec4),
                       1);
    }
    if ((style.stage != Stage::Sky && style.stage != Stage::Backdrop) || style.mesh->parts.empty()) {
        m_Device.Draw(0, style.mesh->IndexCount(), batch.count);
        return;
    }
    // Around the eye, only a few of the parts are in sight.
    const std::vector<std::uint32_t>& indices = style.mesh->Data().indices;
    m_ChosenIndices.clear();
    for (const MeshPart& part : style.mesh->parts) {
        if (!m_Sight->SeesDirections(part.bounds)) continue;
        const auto first = indices.begin() + part.firstIndex;
        m_ChosenIndices.insert(m_ChosenIndices.end(), first, first + part.indexCount);
    }
    if (!m_ChosenIndices.empty()) m_Device.Draw(*style.mesh, m_ChosenIndices, batch.count);
}

}  // namespace hh::gl
