/*
 * Checks the scenery along the track: ground strips, clouds, rainbows, waves, followers, the city
 * floor and roadside buildings. SceneryTest boots the whole game and places things relative to the
 * player, while SceneryPartsTest builds single objects on the bare engine. Several tests depend on
 * whether frames are drawn, as waves and rotators hold back their work until there is a picture.
 * Others compare pool counts or object identity, because scenery is taken from a shared pool and
 * must go back exactly once.
 */
#include <set>

#include "content/Library.h"
#include "content/scenery/SceneryKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/spline/SplineMesh.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/EnvironmentGround.h"
#include "game/scenery/Rainbow.h"
#include "game/scenery/Rotators.h"
#include "game/scenery/Waves.h"
#include "game/scenery/ZFollower.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using SceneryTest = GameTest;
using SceneryPartsTest = EngineTest;

Vec3 PlayerPosition() { return GameManager::Instance().LocalPlayer()->Position(); }

// Looks at direct children only and keeps their order, so the first distance belongs to the child
// that was added first.
std::vector<float> DistancesOf(const SceneObject& strip, std::string_view name) {
    std::vector<float> distances;
    for (const SceneObject* child : strip.Children()) {
        if (child->Name() == name) distances.push_back(child->LocalPosition().z);
    }
    return distances;
}

TEST_F(SceneryTest, AGroundStripLinesItsPlatformAndGivesEverythingBack) {
    Boot();
    ObjectPool& pool = ObjectPool::Instance();
    // Counted before anything is taken, so the count at the end shows whether buildings and trees
    // went back along with the strip.
    const int inUse = pool.CountInUse();
    SceneObject& platform = SceneObject::Create("Platform");
    // The platform stands away from the origin, which shows up any mix-up between local and world
    // positions.
    platform.SetPosition({5, 0, 300});
    const auto& spline = platform.Add<Spline>(std::vector{SplinePoint::At({}, 18), SplinePoint::At({0, 0, 100}, 18)});
    const EnvironmentData data{
        .rightGroundMeshes = {MeshBuilder().Plane({1, 1}).Build()},
        .size = 20,
        .offset = 30,
        .sampleDistance = 30,
        .startMargin = 5,
        .stepDistance = 2,
        .buildingPatterns = {{1, {{{"EnvBlock", "Building_Cottage"}, 4, true}, {{"EnvBlock", "Building_Farm"}, 6}}}},
        .propsStartMargin = 10,
        .propsCount = 3,
        .propsDistance = 20,
        .propsPrefabs = {{.prefab = {"EnvBlock", "Prop_Tree"}}}};
    auto& ground = pool.Take<EnvironmentGround>(GameTags::EnvBlock, EnvironmentGround::kTemplateName);
    SceneObject& strip = ground.Object();
    strip.SetParent(&platform);
    // The -1 puts the strip on the negative x side of the road.
    ground.Initialize(data, spline, -1);

    const Bounds land = strip.Require<MeshRenderer>().WorldBounds();
    // The strip is centred 30 to the side of the platform's x of 5, at -25, and is 20 wide, so it
    // covers -35 to -15. Along z it follows the 100 long spline from 300 to 400.
    EXPECT_LT(glm::distance(land.min, Vec3(-35, 0, 300)) + glm::distance(land.max, Vec3(-15, 0, 400)), 0.1f);
    // The mesh is repeated once for each full 30 units of length, and 100 / 30 gives 3.
    EXPECT_EQ(strip.Require<SplineMesh>().channels.at(0).count, 3);
    const std::vector<float> cottages = DistancesOf(strip, "Building_Cottage");
    ASSERT_EQ(cottages.size(), 7u);
    // Cottages are 14 apart. From 7 on, that puts the seventh at 91, and an eighth would be at
    // 105, past the end of the road.
    EXPECT_THAT((std::vector{cottages[0], DistancesOf(strip, "Building_Farm").at(0), cottages[1]}),
                ElementsAre(FloatNear(7, 0.1f), FloatNear(13, 0.1f), FloatNear(21, 0.1f)));
    EXPECT_NEAR(strip.FindDescendant("Building_Cottage")->LocalPosition().x, -38, 0.01f);
    const std::vector<float> trees = DistancesOf(strip, "Prop_Tree");
    ASSERT_EQ(trees.size(), 14u);
    EXPECT_NEAR(trees.front(), 10, 0.1f);
    // Three trees to 20 units make a spacing of 6.67. The 14th stands at 10 + 13 * 6.67 = 96.7,
    // and one more would be past 100.
    EXPECT_NEAR(trees.back(), 96.7f, 0.1f);

    pool.ReturnItemToPool(&strip);
    EXPECT_EQ(pool.CountInUse(), inUse);
    // The platform is checked after a frame has passed, by which time the returned strip must no
    // longer hang on it.
    Step();
    EXPECT_TRUE(platform.Children().empty());
}

