/*
 * Models a pale city that lies below the road and the towers, castle, needle and rainbow that
 * stand beside it. AddCityFloor lays a street plane that follows the camera and a fixed grid of
 * districts, each drawn as four corners with their own facing and far meshes. ModelDistrict builds
 * a corner from a fixed seed, and the meshes are shared by name, so that districts differ only in
 * place and turn. RegisterRoadsideArt adds the rest to the library as pooled templates.
 */
#include <array>

#include "content/scenery/SceneryKit.h"
#include "game/scenery/EnvironmentColorChanger.h"
#include "game/scenery/Rainbow.h"
#include "game/scenery/Rotators.h"

namespace hh::content::scenery {
namespace {

constexpr int kLots = 4;  // along each side of a district
constexpr float kLotSize = 40;
constexpr float kDistrictSize = kLots * kLotSize;
constexpr std::array kWalls{kCream, kPeach, kPowder, kMint, kLilac, kRose, kButter};
/// Where the haze has half hidden a district, and a roof's inset and a band's ledge are a pixel or less.
constexpr float kFarDistrict = 300;

/// A band of glass round a building. Only its ends along the axis `across` and its top are seen: the rest lies in the
/// walls or under the band. From far away, its top is too thin to see.
void ModelBand(MeshBuilder& mesh, const Vec3& size, int across, bool isFar) {
    // Built apart, because WithoutFaces works on finished triangles; Append then places the rest
    // where the caller's At has put the mesh. With `across` 0, the sides that face x stay and
    // those that face z go, so a near band keeps three of its six faces and a far one two.
    MeshBuilder band;
    band.Box(size);
    mesh.Append(WithoutFaces(band.Data(), [&](const Vec3& normal) {
        const bool isSide = std::abs(normal.y) < 0.5f;
        return isSide ? std::abs(normal[across]) < 0.5f : normal.y < 0 || isFar;
    }));
}

void ModelLot(MeshBuilder& mesh, const Vec3& center, Random& random, bool isFar) {
    // No draw from `random` may depend on `isFar`, or a district would change its buildings as it
    // comes near. How many numbers a lot takes depends on what it becomes: a park skips the draw
    // that decides between pine and building.
    const bool isPark = random.Value() < 0.25f;
    mesh.Paint(isPark ? kGrass : kCream).At(center + kUp * 0.3f).Plane(Vec2(kLotSize - 8));
    for (const Vec3& corner : {Vec3(-8, 0, -8), Vec3(8, 0, -8), Vec3(-8, 0, 8), Vec3(8, 0, 8)}) {
        const Vec3 base = center + corner;
        if (isPark || random.Value() < 0.15f) {
            ModelPine(mesh, base + Vec3{random.RangeF(-3, 3), 0, random.RangeF(-3, 3)}, random.RangeF(6, 9), isFar);
            continue;
        }
        // The braces make the three draws run from left to right. At most 12 wide and 8 from the
        // centre, a building ends 14 out, within the 16 that the plane reaches.
        const Vec3 size{random.RangeF(8, 12), random.RangeF(3.5f, 7.5f), random.RangeF(8, 12)};
        const Color walls = kWalls[random.Range(0, kWalls.size())];
        mesh.Paint(walls).At(base + kUp * size.y * 0.5f).Box(size);
        mesh.Paint(kGlass).At(base + kUp * size.y * 0.62f);
        ModelBand(mesh, {size.x + 0.2f, 1.2f, size.z * 0.7f}, 0, isFar);
        ModelBand(mesh, {size.x * 0.7f, 1.2f, size.z + 0.2f}, 2, isFar);
        if (!isFar) mesh.Paint(walls.Shaded(0.9f)).At(base + kUp * (size.y + 0.1f)).Plane(Vec2(size.x, size.z) - 1.6f);
    }
}

/// One corner of a district, `quarter` from 0 to 3, in the district's own space. The corners are drawn apart, so that
/// those out of sight are left out. Low enough for the road to pass over anywhere.
void ModelDistrict(MeshBuilder& mesh, int quarter, bool isFar) {
    MeshBuilder kept;
    MeshBuilder elsewhere;
    // All 16 lots are modelled for each corner, and those of the other corners go into
    // `elsewhere`, which is dropped. If they were skipped, each corner would start on the same
    // random numbers, and all four would look alike.
    Random random(8);
    for (int lot = 0; lot < kLots * kLots; ++lot) {
        const Int2 cell(lot % kLots, lot / kLots);
        // Whole-number division halves the grid: cell (3, 1) gives 1 + 0, so corner 1, and cell
        // (1, 2) gives 0 + 2, so corner 2.
        const bool isInQuarter = cell.x * 2 / kLots + cell.y * 2 / kLots * 2 == quarter;
        ModelLot(isInQuarter ? kept : elsewhere,
                 Vec3(cell.x, 0, cell.y) * kLotSize - Vec3(1, 0, 1) * (kDistrictSize - kLotSize) * 0.5f, random, isFar);
    }
    // The road, and so the camera, is always above it.
    mesh.Append(WithoutFaces(kept.Data(), [](const Vec3& normal) { return normal.y < -0.999f; }));
}

/// Storeys that step back as they rise, under a mast.
void ModelSteppedTower(MeshBuilder& mesh, float height, const Color& walls) {
    ModelBlock(mesh, {}, {17, height * 0.55f, 17}, walls);
    // Each storey starts 0.8 above the walls of the last, on the roof slab that ModelBlock adds.
    // For a height of 62, the first walls end at 34.1 and the second start at 34.9. The three
    // shares of the height add up to 1.
    ModelBlock(mesh, kUp * (height * 0.55f + 0.8f), {12.5f, height * 0.28f, 12.5f}, walls);
    ModelBlock(mesh, kUp * (height * 0.83f + 1.6f), {8.5f, height * 0.17f, 8.5f}, walls);
    mesh.Paint(kCream).At(kUp * (height + 7)).Cone(0.6f, 0.1f, 10, 5);
}

void ModelRoundTower(MeshBuilder& mesh, int storeys, const Color& walls) {
    constexpr float kStorey = 6;
    const float height = static_cast<float>(storeys) * kStorey;
    mesh.Paint(kGlass).At(kUp * height * 0.5f).Cylinder(7, height, 14).Paint(walls);
    // The foot and the top both get a ring, so 8 storeys make 9 rings, 3 high and 6 apart, with
    // glass between them.
    for (int storey = 0; storey <= storeys; ++storey) {
        mesh.At(kUp * kStorey * static_cast<float>(storey)).Cylinder(7.7f, 3, 14);
    }
    mesh.Paint(kCream).At(kUp * (height + 1)).Sphere(5.4f, 12);
}

void ModelTurret(MeshBuilder& mesh, const Vec3& base, float radius, float height, const Color& roof) {
    mesh.Paint(kCream).At(base + kUp * height * 0.5f).Cylinder(radius, height, 12);
    mesh.Paint(kStone).At(base + kUp * height).Cylinder(radius * 1.18f, 2, 12);
    mesh.Paint(roof).At(base + kUp * (height + 1 + radius * 1.3f)).Cone(radius * 1.3f, 0, radius * 2.6f, 12);
    mesh.Paint(kGlass);
    for (const float share : {0.5f, 0.8f}) {
        mesh.At(base + kUp * height * share).Box({radius * 2.04f, 3.4f, 1.7f}).Box({1.7f, 3.4f, radius * 2.04f});
    }
}

void ModelCastle(MeshBuilder& mesh) {
    ModelBlock(mesh, {}, {17, 20, 17}, kPeach);
    ModelTurret(mesh, {}, 4.6f, 40, kRose);
    for (const Vec3& corner : {Vec3(-9, 0, -9), Vec3(9, 0, -9), Vec3(-9, 0, 9), Vec3(9, 0, 9)}) {
        ModelTurret(mesh, corner, 3, 25, kLilac);
    }
}

void ModelNeedle(MeshBuilder& mesh) {
    mesh.Paint(kCream).At({0, 24, 0}).Cone(5, 1.8f, 48, 10).At({0, 62, 0}).Cone(0.8f, 0.1f, 16, 5);
    // The deck is stacked without gaps: this cone widens from 45 to 49, the glass fills 49 to 52,
    // and the next cone closes from 52 to 55.
    mesh.At({0, 47, 0}).Cone(2, 9, 4, 14).At({0, 53.5f, 0}).Cone(9, 2, 3, 14);
    mesh.Paint(kGlass).At({0, 50.5f, 0}).Cylinder(8.2f, 3, 14);
}

/// A ring of lamps in the character's colour turns around its deck.
void BuildNeedle(SceneObject& root) {
    AddProp(root, "Needle", ModelNeedle, ZoningMaterial());
    const auto model = [](MeshBuilder& mesh) {
        for (int lamp = 0; lamp < 8; ++lamp) mesh.At(FromEuler({0, lamp * 45, 0}) * kForward * 9.6f).Sphere(1.1f, 6);
    };
    const MaterialPtr lit = Material::Shared("Materials/Lamps");
    lit->glow = 0.6f;
    SceneObject& lamps = AddProp(root, "NeedleLamps", model, lit, {0, 49, 0}).Object();
    lamps.Add<EnvironmentColorChanger>();
    lamps.Add<SimpleRotator>().speed = 30;
}

void BuildRainbow(SceneObject& root) {
    const auto model = [](MeshBuilder& mesh) {
        constexpr int kSteps = 24;
        float radius = 26;
        for (const Color& band : {kRose, kPeach, kButter, kGrass, kPowder, kLilac}) {
            // 180.0 keeps the division out of whole numbers: a step is 7.5 degrees, and step 24
            // lands exactly on the other foot of the arc.
            const auto at = [](int step, float out) { return FromEuler({0, 0, step * 180.0 / kSteps}) * kRight * out; };
            mesh.Paint(band);
            for (int i = 0; i < kSteps; ++i) {
                mesh.Quad(at(i, radius - 1), at(i + 1, radius - 1), at(i + 1, radius), at(i, radius));
            }
            radius -= 1;
        }
    };
    const MaterialPtr light = Material::Shared("Materials/Rainbow");
    light->shading = Shading::Unlit;
    light->blend = Blend::Alpha;
    light->doubleSided = true;
    root.Add<Rainbow>().arc = AddProp(root, "Rainbow", model, light);
}

}  // namespace

void AddCityFloor(SceneObject& scene, Camera& camera) {
    constexpr int kColumns = 7;
    SceneObject& city = scene.AddChild("CityFloor", {0, kSeaLevel, 0});
    const auto streets = [](MeshBuilder& mesh) { mesh.Paint(Color::Hex(0xB9C2DA)).Plane(Vec2(1800), {6, 6}); };
    AddProp(AddCameraFollower(city, "StreetAnchor", camera, {}), "Streets", streets, ZoningMaterial()).isGround = true;

    Random random(2);
    // The districts stand still, so they must cover the whole world length: the last row is 43, at
    // 6880. Columns run from -4 to 2, which puts more of them to the left.
    for (int row = 0; static_cast<float>(row) * kDistrictSize < kWorldLength; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec3 position = Vec3(column - kColumns / 2 - 1, 0, row) * kDistrictSize;
            // Drawn once for each district, since its corners share one position and have their
            // lots offset within the model: with different turns they would overlap. A quarter
            // turn about the centre keeps the square district in its cell.
            const Quat turn = FromEuler({0, 90 * random.Range(0, 4), 0});
            for (int quarter = 0; quarter < 4; ++quarter) {
                const std::string name = "District" + std::to_string(quarter);
                const auto model = [quarter](bool isFar) {
                    return [quarter, isFar](MeshBuilder& mesh) { ModelDistrict(mesh, quarter, isFar); };
                };
                MeshRenderer& corner = AddProp(city, name, model(false), ZoningMaterial(), position);
                corner.facingMeshes = SharedFacingMeshes("Scenery/" + name, model(false));
                corner.farMesh = SharedMesh("Scenery/Far" + name, model(true));
                corner.farDistance = kFarDistrict;
                corner.Object().SetLocalRotation(turn);
            }
        }
    }
}

