/*
 * Holds the tools with which the scenery is modelled, shared and registered. A model is a function
 * that fills a MeshBuilder; AddProp turns it into a mesh kept under a name and hangs a renderer
 * for it on a parent, and the register functions wrap that in a pooled template. For buildings,
 * SharedFacingMeshes adds lighter variants for an eye outside the model's bounds, cut by
 * WithoutFaces. The remaining functions are the models themselves, which leave the builder's paint
 * and place changed for whatever comes next.
 */
#include "content/scenery/SceneryKit.h"

#include <array>
#include <limits>

#include "engine/core/AppScoped.h"
#include "engine/render/NamedCache.h"
#include "game/scenery/ZFollower.h"

namespace hh::content::scenery {
namespace {

MaterialPtr Grounded(std::string_view name) {
    // The material is shared by name, so these settings reach everything that is drawn with it.
    // Each call sets the same values again.
    MaterialPtr material = Material::Shared(name);
    material->sinksIntoFog = false;
    material->glow = 0.36f;
    return material;
}

/// Panes on all four walls of a box, a row for every storey.
void ModelWindows(MeshBuilder& mesh, const Vec3& base, const Vec3& size, const Vec2& spacing) {
    const Vec2 half = spacing * Vec2(0.29f, 0.27f);
    // Rounded down, so that no row or column sticks out past the wall: 38 high with storeys of 4.6
    // gives 8 rows, and the last pane ends just under 36. A wall lower than one storey still gets
    // a row.
    const int rows = std::max(static_cast<int>(size.y / spacing.y), 1);
    mesh.Paint(kGlass);
    for (int wall = 0; wall < 4; ++wall) {
        const float width = wall % 2 == 0 ? size.x : size.z;
        // The panes lie 0.08 before the wall, as they would flicker in the same plane. Odd walls
        // swap width and depth, because the mesh is turned by 90 degrees for each wall.
        const float z = -(wall % 2 == 0 ? size.z : size.x) / 2 - 0.08f;
        const int columns = std::max(static_cast<int>(width / spacing.x), 1);
        mesh.At(base, {0, 90 * wall, 0});
        for (int pane = 0; pane < rows * columns; ++pane) {
            const Vec2 cell(pane % columns, pane / columns);
            const Vec2 at = (cell + Vec2(0.5f - static_cast<float>(columns) / 2, 0.55f)) * spacing;
            const Vec2 min = at - half, max = at + half;
            mesh.Quad({min, z}, {min.x, max.y, z}, {max, z}, {max.x, min.y, z});
        }
    }
}

/// A pooled template that is one prop, which shows the meshes of `SharedFacingMeshes` if `facesAway` says so.
void RegisterPooledProp(Library& library, const std::string& name, Model model, MaterialPtr material,
                        const Vec3& position, bool facesAway) {
    // Everything is captured by value, since the library keeps this function and the arguments are
    // gone when it runs.
    const auto build = [=, model = std::move(model), material = std::move(material)](SceneObject& root) {
        MeshRenderer& prop = AddProp(root, name, model, material, position);
        if (facesAway) prop.facingMeshes = SharedFacingMeshes("Scenery/" + name, model);
    };
    library.AddPooled(GameTags::EnvBlock, name, build, {.minCount = 0});
}

}  // namespace

std::shared_ptr<const FacingMeshes> SharedFacingMeshes(const std::string& name, const Model& model) {
    // The name alone is the key: a different model under a name already in use would get the
    // meshes of the first.
    static AppScoped<NamedCache<const FacingMeshes>> cache;
    return cache->Get(name, [&] {
        constexpr float kSquare = 0.9999f;
        MeshBuilder builder;
        model(builder);
        auto meshes = std::make_shared<FacingMeshes>();
        // The regions form a grid of three by three around the bounds, x first. Region 5 gives (1,
        // 0), an eye beyond the far end of x, which loses the faces that look towards -x. Region 0
        // gives (-1, -1) and loses those towards +x and +z. Region 4 is the middle, where no side
        // is sure to face away, and stays empty.
        for (int region = 0; region < static_cast<int>(meshes->size()); ++region) {
            // Before the bounds along an axis, faces that look along it face away; beyond them, those that look back.
            const Vec2 eyeSide(region % 3 - 1, region / 3 - 1);
            if (eyeSide == Vec2(0)) continue;
            const MeshData kept = WithoutFaces(builder.Data(), [&](const Vec3& normal) {
                return normal.x * -eyeSide.x > kSquare || normal.z * -eyeSide.y > kSquare;
            });
            // Where nothing is left out, the whole mesh is drawn, in the same call as the others that show it.
            if (kept.indices.size() < builder.Data().indices.size()) {
                MeshPtr& mesh = (*meshes)[region] = MeshBuilder().Append(kept).Build();
                mesh->drawnOnly = true;
            }
        }
        return meshes;
    });
}

MeshData WithoutFaces(const MeshData& mesh, const std::function<bool(const Vec3& normal)>& isHidden) {
    constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
    // Maps each old corner to its new number, given when a kept triangle first uses it, so that
    // shared corners stay shared. If (0, 1, 2) is hidden and (2, 1, 3) kept, the corners 2, 1 and
    // 3 become 0, 1 and 2.
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
    MeshData kept;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vec3& a = mesh.vertices[corners[0]].position;
        // Taken from the order of the corners and not from the normals stored in them, so it is
        // the direction of the flat triangle even where shading is smooth.
        const Vec3 front = glm::cross(mesh.vertices[corners[1]].position - a, mesh.vertices[corners[2]].position - a);
        if (isHidden(Normalized(front))) continue;
        for (const std::uint32_t corner : corners) {
            if (renumbered[corner] == kUnused) {
                renumbered[corner] = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(mesh.vertices[corner]);
            }
            kept.indices.push_back(renumbered[corner]);
        }
    }
    return kept;
}

