/*
 * Builds five non-human characters out of simple solids. Each function appends to the Outfit's
 * head, eyes, body, arm, thigh and shin parts, picking a dye with In, a place with At and then a
 * shape. At takes a position, a turn in degrees and a scale, and a later At in a chain starts
 * afresh from the part's origin. Positive z is the front. Shapes are sunk into one another, so
 * moving one can mean moving its neighbours.
 */
#include "content/characters/Cast.h"
#include "content/characters/Wardrobe.h"

namespace hh::content {
namespace {

void AddRoundBody(Outfit& outfit, const Dye& dye) {
    outfit.body.In(dye).At({0, 0.36f, 0}, {}, {1, 1, 0.88f}).Sphere(0.86f, 22);
}

// Adds the legs itself, so a caller needs no AddLegs. The paw's front is at z 0.54, and the toes,
// centred at 0.51, stand out of it by 0.06.
void AddPaws(Outfit& outfit, const Dye& fur, const Color& toes) {
    AddLegs(outfit, fur, fur);
    outfit.shin.In(fur).At({0, -0.44f, 0.12f}).RoundedBox({0.6f, 0.38f, 0.84f}, 0.19f, 3);
    for (const float x : {-0.17f, 0.0f, 0.17f}) outfit.shin.In(toes).At({x, -0.5f, 0.51f}).Sphere(0.09f, 6);
}

}  // namespace

/// A box with a screen for a face, and a key to wind it up.
void Robot(Outfit& outfit) {
    constexpr Color kPixels = Color::Hex(0x9DF7E4);
    outfit.head.In(kSilver).At({0, 0.66f, 0}).RoundedBox({1.7f, 1.15f, 1.3f}, 0.18f, 3);
    // The screen's front face lies at z 0.68 (0.62 + 0.12 / 2), and the smile and the glowing eyes
    // below are centred on that same plane so that they show.
    outfit.head.In(kInk).At({0, 0.64f, 0.62f}).RoundedBox({1.36f, 0.82f, 0.12f}, 0.06f);
    outfit.head.In(kIron).At({0, 0.04f, 0}).Cylinder(0.34f, 0.2f);
    outfit.head.In(kPlay).At({0, 1.24f, 0}).RoundedBox({1.1f, 0.18f, 0.85f}, 0.08f, 2);
    outfit.head.In(kIron).At({0, 1.55f, 0}).Cylinder(0.05f, 0.6f, 8);
    outfit.head.In(kPlay).At({0, 1.92f, 0}).Sphere(0.2f);
    AddSmile(outfit, {0, 0.34f, 0.68f}, 0.2f, kPixels);
    for (const float y : {0.46f, 0.66f, 0.86f})
        outfit.head.In(kIron).At({0, y, -0.65f}).RoundedBox({1, 0.1f, 0.08f}, 0.03f);
    for (const float side : kBothSides) {
        outfit.eyes.In(kPixels).At({side * 0.33f, 0.1f, 0.68f}, {}, {1, 1, 0.3f}).Capsule(0.14f, 0.42f, 10);
        outfit.head.In(kPlay).At({side * 0.93f, 0.66f, 0}, {0, 0, -side * 90}).Cone(0.34f, 0.24f, 0.22f);
        // These two rings are the grip of the key. They lie near the outer end of the shaft that
        // is added to the body further down, which spans z -1.325 to -0.475 and so starts just
        // inside the back at -0.54.
        outfit.body.In(kBrass).At({side * 0.33f, 0.5f, -1.25f}, {-35, 0, 0}).Torus(0.26f, 0.1f, 14);
    }

    outfit.body.In(kPlay).At({0, 0.56f, 0}).RoundedBox({1.36f, 0.95f, 1.08f}, 0.16f, 3);
    outfit.body.In(kIron).At({0, 0, 0}).RoundedBox({1.15f, 0.4f, 0.85f}, 0.14f, 2);
    outfit.body.In(kSilver).At({0, 0.56f, 0.53f}).RoundedBox({0.85f, 0.55f, 0.1f}, 0.04f);
    outfit.body.In(kBrass).At({-0.18f, 0.56f, 0.58f}, kAlongZ).Cylinder(0.16f, 0.08f);
    for (const float y : {0.46f, 0.66f}) outfit.body.In(kInk).At({0.2f, y, 0.58f}).Box({0.24f, 0.08f, 0.04f});
    outfit.body.In(kBrass).At({0, 0.5f, -0.9f}, kAlongZ).Cylinder(0.11f, 0.85f, 10);

    outfit.arm.In(kSilver).At({}).Sphere(0.28f, 10).At({0, -0.9f, 0}, kAlongZ).Torus(0.18f, 0.11f, 12);
    for (const float y : {-0.3f, -0.46f, -0.62f}) outfit.arm.In(kIron).At({0, y, 0}, {}, {1, 0.6f, 1}).Sphere(0.2f, 8);
    outfit.thigh.In(kIron).At({0, -0.28f, 0}).Cylinder(0.17f, 0.5f, 10);
    outfit.shin.In(kSilver).At({}).Sphere(0.23f, 10).At({0, -0.2f, 0}).Cone(0.27f, 0.18f, 0.3f, 10);
    outfit.shin.In(kSilver).At({0, -0.47f, 0.1f}).RoundedBox({0.6f, 0.32f, 0.85f}, 0.08f, 2);
}

/// An egg of a bird in a bobble hat and a long scarf.
void Penguin(Outfit& outfit) {
    constexpr Color kPlumage = Color::Hex(0x6A80BD);
    constexpr Color kBeak = Color::Hex(0xFFAE4A);
    outfit.head.In(kPlumage).At({0, 0.5f, 0}, {}, {1, 0.92f, 0.92f}).Sphere(0.8f, 18);
    for (const float side : kBothSides) {
        // Two balls that overlap in the middle leave a notch between their tops, which gives the
        // pale face its two lobes. They come out of the head by only about 0.03, so small changes
        // to z or scale can hide them.
        outfit.head.In(kLinen).At({side * 0.24f, 0.48f, 0.32f}, {}, {1, 1.1f, 0.92f}).Sphere(0.45f, 14);
    }
    AddEyes(outfit, 0.7f, 0.58f, 0.2f);
    outfit.head.In(kBeak).At({0, 0.34f, 0.8f}, kAlongZ, {1.3f, 1, 0.75f}).Cone(0.2f, 0.03f, 0.36f, 10);
    constexpr Vec3 kTilt{-16, 0, 0};
    // The dome and its brim share kTilt, so they lean back as one. The tilt carries the dome's tip
    // to about y 1.61, z -0.30, and the bobble is placed by hand over that point, so it has to be
    // moved along with the tilt.
    ModelDome(outfit.head.In(kPlay).At({0, 0.98f, -0.12f}, kTilt), 0.66f, 0.66f);
    outfit.head.In(kLinen).At({0, 0.98f, -0.12f}, kTilt).Torus(0.62f, 0.13f, 18).At({0, 1.76f, -0.35f}).Sphere(0.26f);

    outfit.body.In(kPlumage).At({0, 0.2f, 0}, {}, {1, 1.1f, 0.9f}).Sphere(0.9f, 22);
    outfit.body.In(kLinen).At({0, 0.14f, 0.44f}, {}, {1, 1.12f, 0.7f}).Sphere(0.72f, 22);
    outfit.body.In(kPlumage).At({0, -0.38f, -0.85f}, {-100, 0, 0}, {1, 1, 0.45f}).Cone(0.45f, 0.04f, 0.7f, 10);
    AddScarf(outfit, kPlay, 1.4f);

    outfit.arm.In(kPlumage).At({0, -0.48f, 0}, {}, {0.3f, 1, 0.48f}).Sphere(0.66f);
    outfit.thigh.In(kPlumage).At({0, -0.3f, 0}).Capsule(0.28f, 0.85f, 10);
    outfit.shin.In(kBeak).At({0, -0.25f, 0}).Cylinder(0.12f, 0.6f, 8);
    for (const float spread : {-24.0f, 0.0f, 24.0f}) {
        outfit.shin.In(kBeak).At(Around(spread, 0.26f, -0.53f), {0, spread, 0}, {0.42f, 0.26f, 1}).Sphere(0.42f, 8);
    }
}

/// Round ears, and a rucksack of bamboo.
void Panda(Outfit& outfit) {
    constexpr Color kBlackFur = Color::Hex(0x575D7E);
    constexpr Color kBamboo = Color::Hex(0x8FD171);
    outfit.head.In(kLinen).At({0, 0.6f, 0}, {}, {1, 0.8f, 0.8f}).Sphere(0.92f, 20);
    outfit.head.In(kIvory).At({0, 0.33f, 0.6f}, {}, {1.2f, 0.8f, 0.8f}).Sphere(0.28f);
    outfit.head.In(kInk).At({0, 0.43f, 0.8f}, {}, {1.3f, 0.85f, 0.8f}).Sphere(0.1f, 8);
    AddSmile(outfit, {0, 0.23f, 0.79f}, 0.12f, kInk);
    AddEyes(outfit, 0.76f, 0.74f, 0.16f);
    for (const float side : kBothSides) {
        outfit.head.In(kBlackFur).At({side * 0.64f, 1.24f, -0.05f}, {}, {1, 1, 0.65f}).Sphere(0.33f);
        // Centred at 0.39, the patches lie behind eyes set at 0.37 (half of the 0.74 spacing). The
        // yaw lays them along the curve of the face and the roll makes their lower ends slant
        // outwards.
        outfit.head.In(kBlackFur)
            .At({side * 0.39f, 0.61f, 0.61f}, {0, side * 22, side * 25}, {0.85f, 1.1f, 0.45f})
            .Sphere(0.29f);
        outfit.body.In(kPlay).At({side * 0.4f, 0.5f, 0}, kAlongX, {0.95f, 1.6f, 1}).Torus(0.66f, 0.07f);
    }

    AddRoundBody(outfit, kLinen);
    outfit.body.In(kBlackFur).At({0, 0.86f, 0}, {}, {1, 0.42f, 0.75f}).Sphere(0.82f, 14);
    outfit.body.In(kBlackFur).At({0, -0.22f, -0.62f}).Sphere(0.22f, 10);
    outfit.body.In(kPlay).At({0, 0.55f, -0.88f}).RoundedBox({1.15f, 1, 0.62f}, 0.26f, 4);
    outfit.body.In(kDarkPlay).At({0, 0.38f, -1.18f}).RoundedBox({0.72f, 0.42f, 0.2f}, 0.09f, 2);
    for (const Vec3& top : {Vec3(0.95f, 2.2f, -1.05f), Vec3(0.35f, 1.9f, -1.2f)}) {
        // Both canes grow from this one foot, which is inside the rucksack, so their lower ends
        // are hidden.
        const Vec3 foot{0.2f, 0.8f, -0.9f};
        ModelRod(outfit.body.In(kBamboo), foot, top, 0.1f, 0.1f);
        for (const float share : {0.35f, 0.65f}) {
            // A knot is a short, fatter rod laid over the cane. Taking both its ends as shares of
            // the cane keeps it in line whatever the slant: on the first cane, 0.04 of a length of
            // 1.6 is a knot about 0.06 long.
            ModelRod(outfit.body.In(kIvory), glm::mix(foot, top, share), glm::mix(foot, top, share + 0.04f), 0.12f,
                     0.12f);
        }
        for (const float side : kBothSides) {
            outfit.body.In(kBamboo)
                .At(top + Vec3(side * 0.22f, 0.05f, 0), {0, 0, side * 30}, {1, 0.4f, 0.2f})
                .Sphere(0.28f, 8);
        }
    }
    AddArms(outfit, kBlackFur, kBlackFur, kBlackFur);
    AddPaws(outfit, kBlackFur, kRose);
}

/// A snout, a heavy tail, and plates all down the spine.
void Dino(Outfit& outfit) {
    constexpr Color kScales = Color::Hex(0x86CF7E);
    // The part is a parameter because plates go on both head and body. The outline starts at -0.3,
    // below the root, so a plate is sunk into the skin: at size 0.5 it rises 0.5 and reaches 0.15
    // inwards. A negative pitch leans it back.
    const auto addPlate = [](Outfit::Part& part, const Vec3& root, float pitch, float size) {
        constexpr std::array<Vec2, 5> kPlate{{{0, -0.3f}, {0.62f, -0.3f}, {0.56f, 0.2f}, {0.2f, 0.85f}, {0, 1}}};
        part.In(kPlay).At(root, {pitch, 0, 0}, Vec3(0.5f, 1, 1) * size).Lathe(kPlate, 10);
    };
    outfit.head.In(kScales).At({0, 0.6f, -0.14f}).RoundedBox({1.45f, 1.3f, 1.25f}, 0.55f, 4);
    outfit.head.In(kScales).At({0, 0.33f, 0.42f}).RoundedBox({1.3f, 0.5f, 1.05f}, 0.25f, 4);
    outfit.head.In(kIvory).At({0, 0.04f, 0.34f}).RoundedBox({1.12f, 0.3f, 1}, 0.15f, 3);
    for (const float side : kBothSides) {
        AddEye(outfit, {side * 0.34f, 0.2f, 0.48f});
        outfit.head.In(kScales.Shaded(0.55f)).At({side * 0.2f, 0.47f, 0.87f}).Sphere(0.06f, 6);
        outfit.head.In(kWhite).At({side * 0.33f, 0.08f, 0.85f}).Cone(0, 0.1f, 0.22f, 6);
    }
    addPlate(outfit.head, {0, 1.22f, 0.05f}, 5, 0.5f);
    addPlate(outfit.head, {0, 1.1f, -0.52f}, -42, 0.62f);
    addPlate(outfit.head, {0, 0.55f, -0.76f}, -88, 0.55f);

    AddRoundBody(outfit, kScales);
    outfit.body.In(kIvory).At({0, 0.3f, 0.5f}, {}, {1, 1.05f, 0.62f}).Sphere(0.58f, 20);
    // The tail starts inside the body, sags and lifts again at the tip. The four plates that
    // follow are placed by hand down the back and along its top, each smaller and more upright
    // than the one before, so they need moving if this curve changes.
    ModelCurl(outfit.body.In(kScales), {0, 0.1f, -0.4f}, {0, -0.45f, -1.3f}, {0, -0.1f, -2.1f}, 0.52f, 0.1f);
    addPlate(outfit.body, {0, 0.72f, -0.66f}, -62, 0.62f);
    addPlate(outfit.body, {0, 0.24f, -1.08f}, -30, 0.58f);
    addPlate(outfit.body, {0, 0.02f, -1.5f}, -12, 0.46f);
    addPlate(outfit.body, {0, -0.04f, -1.88f}, 0, 0.32f);
    outfit.body.In(kPlay).At({0, 1, 0}).Torus(0.54f, 0.14f);
    for (const float degrees : {115.0f, 145.0f, 215.0f, 245.0f}) {
        // 180 degrees is straight behind, so the two spots within 50 degrees of it sit high and
        // the outer two low: 145 is 35 away and gets 0.55, while 115 is 65 away and gets 0.2.
        const float y = std::abs(degrees - 180) > 50 ? 0.2f : 0.55f;
        // The ring of spots is flattened by the same 0.88 as the body, otherwise those towards the
        // back would float off its surface.
        outfit.body.In(kPlay)
            .At(Around(degrees, 0.81f, y) * Vec3(1, 1, 0.88f), {0, degrees, 0}, {1, 1, 0.35f})
            .Sphere(0.17f, 8);
    }
    AddArms(outfit, kScales, kScales, kScales);
    AddPaws(outfit, kScales, kIvory);
}

/// Three eyes, two feelers, and a saucer worn round the waist.
void Alien(Outfit& outfit) {
    constexpr Color kHide = Color::Hex(0xB5EE9B);
    constexpr std::array<Vec2, 9> kSkull{{{0, -0.04f},
                                          {0.36f, 0.02f},
                                          {0.66f, 0.24f},
                                          {0.88f, 0.56f},
                                          {0.96f, 0.86f},
                                          {0.88f, 1.14f},
                                          {0.64f, 1.36f},
                                          {0.32f, 1.47f},
                                          {0, 1.5f}}};
    outfit.head.In(kHide).At({}, {}, {1, 1, 0.78f}).Lathe(kSkull, 20);
    AddEye(outfit, {0, 0.28f, 0.73f}, 0.29f);
    AddSmile(outfit, {0, 0.27f, 0.54f}, 0.17f, kInk);
    for (const float side : kBothSides) {
        AddEye(outfit, {side * 0.48f, 0.06f, 0.62f}, 0.21f);
        const Vec3 tip{side * 0.85f, 2, -0.05f};
        ModelCurl(outfit.head.In(kHide), {side * 0.35f, 1.35f, 0}, {side * 0.4f, 1.95f, 0}, tip, 0.09f, 0.05f);
        outfit.head.In(kPlay).At(tip).Sphere(0.22f);
        ModelRod(outfit.head.In(kHide), {side * 0.8f, 0.7f, 0}, {side * 1.2f, 0.85f, 0}, 0.06f, 0.2f);
    }

    outfit.body.In(kLinen).At({0, 0.45f, 0}, {}, {1.15f, 1, 0.9f}).Capsule(0.55f, 1.35f, 14);
    outfit.body.In(kPlay).At({0, 1, 0}).Torus(0.42f, 0.12f);
    ModelStar(outfit.body.In(kPlay).At({0, 0.66f, 0.49f}), 0.2f, 0.08f);
    // This outline ends at radius 0.55 rather than on the axis, so the saucer has a hole at the
    // top. The body passes through the hole and the smaller silver ring runs over its edge.
    constexpr std::array<Vec2, 5> kSaucer{{{0, -0.35f}, {0.6f, -0.32f}, {1.2f, -0.1f}, {1.2f, -0.02f}, {0.55f, 0.26f}}};
    outfit.body.In(kPlay).At({}).Lathe(kSaucer, 22);
    outfit.body.In(kSilver).At({0, -0.1f, 0}).Torus(1.14f, 0.14f, 22).At({0, 0.26f, 0}).Torus(0.6f, 0.12f);
    for (int lamp = 0; lamp < 8; ++lamp) {
        // Eight lamps 45 degrees apart. At radius 0.9 the saucer's slope has a height of about
        // 0.11, so lamps centred at 0.1 are half sunk in it.
        outfit.body.In(kIvory).At(Around(45 * static_cast<float>(lamp), 0.9f, 0.1f)).Sphere(0.11f, 8);
    }
    outfit.arm.In(kHide).At({0, -0.4f, 0}).Capsule(0.16f, 1.1f, 10).At({0, -0.9f, 0}).Sphere(0.25f, 10);
    outfit.arm.In(kSilver).At({}).Sphere(0.27f, 10);
    outfit.thigh.In(kHide).At({0, -0.28f, 0}).Capsule(0.18f, 0.8f, 10);
    outfit.shin.In(kSilver).At({0, -0.18f, 0}).Cone(0.19f, 0.27f, 0.4f, 10);
    AddBoots(outfit, kSilver, kIron);
}

}  // namespace hh::content