TEST_F(SceneryTest, CloudsFadeWithDistanceAndMakeRoomAsTheyArrive) {
    Boot();
    auto& creator = *Scenes::Find<CloudCreator>();
    // With no interval left between clouds, the creator fills up to its number within the wait.
    creator.minInterval = creator.maxInterval = 0;
    RunFor(5.5);
    const std::vector<Cloud*> clouds = Scenes::FindAll<Cloud>();
    ASSERT_EQ(clouds.size(), 11u);

    SceneObject& cloud = clouds[0]->Object();
    // The cloud is put 75 ahead of the player and initialised again, so its fade is worked out for
    // a known distance.
    cloud.SetPosition({0, 30, PlayerPosition().z + 75});
    clouds[0]->Init(creator, -1);
    Step();
    EXPECT_NEAR(clouds[0]->mr->CurrentColor().a, 0.425f, 0.001f);

    // With the creator off no new cloud can fill the gap, so the one that leaves shows in the
    // count.
    creator.SetEnabled(false);
    RunFor(0.8);
    EXPECT_EQ(Scenes::FindAll<Cloud>().size(), 10u);
}

TEST_F(SceneryTest, ARainbowShowsAsItComesNearAndLeavesOncePassed) {
    Boot();
    auto& rainbow = ObjectPool::Instance().Take<Rainbow>(GameTags::EnvBlock, "Art_Rainbow");
    // Far ahead the rainbow is invisible, at 24 it is half faded in, and just behind the player it
    // is still fully there. It goes between 4 and 6 units past.
    for (const auto& [ahead, alpha] : {std::pair{50.0f, 0.0f}, {24.0f, 0.5f}, {-4.0f, 1.0f}}) {
        rainbow.Object().SetPosition(PlayerPosition() + kForward * ahead);
        Step();
        EXPECT_NEAR(rainbow.arc->CurrentColor().a, alpha, 0.001f) << ahead;
    }
    rainbow.Object().SetPosition(PlayerPosition() - kForward * 6.0f);
    Step();
    EXPECT_FALSE(rainbow.Object().IsActiveSelf());
}

TEST_F(SceneryTest, APlatformDoesNotTakeBackARainbowThatHasMovedOnToAnother) {
    Boot();
    const ZoningArtData rainbows{.prefabsList = {{std::string(GetTagFor(GameTags::EnvBlock)), "Art_Rainbow"}}};
    RoadsideArt passed;
    // This rainbow is already 10 units behind the player, so it retires to the pool by itself
    // during the next frame while the first RoadsideArt still lists it.
    passed.Place(rainbows, SceneObject::Create("Passed"), PlayerPosition() - kForward * 10.0f);
    Step();
    RoadsideArt ahead;
    ahead.Place(rainbows, SceneObject::Create("Ahead"), PlayerPosition() + kForward * 100.0f);
    // Both must refer to the same pooled object, or the rest of the test would not touch the case
    // of a rainbow listed twice.
    ASSERT_THAT(ahead.Objects(), testing::UnorderedElementsAreArray(passed.Objects()));

    // The first owner's list is out of date by now. Returning by it blindly would take the rainbow
    // away from the platform ahead.
    passed.ReturnToPool();
    for (const auto& rainbow : ahead.Objects()) EXPECT_TRUE(rainbow->IsActiveSelf());
    ahead.ReturnToPool();
    EXPECT_FALSE(FindActive("Art_Rainbow"));
}

TEST_F(SceneryTest, TheCityHasNoSeaAndItsLampsTakeTheCharactersColour) {
    // Chosen before Boot, because the cohort decides which scenery is built.
    publisher.cohort = "CityScapes";
    Boot();
    EXPECT_FALSE(Scenes::Find<Waves>());

    ObjectPool::Instance().GetItemFromPool(GameTags::EnvBlock, "Art_Needle");
    // The event is raised directly, so the lamps must follow it without a gate being passed. The
    // shared material is compared, not that of a single lamp.
    ColorChanger::onChangeColor.Raise(BlockColor::Color3, 0);
    RunFor(0.3);
    EXPECT_EQ(Material::Shared("Materials/Lamps")->color,
              EnvironmentGenerator::Instance().GetColorForBlockColor(BlockColor::Color3));
}