void RegisterRoadsideArt(Library& library) {
    // The name is both the template's name and the key of its shared meshes, so no two props may
    // have the same one.
    const auto add = [&](const std::string& name, Model model) {
        RegisterBuilding(library, name, std::move(model), ZoningMaterial());
    };
    add("Art_OfficeBlock", [](MeshBuilder& mesh) { ModelBlock(mesh, {}, {17, 38, 21}, kPeach); });
    add("Art_Skyscraper", [](MeshBuilder& mesh) { ModelSteppedTower(mesh, 62, kCream); });
    add("Art_Apartments", [](MeshBuilder& mesh) {
        ModelBlock(mesh, {0, 0, -7}, {13, 29, 13}, kMint);
        ModelBlock(mesh, {0, 0, 7}, {16, 47, 14}, kLilac);
    });

    add("Art_Castle", ModelCastle);
    add("Art_Turret", [](MeshBuilder& mesh) { ModelTurret(mesh, {}, 5.5f, 36, kPowder); });
    add("Art_Mansion", [](MeshBuilder& mesh) { ModelHouse(mesh, {}, {14, 24, 19}, kButter, kRose); });
    library.AddPooled(GameTags::EnvBlock, "Art_Rainbow", BuildRainbow, {.minCount = 0});

    // Round, and turned any way: none of their walls is sure to face away.
    RegisterProp(
        library, "Art_RoundTower", [](MeshBuilder& mesh) { ModelRoundTower(mesh, 8, kCream); }, ZoningMaterial());
    RegisterProp(
        library, "Art_Dome", [](MeshBuilder& mesh) { ModelRoundTower(mesh, 5, kMint); }, ZoningMaterial());
    library.AddPooled(GameTags::EnvBlock, "Art_Needle", BuildNeedle, {.minCount = 0});
}

}  // namespace hh::content::scenery
