// The templates of the older block pipeline. No table of platforms lists them.
#include "content/Library.h"
#include "content/WorldKit.h"
#include "content/track/RoadKit.h"
#include "content/track/TrackContent.h"
#include "game/track/blocks/EnvBlock.h"
#include "game/track/blocks/HitStack.h"
#include "game/track/blocks/Platform.h"

namespace hh::content {
namespace {

constexpr Vec3 kSlabSize{kRoadWidth, 2, 60};
constexpr float kCubeSize = 1;

template <class Block>
Block& MakeBlock(SceneObject& root) {
    // The mesh is a unit cube shared under one name, and the slab's scale gives it its real size.
    const MeshPtr cube = SharedMesh("StraightBlock", [](MeshBuilder& mesh) { mesh.Box(Vec3(1)); });
    // Half the slab's height below the root puts its top face at y = 0, the level on which things
    // stand.
    SceneObject& slab =
        AddModel(root, "Slab", cube, Material::Shared("Materials/Road"), {0, -kSlabSize.y / 2, 0}).Object();
    slab.SetLocalScale(kSlabSize);
    slab.SetTag(GetTagFor(GameTags::EnvBlock));
    slab.SetLayer(Layers::kGround);
    // Unit size like the mesh, because the slab already carries the scale; kSlabSize here would
    // count it twice.
    AddSolid(slab, Vec3(1));

    auto& block = root.Add<Block>();
    block.BoundsGO = slab;
    return block;
}

void BuildLaneBlock(SceneObject& root) {
    SceneObject& places = root.AddChild("BigBlocks");
    // The places step diagonally across the slab and stay within its edges, at 9 to either side
    // and 30 to either end.
    for (const Vec3& place : {Vec3(-4, 0, -16), Vec3(0, 0, 0), Vec3(4, 0, 16)}) places.AddChild("Place", place);
    MakeBlock<blocks::Platform>(root).BigBlocksPositionsParent = places;
    root.Add<blocks::HitStack>();
}

// Its origin is the middle of its bottom face, so that a pile stands on the road.
void BuildHitStackCube(SceneObject& root) {
    // The model and the solid share this offset and must keep doing so, or the cube would collide
    // where it isn't drawn.
    constexpr Vec3 kMiddle{0, kCubeSize / 2, 0};
    const MeshPtr cube = SharedMesh("HitStackCube", [](MeshBuilder& mesh) { mesh.RoundedBox(Vec3(kCubeSize), 0.06f); });
    AddModel(root, "Model", cube, Material::Shared("Materials/White"), kMiddle);
    AddKinematicBody(root);
    AddSolid(root, Vec3(kCubeSize), kMiddle);
    root.Add<blocks::HitStackObject>();
}

}  // namespace

void RegisterStraightBlocks(Library& library) {
    constexpr PoolSettings kOnDemand{.minCount = 0};
    library.AddPooled(GameTags::Misc, "LaneBlock", BuildLaneBlock, kOnDemand);
    // Blocks that need nothing beyond the slab and their component use MakeBlock itself as the
    // builder.
    library.AddPooled(GameTags::Misc, "PlainBlock", MakeBlock<blocks::EnvBlock>, kOnDemand);
    library.AddPooled(GameTags::Misc, "SpecialBlock", MakeBlock<blocks::SpecialPlatform>, kOnDemand);
    library.AddPooled(GameTags::Misc, "HitStackCube", BuildHitStackCube, kOnDemand);
}

}  // namespace hh::content
