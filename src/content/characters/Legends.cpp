/*
 * Builds six costumed figures, largely from the shared pieces in Wardrobe, with hats, shields and
 * weapons shaped on the spot. The calls add to the Outfit and read nothing back, so what holds a
 * costume together is matching numbers: trims repeat the scale, tilt or offset of the shape they
 * lie on. Ninja and Knight do without AddHead, because the hood and the helm take its place.
 */
#include "content/characters/Cast.h"
#include "content/characters/Wardrobe.h"

namespace hh::content {
namespace {

constexpr Color kCopper = Color::Hex(0xE8823E);
constexpr Color kFur = Color::Hex(0xE6D5BC);
constexpr Color kSnow = Color::Hex(0xEDEFF8);

/// Slung across the back, with the hilt over one shoulder.
void AddSword(Outfit& outfit, float side, float z, const Color& blade) {
    // The tip is at the hip opposite the hilt. For side 1 the blade runs from (-0.7, -0.25) to
    // (0.85, 1.3), a slant of 45 degrees. Guard, grip and pommel are measured along that same
    // line, so they follow when either end moves.
    const Vec3 tip{-side * 0.7f, -0.25f, z};
    const Vec3 guard{side * 0.85f, 1.3f, z - 0.1f};
    const Vec3 along = glm::normalize(guard - tip);
    ModelRod(outfit.body.In(blade), tip, guard, 0.08f, 0.12f);
    ModelRod(outfit.body.In(kBrass), guard, guard + along * 0.09f, 0.25f, 0.25f);
    ModelRod(outfit.body.In(kPlay), guard, guard + along * 0.65f, 0.11f, 0.11f);
    outfit.body.In(kBrass).At(guard + along * 0.68f).Sphere(0.13f, 8);
}

// Built on the head part, so the perch is a point in the head's space. Pirate passes {0.92, 1.5,
// 0}, which is on top of the turned-up hat brim, and the bird belongs to the head and not to the
// shoulder.
void AddParrot(Outfit& outfit, const Vec3& perch) {
    constexpr Color kFeathers = Color::Hex(0x6CCB78);
    const Vec3 head = perch + Vec3(0.04f, 0.58f, 0.06f);
    ModelCurl(outfit.head.In(kFeathers), perch + kUp * 0.24f, perch + Vec3(0, 0, -0.25f), perch + Vec3(0.1f, 0, -0.8f),
              0.25f, 0.05f);
    outfit.head.In(kFeathers).At(head).Sphere(0.21f, 10);
    outfit.head.In(kPlay).At(head + Vec3(0, 0.2f, -0.06f), {-30, 0, 0}).Capsule(0.07f, 0.34f, 6);
    ModelRod(outfit.head.In(kBrass), head + kForward * 0.14f, head + Vec3(0, -0.1f, 0.42f), 0.11f, 0);
    for (const float side : kBothSides)
        outfit.head.In(kInk).At(head + Vec3(side * 0.13f, 0.06f, 0.14f)).Sphere(0.05f, 6);
}

}  // namespace

/// A cocked hat, a tailcoat and a parrot.
void Pirate(Outfit& outfit) {
    AddHead(outfit, kTanSkin);
    AddEye(outfit, {-0.33f, 0, 0.62f});
    // The patch takes the place of the second eye, which is why AddEye is called once instead of
    // AddEyes. Heights differ between parts: the patch is at 0.62 on the head, the eye at 0 on the
    // eyes part.
    outfit.head.In(kInk).At({0.33f, 0.62f, 0.6f}, {0, 12, 0}, {1, 1, 0.45f}).Sphere(0.27f);
    AddBeard(outfit, kChestnut, 0.2f);
    AddHair(outfit, kChestnut);
    outfit.head.In(kBrass).At({-0.86f, 0.3f, 0.1f}, kAlongZ).Torus(0.11f, 0.035f, 10);
    ModelDome(outfit.head.In(kPlay).At({0, 0.86f, -0.06f}, {-10, 0, 0}), 0.88f, 0.56f);
    ModelStreamers(outfit.head.In(kPlay), {0, 0.8f, -0.85f}, 0.7f);
    ModelDome(outfit.head.In(kCharcoal).At({0, 1.06f, 0}, {}, {1, 1, 0.62f}), 0.95f, 0.88f);
    // Here side means left and right for the brim's wings and the coat tails, but front and back
    // for the brass trim and the badge, so the skull and bones appear on both faces of the hat.
    for (const float side : kBothSides) {
        ModelCurl(outfit.head.In(kCharcoal), {side * 0.55f, 1.36f, 0}, {side * 1.1f, 1.1f, 0}, {side * 1.36f, 1.4f, 0},
                  0.38f, 0.08f);
        // The middle point only pulls the curve. Halfway along, z is 0.5 * 0.12 + 0.5 * 1.14 =
        // 0.63, just outside the hat's half depth of 0.59 (0.95 * 0.62).
        ModelCurl(outfit.head.In(kBrass), {-1.2f, 1.2f, side * 0.12f}, {0, 0.94f, side * 1.14f},
                  {1.2f, 1.2f, side * 0.12f}, 0.06f, 0.06f);
        const Vec3 badge{0, 1.5f, side * 0.52f};
        outfit.head.In(kLinen).At(badge, {-side * 20, 0, 0}, {1, 0.95f, 0.5f}).Sphere(0.2f, 10);
        for (const float x : kBothSides) {
            outfit.head.In(kLinen)
                .At(badge + Vec3(0, -0.1f, side * 0.02f), {-side * 20, 0, x * 66})
                .Capsule(0.045f, 0.72f, 6);
            outfit.head.In(kInk).At(badge + Vec3(x * 0.075f, 0.03f, side * 0.07f)).Sphere(0.05f, 6);
        }
        outfit.body.In(kPlay)
            .At({side * 0.34f, -0.08f, -0.62f}, {32, 0, side * 12})
            .RoundedBox({0.6f, 0.85f, 0.16f}, 0.08f, 2);
    }

    AddTorso(outfit, kPlay, kIvory);
    AddBelt(outfit, kChestnut);
    outfit.body.In(kLinen).At({0, 0.66f, 0.48f}).RoundedBox({0.44f, 0.7f, 0.16f}, 0.07f);
    AddParrot(outfit, {0.92f, 1.5f, 0});
    AddArms(outfit, kPlay, kLinen, kTanSkin);
    AddLegs(outfit, kIvory, kChestnut);
    AddBoots(outfit, kChestnut, kLeather);
}

/// A hood, a flying headband and crossed swords.
void Ninja(Outfit& outfit) {
    constexpr Color kCloth = Color::Hex(0x6B72A3);
    outfit.head.In(kCloth).At({0, 0.6f, 0}).RoundedBox({1.54f, 1.36f, 1.34f}, 0.58f, 4);
    // The skin strip's front is at z 0.70 and the hood's at 0.67, so the face shows through by
    // 0.03.
    outfit.head.In(kFairSkin).At({0, 0.6f, 0.44f}).RoundedBox({1.26f, 0.54f, 0.52f}, 0.25f, 4);
    AddEyes(outfit, 0.68f, 0.58f, 0.21f);
    // A rounding of 0.58 needs a box at least 1.16 tall, so the band is made 1.3 tall and
    // flattened to 0.39. Its corners then match the hood's seen from above.
    outfit.head.In(kPlay).At({0, 0.96f, 0}, {}, {1, 0.3f, 1}).RoundedBox({1.6f, 1.3f, 1.42f}, 0.58f, 4);
    ModelStar(outfit.head.In(kSilver).At({0, 1, 0.71f}), 0.17f, 0.08f);
    ModelStreamers(outfit.head.In(kPlay), {0, 0.98f, -0.76f}, 1.5f);
    ModelCurl(outfit.head.In(kCloth), {0, 1.3f, -0.1f}, {0, 1.75f, -0.1f}, {0, 1.7f, -0.5f}, 0.22f, 0.06f);
    outfit.head.In(kPlay).At({0, 1.36f, -0.1f}).Torus(0.2f, 0.08f, 12);

    AddTorso(outfit, kCloth, kCloth);
    AddBelt(outfit, kPlay, kSilver);
    for (const float side : kBothSides) {
        // The offset puts the two swords at z -0.61 and -0.71, so one lies over the other where
        // they cross.
        AddSword(outfit, side, -0.66f + side * 0.05f, kSilver);
        outfit.body.In(kPlay)
            .At({side * 0.17f, 0.68f, 0.5f}, {0, 0, -side * 28})
            .RoundedBox({0.15f, 0.8f, 0.12f}, 0.05f);
    }
    AddArms(outfit, kCloth, kLinen, kCloth);
    AddLegs(outfit, kCloth, kLinen);
    AddBoots(outfit, kCloth, kIron);
}

/// Horns, furs and a round shield.
void Viking(Outfit& outfit) {
    AddHead(outfit, kFairSkin);
    AddEyes(outfit);
    AddHair(outfit, kCopper);
    AddBeard(outfit, kCopper, 0.55f);
    ModelDome(outfit.head.In(kSilver).At({0, 0.98f, -0.03f}), 0.8f, 0.68f);
    outfit.head.In(kPlay).At({0, 1.02f, -0.03f}).Torus(0.76f, 0.12f, 18);
    outfit.head.In(kIron).At({0, 1.72f, -0.03f}).Cone(0.14f, 0, 0.26f, 8);
    for (const float side : kBothSides) {
        ModelCurl(outfit.head.In(kIvory), {side * 0.66f, 1.22f, 0}, {side * 1.45f, 1.25f, 0},
                  {side * 1.2f, 2.05f, 0.1f}, 0.26f, 0.04f);
    }

    AddTorso(outfit, kPlay, kChestnut);
    AddBelt(outfit, kChestnut);
    outfit.body.In(kFur).At({0, 0.98f, -0.04f}, {}, {1.1f, 1, 0.8f}).Torus(0.55f, 0.24f);
    constexpr Vec3 kShield{0, 0.42f, -0.76f};
    outfit.body.In(kPlay).At(kShield, kAlongZ).Cylinder(0.76f, 0.16f, 20);
    outfit.body.In(kSilver).At(kShield, kAlongZ).Torus(0.76f, 0.1f, 20);
    // At 0.2 deep against the board's 0.16, the crossed bars stand out by 0.02 on both faces;
    // their length of 1.46 keeps them inside the 1.52 width of the shield.
    for (const float side : kBothSides) outfit.body.In(kIvory).At(kShield, {0, 0, side * 45}).Box({0.26f, 1.46f, 0.2f});
    outfit.body.In(kSilver).At(kShield - kForward * 0.06f).Sphere(0.24f);

    AddArms(outfit, kFur, kFairSkin, kFairSkin);
    outfit.arm.In(kChestnut).At({0, -0.6f, 0}).Cylinder(0.25f, 0.2f, 10);
    AddLegs(outfit, kChestnut, kLeather);
    outfit.shin.In(kFur).At({0, -0.1f, 0}).Torus(0.23f, 0.13f, 12);
    AddBoots(outfit, kLeather, kChestnut);
}

/// Plate armour, a tall plume and a kite shield.
void Knight(Outfit& outfit) {
    constexpr std::array<Vec2, 7> kHelm{
        {{0, -0.04f}, {0.7f, -0.04f}, {0.8f, 0.3f}, {0.8f, 0.85f}, {0.68f, 1.18f}, {0.38f, 1.4f}, {0, 1.48f}}};
    outfit.head.In(kSilver).At({0, 0, -0.04f}).Lathe(kHelm, 18);
    outfit.head.In(kInk).At({0, 0.64f, 0.46f}).RoundedBox({1.24f, 0.52f, 0.64f}, 0.25f, 4);
    AddEyes(outfit, 0.78f, 0.54f, 0.19f);
    outfit.head.In(kIron).At({0, 0.22f, 0.18f}, {6, 0, 0}).Cone(0.62f, 0.72f, 0.38f, 8);
    outfit.head.In(kIron).At({0, 1, 0.1f}, {-14, 0, 0}).Cone(0.78f, 0.66f, 0.18f, 16);
    outfit.head.In(kBrass).At({0, 1.5f, -0.04f}).Cylinder(0.16f, 0.24f, 10);
    ModelCurl(outfit.head.In(kPlay), {0, 1.6f, -0.04f}, {0, 2.1f, 0}, {0, 2, -0.5f}, 0.14f, 0.34f);
    // ModelCurl has a single bend, so the plume takes two calls. This one starts at the first
    // one's end point with the same radius, 0.34, which avoids a step; change both together.
    ModelCurl(outfit.head.In(kPlay), {0, 2, -0.5f}, {0, 1.9f, -1.15f}, {0, 1.05f, -1.25f}, 0.34f, 0.08f);
    for (const float side : kBothSides) outfit.head.In(kBrass).At({side * 0.8f, 0.72f, 0.05f}).Sphere(0.14f, 8);

    AddTorso(outfit, kPlay, kIron);
    AddBelt(outfit, kChestnut);
    ModelStar(outfit.body.In(kBrass).At({0, 0.66f, 0.53f}), 0.24f, 0.08f);
    AddSword(outfit, 1, -0.56f, kSilver);
    constexpr std::array<Vec2, 7> kKite{
        {{0, -0.8f}, {0.42f, -0.45f}, {0.6f, 0}, {0.6f, 0.55f}, {-0.6f, 0.55f}, {-0.6f, 0}, {-0.42f, -0.45f}}};
    constexpr Vec3 kShield{0, 0.42f, -0.8f};
    outfit.body.In(kBrass).At(kShield).Extrude(kKite, 0.14f);
    // Smaller in outline but thicker: half depths are 0.07 for the brass, 0.1 for this panel and
    // 0.13 for the star, so the brass remains as a rim and each layer shows on both faces.
    outfit.body.In(kPlay).At(kShield, {}, {0.82f, 0.84f, 1}).Extrude(kKite, 0.2f);
    ModelStar(outfit.body.In(kLinen).At(kShield), 0.32f, 0.26f);

    AddArms(outfit, kIron, kSilver, kIron);
    ModelDome(outfit.arm.In(kSilver).At({0, -0.12f, 0}), 0.42f, 0.44f);
    AddLegs(outfit, kIron, kSilver);
    AddBoots(outfit, kSilver, kIron);
}

/// A crooked hat, a long beard, a robe and a staff.
void Wizard(Outfit& outfit) {
    AddHead(outfit, kFairSkin);
    AddEyes(outfit);
    AddHair(outfit, kSnow);
    AddBeard(outfit, kSnow, 0.9f);
    outfit.head.In(kDarkPlay).At({0, 1.04f, -0.1f}, {-9, 0, 0}, {1, 0.09f, 1}).Sphere(1.12f, 20);
    outfit.head.In(kPlay).At({0, 1.42f, -0.14f}, {-6, 0, 0}).Cone(0.72f, 0.36f, 0.76f, 16);
    outfit.head.In(kDarkPlay).At({0, 1.74f, -0.17f}, {-6, 0, 0}).Torus(0.37f, 0.07f);
    // The crooked end starts below the cone's top and is slightly wider than it, 0.39 against
    // 0.36, so the joint is covered. The brass ball sits just past its tip and has to move with
    // it.
    ModelCurl(outfit.head.In(kPlay), {0, 1.72f, -0.17f}, {0, 2.5f, -0.25f}, {-0.6f, 2.15f, -0.6f}, 0.39f, 0.06f);
    outfit.head.In(kBrass).At({0, 1.16f, -0.11f}, {-7, 0, 0}).Cone(0.72f, 0.64f, 0.16f, 16);
    outfit.head.In(kBrass).At({-0.66f, 2.09f, -0.63f}).Sphere(0.14f, 8);
    ModelStar(outfit.head.In(kBrass).At({0, 1.58f, 0.36f}, {-30, 0, 0}), 0.22f, 0.08f);

    constexpr std::array<Vec2, 5> kRobe{{{0, -0.42f}, {0.96f, -0.42f}, {0.74f, 0.35f}, {0.64f, 0.9f}, {0.3f, 1.1f}}};
    // One scale serves the robe, its hem ring and the ring of stars, so all three are flattened
    // alike. Near y -0.02 the robe's radius is about 0.85, which is where the stars are set.
    constexpr Vec3 kOval{1, 1, 0.85f};
    outfit.body.In(kPlay).At({}, {}, kOval).Lathe(kRobe, 16);
    outfit.body.In(kBrass).At({0, -0.4f, 0}, {}, kOval).Torus(0.94f, 0.07f, 16);
    for (const float degrees : {60.0f, 125.0f, 185.0f, 240.0f, 300.0f}) {
        ModelStar(outfit.body.In(kBrass).At(Around(degrees, 0.85f, -0.02f) * kOval, {-14, degrees, 0}), 0.17f, 0.08f);
    }
    constexpr Vec3 kStaffHead{1.3f, 1.65f, -0.75f};
    ModelRod(outfit.body.In(kLeather), {-0.75f, -0.3f, -0.75f}, kStaffHead, 0.06f, 0.1f);
    outfit.body.In(Color::Hex(0xBDF3FF)).At(kStaffHead).Sphere(0.27f);

    outfit.arm.In(kPlay).At({}).Sphere(0.24f, 10).At({0, -0.38f, 0}).Cone(0.38f, 0.23f, 0.74f);
    outfit.arm.In(kFairSkin).At({0, -0.9f, 0}).Sphere(0.25f, 10);
    AddLegs(outfit, kDarkPlay, kLeather);
    AddBoots(outfit, kLeather, kChestnut);
}

/// A crown, and a cloak trimmed with ermine.
void King(Outfit& outfit) {
    AddHead(outfit, kBrownSkin);
    AddEyes(outfit);
    AddHair(outfit, kSnow);
    AddBeard(outfit, kSnow, 0.25f);
    ModelDome(outfit.head.In(kPlay).At({0, 1.2f, -0.03f}), 0.64f, 0.6f);
    outfit.head.In(kBrass).At({0, 1.18f, -0.03f}).Cone(0.72f, 0.78f, 0.36f, 18).At({0, 1.88f, -0.03f}).Sphere(0.14f, 8);
    outfit.head.In(kLinen).At({0, 1.02f, -0.03f}).Torus(0.72f, 0.12f, 18);
    constexpr std::array<Vec2, 3> kPoint{{{-0.38f, 0}, {0.38f, 0}, {0, 0.55f}}};
    for (int point = 0; point < 6; ++point) {
        const float degrees = 60 * static_cast<float>(point);
        // The pitch of 18 degrees leans a point outwards. Its tip, 0.55 up, moves out by 0.17 and
        // rises 0.52, from radius 0.68 and height 1.3 to about 0.85 and 1.82, which is where the
        // ball on the next line goes.
        outfit.head.In(kBrass).At(Around(degrees, 0.68f, 1.3f), {18, degrees, 0}).Extrude(kPoint, 0.12f);
        outfit.head.In(kBrass).At(Around(degrees, 0.85f, 1.84f)).Sphere(0.11f, 8);
        outfit.head.In(kPlay).At(Around(degrees, 0.75f, 1.28f)).Sphere(0.11f, 6);
    }

    AddTorso(outfit, kPlay, kIvory);
    AddBelt(outfit, kBrass, kLinen);
    AddCape(outfit, kPlay, kLinen);
    ModelStar(outfit.body.In(kBrass).At({0, 0.3f, -1.09f}, {36, 0, 0}), 0.3f, 0.12f);
    outfit.body.In(kLinen).At({0, 0.98f, -0.06f}, {}, {1.12f, 1, 0.9f}).Torus(0.58f, 0.23f);
    for (const float degrees : {60.0f, 110.0f, 155.0f, 205.0f, 250.0f, 300.0f}) {
        // The dots repeat the collar's scale and its shift of 0.06 backwards; without that they
        // would leave its surface. Changing the collar means changing them too.
        outfit.body.In(kInk).At(Around(degrees, 0.78f, 1) * Vec3(1.12f, 1, 0.9f) - kForward * 0.06f).Sphere(0.06f, 6);
    }
    AddArms(outfit, kBrass, kIvory, kLinen);
    AddLegs(outfit, kIvory, kLinen);
    AddBoots(outfit, kBrass, kChestnut);
}

}  // namespace hh::content