// Drawn meshes let their data go, but a winding road's collider and the sea's waves read theirs back after the first
// pictures.
TEST_F(SceneryTest, DrawnFramesLeaveTheMeshDataThatCollidersAndWavesReadBack) {
    hostOptions.size = {180, 320};
    Boot();
    SceneObject& curves = *ObjectPool::Instance().GetItemFromPool(GameTags::EnvBlock, "PlatformCurvy1");
    // Placed just ahead of the player so that the road comes into the picture; a mesh that is not
    // drawn would keep its data anyway.
    curves.SetPosition(PlayerPosition() + kForward * 4.0f);
    host->SetDrawing(true);
    RunFor(0.5);
    const MeshCollider* road = curves.GetInChildren<MeshCollider>();
    ASSERT_TRUE(road && road->mesh);
    EXPECT_FALSE(road->mesh->Data().vertices.empty());
    const Waves* waves = Scenes::Find<Waves>();
    ASSERT_TRUE(waves);
    EXPECT_FALSE(waves->Object().Require<MeshRenderer>().mesh->Data().vertices.empty());
}

TEST_F(SceneryPartsTest, WavesMoveACopyOfTheMeshEvenWithoutAResolutionButOnlyWhenDrawn) {
    const MeshPtr shared = MeshBuilder().Plane({5, 5}, {4, 4}).Build();
    SceneObject& water = SceneObject::Create("Water");
    const auto& renderer = water.Add<MeshRenderer>(shared, nullptr);
    // A resolution of 0 is a likely divisor of zero, so the height is checked to be finite further
    // down.
    water.Add<Waves>().resolution = 0;
    host->SetDrawing(true);
    Step();
    const float height = renderer.mesh->Data().vertices[1].position.y;
    RunFor(0.5);
    const float moved = renderer.mesh->Data().vertices[1].position.y;

    EXPECT_TRUE(std::isfinite(height));
    EXPECT_NE(moved, height);
    // The shared plane must still be flat. Moving it in place would make waves in everything else
    // that uses this mesh.
    EXPECT_EQ(shared->LocalBounds().Size().y, 0);

    // Without drawing, the vertices must stay exactly as they were, hence the comparison without a
    // tolerance.
    host->SetDrawing(false);
    RunFor(0.5);
    EXPECT_EQ(renderer.mesh->Data().vertices[1].position.y, moved);
}

TEST_F(SceneryPartsTest, ATurnThatIsNotDrawnIsSavedUpForTheNextPicture) {
    SceneObject& balloon = SceneObject::Create("Balloon");
    balloon.Add<SimpleRotator>().speed = 45;
    host->SetDrawing(false);
    RunFor(1);
    // The object has not turned at all after a second, although time has passed for it.
    EXPECT_EQ(balloon.Rotation(), Quat());

    host->SetDrawing(true);
    Step();
    const float frame = 1.0f / static_cast<float>(hostOptions.framesPerSecond);
    // The first drawn frame makes up for the whole wait plus itself: at 60 frames a second that is
    // 45 * (1 + 1/60) = 45.75 degrees.
    EXPECT_NEAR(balloon.EulerAngles().y, 45 * (1 + frame), 0.5f);
}

TEST_F(SceneryPartsTest, FollowersKeepTheirDistanceAndAShareOfTheSidewaysMove) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    const SceneObject& partly = Templates::Build("Partly", [&](SceneObject& root) {
        root.SetLocalPosition({1, 2, 30});
        auto& follower = root.Add<ObjectZFollower>();
        follower.followObj = camera;
        follower.xVariation = 20;
    });
    const SceneObject& straight = Templates::Build("Straight", [](SceneObject& root) {
        root.SetLocalPosition({1, 2, -5});
        root.Add<CameraZFollower>();
    });
    // Moved only after both followers are built, so they have taken their distance from a camera
    // at the origin.
    camera.SetPosition({10, 9, 100});
    Step();

    // Along z the offset of 30 is kept, 100 + 30 = 130. Sideways it ends at 8 for the camera's 10,
    // and the height of 2 ignores the camera.
    EXPECT_EQ(partly.Position(), Vec3(8, 2, 130));
    // This one is given no object to follow, yet it keeps its -5 behind the camera at 95. Its x
    // stays at 1.
    EXPECT_EQ(straight.Position(), Vec3(1, 2, 95));
}

