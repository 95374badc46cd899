/*
 * Dresses seven characters, each in one function that fills an Outfit's head, body, arm and shin
 * with coloured solids. In picks the mesh for a colour and At says where its next shapes go; a
 * later At replaces the earlier one instead of adding to it. The Wardrobe functions supply the
 * common parts, and hats, tools and packs are modelled round them by hand. The front is +z, so
 * loads on the back have a negative z. Arms and shins are modelled once, about their own x = 0,
 * with no loop over the sides.
 */
#include "content/characters/Cast.h"
#include "content/characters/Wardrobe.h"

namespace hh::content {
namespace {

constexpr Color kStraw = Color::Hex(0xF3D98B);
constexpr Color kGinger = Color::Hex(0xD9773B);
constexpr Color kGlass = Color::Hex(0xC6EEFA);

// Slung across the back, from (-0.55, -0.2, -0.68) up to (0.9, 2.1, -1.08). kHalfRung has to stay
// square to kRun or the rungs slant: 1.45 * 0.29 - 2.3 * 0.18 is nearly 0.
void AddLadder(Outfit& outfit) {
    constexpr Vec3 kFoot{-0.55f, -0.2f, -0.68f};
    constexpr Vec3 kRun{1.45f, 2.3f, -0.4f};
    constexpr Vec3 kHalfRung{0.29f, -0.18f, 0};
    MeshBuilder& wood = outfit.body.In(kStraw);
    for (const float side : kBothSides) {
        ModelRod(wood, kFoot + kHalfRung * side, kFoot + kRun + kHalfRung * side, 0.09f, 0.09f);
    }
    for (const float share : {0.12f, 0.31f, 0.5f, 0.69f, 0.88f}) {
        ModelRod(wood, kFoot + kRun * share - kHalfRung, kFoot + kRun * share + kHalfRung, 0.07f, 0.07f);
    }
}

// A flat disc whose sides are bent upwards. The lift grows with the cube of |x|, so the front and
// back stay level: x = 0.5 rises by 0.03, and the tip at x = 1.22 by 0.47.
MeshData CurledBrim() {
    constexpr float kCurl = 0.26f;
    MeshData brim = MeshBuilder().At({}, {}, {1.22f, 0.08f, 1}).Sphere(1, 24).Data();
    for (Vertex& vertex : brim.vertices) {
        const float x = vertex.position.x;
        vertex.position.y += kCurl * x * x * std::abs(x);
        // The lift's slope is 3 * kCurl * x * |x|, and the normal leans against it by that much.
        // Without this the curled sides would be lit as if they were flat.
        vertex.normal.x -= vertex.normal.y * 3 * kCurl * x * std::abs(x);
    }
    return brim;
}

void AddCarrotBasket(Outfit& outfit) {
    outfit.body.In(kLeather).At({0, 0.3f, -0.92f}).Cone(0.36f, 0.52f, 0.75f);
    // A hoop round the rim, since the basket's top is at 0.3 + 0.75 / 2, about 0.68, and a thinner
    // one round its middle.
    outfit.body.In(kStraw).At({0, 0.68f, -0.92f}).Torus(0.5f, 0.08f).At({0, 0.3f, -0.92f}).Torus(0.43f, 0.05f);
    // One carrot leans straight back and two lean to the sides, clear of the head. They share a
    // root inside the basket and widen upwards to y = 0.92, about 0.25 above the rim, where the
    // leaves begin.
    for (const float degrees : {100.0f, 180.0f, 260.0f}) {
        const Vec3 root{0, 0.1f, -0.92f};
        const Vec3 top = root + Around(degrees, 0.36f, 0.82f);
        ModelRod(outfit.body.In(Color::Hex(0xF79A4B)), root, top, 0.05f, 0.17f);
        ModelRod(outfit.body.In(Color::Hex(0x7CC96B)), top, top + Around(degrees, 0.16f, 0.3f), 0.05f, 0.15f);
    }
}

}  // namespace

/// Dungarees, and a cap worn back to front.
void Hauler(Outfit& outfit) {
    AddHead(outfit, kFairSkin);
    AddEyes(outfit);
    AddHair(outfit, kChestnut);
    constexpr Vec3 kTilt{-12, 0, 0};
    ModelDome(outfit.head.In(kPlay).At({0, 0.92f, -0.06f}, kTilt), 0.82f, 0.66f);
    outfit.head.In(kLinen).At({0, 0.8f, -0.78f}, {-6, 0, 0}, {1, 0.14f, 1}).Sphere(0.62f, 16);
    // The button sits on the tilted crown: 0.92 + 0.66 * cos 12° = 1.57 up, and -0.06 - 0.66 * sin
    // 12° = -0.2 back. Work it out again if the tilt or the dome changes.
    outfit.head.In(kLinen).At({0, 1.57f, -0.2f}).Sphere(0.12f, 8);
    outfit.head.In(kLinen).At({0, 0.95f, -0.06f}, kTilt).Torus(0.8f, 0.06f, 18);
    ModelCurl(outfit.head.In(kChestnut), {-0.12f, 1.14f, 0.55f}, {0, 1.1f, 0.95f}, {0.22f, 1.38f, 0.85f}, 0.2f, 0.04f);

    AddDungarees(outfit, kLinen, kPlay);
    AddArms(outfit, kLinen, kFairSkin, kLeather);
    AddLegs(outfit, kPlay, kLeather);
    AddBoots(outfit, kLeather, kLinen);
}

/// A hard hat, ear defenders and a ladder.
void Builder(Outfit& outfit) {
    AddHead(outfit, kBrownSkin);
    AddEyes(outfit);
    constexpr Color kHair = Color::Hex(0x553524);
    AddHair(outfit, kHair);
    AddMoustache(outfit, kHair);
    constexpr Vec3 kTilt{-10, 0, 0};
    ModelDome(outfit.head.In(kPlay).At({0, 0.97f, -0.04f}, kTilt), 0.84f, 0.72f);
    outfit.head.In(kPlay).At({0, 1, 0.02f}, kTilt).Cylinder(0.95f, 0.1f, 18);
    // The ridge is a second dome, squeezed to a quarter of its width and slightly larger than the
    // shell, so that it shows only along the middle, 0.09 proud at the top.
    ModelDome(outfit.head.In(kLinen).At({0, 1.02f, -0.05f}, kTilt, {0.25f, 1, 1}), 0.9f, 0.76f);
    for (const float side : kBothSides) {
        outfit.head.In(kLinen).At({side * 0.86f, 0.55f, 0.05f}, {}, {0.65f, 1, 1}).Sphere(0.36f);
        // Reaches z = 0.56 both ways, so one box makes the stripe on the chest and the one on the
        // back.
        outfit.body.In(kLinen).At({side * 0.33f, 0.68f, 0}).RoundedBox({0.18f, 0.9f, 1.12f}, 0.09f, 2);
        outfit.body.In(kLeather).At({side * 0.68f, 0, 0.12f}).RoundedBox({0.3f, 0.44f, 0.46f}, 0.1f, 2);
    }

    AddTorso(outfit, kPlay, kDenim);
    AddBelt(outfit, kChestnut, kSilver);
    AddLadder(outfit);
    AddArms(outfit, kDenim, kBrownSkin, kLinen);
    AddLegs(outfit, kDenim, kDenim);
    AddBoots(outfit, kLeather, kChestnut);
}

/// A billowing hat, an apron and a frying pan with the egg still in it.
void Chef(Outfit& outfit) {
    AddHead(outfit, kFairSkin);
    AddEyes(outfit);
    AddHair(outfit, kChestnut);
    AddMoustache(outfit, kChestnut);
    outfit.head.In(kPlay).At({0, 1.1f, -0.04f}).Cylinder(0.74f, 0.3f, 18);
    outfit.head.In(kLinen).At({0, 1.45f, -0.04f}).Cone(0.68f, 0.72f, 0.5f, 18).At({0, 1.95f, -0.04f}).Sphere(0.5f);
    // Six puffs on a circle of 0.52 have their centres 0.52 apart; at a radius of 0.43 they run
    // into each other and leave no gaps.
    for (int puff = 0; puff < 6; ++puff) {
        outfit.head.In(kLinen).At(Around(60 * static_cast<float>(puff), 0.52f, 1.84f) - kForward * 0.06f).Sphere(0.43f);
    }

    AddTorso(outfit, kLinen, kPlay);
    AddBelt(outfit, kPlay, kLinen);
    AddScarf(outfit, kPlay, 0.5f);
    outfit.body.In(kPlay).At({0, -0.05f, 0.54f}, {-8, 0, 0}).RoundedBox({1, 0.7f, 0.12f}, 0.06f);
    for (const float side : kBothSides) {
        for (const float y : {0.48f, 0.7f}) outfit.body.In(kCharcoal).At({side * 0.2f, y, 0.53f}).Sphere(0.07f, 6);
    }
    // The pan hangs on the back with its open side facing backwards. Its face is at z = -0.77, so
    // the rim, the white and the yolk are each set further back to stand out from it.
    constexpr Vec3 kPan{0, 0.25f, -0.7f};
    outfit.body.In(kCharcoal).At(kPan, kAlongZ).Cylinder(0.52f, 0.14f, 16);
    outfit.body.In(kIron).At(kPan - kForward * 0.08f, kAlongZ).Torus(0.52f, 0.07f);
    ModelRod(outfit.body.In(kLeather), kPan + Vec3(0.38f, 0.38f, -0.06f), kPan + Vec3(1.05f, 1.05f, -0.1f), 0.08f,
             0.12f);
    outfit.body.In(kLinen).At(kPan - kForward * 0.08f, {0, 0, 30}, {1, 0.85f, 0.15f}).Sphere(0.35f);
    outfit.body.In(kBrass).At(kPan - kForward * 0.12f, {}, {1, 1, 0.6f}).Sphere(0.16f, 10);

    AddArms(outfit, kLinen, kLinen, kFairSkin);
    AddLegs(outfit, kPlay, kLinen);
    AddBoots(outfit, kCharcoal, kLinen);
}

/// A hat curled up at the sides, a poncho and a lasso.
void Cowboy(Outfit& outfit) {
    AddHead(outfit, kTanSkin);
    AddEyes(outfit);
    AddHair(outfit, kChestnut);
    outfit.head.In(kLeather).At({0, 1.02f, -0.1f}, {-8, 0, 0}).Append(CurledBrim());
    outfit.head.In(kLeather).At({0, 1.3f, -0.1f}, {-8, 0, 0}).Cone(0.64f, 0.52f, 0.55f, 16);
    outfit.head.In(kPlay).At({0, 1.2f, -0.09f}, {-8, 0, 0}).Cone(0.66f, 0.61f, 0.22f, 16);
    for (const float side : kBothSides) {
        // Two overlapping lobes pinch the crown: their tops are at 1.56 + 0.5 * 0.55 = 1.84, and
        // where they meet at x = 0 the height is about 0.05 less.
        outfit.head.In(kLeather).At({side * 0.2f, 1.56f, -0.14f}, {-8, 0, 0}, {0.68f, 0.55f, 1}).Sphere(0.5f);
    }
    ModelStar(outfit.head.In(kBrass).At({0, 1.36f, 0.54f}, {-16, 0, 0}), 0.2f, 0.1f);

    AddTorso(outfit, kIvory, kDenim);
    AddBelt(outfit, kChestnut);
    constexpr std::array<Vec2, 4> kPoncho{{{-0.78f, 0}, {0, -0.72f}, {0.78f, 0}, {0, 0.1f}}};
    for (const float side : kBothSides) {
        const Vec3 shoulders{0, 0.98f, side * 0.53f};
        // The sign follows the side, so the lower point of both panels swings outwards, away from
        // the legs.
        const Vec3 hang{-side * 14, 0, 0};
        outfit.body.In(kPlay).At(shoulders, hang).Extrude(kPoncho, 0.14f);
        // The trim is the same outline, larger but thinner. The coloured panel hides its middle,
        // and only the border shows, widest at the lower point: 0.72 * 1.2 = 0.86.
        outfit.body.In(kIvory).At(shoulders, hang, {1.05f, 1.2f, 1}).Extrude(kPoncho, 0.08f);
    }
    outfit.body.In(kPlay).At({0, 1, 0}).RoundedBox({1.6f, 0.26f, 1.2f}, 0.13f, 2);
    for (const float x : {0.76f, 0.86f})
        outfit.body.In(kStraw).At({x, -0.05f, -0.8f * x + 0.4f}, kAlongX).Torus(0.32f, 0.06f);

    AddArms(outfit, kIvory, kIvory, kTanSkin);
    AddLegs(outfit, kDenim, kChestnut);
    AddBoots(outfit, kChestnut, kLeather);
    ModelStar(outfit.shin.In(kBrass).At({0, -0.4f, -0.4f}, {0, 90, 0}), 0.17f, 0.06f);
}

/// A straw hat, plaits and a basket of carrots.
void Farmer(Outfit& outfit) {
    AddHead(outfit, kFairSkin);
    AddEyes(outfit);
    AddHair(outfit, kGinger);
    constexpr Vec3 kHat{0, 1.04f, -0.12f};
    constexpr Vec3 kTilt{-9, 0, 0};
    constexpr std::array<Vec2, 5> kBrim{{{0, 0}, {1.16f, -0.08f}, {1.2f, -0.02f}, {0.66f, 0.16f}, {0, 0.16f}}};
    // Pairs of radius and height. The band stays about 0.04 outside the crown, and its last point
    // turns in to 0.5, inside the dome, which closes the upper edge.
    constexpr std::array<Vec2, 3> kRibbon{{{0.74f, 0.1f}, {0.66f, 0.34f}, {0.5f, 0.34f}}};
    outfit.head.In(kStraw).At(kHat, kTilt).Lathe(kBrim, 20);
    // There is no At because the dome stands on the placement that the brim has just left in the
    // straw mesh. Another straw shape placed between the two would carry the crown off with it.
    ModelDome(outfit.head.In(kStraw), 0.7f, 0.72f);
    outfit.head.In(kPlay).At(kHat, kTilt).Lathe(kRibbon, 18);
    for (int petal = 0; petal < 5; ++petal) {
        // Around gives a level circle, so its z is used as height to stand the flower upright.
        // Petal 0 has z = 0.16 and points straight up, at y = 1.58.
        const Vec3 offset = Around(72 * static_cast<float>(petal), 0.16f, 0);
        outfit.head.In(kLinen).At({-0.38f + offset.x, 1.42f + offset.z, 0.48f}, {}, {1, 1, 0.5f}).Sphere(0.11f, 6);
    }
    outfit.head.In(kBrass).At({-0.38f, 1.42f, 0.52f}).Sphere(0.1f, 8);
    for (const float side : kBothSides) {
        ModelCurl(outfit.head.In(kGinger), {side * 0.72f, 0.62f, -0.2f}, {side * 1.05f, 0.2f, -0.25f},
                  {side * 1.32f, 0.42f, -0.3f}, 0.24f, 0.1f);
        outfit.head.In(kPlay).At({side * 1.16f, 0.35f, -0.27f}).Sphere(0.17f, 8);
        outfit.head.In(kRose).At({side * 0.46f, 0.28f, 0.53f}, {0, side * 25, 0}, {1, 0.7f, 0.4f}).Sphere(0.13f, 8);
    }

    AddDungarees(outfit, kPlay, kDenim);
    AddCarrotBasket(outfit);
    AddArms(outfit, kPlay, kFairSkin, kFairSkin);
    constexpr Color kWellies = Color::Hex(0x6FAE72);
    AddLegs(outfit, kDenim, kWellies);
    AddBoots(outfit, kWellies, kIvory);
}

/// A mask and snorkel, two air tanks and flippers.
void Diver(Outfit& outfit) {
    AddHead(outfit, kTanSkin);
    // Smaller, closer together and further forward than the defaults, to show in the mask's
    // window, whose front is at about z = 0.76.
    AddEyes(outfit, 0.74f, 0.58f, 0.21f);
    outfit.head.In(kPlay).At({0, 0.63f, -0.13f}).RoundedBox({1.64f, 1.34f, 1.25f}, 0.56f, 4);
    // Modelled tall and then flattened to 1.2 * 0.2 = 0.24, because a corner radius of 0.58 would
    // not fit a box that low. The mask and its glass are flattened in depth in the same way.
    outfit.head.In(kLinen).At({0, 0.66f, -0.03f}, {}, {1, 0.2f, 1}).RoundedBox({1.72f, 1.2f, 1.54f}, 0.58f, 4);
    outfit.head.In(kCharcoal).At({0, 0.65f, 0.56f}, {}, {1, 1, 0.45f}).RoundedBox({1.42f, 0.76f, 0.76f}, 0.3f, 4);
    outfit.head.In(kGlass).At({0, 0.65f, 0.7f}, {}, {1, 1, 0.2f}).RoundedBox({1.2f, 0.56f, 0.56f}, 0.24f, 4);
    ModelCurl(outfit.head.In(kLinen), {0.3f, 0.17f, 0.58f}, {1.15f, -0.1f, 0.45f}, {0.98f, 1.5f, -0.05f}, 0.1f, 0.1f);
    outfit.head.In(kPlay).At({0.97f, 1.6f, -0.08f}, {-15, 0, 0}).Capsule(0.15f, 0.5f, 10);

    AddTorso(outfit, kCharcoal, kCharcoal);
    AddBelt(outfit, kPlay, kSilver);
    for (const float side : kBothSides) {
        const Vec3 tank{side * 0.33f, 0.42f, -0.84f};
        outfit.body.In(kSilver).At(tank).Capsule(0.32f, 1.3f);
        outfit.body.In(kPlay).At(tank).Cylinder(0.34f, 0.3f);
        outfit.body.In(kBrass).At(tank + kUp * 0.7f).Cylinder(0.11f, 0.2f, 8);
        outfit.body.In(kPlay).At({side * 0.33f, 0.68f, 0}).RoundedBox({0.18f, 0.9f, 1.12f}, 0.09f, 2);
    }

    AddArms(outfit, kCharcoal, kCharcoal, kTanSkin);
    AddLegs(outfit, kCharcoal, kDarkPlay);
    // Drawn with the toes towards +y; kAlongZ then lays it flat with the toes forward, from 0.25
    // behind the ankle to 1.06 in front.
    constexpr std::array<Vec2, 7> kFlipper{
        {{-0.2f, -0.25f}, {0.2f, -0.25f}, {0.38f, 1}, {0.16f, 0.9f}, {0, 1.06f}, {-0.16f, 0.9f}, {-0.38f, 1}}};
    outfit.shin.In(kPlay).At({0, -0.57f, 0}, kAlongZ).Extrude(kFlipper, 0.12f);
    ModelDome(outfit.shin.In(kPlay).At({0, -0.56f, 0.12f}, {}, {1, 1, 1.7f}), 0.26f, 0.28f);
}

/// A round helmet, and a pack with an aerial and two jets.
void Astronaut(Outfit& outfit) {
    // The helmet takes the place of AddHead and AddHair, so the smile that AddHead would bring is
    // added separately, pale against the dark visor.
    constexpr Vec3 kHelmet{0, 0.66f, -0.1f};
    outfit.head.In(kLinen).At(kHelmet).Sphere(0.95f, 20);
    // The scale acts before the turn, so 2.2 widens the ring along its own axis, which ends up
    // along x: a broad stripe over the crown, 0.05 proud of the helmet.
    outfit.head.In(kPlay).At(kHelmet + Vec3(0, 0, -0.02f), kAlongX, {1, 2.2f, 1}).Torus(0.86f, 0.14f, 24);
    outfit.head.In(Color::Hex(0x2E3A6B)).At({0, 0.62f, 0.45f}, {}, {1, 0.8f, 0.66f}).Sphere(0.74f, 18);
    outfit.head.In(kBrass).At({0, 0.62f, 0.62f}, kAlongZ, {1, 1, 0.86f}).Torus(0.69f, 0.11f, 20);
    AddEyes(outfit, 0.88f, 0.54f, 0.2f);
    AddSmile(outfit, {0, 0.29f, 0.84f}, 0.14f, kLinen);
    for (const float side : kBothSides) {
        outfit.head.In(kPlay).At(kHelmet + kRight * side * 0.92f, kAlongX).Cylinder(0.28f, 0.22f);
        outfit.body.In(kIron).At({side * 0.34f, -0.18f, -0.88f}).Cone(0.27f, 0.14f, 0.34f);
        // A flame with its point down: the wide end, at y = -0.34, is just inside the nozzle's
        // mouth at -0.35.
        outfit.body.In(kBrass).At({side * 0.34f, -0.5f, -0.88f}).Cone(0, 0.18f, 0.32f, 8);
    }

    AddTorso(outfit, kLinen, kLinen);
    AddBelt(outfit, kIron, kSilver);
    outfit.body.In(kPlay).At({0, 0.62f, 0.53f}).RoundedBox({0.66f, 0.36f, 0.16f}, 0.06f);
    for (const float x : {-0.18f, 0.0f, 0.18f}) outfit.body.In(kLinen).At({x, 0.62f, 0.61f}).Sphere(0.06f, 6);
    outfit.body.In(kPlay).At({0, 0.48f, -0.85f}).RoundedBox({1.35f, 1.05f, 0.7f}, 0.2f, 3);
    ModelStar(outfit.body.In(kLinen).At({0, 0.48f, -1.2f}), 0.34f, 0.08f);
    ModelRod(outfit.body.In(kSilver), {0.55f, 0.9f, -1}, {0.85f, 2.3f, -1.3f}, 0.05f, 0.04f);
    // Has to match the aerial's upper end.
    outfit.body.In(kPlay).At({0.85f, 2.3f, -1.3f}).Sphere(0.14f, 8);

    AddArms(outfit, kLinen, kLinen, kIron);
    outfit.arm.In(kSilver).At({0, -0.62f, 0}).Torus(0.22f, 0.08f, 12);
    AddLegs(outfit, kLinen, kLinen);
    outfit.shin.In(kSilver).At({0, -0.1f, 0}).Torus(0.25f, 0.09f, 12);
    AddBoots(outfit, kSilver, kIron);
}

}  // namespace hh::content