MaterialPtr LandMaterial() { return Grounded("Materials/Ground"); }
MaterialPtr ZoningMaterial() { return Grounded("Materials/Zoning"); }

MeshRenderer& AddProp(SceneObject& parent, const std::string& name, const Model& model, MaterialPtr material,
                      const Vec3& position) {
    MeshRenderer& renderer =
        AddModel(parent, name, SharedDrawnMesh("Scenery/" + name, model), std::move(material), position);
    renderer.castsShadows = renderer.receivesShadows = false;
    return renderer;
}

void RegisterProp(Library& library, const std::string& name, Model model, MaterialPtr material, const Vec3& position) {
    RegisterPooledProp(library, name, std::move(model), std::move(material), position, false);
}

void RegisterBuilding(Library& library, const std::string& name, Model model, MaterialPtr material,
                      const Vec3& position) {
    RegisterPooledProp(library, name, std::move(model), std::move(material), position, true);
}

SceneObject& AddCameraFollower(SceneObject& parent, std::string name, Camera& camera, const Vec3& position) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    auto& follower = object.Add<CameraZFollower>();
    follower.followCam = camera;
    follower.xVariation = 0.01f;  // the least that makes it follow sideways too
    return object;
}

void ModelTree(MeshBuilder& mesh, const Vec3& base, float height, const Color& crown) {
    mesh.Paint(kWood).At(base + kUp * height * 0.2f).Cylinder(height * 0.06f, height * 0.4f, 5);
    // The crown spans 0.32 to 1 of the height and so covers the top of the trunk, which ends at
    // 0.4.
    mesh.Paint(crown).At(base + kUp * height * 0.66f).Sphere(height * 0.34f, 9);
    mesh.At(base + Vec3(0.2f, 0.5f, -0.12f) * height).Sphere(height * 0.21f, 7);
}

void ModelPine(MeshBuilder& mesh, const Vec3& base, float height, bool isFar) {
    const int sides = isFar ? 5 : 7;
    if (!isFar) {
        // A trunk without its ends, which lie in the ground and in the lower cone.
        const float radius = height * 0.05f, half = height * 0.1f;
        const std::array<Vec2, 2> side{{{radius, -half}, {radius, half}}};
        mesh.Paint(kWood).At(base + kUp * half).Lathe(side, 5);
    }
    // The cones overlap: this one spans 0.15 to 0.69 of the height and the upper one 0.5 to 1, so
    // the tip is at the full height.
    mesh.Paint(kLeaf.Shaded(0.94f)).At(base + kUp * height * 0.42f).Cone(height * 0.28f, 0, height * 0.54f, sides);
    mesh.Paint(kLeaf).At(base + kUp * height * 0.75f).Cone(height * 0.2f, 0, height * 0.5f, sides);
}