TEST_F(SceneryPartsTest, ACityDistrictComesInFourCornersWithoutTheFacesThatLookDown) {
    SceneObject& scene = SceneObject::Create("Scene");
    Camera& camera = scene.AddChild("Camera").Add<Camera>();
    content::scenery::AddCityFloor(scene, camera);
    const SceneObject& city = *scene.FindDescendant("CityFloor");

    std::set<std::pair<bool, bool>> corners;
    // Starts inside out, so the first point included sets both ends.
    Bounds district{Vec3(HUGE_VALF), Vec3(-HUGE_VALF)};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const SceneObject* corner = city.FindDescendant("District" + std::to_string(quarter));
        ASSERT_NE(corner, nullptr);
        const MeshData& mesh = corner->Get<MeshRenderer>()->mesh->Data();
        ASSERT_FALSE(mesh.indices.empty());
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position;
            // The cross product of two edges gives the side the triangle faces, by the order of
            // its corners. A y near -1 would mean that it looks straight down.
            const Vec3 front = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a,
                                          mesh.vertices[mesh.indices[i + 2]].position - a);
            EXPECT_GT(glm::normalize(front).y, -0.99f) << "District" << quarter << ", triangle " << i / 3;
        }
        const Bounds& bounds = corner->Get<MeshRenderer>()->mesh->LocalBounds();
        // The product is positive when both ends have the same sign, so the quarter lies wholly on
        // one side of the axis: 2 to 50 passes, -2 to 50 does not.
        EXPECT_TRUE(bounds.min.x * bounds.max.x > 0 && bounds.min.z * bounds.max.z > 0) << "District" << quarter;
        // A set keeps equal pairs once, so four entries mean that the quarters lie in four
        // different corners.
        corners.emplace(bounds.min.x > 0, bounds.min.z > 0);
        district.Include(bounds.min);
        district.Include(bounds.max);
    }
    EXPECT_EQ(corners.size(), 4);
    EXPECT_EQ(district.min.x, -district.max.x);
    EXPECT_EQ(district.min.z, -district.max.z);
}

/// The triangles that turn their front to the eye, but for those it sees edge on.
int FacingTriangles(const MeshData& mesh, const Vec3& eye) {
    int facing = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 front = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a,
                                      mesh.vertices[mesh.indices[i + 2]].position - a);
        // With a normal of length 1 the dot product is the height of the eye above the triangle's
        // plane. The small threshold drops triangles seen edge on, where rounding could tip the
        // count either way.
        if (glm::dot(Normalized(front), eye - a) > 1e-3f) ++facing;
    }
    return facing;
}

TEST_F(SceneryPartsTest, ARoadsideBuildingLeavesOutOnlyFacesThatLookAwayFromTheEye) {
    content::Library library;
    content::scenery::RegisterRoadsideArt(library);
    int buildings = 0;
    for (const AssetDetails& art : library.Pooled()) {
        Templates::Inspect(art.path, [&](const SceneObject& root) {
            const auto* building = root.GetInChildren<MeshRenderer>();
            // Art without meshes for separate directions has nothing left out and is passed over.
            if (!building || !building->facingMeshes) return;
            ++buildings;
            const MeshData& whole = building->mesh->Data();
            const Bounds& box = building->mesh->LocalBounds();
            // Five places along an axis: far off and just outside on both sides, and the middle.
            // The two at 0.01 lie right beside the walls, where a face just comes into view or
            // drops out of it.
            const auto around = [&](int axis) {
                return std::array{box.min[axis] - 80, box.min[axis] - 0.01f, box.Center()[axis], box.max[axis] + 0.01f,
                                  box.max[axis] + 80};
            };
            for (const float x : around(0)) {
                for (const float z : around(2)) {
                    // One height is near the foot of the building and one well above its roof,
                    // which makes 5 * 5 * 2 = 50 eyes for each building.
                    for (const float y : {box.min.y + 1, box.max.y + 30}) {
                        const Vec3 eye(x, y, z);
                        const MeshData& seen = building->MeshSeenFrom(eye)->Data();
                        // Equal counts mean that no triangle visible from this eye is missing from
                        // the reduced mesh.
                        EXPECT_EQ(FacingTriangles(seen, eye), FacingTriangles(whole, eye))
                            << art.Name << " from " << x << ", " << y << ", " << z;
                        // Outside region 4 the mesh must really be smaller, or a building that
                        // returned its whole mesh every time would pass.
                        if (FacingRegion(box, eye) != 4) {
                            EXPECT_LT(seen.indices.size(), whole.indices.size()) << art.Name;
                        }
                    }
                }
            }
        });
    }
    // Keeps the test from passing with nothing compared if the art lost its separate meshes.
    EXPECT_GE(buildings, 6);
}

}  // namespace
}  // namespace hh
