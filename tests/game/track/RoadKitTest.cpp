#include <map>

#include "content/track/RoadKit.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using RoadKitTest = EngineTest;

/// The area of a mesh's triangles, by the colour of their first corner.
std::map<std::tuple<float, float, float>, float> AreaByColor(const MeshData& mesh) {
    std::map<std::tuple<float, float, float>, float> areas;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) -> const Vertex& { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 edges = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        const Color& color = corner(0).color;
        areas[{color.r, color.g, color.b}] += glm::length(edges) / 2;
    }
    return areas;
}

const MeshData& TrimOf(const std::string& name, const std::vector<SplinePoint>& points) {
    const SceneObject& platform = Templates::Build(name, [&](SceneObject& root) {
        const SplineHelper& path = content::AddPath(root, "Main", points);
        content::AddRoad(root, name, [&](content::RoadModel& model) { model.Deck(path); });
    });
    return platform.FindDescendant("Trim")->Require<MeshRenderer>().mesh->Data();
}

TEST_F(RoadKitTest, AStraightRoadShowsTheSameKerbsInEachColourWithFarFewerTriangles) {
    // Bent by a hair: it shows the same surfaces, laid with every block so that they can follow a bend.
    const MeshData& straight = TrimOf("Straight", {content::Waypoint({}, 20), content::Waypoint({0, 0, 90}, 20)});
    const MeshData& bent = TrimOf("Bent", {content::Waypoint({}, 20), content::Waypoint({0.05f, 0, 90}, 20)});

    // The supports are the same in both, the kerbs and the slab far lighter.
    EXPECT_LT(straight.indices.size() * 3, bent.indices.size() * 2);
    const auto straightAreas = AreaByColor(straight);
    const auto bentAreas = AreaByColor(bent);
    ASSERT_EQ(straightAreas.size(), bentAreas.size());
    for (const auto& [color, area] : bentAreas) {
        ASSERT_TRUE(straightAreas.contains(color));
        EXPECT_NEAR(straightAreas.at(color), area, area * 1e-3f);
    }
}

}  // namespace
}  // namespace hh