void ModelPalm(MeshBuilder& mesh, const Vec3& base, float height, float yaw) {
    constexpr int kFronds = 6;
    const Vec3 lean(10, yaw, 0);
    const Vec3 trunk = FromEuler(lean) * kUp * height;
    mesh.Paint(kWood).At(base + trunk * 0.5f, lean).Cone(height * 0.07f, height * 0.04f, height, 5);
    mesh.Paint(kLeaf);
    for (int frond = 0; frond < kFronds; ++frond) {
        const Vec3 droop(22, yaw + static_cast<float>(frond) * 360 / kFronds, 0);
        // A frond is a flattened sphere, 0.32 of the height long to either side of its middle. As
        // the middle lies only 0.27 out, the fronds overlap at the top of the trunk.
        mesh.At(base + trunk + FromEuler(droop) * kForward * height * 0.27f, droop, {0.42f, 0.2f, 1})
            .Sphere(height * 0.32f, 5);
    }
}

void ModelHouse(MeshBuilder& mesh, const Vec3& base, const Vec3& size, const Color& walls, const Color& roof) {
    const float half = size.x / 2, rise = size.x * 0.4f, eave = half * 1.2f, lip = size.x * 0.08f;
    const std::array<Vec2, 5> gable{{{-half, 0}, {half, 0}, {half, size.y}, {0, size.y + rise}, {-half, size.y}}};
    // Carries the slope on past the wall: it falls by `rise` over `half`, so at 1.2 times `half`
    // it is 0.2 of the rise below the wall's top. A house 9 wide has a rise of 3.6 and eaves 0.72
    // down.
    const float low = rise * -0.2f;
    const std::array<Vec2, 6> tiles{
        {{-eave, low}, {0, rise}, {eave, low}, {eave, low + lip}, {0, rise + lip}, {-eave, low + lip}}};
    mesh.Paint(walls).At(base).Extrude(gable, size.z);
    mesh.Paint(roof).At(base + kUp * size.y).Extrude(tiles, size.z + 2 * lip);
    mesh.Paint(kCream).At(base + Vec3(half / 2, size.y + rise * 0.8f, 0)).Box(Vec3(0.14f, 0.3f, 0.14f) * size.x);
    ModelWindows(mesh, base, size, {3, 3.4f});
}

void ModelBlock(MeshBuilder& mesh, const Vec3& base, const Vec3& size, const Color& walls) {
    mesh.Paint(walls).At(base + kUp * size.y * 0.5f).Box(size);
    // The slab and the box on it come on top of `size`, so the block ends 2.4 higher than size.y.
    // Whatever is stacked on it has to start 0.8 up.
    mesh.Paint(kCream).At(base + kUp * (size.y + 0.4f)).Box({size.x + 0.8f, 0.8f, size.z + 0.8f});
    mesh.Paint(kStone).At(base + Vec3(size.x / 6, size.y + 1.6f, 0)).Box({size.x / 3, 1.6f, size.z / 3});
    ModelWindows(mesh, base, size, {3.8f, 4.6f});
}

void ModelBalloon(MeshBuilder& mesh, const Color& stripes) {
    constexpr int kGores = 10;
    // The number of lobes must be even, or two of the same colour would meet where the ring
    // closes.
    for (int gore = 0; gore < kGores; ++gore) {
        // Pear-shaped lobes around the axis, which bulge like the panels of an envelope.
        static constexpr std::array<Vec2, 7> kLobe{
            {{0.5f, -4.6f}, {1.5f, -2.4f}, {2.5f, 0}, {2.8f, 1.6f}, {2.4f, 3.1f}, {1.4f, 4.1f}, {0, 4.5f}}};
        const Vec3 turn(12, static_cast<float>(gore) * 360 / kGores, 0);
        mesh.Paint(gore % 2 == 0 ? stripes : kCream)
            .At(FromEuler({0, turn.y, 0}) * Vec3(0, 7, 1.5f), turn)
            .Lathe(kLobe, 7);
    }
    mesh.Paint(kWood).At({}).RoundedBox({1.7f, 1.3f, 1.7f}, 0.25f);
    mesh.Paint(kCream).At({0, 1.6f, 0}).Box({1.2f, 2, 0.12f}).Box({0.12f, 2, 1.2f});
}

}  // namespace hh::content::scenery
